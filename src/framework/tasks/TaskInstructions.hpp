#pragma once

#include <algorithm>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>

namespace hv {

/// A wait in whole milliseconds, given as any chrono duration or as floating-point seconds, and cut toward zero.
struct TaskDelay {
    template <class Rep, class Period>
    TaskDelay(std::chrono::duration<Rep, Period> span)
        : milliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(span).count()) {}

    template <std::floating_point Real>
    TaskDelay(Real seconds) : TaskDelay(std::chrono::duration<Real>(seconds)) {}

    int64_t milliseconds;
};

/// What a routine yields to be held. The scheduler asks it once a pass, from the pass after the yield.
/// One that has run out holds no more when it is yielded again.
class TaskInstruction {
public:
    virtual ~TaskInstruction() = default;

    /// Whether the routine stays held in this pass.
    virtual bool MoveNext() { return false; }
};

/// Holds for that many passes: after a fresh `TaskNextTick()` the routine goes on two passes later.
class TaskNextTick : public TaskInstruction {
public:
    explicit TaskNextTick(int ticks = 1) : _ticks(std::max(ticks, 1)) {}

    bool MoveNext() override {
        if (_ticks <= 0) return false;
        --_ticks;
        return true;
    }

private:
    int _ticks;
};

using TaskSkipTick = TaskNextTick;

/// Holds until a moment of the unscaled clock, which is fixed when the instruction is made.
class TaskWait final : public TaskInstruction {
public:
    explicit TaskWait(TaskDelay delay);

    bool MoveNext() override { return RemainigTime() > 0; }
    /// In milliseconds, never below 0.
    int64_t RemainigTime() const;
    /// "TaskWait:250".
    std::string ToString() const;

private:
    int64_t _finishTime;
};

/// A change of thread. On the main thread it only ends the step.
class TaskBreak : public TaskInstruction {};

/// Moves a background routine back to the main thread.
class TaskMainThread final : public TaskBreak {};

/// Moves the routine to a worker thread.
class TaskBackgroundThread final : public TaskBreak {};

/// Holds nothing; the one instance is shared by every routine that yields it.
class TaskAbort final : public TaskInstruction {
public:
    static TaskAbort& Instance() {
        static TaskAbort instance;
        return instance;
    }
};

/// `co_yield NextPass;` goes on in the next pass.
inline constexpr struct NextPassTag {
} NextPass;

}  // namespace hv
