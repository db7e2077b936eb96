/*
 * Builds a task scheduler on the timer service's manager when initialised, and aborts its tasks at
 * both cleanup and disposal.
 */
#include "engine/base/TaskService.hpp"

#include "engine/base/TimerService.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(TaskService);

void TaskService::Initialize() {
    BaseService::Initialize();
    _owned = std::make_unique<TaskScheduler>(_timer->TimerManager, ThreadEnvironment());
    _taskScheduler = *_owned;
}

void TaskService::Cleanup() {
    BaseService::Cleanup();
    // The handle is empty until Initialize has run.
    if (_taskScheduler) _taskScheduler->AbortAll();
}

void TaskService::Dispose() {
    BaseService::Dispose();
    if (_taskScheduler) _taskScheduler->AbortAll();
}

}  // namespace hv::engine
