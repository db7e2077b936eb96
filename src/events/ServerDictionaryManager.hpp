/*
 * Holds the one map that Get, Set and both pairs of save methods share.
 */
#pragma once

#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"

namespace hv::events {

class ServerDictionaryManager final : public IServerDictionaryManager {
public:
    int Get(const std::string& key, int defaultValue) const override;
    // Raises OnChange on each call, even for an equal value; Reset and the two Apply methods
    // replace the entries without raising it.
    void Set(const std::string& key, int value) override;

    void Reset() override { _dictionary.clear(); }
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetServerSaveDTO() override { return _dictionary; }
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

private:
    persistence::ServerDictionary _dictionary;
};

}  // namespace hv::events
