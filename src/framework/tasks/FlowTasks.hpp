#pragma once

#include "framework/tasks/Task.hpp"
#include "platform/core/DateTime.hpp"

namespace hv {

/// A task that does its work in one call, then waits until it declares itself done.
class AsyncTaskBase : public Task {
protected:
    AsyncTaskBase();

    /// Runs in the first step.
    virtual void Execute() {}

    /// From inside `Execute` the task completes in the same pass; from a callback, in the next.
    void SetCompleted() { _isWorkDone = true; }

private:
    TaskRoutine Run();

    bool _isWorkDone = false;
};

/// A task that lasts a stretch of scaled frame time, in seconds. As it stands it is a plain wait.
class TimerAsyncTaskBase : public Task {
public:
    explicit TimerAsyncTaskBase(float duration, float delay = 0);

    /// The part of the duration that has passed, from 0 to 1.
    float CalculateTimeLerpFactor() const;

protected:
    /// Runs once the delay is over, directly before the first update.
    virtual void OnTimerStartedCallback() {}
    virtual void OnTimerUpdatedCallback() {}
    /// Runs after the first update that lies past the finish time; the task completes one step later.
    virtual void OnTimerFinishedCallback() {}

    /// Ends the timer early, without the finish callback.
    void SetCompleted() { _isWorkDone = true; }

    /// Both are read in the first step.
    float Duration;
    float Delay;
    double ActivationTime = 0;
    double FinishTime = 0;

private:
    TaskRoutine Run();

    bool _isWorkDone = false;
};

/// Calls back once when the game clock reaches a moment, unless it is aborted first. It looks in its first step, then
/// in every pass from one second after it was made.
class PlannedTask final : public Task {
public:
    /// With `useLocalTime` the moment is a reading of the local wall clock, which is how a local midnight is planned.
    PlannedTask(int64_t timestamp, Callback callback, bool useLocalTime = false);

    const int64_t CallbackTimeStamp;
    const DateTime CallbackDateTime;

private:
    TaskRoutine Run(Callback callback, bool useLocalTime, TaskWait firstSecond);
};

}  // namespace hv
