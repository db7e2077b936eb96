#pragma once

#include "framework/context/TimerManager.hpp"
#include "platform/scene/Runtime.hpp"

namespace hv::test {

/// Runs `count` frames of `seconds` each and beats `tick` after each one, as the game's loop beats its own: for the
/// timers and task schedulers that a test hangs on a tick of its own.
inline void RunTicked(Runtime& run, TickManager& tick, long count, double seconds = 0.1) {
    for (long frame = 0; frame < count; ++frame) {
        run.Step(seconds);
        tick.Tick();
    }
}

}  // namespace hv::test
