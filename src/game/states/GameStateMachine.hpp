#pragma once

#include <functional>
#include <map>

#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "framework/actions/ActionBase.hpp"
#include "framework/context/Manager.hpp"

namespace hv::game {

/// Runs a fresh action for every state that is entered. A change made inside a handler or an action runs to its end
/// before the outer one goes on.
class GameStateMachine : public Manager, public IGameStateManager {
public:
    const GameState* Current() const override { return _state; }
    void SetCurrent(const GameState& state) override;
    bool IsExist(const GameState& state) const override { return _statesMap.contains(state.Value()); }
    bool IsPreviousState(const GameState& state) const override { return _prevGameState && _prevGameState->Is(state); }

    /// Replaces the state's action, if it has one.
    template <class TAction>
    void Map(const GameState& state) {
        _statesMap[state.Value()] = [] { return std::make_shared<TAction>(); };
    }

private:
    Inject<ActionManager> _actionManager{this};
    std::map<int, std::function<ActionPtr()>> _statesMap;
    ActionPtr _actionState;
    const GameState* _prevGameState = nullptr;
    const GameState* _state = nullptr;
};

}  // namespace hv::game
