/*
 * Checks the time on each tick of a timer and, once the delay has passed, stops listening and
 * calls the callback once.
 */
#include "ui/widgets/SpinnerDelay.hpp"

#include "platform/core/Time.hpp"

namespace hv::ui {

void SpinnerDelay::Start(ITimer& timer, Callback show) {
    Cancel();
    _timer = &timer;
    _show = std::move(show);
    _showedSpinnerTime = Time::Now() + kSpinnerTimeOffset;
    timer.TICK.Add(this, &SpinnerDelay::TimerOnTick);
}

void SpinnerDelay::Cancel() {
    if (ITimer* timer = std::exchange(_timer, nullptr)) timer->TICK.Remove(this, &SpinnerDelay::TimerOnTick);
    _show = nullptr;
}

void SpinnerDelay::TimerOnTick() {
    if (!_show || Time::Now() <= _showedSpinnerTime) return;
    const Callback show = std::exchange(_show, nullptr);
    // Comes before the call, so that `show` may call Start without its new wait being cancelled.
    Cancel();
    show();
}

}  // namespace hv::ui
