/*
 * Binds the signals that ask for work on groups, walls, space rockets and billboards to the
 * commands that do it, with one table for each kind. The commands that tie painted cells to a
 * group or billboard, such as `AppendGroupElementCommand`, have no row in these tables.
 */
#include "editor/linked/LinkedCommandsMappings.hpp"

#include "editor/linked/BillboardCommands.hpp"
#include "editor/linked/GroupCommands.hpp"
#include "editor/linked/LinkedConversions.hpp"
#include "editor/linked/LinkedSignals.hpp"
#include "editor/linked/SpaceRocketCommands.hpp"
#include "editor/linked/WallCommands.hpp"

namespace hv::editor {

// The notifications of these tables (`WallAddedSignal` and the like) need no row: every signal is one instance of
// the context's hub already.

void GroupsCommandsMapping::Map() {
    commandBinder.Bind<LoadGroupSettingsFromConfigSignal>().To<LoadGroupSettingsFromConfigCommand>();
    commandBinder.Bind<SaveGroupSettingsToConfigSignal>().To<SaveGroupSettingsToConfigCommand>();
    commandBinder.Bind<AddGroupSignal>().To<AddGroupCommand>();
    // This row and the next differ in what becomes of the cells: `RemoveGroupCommand` raises a
    // removal signal for each of them, while `DeleteGroupCommand` drops the group alone.
    commandBinder.Bind<RemoveGroupSignal>().To<RemoveGroupCommand>();
    commandBinder.Bind<DeleteGroupSignal>().To<DeleteGroupCommand>();
    commandBinder.Bind<ChangeGroupColorStateSignal>().To<ChangeGroupColorStateCommand>();
    // The command makes the group active before it switches the element to paint, so cells painted
    // next join that group.
    commandBinder.Bind<SelectGroupSignal>().To<ChangeActiveElementToGroupCommand>();
}

void DetonatorWallCommandsMapping::Map() {
    commandBinder.Bind<AddWallSignal>().To<AddWallCommand>();
    commandBinder.Bind<RemoveWallSignal>().To<RemoveWallCommand>();
    commandBinder.Bind<ChangeWallElementsCountSignal>().To<ChangeWallElementsCountCommand>();
    commandBinder.Bind<ChangeWallColorSignal>().To<ChangeWallColorCommand>();
    commandBinder.Bind<SelectWallSignal>().To<ChangeActiveElementToWallCommand>();
}

void SpaceRocketCommandsMapping::Map() {
    commandBinder.Bind<ChangeSpaceRocketCountSignal>().To<ChangeSpaceRocketCountCommand>();
}

void BillboardCommandsMapping::Map() {
    commandBinder.Bind<AddBillboardSignal>().To<AddBillboardCommand>();
    commandBinder.Bind<RemoveBillboardSignal>().To<RemoveBillboardCommand>();
    // Selecting 0 leaves no billboard active, and a new piece painted then is taken off again.
    commandBinder.Bind<SelectBillboardSignal>().To<ChangeActiveElementToBillboardCommand>();
}

}  // namespace hv::editor
