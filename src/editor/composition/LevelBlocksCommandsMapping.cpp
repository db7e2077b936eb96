/*
 * Lays out the steps by which the level library is created, sorted, imported, exported and
 * replaced. Where a permission is asked for, that step leads its chain, ahead of any work. Longer
 * jobs are framed by StartContiniousOperationCommand and CompleteContiniousOperationCommand, and a
 * new step of such a job belongs between the two. Changes of the library include
 * SaveLevelBlocksCommand as a step of their own, except for the single moves made while sorting.
 */
#include "editor/composition/LevelBlocksCommandsMapping.hpp"

#include "editor/base/OperationCommands.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/library/LibraryEditing.hpp"
#include "editor/library/LibraryFiles.hpp"
#include "editor/remote/LockSignals.hpp"
#include "editor/users/AuthCommands.hpp"
#include "editor/vcs/LockCommands.hpp"

namespace hv::editor {

void LevelBlocksCommandsMapping::Map() {
    // The notices of the library (CreateBlockInitialLevelsCountChangedSignal, CreateBlockModeChangedSignal,
    // CreateBlockRequestedSignal, BlocksChangedSignal, BlockCreatedSignal, BlockChangedSignal,
    // LevelBlocksChangedSignal, ImportLinearLevelsRequestedSignal, ImportLevelsModeChangedSignal,
    // ImportLevelsLevelsInBlockCountChangedSignal, ExportLevelsRequestedSignal, ExportLevelSelectedSignal) are plain
    // signals of the context.
    commandBinder.Bind<SelectCreateBlockModeSignal>().To<SelectCreateBlockModeCommand>();
    commandBinder.Bind<ChangeCreateBlockInitialLevelsCountSignal>().To<ChangeCreateBlockInitialLevelsCountCommand>();
    // Asking and doing are two signals: this chain checks the permission and then makes the
    // request, while the block itself is made under CreateBlockSignal. Raising that one directly
    // skips the permission step.
    commandBinder.Bind<RequestCreateBlockSignal>()
        .To<RequestAuthPermissionCreateLevelBlocksCommand>()
        .To<RequestCreateBlockCommand>()
        .InSequence();
    // The library's file is written before the manifest of the working copies, which the new levels join.
    commandBinder.Bind<CreateBlockSignal>()
        .To<StartContiniousOperationCommand>()
        .To<CreateBlockCommand>()
        .To<SaveLevelBlocksCommand>()
        .To<UpdateWorkingCopyLevelsManifestsCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // A device without a library gets one at once, and keeps it.
    commandBinder.Bind<GenerateLevelBlocksSignal>()
        .To<GenerateLevelBlocksCommand>()
        .To<SaveLevelBlocksCommand>()
        .InSequence();
    // Sorting is open only while this user holds the sorting lock; its end, by the user or at expiry, saves first.
    commandBinder.Bind<RequestStartLevelsSortingSignal>()
        .To<RequestAuthPermissionSortLevelBlocksCommand>()
        .To<StartContiniousOperationCommand>()
        .To<RequestStartLevelsSortingCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // The ids are brought up to date before the save, so that the file holds them, and completion
    // is requested only after the save. The permission was asked for at the start of sorting and
    // is not asked for again.
    commandBinder.Bind<RequestCompleteLevelsSortingSignal>()
        .To<StartContiniousOperationCommand>()
        .To<UpdatedBlocksIdsCommand>()
        .To<SaveLevelBlocksCommand>()
        .To<RequestCompleteLevelsSortingCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // Moves of blocks and levels have no save step bound to them; the file is saved once for all
    // of them when sorting is completed.
    commandBinder.Bind<OrderBlockSignal>().To<OrderBlockCommand>();
    commandBinder.Bind<OrderBlockLevelSignal>().To<OrderLevelCommand>();
    // A new id is saved at once, without waiting for a sorting session to end.
    commandBinder.Bind<ChangeBlockIdSignal>().To<ChangeBlockIdCommand>().To<SaveLevelBlocksCommand>().InSequence();
    commandBinder.Bind<RequestImportLinearLevelsSignal>()
        .To<RequestAuthPermissionImportLevelsCommand>()
        .To<RequestImportLinearLevelsCommand>()
        .InSequence();
    // Here the manifests are updated before the library is saved, the reverse of the order under
    // CreateBlockSignal. Keep the difference in mind when moving steps from one chain to the
    // other.
    commandBinder.Bind<ImportLinearLevelsSignal>()
        .To<StartContiniousOperationCommand>()
        .To<ImportLinearLevelsCommand>()
        .To<UpdateWorkingCopyLevelsManifestsCommand>()
        .To<SaveLevelBlocksCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    commandBinder.Bind<SelectImportLevelsModeSignal>().To<SelectImportLevelsModeCommand>();
    commandBinder.Bind<ChangeImportLevelsLevelsInBlockCountSignal>().To<ChangeImportLevelsLevelsInBlockCountCommand>();
    commandBinder.Bind<RequestExportLevelsSignal>()
        .To<RequestAuthPermissionExportLevelsCommand>()
        .To<RequestExportLevelsCommand>()
        .InSequence();
    // An export has neither a manifest step nor a library save, unlike the import.
    commandBinder.Bind<ExportLevelsSignal>()
        .To<StartContiniousOperationCommand>()
        .To<ExportLevelsCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    commandBinder.Bind<SelectAllExportLevelsSignal>().To<SelectAllExportLevelsCommand>();
    commandBinder.Bind<SelectExportLevelSignal>().To<SelectExportLevelCommand>();
    // Replacing keeps permission and work in one chain, where import and export split them over
    // two signals. The permission step must therefore stay first, as no other step here asks for
    // it.
    commandBinder.Bind<RequestReplaceLevelsSignal>()
        .To<RequestAuthPermissionReplaceLevelsCommand>()
        .To<StartContiniousOperationCommand>()
        .To<ReplaceLevelsCommand>()
        .To<UpdateWorkingCopyLevelsManifestsCommand>()
        .To<SaveLevelBlocksCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
}

}  // namespace hv::editor
