/*
 * Keeps the current state as a pointer, so a state handed to SetCurrent must outlive the manager,
 * as the static constants here do.
 */
#include "level/host/Zirur2StateManager.hpp"

#include "engine/model/LogChannel.hpp"
#include "framework/log/EngineDebug.hpp"
#include "framework/log/Log.hpp"

namespace hv::level {

const Zirur2State Zirur2State::Initialization{"initialization", 0};
const Zirur2State Zirur2State::Loading{"loading", 1};
const Zirur2State Zirur2State::Game{"game", 2};
const Zirur2State Zirur2State::Disposed{"disposed", 3};

void Zirur2StateManager::SetCurrent(const Zirur2State& state) {
    if (_state && _state->Is(state)) return;
    // Stored before the announcement, so a handler that reads Current already sees the new state.
    _state = &state;
    try {
        ChangeState(state);
    } catch (const std::exception& error) {
        // A diagnostic of the developers' builds; the state stays set either way.
        if (Defines::SANDBOX) Log::Exception(engine::Channel::Exceptions, error);
    }
}

}  // namespace hv::level
