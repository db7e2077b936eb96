#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "framework/tasks/TaskInstructions.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {

/// A coroutine that runs one step at a time. It starts suspended, so it must take its arguments by value, and it
/// cannot be a lambda with captures. A method of a `Tracked` class is never resumed once its object has died.
///
///     TaskRoutine Bomb::Burn(int sparks) {
///         co_yield NextPass;          // the next pass
///         co_yield TaskNextTick();    // two passes later
///         co_yield 250ms;             // or TaskWait(0.25f)
///         co_yield Explode(sparks);   // another routine, step by step, starting at once
///     }
class [[nodiscard]] TaskRoutine {
public:
    class promise_type;

    TaskRoutine() = default;
    TaskRoutine(TaskRoutine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    TaskRoutine& operator=(TaskRoutine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~TaskRoutine();

    /// Runs up to the next yield, whatever is being waited for. False once the routine has ended, which a failure
    /// that it throws also does.
    bool MoveNext();
    /// One pass: runs up to the next yield unless the instruction last yielded still holds the routine.
    bool Advance();
    void RunToEnd();

    /// The instruction last yielded, or null.
    TaskInstruction* Current() const;
    /// Whether its owner died before it ended.
    bool IsOrphaned() const;
    explicit operator bool() const { return static_cast<bool>(_handle); }

private:
    explicit TaskRoutine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    bool CanResume() const;

    std::coroutine_handle<promise_type> _handle;
};

class TaskRoutine::promise_type {
public:
    promise_type() = default;

    template <std::derived_from<Tracked> Owner, class... Arguments>
    explicit promise_type(Owner& owner, Arguments&...) : _owner(owner.Life()) {}

    TaskRoutine get_return_object() { return TaskRoutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    std::suspend_always yield_value(NextPassTag) { return {}; }
    std::suspend_always yield_value(TaskInstruction& instruction) {
        _current = &instruction;
        return {};
    }
    /// The temporary lives in the coroutine's frame until it is resumed.
    std::suspend_always yield_value(TaskInstruction&& instruction) { return yield_value(instruction); }
    std::suspend_always yield_value(TaskDelay delay) { return yield_value(_wait.emplace(delay)); }

    auto yield_value(TaskRoutine nested) {
        struct RethrowFailure : std::suspend_always {
            void await_resume() const { promise->RethrowPendingFailure(); }

            promise_type* promise;
        };
        _nested = std::move(nested);
        return RethrowFailure{{}, this};
    }

private:
    friend class TaskRoutine;

    void RethrowPendingFailure();
    bool MoveNested();

    Liveness _owner = Liveness::Forever();
    TaskInstruction* _current = nullptr;
    std::optional<TaskWait> _wait;
    TaskRoutine _nested;
    std::exception_ptr _failure;
};

/// Work in steps that the caller runs at its own pace, such as the initialisation of a context.
using StepSequence = TaskRoutine;

}  // namespace hv
