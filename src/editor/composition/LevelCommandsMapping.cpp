/*
 * Defines what happens, and in which order, when a level is created, loaded, saved, removed or
 * played. Opening and saving work on two scales: LoadLevelSignal and SaveLevelSignal stand for the
 * whole level, while the two component signals run one conversion after another between the
 * document and the editing models. Below these, the cell and element signals load single entries
 * of the grid. The save order does not mirror the load order: goals are saved first but loaded
 * near the end, after the field.
 */
#include "editor/composition/LevelCommandsMapping.hpp"

#include "editor/base/LifeCycleCommands.hpp"
#include "editor/base/OperationCommands.hpp"
#include "editor/configurations/AlternativeConfigurationsCommands.hpp"
#include "editor/configurations/AlternativeConfigurationsConversionCommands.hpp"
#include "editor/document/FieldConversion.hpp"
#include "editor/document/SpecialConversions.hpp"
#include "editor/goals/GoalsConversions.hpp"
#include "editor/library/LevelCommands.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/linked/LinkedConversions.hpp"
#include "editor/spawn/DynamicsConversionCommands.hpp"
#include "editor/tuning/TuningConversions.hpp"
#include "editor/users/AuthCommands.hpp"

namespace hv::editor {

// A new part of the level needs a step in both component chains, placed separately in each. In the
// load it must follow the parts that it looks up; in the save it must stand where its changes to
// the cell chains are wanted.
void LevelCommandsMapping::Map() {
    // LevelChangedSignal, LevelCreatedSignal, LevelLoadedSignal, LevelSavedSignal, LevelSelectedSignal,
    // LevelRemovedSignal and the three meta notices are plain signals of the context.
    commandBinder.Bind<CreateLevelSignal>()
        .To<StartContiniousOperationCommand>()
        .To<CreateLevelCommand>()
        .To<UpdateWorkingCopyLevelsManifestsCommand>()
        .To<SaveLevelBlocksCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // One command stands for the whole load here; the parts of the level are converted under
    // LoadLevelComponentsSignal.
    commandBinder.Bind<LoadLevelSignal>().To<LoadLevelCommand>();
    // The field comes before the linked elements, which find their cells in it; the generators and the level
    // ability before the alternative configurations, which start from them.
    commandBinder.Bind<LoadLevelComponentsSignal>()
        .To<LoadGeneratorsFromConfigCommand>()
        .To<LoadLevelAbilityFromConfigCommand>()
        .To<LoadStarsScoreFromConfigCommand>()
        .To<LoadMovesFromConfigCommand>()
        .To<LoadFieldFromConfigCommand>()
        .To<LoadTeleportsFromConfigCommand>()
        .To<LoadSpaceRocketFromConfigCommand>()
        .To<LoadGroupsElementsFromConfigCommand>()
        .To<LoadDetonatorWallsFromConfigCommand>()
        .To<LoadBillboardsFromConfigCommand>()
        .To<LoadLogsFromConfigCommand>()
        .To<LoadDynamicsFromConfigCommand>()
        .To<LoadPowerUpSettingsFromConfigCommand>()
        .To<LoadDynamicSettingsFromConfigCommand>()
        .To<LoadGoalsFromConfigCommand>()
        .To<InitAlternativeConfigurationsCommand>()
        .To<LoadAlternativeConfigurationsFromConfigCommand>()
        .InSequence();
    // The wait sits between the start of the operation and the save itself. The manifests follow
    // the save, so they are updated when the level has already been through it. Unlike creating
    // and removing, this chain has no SaveLevelBlocksCommand.
    commandBinder.Bind<SaveLevelSignal>()
        .To<StartContiniousOperationCommand>()
        .To<AsyncWaitCommand>()
        .To<SaveLevelCommand>()
        .To<UpdateWorkingCopyLevelsManifestsCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // The field's save writes the grid; each later element save rearranges the chains it wrote, so their order
    // decides which element leads a cell.
    commandBinder.Bind<SaveLevelComponentsSignal>()
        .To<SaveGoalsToConfigCommand>()
        .To<SaveGeneratorsToConfigCommand>()
        .To<SaveLevelAbilityToConfigCommand>()
        .To<SaveStarsScoreToConfigCommand>()
        .To<SaveMovesToConfigCommand>()
        .To<SaveFieldToConfigCommand>()
        .To<SaveDropElementsToConfigCommand>()
        .To<SaveUFOElementsToConfigCommand>()
        .To<SaveBigDropElementsToConfigCommand>()
        .To<SaveBarrelElementsToConfigCommand>()
        .To<SaveCageElementsToConfigCommand>()
        .To<SaveClayElementsToConfigCommand>()
        .To<SaveTeleportElementsToConfigCommand>()
        .To<SaveSpaceRocketToConfigCommand>()
        .To<SaveBubbleElementsToConfigCommand>()
        .To<SaveIvyElementsToConfigCommand>()
        .To<SaveColorGroupsToConfigCommand>()
        .To<SaveSuperCubeElementsToConfigCommand>()
        .To<SaveExtraMovesElementsToConfigCommand>()
        .To<SaveDetonatorWallsToConfigCommand>()
        .To<SaveBillboardsToConfigCommand>()
        .To<SaveLogElementsToConfigCommand>()
        .To<SaveDynamicsToConfigCommand>()
        .To<SavePowerUpSettingsToConfigCommand>()
        .To<SaveDynamicSettingsToConfigCommand>()
        .To<SaveAlternativeConfigurationsToConfigCommand>()
        .To<SaveGroupSettingsToConfigCommand>()
        .InSequence();
    commandBinder.Bind<SelectLevelSignal>().To<SelectLevelCommand>();
    // Permission comes before the operation starts, so the question is put before anything is
    // removed. The manifests and the library are dealt with only after the removal, and thus work
    // from the state without the level.
    commandBinder.Bind<RemoveLevelSignal>()
        .To<RequestAuthPermissionDeleteLevelCommand>()
        .To<StartContiniousOperationCommand>()
        .To<RemoveLevelCommand>()
        .To<UpdateWorkingCopyLevelsManifestsCommand>()
        .To<SaveLevelBlocksCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // Validation runs ahead of the operation's start. One wait precedes the play step and another
    // follows it, before the operation is completed; LevelEditorReadyCommand comes last, when the
    // operation is already over.
    commandBinder.Bind<PlayLevelSignal>()
        .To<ValidateLevelCommand>()
        .To<StartContiniousOperationCommand>()
        .To<AsyncWaitCommand>()
        .To<PlayLevelCommand>()
        .To<AsyncWaitCommand>()
        .To<CompleteContiniousOperationCommand>()
        .To<LevelEditorReadyCommand>()
        .InSequence();
    // The four meta values each have their own signal and a single command, and no save step is
    // bound to them. HUDLevelMetaMediator raises these signals when the designer edits the panel.
    commandBinder.Bind<ChangeLevelDifficultySignal>().To<UpdateLevelDifficultyCommand>();
    commandBinder.Bind<UpdateLevelVersionSignal>().To<UpdateLevelVersionCommand>();
    commandBinder.Bind<UpdateLevelDateSignal>().To<UpdateLevelDateCommand>();
    commandBinder.Bind<UpdateLevelAttemptsSignal>().To<UpdateLevelAttemptsCommand>();

    // Each cell's head sets its state; each entry of its chain is placed, its child's whole sequence running
    // before the special loads of the entry itself.
    commandBinder.Bind<LoadCellStateFromConfigSignal>().To<LoadCellStateFromConfigCommand>().Pooled();
    // The general load must come first, since the special ones work on the entry it has placed.
    // Take an entry A with a child B: all five commands run for B before the clay, barrel, extra
    // moves and super colour steps run for A.
    commandBinder.Bind<LoadElementFromConfigSignal>()
        .To<LoadElementFromConfigCommand>()
        .To<LoadClayElementFromConfigCommand>()
        .To<LoadBarrelElementFromConfigCommand>()
        .To<LoadExtraMovesElementFromConfigCommand>()
        .To<LoadSuperColorElementFromConfigCommand>()
        .InSequence();
}

}  // namespace hv::editor
