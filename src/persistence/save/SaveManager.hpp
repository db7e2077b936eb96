#pragma once

#include <string>
#include <vector>

#include "contracts/persistence/save/ISaveManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::game {
class SerializableProcessorManager;
}  // namespace hv::game

namespace hv::persistence {

/// Keeps the records of all savable managers in one file, and hands them back at start-up. A file that could not be
/// read is never overwritten before a copy of it is safe.
class SaveManagerBase : public ISaveManager, public game::IEarlyInitializeManager, public Tracked {
public:
    bool Save(const std::vector<ISavableManager*>& models, SaveDone onDone = {}) override;
    ManagerSavesDTO Load() override { return Load(FilePath()); }
    ManagerSavesDTO Load(const std::string& overridePath);
    void EarlyInit() override;

protected:
    using Records = OrderedMap<std::string, SaveRecord>;

    virtual std::string FilePath() const = 0;
    virtual std::string Encode(Records records) const = 0;
    virtual ManagerSavesDTO Decode(std::string content) const = 0;
    virtual void LogLoadError(const std::string& message) const = 0;

private:
    void ReportUnreadable(const std::string& path, const std::exception& error);

    Inject<game::SerializableProcessorManager> _processor{this};
    bool _mustKeepFile = false;
};

class SaveManager final : public SaveManagerBase {
private:
    std::string FilePath() const override;
    std::string Encode(Records records) const override;
    ManagerSavesDTO Decode(std::string content) const override;
    void LogLoadError(const std::string& message) const override;
};

/// The save as encrypted JSON, in a file of its own. The game does not bind it.
class JsonSaveManager final : public SaveManagerBase {
public:
    static constexpr bool IsBackgroundEarlyInit = true;

private:
    std::string FilePath() const override;
    std::string Encode(Records records) const override;
    ManagerSavesDTO Decode(std::string content) const override;
    void LogLoadError(const std::string& message) const override;
};

}  // namespace hv::persistence
