#include "framework/tasks/FlowTasks.hpp"

#include "framework/log/DebugLogger.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Time.hpp"

namespace hv {

// A routine starts suspended, so its body runs after the constructor that makes it; the analyzer runs it inside.
// NOLINTBEGIN(clang-analyzer-optin.cplusplus.VirtualCall)
AsyncTaskBase::AsyncTaskBase() { SetRoutine(Run()); }

TaskRoutine AsyncTaskBase::Run() {
    Execute();
    while (!_isWorkDone) co_yield NextPass;
}

TimerAsyncTaskBase::TimerAsyncTaskBase(float duration, float delay) : Duration(duration), Delay(delay) {
    SetRoutine(Run());
}

float TimerAsyncTaskBase::CalculateTimeLerpFactor() const {
    const double length = FinishTime - ActivationTime;
    return length > 0 ? Clamp01(static_cast<float>((Time::Now() - ActivationTime) / length)) : 1;
}

TaskRoutine TimerAsyncTaskBase::Run() {
    // One instruction for the whole life: it holds an extra pass only the first time.
    TaskNextTick yieldInstruction;
    ActivationTime = Time::Now() + Delay;
    FinishTime = ActivationTime + Duration;
    while (Time::Now() < ActivationTime) co_yield yieldInstruction;

    OnTimerStartedCallback();
    while (!_isWorkDone) {
        OnTimerUpdatedCallback();
        if (Time::Now() > FinishTime) {
            OnTimerFinishedCallback();
            _isWorkDone = true;
        }
        co_yield yieldInstruction;
    }
}
// NOLINTEND(clang-analyzer-optin.cplusplus.VirtualCall)

PlannedTask::PlannedTask(int64_t timestamp, Callback callback, bool useLocalTime)
    : CallbackTimeStamp(timestamp), CallbackDateTime(DateOptions::ToDateTime(timestamp)) {
    SetRoutine(Run(std::move(callback), useLocalTime, TaskWait(std::chrono::seconds(1))));
}

TaskRoutine PlannedTask::Run(Callback callback, bool useLocalTime, TaskWait firstSecond) {
    while ((useLocalTime ? TimeHelper::Now() : TimeHelper::UtcNow()) < CallbackDateTime) co_yield firstSecond;

    SafeInvoke(callback, [](const std::exception& error) {
        DebugLogger::LogError(std::string("Wrong execution of planned task callback ") + error.what() + "\n",
                              LogTags::Tasks, LogColor::Crimson);
    });
    co_yield firstSecond;
}

}  // namespace hv
