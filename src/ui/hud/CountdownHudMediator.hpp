#pragma once

#include <cstdint>

#include "framework/time/Countdown.hpp"
#include "ui/windows/BaseHudMediator.hpp"

namespace hv {
class ITimer;
}

namespace hv::ui {

/// A HUD icon with a countdown on its view's timer panel. While `IsTimerAvailable`, each tick of the second shows the
/// time left, until it has run out and `OnTimerDoneCallback` comes instead.
template <class TView, class TData = BaseHudData>
class CountdownHudMediator : public HudMediator<TView, TData> {
public:
    bool IsTimerAvailable = false;
    bool IsExpired() const { return TimeLeft() <= 0; }

protected:
    /// In whole seconds.
    virtual int64_t TimeLeft() const = 0;

    virtual void UpdateTimer() {
        const Handle<TView> view = this->Target();
        if (!view) return;
        view->SetTimerPanelEnabled(true);
        view->SetTimerText(FormatCountdown(static_cast<double>(TimeLeft())));
    }

    virtual void OnTimerDoneCallback() {
        if (const Handle<TView> view = this->Target()) view->SetTimerPanelEnabled(false);
    }

    void OnTick() {
        if (!IsTimerAvailable) return;
        if (TimeLeft() <= 0) {
            OnTimerDoneCallback();
        } else {
            UpdateTimer();
        }
    }

    Inject<ITimer> _timer{this};
};

}  // namespace hv::ui
