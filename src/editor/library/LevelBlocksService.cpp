/*
 * Loads and saves the levels library on the device and on the remote store, and edits its lists of
 * blocks and levels in memory. Both stores use the same relative path. A failed load still hands
 * over a config made by the factory, so callers must go by the success flag. The combined calls
 * handle the device first and the remote store second, and the editing methods save nothing by
 * themselves.
 */
#include "editor/library/LevelBlocksService.hpp"

#include <algorithm>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/remote/IRemoteStorageService.hpp"

namespace hv::editor {
namespace {

// Records are matched by GUID alone, so a listed record with other fields changed still removes
// its counterpart. GUIDs that are not found are ignored.
template <class Record>
void EraseByGuid(std::vector<Record>& from, const std::vector<Record>& listed) {
    std::erase_if(from, [&](const Record& record) {
        return std::any_of(listed.begin(), listed.end(), [&](const Record& l) { return l.GUID == record.GUID; });
    });
}

}  // namespace

std::string LevelBlocksService::ConfigPath(const ILevelEditorConfigsService& configs) {
    return FileSystemUtils::CombinePath(configs.GetLevelEditorConfig().LevelBlocksConfigPath,
                                        LevelsConfigDTO::DefaultName);
}

std::string LevelBlocksService::JsonPath(const ILevelEditorConfigsService& configs) {
    return FileSystemUtils::CombinePath(configs.GetLevelEditorConfig().LevelBlocksConfigPath,
                                        LevelsConfigDTO::DefaultJsonName);
}

void LevelBlocksService::LoadLocalConfig(Loaded callback) {
    _local->Load(ConfigPath(*_configService),
                 [callback](bool success, const std::string& error, const std::string& bytes) {
                     if (!success) return callback(false, error, LevelBlocksFactory::CreateLevelsConfig(true));
                     // Bytes that cannot be read as a library are answered like a failed load,
                     // with the exception's text as the error.
                     try {
                         callback(true, "", LevelsConfigDTO::FromBinary(bytes));
                     } catch (const std::exception& failure) {
                         callback(false, failure.what(), LevelBlocksFactory::CreateLevelsConfig(true));
                     }
                 });
}

void LevelBlocksService::LoadRemoteConfig(Loaded callback) {
    _remote->Load<LevelsConfigDTO>(
        ConfigPath(*_configService),
        [callback](bool success, const std::string& error, const std::shared_ptr<LevelsConfigDTO>& config) {
            // A reported success without a config counts as a failure, and its error text may then
            // be empty.
            if (success && config) return callback(true, "", *config);
            callback(false, error, LevelBlocksFactory::CreateLevelsConfig(false));
        });
}

// The remote load runs even when the local one failed. The joined error always holds the line
// break, so two successes give "\n" and not an empty text: test the flag, not the error. The inner
// lambda copies the local config, which has to last until the remote answer.
void LevelBlocksService::LoadAllConfigs(LoadedBoth callback) {
    LoadLocalConfig([this, callback](bool localDone, const std::string& localError, const LevelsConfigDTO& local) {
        LoadRemoteConfig([=](bool remoteDone, const std::string& remoteError, const LevelsConfigDTO& remote) {
            callback(localDone && remoteDone, localError + "\n" + remoteError, local, remote);
        });
    });
}

void LevelBlocksService::SaveLocalConfig(const LevelsConfigDTO& config, Done callback) {
    // The JSON twin follows every write of the library, so that replacement never maps file numbers through a
    // stale copy.
    _local->Save(ConfigPath(*_configService), config.ToBinary(),
                 [this, json = config.ToJson(), callback](bool saved, const std::string& error) {
                     if (!saved) return callback(false, error);
                     _local->Save(JsonPath(*_configService), json, callback);
                 });
}

void LevelBlocksService::SaveRemoteConfig(const LevelsConfigDTO& config, Done callback) {
    _remote->Upload(ConfigPath(*_configService), config, std::move(callback));
}

// The remote config is captured by value because its save starts in the callback of the local one.
// It is uploaded even if the local save failed.
void LevelBlocksService::SaveAllConfigs(const LevelsConfigDTO& local, const LevelsConfigDTO& remote, Done callback) {
    SaveLocalConfig(local, [this, remote, callback](bool localDone, const std::string& localError) {
        SaveRemoteConfig(remote, [=](bool remoteDone, const std::string& remoteError) {
            callback(localDone && remoteDone, localError + "\n" + remoteError);
        });
    });
}

void LevelBlocksService::DeleteBlocks(LevelsConfigDTO& config, const std::vector<BlockConfigDTO>& blocks) {
    EraseByGuid(config.Blocks, blocks);
}

// Appends without looking for duplicates, so replacing a block means deleting it first: from A, B,
// deleting and adding a new B gives A, new B. The list passed in must not be config.Blocks itself,
// as insert cannot take a range of its own vector.
void LevelBlocksService::AddBlocks(LevelsConfigDTO& config, const std::vector<BlockConfigDTO>& blocks) {
    config.Blocks.insert(config.Blocks.end(), blocks.begin(), blocks.end());
}

void LevelBlocksService::DeleteLevels(LevelsConfigDTO& config, const std::vector<BlockLevelConfigDTO>& levels) {
    EraseByGuid(config.Levels, levels);
}

void LevelBlocksService::AddLevels(LevelsConfigDTO& config, const std::vector<BlockLevelConfigDTO>& levels) {
    config.Levels.insert(config.Levels.end(), levels.begin(), levels.end());
}

}  // namespace hv::editor
