/*
 * Carries out a sync of the level library between the device and the store, as commands that share
 * their state through VCSModel. The request keeps a snapshot of the store and gathers the paired
 * blocks, levels and files; the select commands then set a side for them. Before anything is
 * applied, the check compares the lock and the store with that snapshot, so it needs a request
 * before it. Resolving writes the libraries first and the files after them. A failed request or
 * check clears the model, tries to give the lock back and ends in VCSChangesAbortedSignal.
 */
#include "editor/vcs/VCSCommands.hpp"

#include <algorithm>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/IncomingFiles.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/OperationReport.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/LevelBlocksService.hpp"
#include "editor/library/LevelsModel.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/SyncRecord.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "editor/remote/IStorageSyncService.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/users/AuthModel.hpp"
#include "editor/vcs/LevelBlocksChanges.hpp"
#include "editor/vcs/LockCommands.hpp"
#include "editor/vcs/VCSModel.hpp"
#include "editor/vcs/VCSSignals.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::editor {
namespace {

std::shared_ptr<LevelsModel> ModelOf(const LevelsConfigDTO& config) {
    auto model = std::make_shared<LevelsModel>();
    model->ApplyConfigDTO(config);
    return model;
}

std::string WorkingCopyPath(const ILevelEditorConfigsService& configs) {
    return configs.GetLevelEditorConfig().WorkingCopyLevelsPath;
}

bool HasChangedFile(const VCSModel& model, const Guid& guid) {
    const FileChanges files = model.GetChangedFiles();
    return std::ranges::any_of(files, [&](const auto& entry) { return entry.first->GUID == guid; });
}

using SnapshotRead = std::function<void(bool success, const std::string& error, const VCSStoreSnapshot& snapshot)>;

/// Reads what the store holds of the sync: the library and the working copies' manifest, byte for byte.
void ReadStore(IRemoteStorageService& remote, const ILevelEditorConfigsService& configs, const Tracked& owner,
               SnapshotRead done) {
    const std::string library = LevelBlocksService::ConfigPath(configs);
    const std::string manifest =
        FileSystemUtils::CombinePath(WorkingCopyPath(configs), FileSystemUtils::DefaultManifestName);
    // A file that is not found counts as read and leaves its optional empty. So a store without a
    // library can still be synced, and a library that appears there later differs from the
    // snapshot. Any other error fails the whole read.
    const auto read = [](bool success, const std::string& error, const std::string& bytes,
                         std::optional<std::string>& into) {
        if (success) into = bytes;
        return success || IRemoteStorageService::IsNotFound(error);
    };
    remote.Load(library, [&remote, manifest, read, done = std::move(done), life = owner.Life()](
                             bool success, const std::string& error, const std::string& bytes) {
        // When the owner is gone, `done` is not called at all, so callers may use `this` in it
        // without a test of their own.
        if (!life.IsAlive()) return;
        VCSStoreSnapshot snapshot;
        if (!read(success, error, bytes, snapshot.Library)) return done(false, error, {});
        // The manifest is asked for only after the library has come. The lambda is mutable because
        // it completes its own copy of the snapshot.
        remote.Load(manifest,
                    [snapshot, read, done, life](bool found, const std::string& why, const std::string& text) mutable {
                        if (!life.IsAlive()) return;
                        if (!read(found, why, text, snapshot.WorkingCopyManifest)) return done(false, why, {});
                        done(true, "", snapshot);
                    });
    });
}

/// Gives the sync's lock back when this editor still holds it (another's stays), then calls `then` with the store's
/// refusal, empty when it was given back or was not this editor's.
void GiveBackTheLock(IRemoteLocksService& locks, const AuthModel& auth, const Tracked& owner,
                     std::function<void(const std::string& refusal)> then) {
    const auto user = auth.ActiveUser();
    locks.UnLock(VCSSyncLock, user ? user->Name : "",
                 [then = std::move(then), life = owner.Life()](bool released, const std::string& why) {
                     // The release has been asked for by now in any case; only the follow-up is
                     // dropped when the owner is gone.
                     if (life.IsAlive()) then(released ? std::string() : why);
                 });
}

/// The level's file follows the level's side.
void ChooseLevel(VCSModel& model, const LevelChanges& level, VCSChangesStatus status) {
    model.SetLevelChangesStatus(level, status);
    model.SetFileChangesStatus(level->GUID(), status);
}

bool Lists(const LevelsConfigDTO& library, const Guid& level) {
    return std::ranges::find(library.Levels, level, &BlockLevelConfigDTO::GUID) != library.Levels.end();
}

/// A file is deleted on one side only for a level that the libraries no longer list once applied. The file of a
/// level that stays, missing on the side chosen (a copy that the device never received, whose store copy was
/// refused), is taken from the side that holds it instead.
void KeepTheFilesOfListedLevels(VCSModel& model, FileChanges& files, const LevelsConfigDTO& applied) {
    for (auto& [file, status] : files) {
        if (!Lists(applied, file->GUID)) continue;
        // Applying a side that lacks the file would delete it on the other side. With Local
        // chosen, no file here and one on the store, the side becomes Remote and the file is
        // fetched instead of deleted; the second test is the mirror of this.
        const bool deletesOnStore = status == VCSChangesStatus::Local && !file->localFile && file->remoteFile;
        const bool deletesHere = status == VCSChangesStatus::Remote && !file->remoteFile && file->localFile;
        if (!deletesOnStore && !deletesHere) continue;
        status = deletesOnStore ? VCSChangesStatus::Remote : VCSChangesStatus::Local;
        // The side is changed in both places: `files` is what the resolve works from, and the
        // model is what VCSShowResolvedLevelCommand reads afterwards.
        model.SetFileChangesStatus(file->GUID, status);
    }
}

/// Keeps what this sync left: the levels of the device's library, and those of them that have no working copy here
/// because the store's copy was refused (`refused`, the file resolve's).
void RecordTheSync(ILocalStorageService& local, const ILevelEditorConfigsService& configs,
                   const LevelsConfigDTO& library, const FileChanges& files,
                   const std::vector<IStorageSyncService::RefusedFile>& refused) {
    // The earlier record is loaded before Save replaces it, as its refusals may have to be carried
    // over.
    const LevelSyncRecordDTO before = LevelSyncRecordDTO::Load(local);
    LevelSyncRecordDTO record;
    // Makes the list present even when the library has no levels, so that an empty library is
    // recorded as such and not as an absent list.
    record.Levels.emplace();
    for (const BlockLevelConfigDTO& level : library.Levels) {
        record.Levels->push_back(level.GUID);
        const std::optional<std::string> copy = LevelsRepository::WorkingCopyPath(configs, level.GUID);
        // A level whose working copy is here gets no refusal, so one noted by an earlier sync
        // disappears once the file has arrived.
        if (!copy || local.IsLocalFileExists(*copy)) continue;
        // Looks for a file that this sync meant to fetch: taken from the store, present there and
        // absent here. Only such a file can have a refusal in this resolve's list.
        const auto taken = std::ranges::find_if(files, [&](const auto& entry) {
            return entry.first->GUID == level.GUID && entry.second == VCSChangesStatus::Remote &&
                   entry.first->remoteFile && !entry.first->localFile;
        });
        std::optional<std::string> refusal;
        if (taken != files.end()) {
            // Refusals are listed by path and not by GUID, so the path is put together from the
            // working copies' folder and the file's own path before the search.
            const std::string path =
                FileSystemUtils::CombinePath(WorkingCopyPath(configs), taken->first->remoteFile->Path);
            const auto found = std::ranges::find(refused, path, &IStorageSyncService::RefusedFile::path);
            if (found != refused.end()) refusal = found->reason;
        }
        // A sync that did not reach the file leaves the refusal that an earlier one found.
        if (!refusal) {
            if (const RefusedLevelDTO* earlier = before.FindRefused(level.GUID)) refusal = earlier->Reason;
        }
        if (refusal) record.Refused.push_back({level.GUID, *refusal});
    }
    LevelSyncRecordDTO::Save(local, record);
}

}  // namespace

