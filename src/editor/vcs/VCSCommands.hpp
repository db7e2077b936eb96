#pragma once

#include "editor/vcs/VCSChanges.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

class AuthModel;
class ILevelBlocksService;
class ILevelEditorConfigsService;
class ILocalStorageService;
class IRemoteLocksService;
class IRemoteStorageService;
class IStorageSyncService;
class VCSModel;

/// Gathers the library's and the working copy's changes into the model, and what the store held when they were
/// read. A store or device that cannot be read reports "VCS Sync Start", closes the overlay, releases the sync's lock
/// and fails the sequence.
class VCSRequestChangesCommand final : public Command<> {
public:
    void Execute() override;

private:
    void Gather();
    void Abandon(const std::string& error);

    Inject<VCSModel> _model{this};
    Inject<ILevelBlocksService> _levelBlocks{this};
    Inject<IStorageSyncService> _sync{this};
    Inject<ILocalStorageService> _local{this};
    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<IRemoteLocksService> _locks{this};
    Inject<IRemoteStorageService> _remote{this};
    Inject<AuthModel> _auth{this};
};

/// First of Apply: the sync's lock must still be this editor's, and the store must hold what it held when the
/// changes were gathered. Otherwise nothing is applied: it reports "VCS Resolve" with the reason, forgets the
/// changes, gives back the lock if it still has it, closes the overlay, raises `VCSChangesOutdatedSignal` (the
/// pop-up then offers to sync again) and fails the sequence.
class VCSCheckStoreUnchangedCommand final : public Command<> {
public:
    void Execute() override;

private:
    void Refuse(const std::string& reason, VCSOutdatedCause cause);

    Inject<VCSModel> _model{this};
    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<IRemoteLocksService> _locks{this};
    Inject<IRemoteStorageService> _remote{this};
    Inject<AuthModel> _auth{this};
};

/// Drops the levels that sit at the same place on both sides with no changed file, then opens the pop-up.
class VCSCompareChangedFilesWithLevelBlocksCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<VCSModel> _model{this};
};

class VCSSelectLevelChangesCommand final : public Command<LevelChanges, VCSChangesStatus> {
public:
    void Execute(LevelChanges level, VCSChangesStatus status) override;

private:
    Inject<VCSModel> _model{this};
};

/// A level taken from the side on which its block is new takes the block along.
class VCSCalculateLevelFromBlockDependenciesCommand final : public Command<LevelChanges, VCSChangesStatus> {
public:
    void Execute(LevelChanges level, VCSChangesStatus status) override;

private:
    Inject<VCSModel> _model{this};
};

class VCSSelectBlockChangesCommand final : public Command<BlockChanges, VCSChangesStatus> {
public:
    void Execute(BlockChanges block, VCSChangesStatus status) override;

private:
    Inject<VCSModel> _model{this};
};

class VCSSelectAllChangesCommand final : public Command<VCSChangesStatus> {
public:
    void Execute(VCSChangesStatus status) override;

private:
    Inject<VCSModel> _model{this};
};

class VCSAbortChangesCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<VCSModel> _model{this};
};

/// Drops the blocks at the same order on both sides.
class VCSRemoveUnModifiedBlocksCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<VCSModel> _model{this};
};

/// Applies the chosen sides to both libraries, then to the working copy's files. A library that was not written is
/// reported and its files are left as they are; the sequence goes on to reload and unlock.
class VCSResolveChangesCommand final : public Command<> {
public:
    void Execute() override;

private:
    void Finish(bool success, const std::string& error);

    Inject<VCSModel> _model{this};
    Inject<ILevelBlocksService> _levelBlocks{this};
    Inject<IStorageSyncService> _sync{this};
    Inject<ILocalStorageService> _local{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// After a resolve: the open level whose file the sync took from the store (or removed) is loaded again, so that the
/// field shows what its file now holds.
class VCSShowResolvedLevelCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<VCSModel> _model{this};
    Inject<class ActiveLevelModel> _active{this};
};

}  // namespace hv::editor
