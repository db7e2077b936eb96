/*
 * Each tick compares the clock with a deadline; once it is reached, the deadline moves one delay
 * past the current time and the derived system's PlayIdle runs.
 */
#include "engine/elements/IdleSystem.hpp"

#include "engine/base/TimerService.hpp"
#include "platform/core/Time.hpp"

namespace hv::engine {

void IdleSystem::Initialize() {
    Postpone();
    _timer->TickManager.TICK.Add(this, &IdleSystem::OnTick);
}

void IdleSystem::Cleanup() {
    ElementSystem::Cleanup();
    _timer->TickManager.TICK.Remove(this, &IdleSystem::OnTick);
}

void IdleSystem::OnTick() {
    if (Time::Now() < _nextTime) return;
    Postpone();
    PlayIdle();
}

void IdleSystem::Postpone() { _nextTime = Time::Now() + _delay; }

}  // namespace hv::engine