void VCSRequestChangesCommand::Execute() {
    Retain();
    // Starts from an empty model, so nothing of an earlier request mixes with what Gather adds.
    _model->ClearChanges();
    // Read before the changes: a store that changes in between then differs at Apply, which refuses.
    ReadStore(*_remote, *_configs, *this, [this](bool read, const std::string& failure, const VCSStoreSnapshot& store) {
        if (!read) return Abandon(failure);
        _model->SetStoreSnapshot(store);
        Gather();
    });
}

void VCSRequestChangesCommand::Gather() {
    // This object is a temporary and may be gone before the answer comes. That works because
    // RequestChanges captures the services in its callbacks and not the object itself.
    LevelBlocksChanges(*_levelBlocks, *_local, *_configs)
        .RequestChanges([this, life = Life()](bool success, const std::string& error,
                                              const VCSChangesSnapshotDTO& changes) {
            if (!life.IsAlive()) return;
            if (!success) return Abandon(error);
            // When RequestChanges gave the device's Sandbox the store's GUID, this config already
            // has it, so the models and the pairs agree on the block.
            _model->SetLocalLevelBlocks(ModelOf(changes.LocalLevelsConfigDTO));
            _model->SetRemoteLevelBlocks(ModelOf(changes.RemoteLevelsConfigDTO));
            _model->AddChangedBlocks(changes.Blocks);
            _model->AddChangedLevels(changes.Levels);

            const std::string folder = WorkingCopyPath(*_configs);
            _sync->RequestChangedFiles(
                folder, [this, life, folder](bool found, const std::string& why, const FileChanges& files) {
                    if (!life.IsAlive()) return;
                    if (!found) return Abandon(why);
                    _model->AddChangedFiles(files);
                    _model->SetSyncRecord(LevelSyncRecordDTO::Load(*_local));
                    _local->Load(FileSystemUtils::CombinePath(folder, FileSystemUtils::LocalChangesManifestName),
                                 [this](bool read, const std::string&, const std::string& text) {
                                     // The manifest of local changes is an extra: if it cannot be
                                     // read, the request goes on without it.
                                     if (!read) return;
                                     try {
                                         _model->AddChangedLocalFiles(FromJson<LocalChangesManifestDTO>(text).Files);
                                     } catch (const std::exception& failure) {
                                         // Text that does not parse is reported, but the changes
                                         // gathered so far are kept and Abandon is not called.
                                         Raise<ReportOperationSignal>(OperationReport(
                                             OperationResultStatus::Failed, "VCS Sync Start", failure.what()));
                                     }
                                 });
                    Release();
                });
        });
}

