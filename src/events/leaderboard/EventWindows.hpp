#pragma once

#include <vector>

#include "contracts/events/IEventManager.hpp"
#include "events/leaderboard/Countdown.hpp"
#include "framework/tasks/ITimer.hpp"
#include "ui/windows/GameWindowMediator.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv

// The rules and welcome windows of the team tournament and the royal rush. Their pop-up sequences pass what the
// buttons lead to, and hear back through the window data.
namespace hv::events {

/// The explanations, a continue button and a way back to the window before.
class EventRulesWindowView : public ui::GameWindowView {
public:
    Handle<Text> _continueText;
    std::vector<Handle<Text>> _explanationTexts;
    Handle<Button> _continueButton;
    Handle<Button> _returnButton;
    OneListener<> ContinueClick;
    OneListener<> ReturnClick;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<EventRulesWindowView>& f);
};

/// Continue and return run the data's actions, which close the window themselves; the close icon aborts the sequence.
template <class TView, class TData>
class EventRulesWindowMediator : public ui::GameWindowMediator<TView, TData> {
public:
    void Mediate() override {
        ui::GameWindowMediatorBase::Mediate();
        this->Target()->ContinueClick.Add(this, [this] {
            if (const auto data = this->Data(); data && data->ContinueClick) data->ContinueClick();
        });
        this->Target()->ReturnClick.Add(this, [this] {
            if (const auto data = this->Data(); data && data->BackClick) data->BackClick();
        });
    }

    void UnMediate() override {
        if (this->Target()) {
            this->Target()->ContinueClick.RemoveAll(this);
            this->Target()->ReturnClick.RemoveAll(this);
        }
        ui::GameWindowMediatorBase::UnMediate();
    }

    void Close(bool byIconClick = false) override {
        ui::GameWindowMediatorBase::Close(byIconClick);
        if (const auto data = this->Data(); data && byIconClick) data->RaiseOnSequenceAborted();
    }
};

/// The event's countdown, a description and the button that goes on.
class EventWelcomeWindowView : public ui::GameWindowView {
public:
    Handle<Text> _timerText;
    Handle<Text> _description;
    Handle<Text> _continue;
    Handle<SceneObject> _timerObject;
    Handle<Button> _continueButton;
    OneListener<> ContinueClick;

    void EnableDescription(bool on);
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<EventWelcomeWindowView>& f);
};

/// Counts down to the event's end and closes by its icon when the event is over, which aborts the sequence; continue
/// closes the window and completes it.
template <class TView, class TData>
class EventWelcomeWindowMediator : public ui::GameWindowMediator<TView, TData> {
public:
    void UnMediate() override {
        if (this->Target()) this->Target()->ContinueClick.RemoveAll(this);
        _timer->ONE_SECOND_TICK.RemoveAll(this);
        ui::GameWindowMediatorBase::UnMediate();
    }

    void Close(bool byIconClick = false) override {
        if (_isClosed) return;
        _isClosed = true;
        _timer->ONE_SECOND_TICK.RemoveAll(this);
        ui::GameWindowMediatorBase::Close(byIconClick);
        if (const auto data = this->Data(); data && byIconClick) data->RaiseOnSequenceAborted();
    }

protected:
    virtual const IEventManager& Event() const = 0;

    /// Records the window and runs the countdown once, so that a window of an event already over closes here; then
    /// binds continue and the countdown. False when the window has closed.
    bool StartCountdown(ui::WindowId window) {
        ui::GameWindowMediatorBase::Mediate();
        if (const auto data = this->Data()) data->SetWindow(window);
        OnTimerUpdateCallback();
        if (_isClosed) return false;
        this->Target()->ContinueClick.Add(this, &EventWelcomeWindowMediator::OnContinueClick);
        _timer->ONE_SECOND_TICK.Add(this, &EventWelcomeWindowMediator::OnTimerUpdateCallback);
        return true;
    }

    int64_t TimeLeft() const;
    bool IsClosed() const { return _isClosed; }

private:
    void OnTimerUpdateCallback();
    void OnContinueClick() {
        Close(false);
        if (const auto data = this->Data()) data->RaiseOnSequenceCompleted();
    }

    Inject<ITimer> _timer{this};
    bool _isClosed = false;
};

template <class TView, class TData>
int64_t EventWelcomeWindowMediator<TView, TData>::TimeLeft() const {
    const auto data = this->Data();
    return WindowSecondsLeft(Event(), data && data->IsSample);
}

template <class TView, class TData>
void EventWelcomeWindowMediator<TView, TData>::OnTimerUpdateCallback() {
    if (_isClosed) return;
    ui::SetText(this->Target()->_timerText, CountdownText(TimeLeft()));
    if (TimeLeft() <= 0) Close(true);
}

}  // namespace hv::events
