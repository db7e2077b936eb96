#pragma once

#include "contracts/game/GameState.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::game {

/// Holds the state that the game is in, and runs each state's action when it is entered.
class IGameStateManager : public virtual Injectable {
public:
    /// Null before the first state is entered.
    virtual const GameState* Current() const = 0;
    /// Does nothing when the game is in that state already.
    virtual void SetCurrent(const GameState& state) = 0;
    virtual bool IsExist(const GameState& state) const = 0;
    virtual bool IsPreviousState(const GameState& state) const = 0;

    bool IsCurrent(const GameState& state) const { return Current() && Current()->Is(state); }

    /// Raised before the new state's action is made.
    OneListener<const GameState&> CHANGE_STATE;
};

}  // namespace hv::game