// Ends a request that cannot go on. The command fails only once the unlock has been answered, so a
// refused release is reported before the sequence stops.
void VCSRequestChangesCommand::Abandon(const std::string& error) {
    _model->ClearChanges();
    Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "VCS Sync Start", error));
    GiveBackTheLock(*_locks, *_auth, *this, [this](const std::string& refusal) {
        if (!refusal.empty())
            Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "VCS Sync Finish", refusal));
        Raise<ContiniousOperationCompletedSignal>();
        Raise<VCSChangesAbortedSignal>();
        Fail();
    });
}

void VCSCheckStoreUnchangedCommand::Execute() {
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Checking the store"), 5.0F);
    const auto user = _auth->ActiveUser();
    // The lock is checked before the store is read, since without it another editor may be writing
    // there.
    _locks->CheckHeld(VCSSyncLock, user ? user->Name : "", [this, life = Life()](bool held, const std::string& why) {
        if (!life.IsAlive()) return;
        if (!held) {
            // A store that did not answer says nothing about the lock, so it has a cause of its
            // own. Any other reply means that the lock is no longer held, which counts as a
            // change.
            return Refuse(why, IRemoteStorageService::IsUnanswered(why) ? VCSOutdatedCause::Unanswered
                                                                        : VCSOutdatedCause::Changed);
        }
        ReadStore(*_remote, *_configs, *this, [this](bool read, const std::string& error, const VCSStoreSnapshot& now) {
            // Tested ahead of the general read failure, which would otherwise report a silent
            // store as Unread.
            if (!read && IRemoteStorageService::IsUnanswered(error)) return Refuse(error, VCSOutdatedCause::Unanswered);
            if (!read) return Refuse("The store cannot be read: " + error, VCSOutdatedCause::Unread);
            // A missing snapshot is treated like a changed store, as there is nothing to compare
            // with. The comparison is on the raw bytes, so a library rewritten with the same
            // content in another layout also counts as changed.
            if (!_model->StoreSnapshot() || *_model->StoreSnapshot() != now) {
                return Refuse("The store's library or levels changed since these changes were shown",
                              VCSOutdatedCause::Changed);
            }
            Release();
        });
    });
}

