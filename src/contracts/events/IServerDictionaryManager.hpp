#pragma once

#include <string>

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::events {

/// Named integers that the server keeps. Its server record is a ServerDictionary.
class IServerDictionaryManager : public virtual persistence::ISavableManager,
                                 public virtual persistence::IServerSavableManager {
public:
    virtual int Get(const std::string& key, int defaultValue) const = 0;
    /// Raises OnChange.
    virtual void Set(const std::string& key, int value) = 0;
};

}  // namespace hv::events
