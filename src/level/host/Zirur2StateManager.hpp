#pragma once

#include "framework/context/Manager.hpp"
#include "framework/states/State.hpp"

namespace hv::level {

class Zirur2State final : public State {
public:
    using State::State;

    static const Zirur2State Initialization;
    static const Zirur2State Loading;
    static const Zirur2State Game;
    static const Zirur2State Disposed;
};

/// Holds a state for the board's host. Nothing in the game sets or watches it.
class Zirur2StateManager final : public Manager {
public:
    /// Null until it is set.
    const Zirur2State* Current() const { return _state; }
    /// Announces a state that differs from the current one. What a handler throws goes no further.
    void SetCurrent(const Zirur2State& state);
    void ChangeState(const Zirur2State& state) { STATE_CHANGE.Invoke(state); }

    OneListener<const Zirur2State&> STATE_CHANGE;

private:
    const Zirur2State* _state = nullptr;
};

}  // namespace hv::level
