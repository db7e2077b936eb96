#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/library/SyncRecord.hpp"
#include "editor/vcs/VCSChanges.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Console.hpp"

namespace hv::editor {

class LevelsModel;

/// What the store held of the sync when its changes were gathered: the bytes of its library and of its working
/// copies' manifest, each none when the store had no such file. Apply goes ahead only on a store that still holds
/// the same.
struct VCSStoreSnapshot {
    std::optional<std::string> Library;
    std::optional<std::string> WorkingCopyManifest;
    bool operator==(const VCSStoreSnapshot&) const = default;
};

/// The pending changes of a sync: blocks, levels and files, each with its chosen side, and the two libraries.
class VCSModel final : public virtual Injectable {
public:
    /// Copies, so that a caller may change the model while going through them.
    ChangeSet<VCSBlockChangesDTO> GetChangedBlocks() const { return _blocks; }
    ChangeSet<VCSLevelChangesDTO> GetChangedLevels() const { return _levels; }
    FileChanges GetChangedFiles() const { return _files; }
    std::vector<FileDTO> GetChangedLocalFiles() const { return _localChanges; }

    /// Throws std::logic_error for an entry that is there already.
    void AddChangedBlocks(const ChangeSet<VCSBlockChangesDTO>& changes) { AddAll(_blocks, changes); }
    void AddChangedLevels(const ChangeSet<VCSLevelChangesDTO>& changes) { AddAll(_levels, changes); }
    void AddChangedFiles(const FileChanges& changes) { AddAll(_files, changes); }
    /// No list leaves the one there.
    void AddChangedLocalFiles(const std::optional<std::vector<FileDTO>>& files) {
        if (files) _localChanges = *files;
    }

    /// Adds the entry when it is not there.
    void SetBlockChangesStatus(const BlockChanges& block, VCSChangesStatus status) { Set(_blocks, block, status); }
    void SetLevelChangesStatus(const LevelChanges& level, VCSChangesStatus status) { Set(_levels, level, status); }
    /// Of the first file with the GUID; nothing without one.
    void SetFileChangesStatus(const Guid& guid, VCSChangesStatus status);
    std::optional<VCSChangesStatus> BlockStatus(const BlockChanges& block) const { return StatusOf(_blocks, block); }

    void RemoveBlock(const Guid& guid) { RemoveFirst(_blocks, guid); }
    void RemoveLevel(const Guid& guid) { RemoveFirst(_levels, guid); }

    void SetLocalLevelBlocks(std::shared_ptr<LevelsModel> model) { _localLevelBlocksModel = std::move(model); }
    void SetRemoteLevelBlocks(std::shared_ptr<LevelsModel> model) { _remoteLevelBlocksModel = std::move(model); }
    std::shared_ptr<LevelsModel> GetLocalLevelsModel() const { return _localLevelBlocksModel; }
    std::shared_ptr<LevelsModel> GetRemoteLevelsModel() const { return _remoteLevelBlocksModel; }

    void SetStoreSnapshot(VCSStoreSnapshot snapshot) { _store = std::move(snapshot); }
    /// None before the changes are gathered and after they are cleared.
    const std::optional<VCSStoreSnapshot>& StoreSnapshot() const { return _store; }

    /// The editor's own record of its last sync, as it was when the changes were gathered.
    void SetSyncRecord(LevelSyncRecordDTO record) { _syncRecord = std::move(record); }
    const LevelSyncRecordDTO& SyncRecord() const { return _syncRecord; }
    /// A level that only the store holds and that this device's library held at its last sync: deleted here, where
    /// a level that the last sync never saw is one that another designer added.
    bool IsDeletedHere(const VCSLevelChangesDTO& level) const {
        return !level.Local && level.Remote && _syncRecord.WasSynced(level.Remote->GUID);
    }

    /// Forgets the libraries, every change, what the store held and the record of the last sync; the files changed
    /// on the device stay.
    void ClearChanges();

private:
    template <class T>
    static void AddAll(ChangeSet<T>& into, const ChangeSet<T>& changes);
    template <class T>
    static void Set(ChangeSet<T>& in, const std::shared_ptr<T>& key, VCSChangesStatus status);
    template <class T>
    static std::optional<VCSChangesStatus> StatusOf(const ChangeSet<T>& in, const std::shared_ptr<T>& key);
    template <class T>
    static void RemoveFirst(ChangeSet<T>& from, const Guid& guid);

    ChangeSet<VCSBlockChangesDTO> _blocks;
    ChangeSet<VCSLevelChangesDTO> _levels;
    FileChanges _files;
    std::vector<FileDTO> _localChanges;
    std::shared_ptr<LevelsModel> _localLevelBlocksModel;
    std::shared_ptr<LevelsModel> _remoteLevelBlocksModel;
    std::optional<VCSStoreSnapshot> _store;
    LevelSyncRecordDTO _syncRecord;
};

// The change sets hold few entries: a search from the front is enough.
template <class T>
inline void VCSModel::AddAll(ChangeSet<T>& into, const ChangeSet<T>& changes) {
    for (const auto& [key, status] : changes) {
        if (StatusOf(into, key)) throw std::logic_error("The change is listed already");
        into.emplace_back(key, status);
    }
}

template <class T>
inline void VCSModel::Set(ChangeSet<T>& in, const std::shared_ptr<T>& key, VCSChangesStatus status) {
    if (!key) return Console::Error("A change without its record was chosen");
    const auto found = std::ranges::find(in, key, &std::pair<std::shared_ptr<T>, VCSChangesStatus>::first);
    if (found == in.end()) return static_cast<void>(in.emplace_back(key, status));
    found->second = status;
}

template <class T>
inline std::optional<VCSChangesStatus> VCSModel::StatusOf(const ChangeSet<T>& in, const std::shared_ptr<T>& key) {
    const auto found = std::ranges::find(in, key, &std::pair<std::shared_ptr<T>, VCSChangesStatus>::first);
    if (found == in.end()) return std::nullopt;
    return found->second;
}

template <class T>
inline void VCSModel::RemoveFirst(ChangeSet<T>& from, const Guid& guid) {
    const auto found = std::ranges::find_if(from, [&](const auto& entry) { return entry.first->GUID() == guid; });
    if (found != from.end()) from.erase(found);
}

/// The current placement of a block or a level: the newest entry of its history.
int32_t CurrentOrder(const BlockConfigDTO& block);
int32_t CurrentOrder(const BlockLevelConfigDTO& level);
Guid CurrentBlock(const BlockLevelConfigDTO& level);

}  // namespace hv::editor
