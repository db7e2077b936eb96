/*
 * Shows a countdown to the end time that a signal brings and, once that time has passed, hides it
 * and raises a request to complete the sorting. The mediator links the view to the editor's
 * signals: one starts the timer, one stops it, and the view's own event is passed on as a signal.
 */
#include "editor/remote/SortingViews.hpp"

#include <fmt/format.h>

#include "editor/remote/LockSignals.hpp"
#include "platform/core/Time.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(SortingTimeoutView);

void SortingTimeoutView::Describe(Fields<SortingTimeoutView>& f) {
    f.Base<EditorView>();
    f("timerText", &SortingTimeoutView::_timerText).Required();
    f("backImage", &SortingTimeoutView::_backImage).Required();
}

// Time already past counts as zero, and part seconds are dropped. For example, 3725 seconds gives
// 62 % 60 = 2 minutes and 5 seconds, "02:05".
std::string SortingTimeoutView::FormatTimeLeft(TimeSpan left) {
    const int64_t seconds = std::max<int64_t>(0, std::chrono::floor<std::chrono::seconds>(left).count());
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

bool SortingTimeoutView::IsActive() const { return _timerText->IsEnabled() && _backImage->IsEnabled(); }

std::string SortingTimeoutView::TimerText() const { return _timerText->GetText(); }

void SortingTimeoutView::EnableTimer(DateTime endTime) {
    _endTime = endTime;
    _timerText->SetEnabled(true);
    _backImage->SetEnabled(true);
    _timerText->SetText(FormatTimeLeft(_endTime - Clock::UtcNow()));
}

void SortingTimeoutView::DisableTimer() {
    _timerText->SetEnabled(false);
    _backImage->SetEnabled(false);
}

void SortingTimeoutView::Update() {
    if (!IsActive()) return;
    const DateTime now = Clock::UtcNow();
    _timerText->SetText(FormatTimeLeft(_endTime - now));
    if (now <= _endTime) return;
    // Hiding comes before the event: IsActive is then false, so later updates return early and the
    // request is made once for each EnableTimer.
    DisableTimer();
    RequestCompleteLevelsSortingSignal.Invoke();
}

void SortingTimeoutMediator::OnRegister() {
    Listen<SortingBlockLevelsStartedSignal>(
        this, [this](int64_t endTime) { View().EnableTimer(DateTime::FromUnixSeconds(endTime)); });
    Listen<SortingBlockLevelsCompletedSignal>(this, [this] { View().DisableTimer(); });
    // The end of the period asks no question.
    View().RequestCompleteLevelsSortingSignal.Add(this, [this] { Raise<RequestCompleteLevelsSortingSignal>(); });
}

void SortingTimeoutMediator::OnRemove() { View().RequestCompleteLevelsSortingSignal.RemoveAll(this); }

}  // namespace hv::editor
