/*
 * Connects what a designer does on the field and in the spawn row to the commands that carry it
 * out. Placing an element, recolouring it and clearing up after a removal are chains of several
 * commands; the other signals lead to one command each. Map only registers these links, so moving
 * a line within a chain changes how editing behaves although no command was touched.
 */
#include "editor/composition/FieldCommandsMapping.hpp"

#include "editor/document/SpawnSignals.hpp"
#include "editor/field/ElementCommands.hpp"
#include "editor/field/FieldStateCommands.hpp"
#include "editor/field/SearchCommands.hpp"
#include "editor/field/TapCommands.hpp"
#include "editor/goals/RootGoalCommands.hpp"
#include "editor/linked/BillboardCommands.hpp"
#include "editor/linked/GroupCommands.hpp"
#include "editor/linked/LogCommands.hpp"
#include "editor/linked/SpaceRocketCommands.hpp"
#include "editor/linked/TeleportCommands.hpp"
#include "editor/linked/WallCommands.hpp"
#include "editor/spawn/DynamicElementCommands.hpp"
#include "editor/spawn/DynamicSettingsCommands.hpp"
#include "editor/spawn/DynamicSettingsSignals.hpp"
#include "editor/spawn/DynamicsConversionCommands.hpp"
#include "editor/spawn/SpawnCommands.hpp"

namespace hv::editor {

// Appending and clearing up mirror each other: teleports, space rockets, groups, walls,
// detonators, billboards and logs each have a step under AppendElementSignal and another under
// ElementRemovedSignal. A new linked kind needs both, or its model and the field drift apart.
void FieldCommandsMapping::Map() {
    // The field.
    commandBinder.Bind<ChangeFieldEditStateSignal>().To<ChangeFieldEditStateCommand>();
    // The tap and the three handling signals after it are bound separately, so an addition, a
    // removal or a change of cell state can also be raised without a tap.
    commandBinder.Bind<CellTapSignal>().To<HandleCellTapCommand>().Pooled();
    commandBinder.Bind<HandleAddElementSignal>().To<HandleAddElementCommand>().Pooled();
    commandBinder.Bind<HandleRemoveElementSignal>().To<HandleRemoveElementCommand>().Pooled();
    commandBinder.Bind<HandleChangeCellStateSignal>().To<HandleChangeCellStateCommand>().Pooled();

    // Appending: the barrel first, then the element, its goal, the clay and barrel looks, then each linked kind.
    commandBinder.Bind<AppendElementSignal>()
        .To<InsertElementInBarrelCommand>()
        .To<AppendElementCommand>()
        .To<RootAppendPlacedGoalCommand>()
        .To<ReplaceClayByBusyVariantCommand>()
        .To<ReplaceElementUnderClayCommand>()
        .To<ReplaceBarrelByBusyVariantCommand>()
        .To<AppendTeleportElementCommand>()
        .To<AppendSpaceRocketElementCommand>()
        .To<AppendGroupElementCommand>()
        .To<AppendWallElementCommand>()
        .To<AppendDetonatorElementCommand>()
        .To<AppendBillboardElementCommand>()
        .To<AppendLogElementCommand>()
        .Pooled()
        .InSequence();
    // Unlike recolouring, a change of gradation has no step for goals or detonators.
    commandBinder.Bind<ChangeElementGradationSignal>().To<ChangeElementGradationCommand>().Pooled();
    // Recolouring: the goals see the old colour first.
    commandBinder.Bind<ChangeElementColorSignal>()
        .To<RootChangeGoalsCommand>()
        .To<ChangeElementColorCommand>()
        .To<ChangeDetonatorElementColorCommand>()
        .Pooled()
        .InSequence();
    // Only the removal itself is bound here. The follow-up work hangs on ElementRemovedSignal, so
    // a step that must react to a piece having gone belongs in that chain.
    commandBinder.Bind<RemoveElementSignal>().To<RemoveElementCommand>().Pooled().InSequence();
    // Removing: the clay and barrel looks, each linked kind forgets its piece, then the goals.
    commandBinder.Bind<ElementRemovedSignal>()
        .To<ReplaceClayByEmptyVariantCommand>()
        .To<ReplaceBarrelByFreeVariantCommand>()
        .To<RemoveTeleportElementCommand>()
        .To<RemoveSpaceRocketElementCommand>()
        .To<RemoveElementGroupCommand>()
        .To<RemoveWallElementCommand>()
        .To<RemoveDetonatorElementCommand>()
        .To<RemoveBillboardElementCommand>()
        .To<RemoveLogElementCommand>()
        .To<RootRemovePlacedGoalsCommand>()
        .Pooled()
        .InSequence();
    commandBinder.Bind<SearchIntersectedCellsSignal>().To<SearchIntersectedCellsCommand>().Pooled();
    commandBinder.Bind<SearchRegionsSignal>().To<SearchRegionsCommand>().Pooled();
    commandBinder.Bind<ValidateFieldActionSignal>().To<ValidateFieldActionCommand>().Pooled();

    // The field's layers.
    commandBinder.Bind<UpdateFieldLayersSignal>().To<UpdateFieldLayersCommand>();
    commandBinder.Bind<ChangeFieldLayerStateSignal>().To<ChangeFieldLayerStateCommand>().Pooled();
    commandBinder.Bind<ChangeDefaultFieldLayersStateSignal>().To<ChangeDefaultFieldLayersStateCommand>();

    // The spawn row and the settings of its elements.
    commandBinder.Bind<DynamicCellTapSignal>().To<HandleDynamicCellTapCommand>().Pooled().InSequence();
    // The spawn row has its own signals for adding and removing. The goal, clay, barrel and linked
    // steps of the field's chains are therefore not part of these bindings, and a step added to
    // those chains does not reach the row by itself.
    commandBinder.Bind<AddDynamicElementSignal>().To<AddDynamicElementCommand>().Pooled().InSequence();
    commandBinder.Bind<RemoveDynamicElementSignal>().To<RemoveDynamicElementCommand>().Pooled();
    commandBinder.Bind<ChangeDynamicEditStateSignal>().To<ChangeDynamicEditStateCommand>();
    commandBinder.Bind<AddDynamicSettingSignal>().To<AddDynamicSettingCommand>();
    commandBinder.Bind<RemoveDynamicSettingSignal>().To<RemoveDynamicSettingCommand>();
    commandBinder.Bind<ChangeDynamicSettingPropertySignal>().To<ChangeDynamicSettingPropertyCommand>().Pooled();
    // The four load and save commands from here on also serve as steps of
    // LoadLevelComponentsSignal and SaveLevelComponentsSignal. A change to one of them acts both
    // on a load or save of the whole level and on the separate signal bound here.
    commandBinder.Bind<LoadDynamicsFromConfigSignal>().To<LoadDynamicsFromConfigCommand>();
    commandBinder.Bind<SaveDynamicsToConfigSignal>().To<SaveDynamicsToConfigCommand>();
    commandBinder.Bind<LoadDynamicSettingsFromConfigSignal>().To<LoadDynamicSettingsFromConfigCommand>();
    commandBinder.Bind<SaveDynamicSettingsToConfigSignal>().To<SaveDynamicSettingsToConfigCommand>();
}

}  // namespace hv::editor
