#include "ui/widgets/SpinnerDelay.hpp"

#include "platform/core/Time.hpp"

namespace hv::ui {

void SpinnerDelay::Start(ITimer& timer, Callback show) {
    _show = std::move(show);
    _showedSpinnerTime = Time::Now() + kSpinnerTimeOffset;
    timer.TICK.Add(this, &SpinnerDelay::TimerOnTick);
}

void SpinnerDelay::TimerOnTick() {
    if (_show && Time::Now() > _showedSpinnerTime) std::exchange(_show, nullptr)();
}

}  // namespace hv::ui
