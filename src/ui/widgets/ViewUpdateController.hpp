#pragma once

#include <functional>

namespace hv::ui {

struct LerpHelper {
    /// The share of the way from start to end that the game clock has passed, from 0 to 1.
    static float CalculateTimeLerpFactor(double startTime, double endTime);
};

/// Counts an integer from one value to another over a time, on its owner's ticks.
class ChangeValueAnimator {
public:
    enum class AnimatorState { Setup, Run, Finish };
    using UpdateCallback = std::function<void(int)>;
    using DoneCallback = std::function<void()>;

    void SetCallbacks(UpdateCallback onUpdateCallback, DoneCallback onDoneCallback);
    void Animate(int from, int to, float duration);
    /// Starts the time again from now; the values stay.
    void ChargeTimer();
    void OnTick();
    /// Jumps to the target and reports it, without the done callback.
    void Complete();
    void Dispose();

    AnimatorState State() const { return _state; }
    int Value() const { return _value; }

private:
    int _from = 0;
    int _to = 0;
    int _value = 0;
    float _duration = 0;
    double _startTime = 0;
    double _endTime = 0;
    UpdateCallback _onUpdateCallback;
    DoneCallback _onDoneCallback;
    AnimatorState _state = AnimatorState::Setup;
};

/// Shows a changing number at once or by counting towards it.
class ViewUpdateController {
public:
    enum class UpdateMode { Instant, Incremental };
    static constexpr float DefaultAnimationDuration = 1.0f;

    ViewUpdateController(std::function<void(int)> onInstantUpdate, std::function<void(int)> onIncrementalUpdate);

    void SetValue(int newValue, UpdateMode mode, float duration = DefaultAnimationDuration);
    void OnTick() { _animator.OnTick(); }
    /// The value last set, which a count under way is heading for.
    int Value() const { return _value; }

private:
    ChangeValueAnimator _animator;
    std::function<void(int)> _onInstantUpdate;
    int _value = 0;
};

}  // namespace hv::ui
