#pragma once

#include "engine/base/BaseService.hpp"
#include "framework/tasks/TaskScheduler.hpp"

namespace hv::engine {

class TimerService;

/// Owns the level's task scheduler.
class TaskService final : public BaseService {
public:
    /// Throws before this service is initialised.
    TaskScheduler& Scheduler() const { return *_taskScheduler; }

    void Cleanup() override;
    void Dispose() override;

private:
    void Initialize() override;

    Inject<TimerService> _timer{this};
    std::unique_ptr<TaskScheduler> _owned;
    Handle<TaskScheduler> _taskScheduler;
};

}  // namespace hv::engine
