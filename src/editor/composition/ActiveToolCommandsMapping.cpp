/*
 * Ties each signal that changes what the editor has in hand to the one command that carries it
 * out. Map only registers these links; nothing runs until a signal is raised. No binding here
 * chains commands, so the order of the lines carries no meaning.
 */
#include "editor/composition/ActiveToolCommandsMapping.hpp"

#include "editor/configurations/ConfigurationsCommands.hpp"
#include "editor/field/ActiveToolCommands.hpp"
#include "editor/linked/LinkedSignals.hpp"
#include "editor/linked/TeleportCommands.hpp"
#include "editor/spawn/SpawnCommands.hpp"

namespace hv::editor {

void ActiveToolCommandsMapping::Map() {
    commandBinder.Bind<ChangeActiveElementSignal>().To<ChangeActiveElementCommand>().Pooled();
    commandBinder.Bind<ChangeActiveCellStateSignal>().To<ChangeActiveCellStateCommand>().Pooled();
    commandBinder.Bind<ChangeActiveElementColorSignal>().To<ChangeActiveElementColorCommand>().Pooled();
    commandBinder.Bind<ChangeEditorBehaviourSignal>().To<ChangeEditorBehaviourCommand>().Pooled();
    // This binding alone in the group is not pooled.
    commandBinder.Bind<ChangeActiveElementToTeleportSignal>().To<ChangeActiveElementToTeleportCommand>();
    commandBinder.Bind<ChangeActiveDynamicSignal>().To<ChangeActiveDynamicCommand>().Pooled();
    commandBinder.Bind<ChangeActiveConditionSignal>().To<ChangeActiveConditionCommand>().Pooled();
}

}  // namespace hv::editor
