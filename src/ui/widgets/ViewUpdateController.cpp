/*
 * Shows an integer either at once or by counting towards it. The controller keeps the last value
 * set and hands a count to its animator, which works out the current step from the game clock on
 * each tick and reports it through a callback. Without ticks from the owner a count does not
 * advance.
 */
#include "ui/widgets/ViewUpdateController.hpp"

#include <algorithm>

#include "platform/core/Time.hpp"

namespace hv::ui {

float LerpHelper::CalculateTimeLerpFactor(double startTime, double endTime) {
    // An empty or reversed span counts as over, which also avoids a division by zero.
    if (endTime <= startTime) return 1;
    return static_cast<float>(std::clamp((Time::Now() - startTime) / (endTime - startTime), 0.0, 1.0));
}

void ChangeValueAnimator::SetCallbacks(UpdateCallback onUpdateCallback, DoneCallback onDoneCallback) {
    _onUpdateCallback = std::move(onUpdateCallback);
    _onDoneCallback = std::move(onDoneCallback);
}

void ChangeValueAnimator::Animate(int from, int to, float duration) {
    _state = AnimatorState::Setup;
    _from = from;
    _to = to;
    _value = from;
    _duration = duration;
    _startTime = Time::Now();
    _endTime = _startTime + duration;
    _state = AnimatorState::Run;
}

void ChangeValueAnimator::ChargeTimer() {
    _startTime = Time::Now();
    _endTime = _startTime + _duration;
}

void ChangeValueAnimator::OnTick() {
    if (_state != AnimatorState::Run) return;
    const float t = LerpHelper::CalculateTimeLerpFactor(_startTime, _endTime);
    // The cast cuts the fraction off: from 0 to 10 at t = 0.55 gives 5.
    const int value = static_cast<int>(static_cast<float>(_from) + static_cast<float>(_to - _from) * t);
    // Ticks that land on the same integer report nothing, and neither does the starting value.
    if (value != _value) {
        _value = value;
        if (_onUpdateCallback) _onUpdateCallback(value);
    }
    if (Time::Now() >= _endTime) {
        // Set before the callback, so that a count started from inside it stays in Run.
        _state = AnimatorState::Finish;
        if (_onDoneCallback) _onDoneCallback();
    }
}

void ChangeValueAnimator::Complete() {
    _state = AnimatorState::Finish;
    _value = _to;
    if (_onUpdateCallback) _onUpdateCallback(_to);
}

void ChangeValueAnimator::Dispose() {
    _state = AnimatorState::Finish;
    if (_onDoneCallback) _onDoneCallback();
}

ViewUpdateController::ViewUpdateController(std::function<void(int)> onInstantUpdate,
                                           std::function<void(int)> onIncrementalUpdate)
    : _onInstantUpdate(std::move(onInstantUpdate)) {
    _animator.SetCallbacks(std::move(onIncrementalUpdate), nullptr);
}

void ViewUpdateController::SetValue(int newValue, UpdateMode mode, float duration) {
    // A count under way is finished first. If 0 is counting to 100 and 150 arrives, 100 is
    // reported through the incremental callback, and the new count runs from 100 to 150.
    if (_animator.State() == ChangeValueAnimator::AnimatorState::Run) _animator.Complete();
    if (mode == UpdateMode::Incremental)
        _animator.Animate(_value, newValue, duration);
    else if (_onInstantUpdate)
        _onInstantUpdate(newValue);
    // Stored last, because Animate needs the old value as its start.
    _value = newValue;
}

}  // namespace hv::ui