void VCSCheckStoreUnchangedCommand::Refuse(const std::string& reason, VCSOutdatedCause cause) {
    _model->ClearChanges();
    Raise<ReportOperationSignal>(
        OperationReport(OperationResultStatus::Failed, "VCS Resolve", reason + "; nothing was applied"));
    GiveBackTheLock(*_locks, *_auth, *this, [this, cause](const std::string& refusal) {
        if (!refusal.empty())
            Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "VCS Sync Finish", refusal));
        Raise<ContiniousOperationCompletedSignal>();
        Raise<VCSChangesAbortedSignal>();
        // The cause follows the general abort signal, so listeners to the abort have already run
        // when it is told.
        Raise<VCSChangesOutdatedSignal>(cause);
        Fail();
    });
}

// Thins out the pairs, which at first hold every level of both libraries. A level goes when both
// sides have it at the same order in the same block and its file did not change. At order 3 in one
// block on both sides it is dropped; at 3 here and 4 on the store it stays.
void VCSCompareChangedFilesWithLevelBlocksCommand::Execute() {
    for (const auto& [level, status] : _model->GetChangedLevels()) {
        const BlockLevelConfigDTO* local = IfPresent(level->Local);
        const BlockLevelConfigDTO* remote = IfPresent(level->Remote);
        // A level that only one side has is a change in itself and stays listed.
        if (!local || !remote) continue;
        const bool isInPlace =
            CurrentOrder(*local) == CurrentOrder(*remote) && CurrentBlock(*local) == CurrentBlock(*remote);
        if (isInPlace && !HasChangedFile(*_model, level->GUID())) _model->RemoveLevel(level->GUID());
    }
    Raise<VCSChangesRequestedSignal>();
}

void VCSSelectLevelChangesCommand::Execute(LevelChanges level, VCSChangesStatus status) {
    ChooseLevel(*_model, level, status);
    Raise<VCSLevelChangesSelectedSignal>(level, status);
}

// Makes a level's block follow it when the block exists only on the chosen side. If a level is
// taken from Local and its block is not on the store, the block is set to Local too; otherwise the
// store would receive a level without its block. A block that both sides have is left at its own
// choice.
void VCSCalculateLevelFromBlockDependenciesCommand::Execute(LevelChanges level, VCSChangesStatus status) {
    const bool isLocal = status == VCSChangesStatus::Local;
    const std::optional<BlockLevelConfigDTO>& side = isLocal ? level->Local : level->Remote;
    // The level is missing on the chosen side, so applying that side removes it and no block is
    // needed.
    if (!side) return;
    const Guid blockGuid = CurrentBlock(*side);
    for (const auto& [block, blockStatus] : _model->GetChangedBlocks()) {
        if (block->GUID() != blockGuid) continue;
        const bool isNewOnThatSide = isLocal ? !block->Remote : !block->Local;
        if (isNewOnThatSide) Raise<VCSSelectBlockChangesSignal>(block, status);
        return;
    }
}

void VCSSelectBlockChangesCommand::Execute(BlockChanges block, VCSChangesStatus status) {
    _model->SetBlockChangesStatus(block, status);
    Raise<VCSBlockChangesSelectedSignal>(block, status);
}

// Sets every block and level straight in the model. The block dependencies need no look here,
// since everything ends on the same side.
void VCSSelectAllChangesCommand::Execute(VCSChangesStatus status) {
    for (const auto& [block, previous] : _model->GetChangedBlocks()) {
        _model->SetBlockChangesStatus(block, status);
        Raise<VCSBlockChangesSelectedSignal>(block, status);
    }
    for (const auto& [level, previous] : _model->GetChangedLevels()) {
        ChooseLevel(*_model, level, status);
        Raise<VCSLevelChangesSelectedSignal>(level, status);
    }
}

void VCSAbortChangesCommand::Execute() {
    _model->ClearChanges();
    Raise<VCSChangesAbortedSignal>();
}

