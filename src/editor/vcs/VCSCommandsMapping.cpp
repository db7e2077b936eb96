/*
 * Maps each of the sync's signals to the commands that answer it. A choice changes only the model,
 * abort drops the changes and the lock, and resolve checks the store, writes, reloads and unlocks.
 * In a sequence a failing command keeps the later ones from running.
 */
#include "editor/vcs/VCSCommandsMapping.hpp"

#include "editor/base/OperationCommands.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/users/AuthCommands.hpp"
#include "editor/vcs/LockCommands.hpp"
#include "editor/vcs/VCSCommands.hpp"
#include "editor/vcs/VCSSignals.hpp"

namespace hv::editor {

void VCSCommandsMapping::Map() {
    // The lock is taken before the changes are read and is not given back here: it stays held
    // while the user chooses, until abort or resolve releases it.
    commandBinder.Bind<VCSRequestChangesSignal>()
        .To<RequestAuthPermissionVCSCommand>()
        .To<StartContiniousOperationCommand>()
        .To<RequestVCSLockCommand>()
        .To<VCSRequestChangesCommand>()
        .To<VCSCompareChangedFilesWithLevelBlocksCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    commandBinder.Bind<VCSSelectLevelChangesSignal>()
        .To<VCSSelectLevelChangesCommand>()
        .To<VCSCalculateLevelFromBlockDependenciesCommand>()
        .InSequence();
    commandBinder.Bind<VCSSelectBlockChangesSignal>().To<VCSSelectBlockChangesCommand>();
    commandBinder.Bind<VCSSelectAllChangesSignal>().To<VCSSelectAllChangesCommand>();
    commandBinder.Bind<VCSAbortChangesSignal>()
        .To<StartContiniousOperationCommand>()
        .To<VCSAbortChangesCommand>()
        .To<RequestVCSUnlockCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // The store check must precede every write. The reloads follow the resolve so that the level
    // shown again comes from the new files, and the unlock waits until all of that is done.
    commandBinder.Bind<VCSResolveChangesSignal>()
        .To<StartContiniousOperationCommand>()
        .To<VCSCheckStoreUnchangedCommand>()
        .To<VCSRemoveUnModifiedBlocksCommand>()
        .To<VCSResolveChangesCommand>()
        .To<InitLevelsRepositoryCommand>()
        .To<LoadLocalLevelBlocksCommand>()
        .To<CheckActiveCDNCommand>()
        .To<VCSShowResolvedLevelCommand>()
        .To<RequestVCSUnlockCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
}

}  // namespace hv::editor
