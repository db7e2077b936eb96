/*
 * Resumes a coroutine step by step, with the innermost nested routine going first. A nested
 * failure is stored in the promise and rethrown inside the outer coroutine at its yield, where it
 * can be caught; if it is not, it is stored again and leaves through MoveNext.
 */
#include "framework/tasks/TaskRoutine.hpp"

namespace hv {

TaskRoutine::~TaskRoutine() {
    if (_handle) _handle.destroy();
}

bool TaskRoutine::MoveNext() {
    while (CanResume()) {
        promise_type& promise = _handle.promise();
        if (promise.MoveNested()) return true;
        // The nested step may have ended the life of the owner, so this is asked again before
        // resuming.
        if (!CanResume()) break;
        promise._current = nullptr;
        _handle.resume();
        promise.RethrowPendingFailure();
        // A freshly yielded nested routine sends the loop round again, so its first step belongs
        // to this same call.
        if (!promise._nested) return !_handle.done();
    }
    return false;
}

bool TaskRoutine::Advance() {
    TaskInstruction* instruction = Current();
    return (instruction && instruction->MoveNext()) || MoveNext();
}

void TaskRoutine::RunToEnd() {
    while (MoveNext()) {
    }
}

TaskInstruction* TaskRoutine::Current() const {
    if (!CanResume()) return nullptr;
    const promise_type& promise = _handle.promise();
    return promise._nested ? promise._nested.Current() : promise._current;
}

bool TaskRoutine::IsOrphaned() const { return _handle && !_handle.done() && !_handle.promise()._owner.IsAlive(); }

bool TaskRoutine::CanResume() const { return _handle && !_handle.done() && _handle.promise()._owner.IsAlive(); }

void TaskRoutine::promise_type::RethrowPendingFailure() {
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

/// False once there is no nested routine left. Its failure is kept, to be thrown where it was yielded.
bool TaskRoutine::promise_type::MoveNested() {
    try {
        if (_nested.MoveNext()) return true;
    } catch (...) {
        _failure = std::current_exception();
    }
    _nested = {};
    return false;
}

}  // namespace hv