void VCSRemoveUnModifiedBlocksCommand::Execute() {
    for (const auto& [block, status] : _model->GetChangedBlocks()) {
        const BlockConfigDTO* local = IfPresent(block->Local);
        const BlockConfigDTO* remote = IfPresent(block->Remote);
        // Dropping a pair from the list does not remove the block: Apply touches listed entries
        // only, so the block stays in both libraries. Blocks are compared by their order, and a
        // block that one side lacks stays listed.
        if (local && remote && CurrentOrder(*local) == CurrentOrder(*remote)) _model->RemoveBlock(block->GUID());
    }
}

void VCSResolveChangesCommand::Execute() {
    Retain();
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Resolving Blocks Changes"), 10.0F);
    const auto local = _model->GetLocalLevelsModel();
    const auto remote = _model->GetRemoteLevelsModel();
    // Without both models there is nothing to apply, for example when the changes were cleared
    // beforehand.
    if (!local || !remote) return Finish(false, "No changes were gathered");
    VCSChangesSnapshotDTO snapshot{local->GenerateConfigDTO(), remote->GenerateConfigDTO(), _model->GetChangedBlocks(),
                                   _model->GetChangedLevels(), _model->GetChangedFiles()};
    LevelsConfigDTO applied = snapshot.LocalLevelsConfigDTO;
    LevelsConfigDTO appliedOnStore = snapshot.RemoteLevelsConfigDTO;
    // Applies the sides to copies first, to learn which levels will remain. ResolveChanges does
    // the same again on its own copies before it writes; only the device's result is used further
    // on here.
    LevelBlocksChanges::Apply(snapshot, applied, appliedOnStore);
    // Has to come before the call below, whose callback takes its copy of the files with the
    // corrected sides.
    KeepTheFilesOfListedLevels(*_model, snapshot.Files, applied);
    LevelBlocksChanges(*_levelBlocks, *_local, *_configs)
        .ResolveChanges(snapshot, [this, files = snapshot.Files, applied = std::move(applied), life = Life()](
                                      bool success, const std::string& error) {
            if (!life.IsAlive()) return;
            // The files follow the library; with the library unwritten they wait for the next sync.
            if (!success) return Finish(false, error);
            Raise<ContiniousOperationProgressChangedSignal>(std::string("Resolving Levels Changes"), 60.0F);
            _sync->ResolveChangedFiles(
                WorkingCopyPath(*_configs), files, IncomingFiles::RefusalAsLevel,
                [this, files, applied, life](bool resolved, const std::string& why,
                                             const IStorageSyncService::Resolution& resolution) {
                    if (!life.IsAlive()) return;
                    // Recorded even when some files did not resolve: the libraries are already
                    // written by now, and the refusals are needed to explain the missing copies.
                    RecordTheSync(*_local, *_configs, applied, files, resolution.refused);
                    // Raised as failures, which the reports show: the store lacks the file until a sync writes it
                    // again.
                    for (const IStorageSyncService::StandIn& standIn : resolution.standIns) {
                        Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "VCS Resolve",
                                                                     IStorageSyncService::StandInText(standIn)));
                    }
                    Raise<VCSChangesResolvedSignal>();
                    // The resolved signal has gone out in either case; a failure of the files is
                    // told by this report.
                    Finish(resolved, why);
                });
        });
}

// A failure is reported but still ends in Release and not in Fail, so it does not stop the
// sequence that the command runs in.
void VCSResolveChangesCommand::Finish(bool success, const std::string& error) {
    if (!success) Raise<ReportOperationSignal>(OperationReport(OperationResultStatus::Failed, "VCS Resolve", error));
    Raise<ContiniousOperationProgressChangedSignal>(std::string("Update Project"), 80.0F);
    Release();
}

void VCSShowResolvedLevelCommand::Execute() {
    if (!_active->HasLevel()) return;
    const Guid open = _active->LevelGUID;
    const FileChanges files = _model->GetChangedFiles();
    // Reloads the open level only when its file was taken from the store; with Local chosen, the
    // editor keeps what it shows. The sides come from the model, so this has to run before the
    // changes are cleared.
    const bool tookTheStores = std::ranges::any_of(files, [&](const auto& entry) {
        return entry.first->GUID == open && entry.second == VCSChangesStatus::Remote;
    });
    if (tookTheStores) Raise<LoadLevelSignal>(open);
}

}  // namespace hv::editor
