/*
 * Binds the sheet signals to their chains of commands, where the order of the To calls is the
 * order of the run. The long chains are framed by the start and complete commands of the
 * continuous operation.
 */
#include "editor/sheets/SheetsCommandsMapping.hpp"

#include "editor/base/LifeCycleCommands.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/base/OperationCommands.hpp"
#include "editor/field/CatalogueCommands.hpp"
#include "editor/field/FieldStateCommands.hpp"
#include "editor/goals/GoalsCommands.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/sheets/SheetsCommands.hpp"
#include "editor/users/AuthCommands.hpp"

namespace hv::editor {

void SheetsCommandsMapping::Map() {
    // The GUIDs are written to the sheet before the values are pulled, and the manifests are
    // updated only after the pull has saved its levels.
    commandBinder.Bind<PullProgressionFlowSignal>()
        .To<StartContiniousOperationCommand>()
        .To<PushLevelGUIDsToSheetCommand>()
        .To<PullLevelProgressionMappingCommand>()
        .To<UpdateWorkingCopyLevelsManifestsCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // The permission request stands first, ahead of the start of the operation and of both writes.
    commandBinder.Bind<PushProgressionFlowSignal>()
        .To<RequestAuthPermissionPushLevelProgressionMappingCommand>()
        .To<StartContiniousOperationCommand>()
        .To<PushLevelGUIDsToSheetCommand>()
        .To<PushLevelProgressionMappingCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    commandBinder.Bind<ChangeLevelProgressionMappingPropertySignal>()
        .To<ChangeLevelProgressionMappingPropertyCommand>()
        .Pooled();
    // LevelProgressionMappingPropertyChangedSignal is a plain signal of the context.
}

void SettingsSyncCommandsMapping::Map() {
    // The sheets are loaded before the catalogue is saved, so the save stores what was just read;
    // goals, sprites and field layers follow.
    commandBinder.Bind<SyncLevelEditorSignal>()
        .To<StartContiniousOperationCommand>()
        .To<LoadSheetsCommand>()
        .To<SaveElementsMetaCommand>()
        .To<RegisterGoalsDependenciesCommand>()
        .To<LoadSpritesCommand>()
        .To<UpdateFieldLayersCommand>()
        .To<LevelEditorReadyCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // ElementsMetaLoadedSignal is a plain signal of the context. LazyLoadElementsMetaCommand stays unbound: the
    // start chain loads the catalogue with LoadElementsMetaCommand.
}

}  // namespace hv::editor
