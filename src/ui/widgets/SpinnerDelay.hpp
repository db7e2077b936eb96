#pragma once

#include "framework/tasks/ITimer.hpp"

namespace hv::ui {

/// Holds a spinner back, so that a short wait shows none.
class SpinnerDelay final : public Tracked {
public:
    static constexpr double kSpinnerTimeOffset = 0.5;

    /// Calls `show` on the first tick after the delay. Starting again restarts the wait.
    void Start(ITimer& timer, Callback show);
    void Cancel();

private:
    void TimerOnTick();

    ITimer* _timer = nullptr;
    Callback _show;
    double _showedSpinnerTime = 0;
};

}  // namespace hv::ui
