#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/library/LevelsConfigDTO.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

class ILevelEditorConfigsService;
class ILocalStorageService;
class IRemoteStorageService;

/// Reads and writes the level library's file on the device and on the remote store. Every callback is called once;
/// failures come back as values.
class ILevelBlocksService : public virtual Injectable {
public:
    using Loaded = std::function<void(bool success, const std::string& error, const LevelsConfigDTO& config)>;
    using LoadedBoth = std::function<void(bool success, const std::string& error, const LevelsConfigDTO& local,
                                          const LevelsConfigDTO& remote)>;
    using Done = std::function<void(bool success, const std::string& error)>;

    ~ILevelBlocksService() override = default;

    /// On failure hands on a fresh library with a Sandbox block.
    virtual void LoadLocalConfig(Loaded callback) = 0;
    /// On failure hands on an empty library.
    virtual void LoadRemoteConfig(Loaded callback) = 0;
    /// The device's, then the store's; the errors joined by a line feed.
    virtual void LoadAllConfigs(LoadedBoth callback) = 0;
    /// Writes the device's library and its JSON twin.
    virtual void SaveLocalConfig(const LevelsConfigDTO& config, Done callback) = 0;
    virtual void SaveRemoteConfig(const LevelsConfigDTO& config, Done callback) = 0;
    virtual void SaveAllConfigs(const LevelsConfigDTO& local, const LevelsConfigDTO& remote, Done callback) = 0;
    /// Removes the blocks whose GUID a listed block has.
    virtual void DeleteBlocks(LevelsConfigDTO& config, const std::vector<BlockConfigDTO>& blocks) = 0;
    virtual void AddBlocks(LevelsConfigDTO& config, const std::vector<BlockConfigDTO>& blocks) = 0;
    virtual void DeleteLevels(LevelsConfigDTO& config, const std::vector<BlockLevelConfigDTO>& levels) = 0;
    virtual void AddLevels(LevelsConfigDTO& config, const std::vector<BlockLevelConfigDTO>& levels) = 0;
};

class LevelBlocksService final : public ILevelBlocksService {
public:
    void LoadLocalConfig(Loaded callback) override;
    void LoadRemoteConfig(Loaded callback) override;
    void LoadAllConfigs(LoadedBoth callback) override;
    void SaveLocalConfig(const LevelsConfigDTO& config, Done callback) override;
    void SaveRemoteConfig(const LevelsConfigDTO& config, Done callback) override;
    void SaveAllConfigs(const LevelsConfigDTO& local, const LevelsConfigDTO& remote, Done callback) override;
    void DeleteBlocks(LevelsConfigDTO& config, const std::vector<BlockConfigDTO>& blocks) override;
    void AddBlocks(LevelsConfigDTO& config, const std::vector<BlockConfigDTO>& blocks) override;
    void DeleteLevels(LevelsConfigDTO& config, const std::vector<BlockLevelConfigDTO>& levels) override;
    void AddLevels(LevelsConfigDTO& config, const std::vector<BlockLevelConfigDTO>& levels) override;

    /// The library's path below the device's persistent folder, and below the store's root.
    static std::string ConfigPath(const ILevelEditorConfigsService& configs);
    static std::string JsonPath(const ILevelEditorConfigsService& configs);

private:
    Inject<ILevelEditorConfigsService> _configService{this};
    Inject<ILocalStorageService> _local{this};
    Inject<IRemoteStorageService> _remote{this};
};

}  // namespace hv::editor
