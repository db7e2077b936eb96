#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace hv {

/// What a routine waits for; made by the functions below.
struct RoutineWait {
    bool atEndOfFrame = false;
    /// Asked once a frame from the next one on; empty means at once.
    std::function<bool()> isOver;
};

RoutineWait NextFrame();
RoutineWait EndOfFrame();
RoutineWait WaitSeconds(float seconds);
/// Ignores the time scale.
RoutineWait WaitRealSeconds(float seconds);
RoutineWait WaitUntil(std::function<bool()> condition);

/// A coroutine that a component runs across frames (Component::StartRoutine). It takes its arguments by value.
///
///     Routine Toast::Show(std::string text) {
///         co_await SlideIn();  // another routine
///         co_await WaitSeconds(2);
///         Object().Destroy();
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool IsDone() const { return _frame.done(); }
    /// What the innermost running routine waits for.
    const RoutineWait& Wait() const;
    /// Runs to the next wait or the end, and throws what the routine threw. `mayGoOn` is asked before an outer
    /// routine continues after an inner one.
    void Resume(const std::function<bool()>& mayGoOn);

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(RoutineWait next) {
        wait = std::move(next);
        return {};
    }
    std::suspend_always await_transform(Routine routine) {
        inner = std::move(routine);
        return {};
    }

    RoutineWait wait;
    Routine inner{nullptr};
    std::exception_ptr failure;
};

}  // namespace hv
