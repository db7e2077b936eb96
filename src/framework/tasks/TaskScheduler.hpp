#pragma once

#include <deque>

#include "framework/injection/TypeProvider.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/records/Enum.hpp"

namespace hv {

class ITimer;
class TaskBackgroundThreadPool;
class TaskTickThreadPool;
class ThreadEnvironment;

enum class TaskChannel { Task };
HV_ENUM(TaskChannel, Task)

/// Runs tasks strictly one after another.
class TaskSchedulerQueue final : public Tracked {
public:
    explicit TaskSchedulerQueue(TaskScheduler& scheduler) : _scheduler(scheduler) {}

    void Enqueue(const TaskPtr& task);
    bool TryDequeue(const TaskPtr& task);
    /// Drops the waiting tasks; the running one stays.
    void Clear() { _queue.clear(); }
    const TaskPtr& Current() const { return _currentTask; }

private:
    void ExecuteNext();

    TaskScheduler& _scheduler;
    std::deque<TaskPtr> _queue;
    TaskPtr _currentTask;
};

/// Steps its tasks on every `TICK` of a timer, in the order in which they were started. The game has one, and each
/// level's board has another. It is used from the main thread.
class TaskScheduler final : public ITaskScheduler, public IDisposable, public Injectable, public Tracked {
public:
    using Constructor = ConstructorDescription<ITimer, ThreadEnvironment>;

    TaskScheduler(ITimer& timer, const ThreadEnvironment& environment);
    ~TaskScheduler() override;

    void QueueTask(const TaskPtr& task) override;
    bool TryDequeue(const TaskPtr& task) override;
    TaskPtr StartListed(TaskPtr task) override;

    /// Starts an existing task without listing it in `Tasks`.
    TaskPtr RunTask(TaskPtr task);

    /// The tasks started by `Execute` that have not ended.
    std::vector<TaskPtr> Tasks() const;
    /// Aborts `Tasks` and drops those waiting in the serial queue. Tasks started with `RunTask` go on.
    void AbortAll();

    /// Nothing is stepped or raised afterwards, and further calls only warn.
    void Dispose() override;

private:
    bool AssertDisposed() const;
    void ExecuteTaskTickPool();

    std::shared_ptr<TaskTickThreadPool> _taskTickPool;
    std::unique_ptr<TaskBackgroundThreadPool> _taskBackgroundThreadPool;
    TaskSchedulerQueue _taskSchedulerQueue{*this};
    std::vector<TaskPtr> _taskList;
    Lifeline _tickSubscription;
};

/// Forwards to the context's one scheduler.
class ManageableTaskScheduler final : public IManageableTaskScheduler, public Injectable {
public:
    TaskPtr ExecuteImmediately(TaskPtr task) override { return _taskScheduler->RunTask(std::move(task)); }
    void QueueTask(const TaskPtr& task) override { _taskScheduler->QueueTask(task); }
    bool TryDequeue(const TaskPtr& task) override { return _taskScheduler->TryDequeue(task); }
    TaskPtr StartListed(TaskPtr task) override { return _taskScheduler->StartListed(std::move(task)); }

private:
    Inject<TaskScheduler> _taskScheduler{this};
};

}  // namespace hv
