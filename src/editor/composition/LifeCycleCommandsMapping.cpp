#include "editor/composition/LifeCycleCommandsMapping.hpp"

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LifeCycleCommands.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/base/OperationCommands.hpp"
#include "editor/field/CatalogueCommands.hpp"
#include "editor/field/FieldStateCommands.hpp"
#include "editor/goals/GoalsCommands.hpp"
#include "editor/library/LevelCommands.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "editor/users/AuthCommands.hpp"

namespace hv::editor {

void DisposeRemoteStorageCommand::Execute() {
    if (IRemoteStorageService* remote = _remote.Get()) remote->Dispose();
}

void LifeCycleCommandsMapping::Map() {
    // The start chain: each step reads the settings, so they come first; the catalogue comes before the goal
    // limits, dependencies, layers and sprites; the panels fill themselves on the ready signal, once all is there.
    commandBinder.Bind<StartSignal>()
        .To<StartContiniousOperationCommand>()
        .To<LoadEditorConfigCommand>()
        .To<LoadLocalAuthSnapshotCommand>()
        .To<LoadProgressionMappingConfig>()
        .To<InitLevelsRepositoryCommand>()
        .To<LoadElementsMetaCommand>()
        .To<SetGoalsMaxCountCommand>()
        .To<RegisterGoalsDependenciesCommand>()
        .To<UpdateFieldLayersCommand>()
        .To<LoadSpritesCommand>()
        .To<LoadLocalLevelBlocksCommand>()
        .To<CheckActiveCDNCommand>()
        .To<LevelEditorReadyCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // LevelEditorReadySignal, UpdateSignal and the three signals of long operations are plain signals of the context.
    commandBinder.Bind<DisposeSignal>().To<DisposeRemoteStorageCommand>().InSequence();
}

}  // namespace hv::editor
