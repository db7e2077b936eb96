/*
 * Derives scaled and unscaled time from a parent's beat and passes the beat on to its own
 * listeners. Post and fixed ticks are forwarded even while it is disabled.
 */
#include "framework/context/TimerManager.hpp"

#include "platform/core/Time.hpp"

namespace hv {
namespace {

constexpr int64_t MillisecondsPerSecond = 1000;

}  // namespace

TimerManager::TimerManager(ITick& parent) : _lastMilliseconds(Clock::Milliseconds()) {
    parent.TICK.Add(&_subscriptions, [this] { OnTick(); });
    parent.POST_TICK.Add(&_subscriptions, [this] { POST_TICK.Invoke(); });
    parent.Fixed_TICK.Add(&_subscriptions, [this] { FIXED_TICK.Invoke(); });
}

void TimerManager::SetTimeScale(float scale) { _scaleTime = std::max(0.f, scale); }

void TimerManager::OnTick() {
    const int64_t now = Clock::Milliseconds();
    const int64_t previous = std::exchange(_lastMilliseconds, now);
    const double elapsed = static_cast<double>(now - previous) / MillisecondsPerSecond;
    _deltaTime = static_cast<float>(elapsed * _scaleTime);
    _unscaledTime += elapsed;
    _time += elapsed * _scaleTime;
    // Comes after the bookkeeping, so the first tick after enabling covers one beat and not the
    // whole pause.
    if (!Enabled()) return;

    // A handler may end the level that this timer belongs to.
    const Liveness life = Life();
    TICK.Invoke();
    // Compares whole clock seconds: from 1990 to 2010 ms goes from 1 to 2 and raises it, while a
    // jump to 5010 still raises it once.
    if (life.IsAlive() && now / MillisecondsPerSecond > previous / MillisecondsPerSecond) ONE_SECOND_TICK.Invoke();
}

}  // namespace hv
