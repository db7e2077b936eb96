#include "editor/vcs/LevelBlocksChanges.hpp"

#include <algorithm>

#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "editor/vcs/VCSModel.hpp"
#include "framework/util/Ordering.hpp"

namespace hv::editor {
namespace {

/// Whether one side of a pair is the entry.
template <class T>
bool IsSameEntry(const std::optional<T>& side, const T& entry) {
    return side && side->GUID == entry.GUID;
}

template <class T>
ChangeSet<VCSEntityChangesDTO<T>> Pair(const std::vector<T>& local, const std::vector<T>& remote) {
    ChangeSet<VCSEntityChangesDTO<T>> pairs;
    for (const T& entry : local) {
        const auto found = std::ranges::find(remote, entry.GUID, &T::GUID);
        pairs.emplace_back(std::make_shared<VCSEntityChangesDTO<T>>(VCSEntityChangesDTO<T>{
                               entry, found == remote.end() ? std::nullopt : std::optional<T>(*found)}),
                           VCSChangesStatus::Remote);
    }
    for (const T& entry : remote) {
        const bool isPaired =
            std::ranges::any_of(pairs, [&](const auto& pair) { return IsSameEntry(pair.first->Remote, entry); });
        if (!isPaired)
            pairs.emplace_back(std::make_shared<VCSEntityChangesDTO<T>>(VCSEntityChangesDTO<T>{std::nullopt, entry}),
                               VCSChangesStatus::Remote);
    }
    return pairs;
}

template <class T>
void ApplyAll(const ChangeSet<VCSEntityChangesDTO<T>>& changes, std::vector<T>& local, std::vector<T>& remote) {
    std::vector<T> pull;
    std::vector<T> deleteOnDevice;
    std::vector<T> push;
    std::vector<T> deleteOnStore;
    for (const auto& [pair, status] : changes) {
        const VCSEntityChangesDTO<T>& sides = *pair;
        if (status == VCSChangesStatus::Remote) {
            if (sides.Remote) pull.push_back(*sides.Remote);
            if (sides.Local) deleteOnDevice.push_back(*sides.Local);
        } else {
            if (sides.Local) push.push_back(*sides.Local);
            if (sides.Remote) deleteOnStore.push_back(*sides.Remote);
        }
    }
    const auto erase = [](std::vector<T>& from, const std::vector<T>& listed) {
        std::erase_if(from,
                      [&](const T& entry) { return std::ranges::find(listed, entry.GUID, &T::GUID) != listed.end(); });
    };
    erase(local, deleteOnDevice);
    erase(remote, deleteOnStore);
    local.insert(local.end(), pull.begin(), pull.end());
    remote.insert(remote.end(), push.begin(), push.end());
    const auto order = [](const T& entry) { return CurrentOrder(entry); };
    StableSortBy(local, order);
    StableSortBy(remote, order);
}

/// Every library makes a Sandbox of its own, each with a GUID of its own: the device's is taken for the store's, so
/// that two designers share one Sandbox and its levels, and not two blocks of one name side by side.
void ShareTheSandbox(LevelsConfigDTO& local, const LevelsConfigDTO& remote) {
    const auto isSandbox = [](const BlockConfigDTO& block) { return block.Name == BlockModel::SandboxBlock; };
    const auto mine = std::ranges::find_if(local.Blocks, isSandbox);
    const auto shared = std::ranges::find_if(remote.Blocks, isSandbox);
    if (mine == local.Blocks.end() || shared == remote.Blocks.end() || mine->GUID == shared->GUID) return;
    // A device that already holds the store's Sandbox beside its own keeps both as they are.
    if (std::ranges::find(local.Blocks, shared->GUID, &BlockConfigDTO::GUID) != local.Blocks.end()) return;
    const Guid old = mine->GUID;
    mine->GUID = shared->GUID;
    for (BlockLevelConfigDTO& level : local.Levels) {
        for (BlockLevelChangesSnapshotConfigDTO& change : level.Changes) {
            if (change.BlockGUID == old) change.BlockGUID = shared->GUID;
        }
    }
}

}  // namespace

void LevelBlocksChanges::RequestChanges(Requested callback) {
    ILevelBlocksService& service = _service;
    const bool hasLocalFile = _local.IsLocalFileExists(_local.PersistentPath(LevelBlocksService::ConfigPath(_configs)));
    service.LoadLocalConfig([&service, hasLocalFile, callback = std::move(callback)](
                                bool localRead, const std::string& localError, const LevelsConfigDTO& local) {
        // A device without its library compares a new one; one that cannot be read must not be taken for none.
        if (!localRead && hasLocalFile)
            return callback(false, "The library on the device cannot be read: " + localError, {});
        service.LoadRemoteConfig(
            [local, callback](bool remoteRead, const std::string& remoteError, const LevelsConfigDTO& remote) {
                if (!remoteRead && !IRemoteStorageService::IsNotFound(remoteError))
                    return callback(false, "The library on the store cannot be read: " + remoteError, {});
                LevelsConfigDTO device = local;
                ShareTheSandbox(device, remote);
                VCSChangesSnapshotDTO changes{device, remote, {}, {}, {}};
                changes.Blocks = Pair(device.Blocks, remote.Blocks);
                changes.Levels = Pair(device.Levels, remote.Levels);
                callback(true, "", changes);
            });
    });
}

void LevelBlocksChanges::Apply(const VCSChangesSnapshotDTO& changes, LevelsConfigDTO& local, LevelsConfigDTO& remote) {
    ApplyAll(changes.Blocks, local.Blocks, remote.Blocks);
    ApplyAll(changes.Levels, local.Levels, remote.Levels);
}

void LevelBlocksChanges::ResolveChanges(const VCSChangesSnapshotDTO& changes, Done callback) {
    LevelsConfigDTO local = changes.LocalLevelsConfigDTO;
    LevelsConfigDTO remote = changes.RemoteLevelsConfigDTO;
    Apply(changes, local, remote);

    ILevelBlocksService& service = _service;
    ILocalStorageService& storage = _local;
    const std::string twin = LevelBlocksService::JsonPath(_configs);
    // The store first: a store that cannot be written leaves the device as it was.
    service.SaveRemoteConfig(remote, [&service, &storage, twin, local, callback = std::move(callback)](
                                         bool uploaded, const std::string& reason) {
        if (!uploaded) return callback(false, "The library on the store was not written: " + reason);
        service.SaveLocalConfig(local, [&storage, twin, local, callback](bool saved, const std::string& error) {
            if (!saved) return callback(false, "The library on the device was not written: " + error);
            // The twin follows every write of the library, so that nothing maps file numbers through a stale copy.
            storage.Save(twin, local.ToJson(), [callback](bool twinSaved, const std::string& why) {
                if (!twinSaved) return callback(false, "The library's JSON twin was not written: " + why);
                callback(true, "");
            });
        });
    });
}

}  // namespace hv::editor
