/*
 * Makes the waits that a routine can co_await and steps routines across frames. A routine that
 * awaits another holds it as inner in its promise, so nested routines form a chain, which Wait
 * follows to its innermost link and Resume runs from there outwards.
 */
#include "platform/scene/Routine.hpp"

#include "platform/core/Time.hpp"

namespace hv {
namespace {

/// Sums of frame times fall a hair short of the round figure that they stand for.
constexpr double Tolerance = 1e-6;

}  // namespace

RoutineWait NextFrame() { return {}; }
RoutineWait EndOfFrame() { return {.atEndOfFrame = true}; }
RoutineWait WaitUntil(std::function<bool()> condition) { return {.isOver = std::move(condition)}; }

RoutineWait WaitSeconds(float seconds) {
    // The end is fixed when the wait is made, not when it is awaited.
    return WaitUntil([end = Time::Now() + seconds - Tolerance] { return Time::Now() >= end; });
}

RoutineWait WaitRealSeconds(float seconds) {
    return WaitUntil([end = Time::UnscaledNow() + seconds - Tolerance] { return Time::UnscaledNow() >= end; });
}

const RoutineWait& Routine::Wait() const {
    const promise_type& promise = _frame.promise();
    return promise.inner._frame ? promise.inner.Wait() : promise.wait;
}

void Routine::Resume(const std::function<bool()>& mayGoOn) {
    promise_type& promise = _frame.promise();
    do {
        if (promise.inner._frame) {
            promise.inner.Resume(mayGoOn);
            if (!promise.inner.IsDone() || !mayGoOn()) return;
            // Destroys the finished inner frame and empties the handle, which tells Wait and the
            // loop that the outer routine is the one running again.
            promise.inner = Routine(nullptr);
        }
        _frame.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
    } while (promise.inner._frame && mayGoOn());
}

}  // namespace hv
