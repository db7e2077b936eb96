#include "game/states/GameStateMachine.hpp"

#include "framework/actions/ActionManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/log/EngineDebug.hpp"

namespace hv::game {

void GameStateMachine::SetCurrent(const GameState& state) {
    if (IsCurrent(state)) return;
    _prevGameState = std::exchange(_state, &state);

    // The old action must live through the event: its handler is what unloads its scene.
    const ActionPtr oldAction = _actionState;
    if (oldAction) oldAction->Complete(false);
    if (Defines::SANDBOX) DebugLogger::Log("Change state " + std::string(state.Name()));
    CHANGE_STATE.Invoke(state);

    const ActionPtr action = _actionState = _statesMap.at(state.Value())();
    _actionManager->AddAction(action);
}

}  // namespace hv::game
