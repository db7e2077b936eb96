#pragma once

#include "framework/tasks/Task.hpp"

namespace hv {

/// Starts tasks. A task is first stepped by the next pass that begins after it was started.
class ITaskScheduler {
public:
    virtual ~ITaskScheduler() = default;

    /// Appends to the serial queue, whose tasks run strictly one after another. One that waits there is not added.
    virtual void QueueTask(const TaskPtr& task) = 0;
    /// Takes a waiting task out of the serial queue, or aborts the one that runs. False when it is neither.
    virtual bool TryDequeue(const TaskPtr& task) = 0;

    TaskPtr Execute(TaskRoutine routine, TaskThreadExecute thread = TaskThreadExecute::Main) {
        return StartListed(std::make_shared<Task>(std::move(routine), thread));
    }

    TaskPtr Execute(TaskAction action, TaskThreadExecute thread = TaskThreadExecute::Main) {
        return StartListed(std::make_shared<ActionTask>(std::move(action), thread));
    }

    /// `Execute({this, &Hint::Show}, 500ms)`, or with seconds as a float.
    TaskPtr Execute(TaskAction action, TaskDelay delay) {
        return StartListed(std::make_shared<ActionTask>(std::move(action), delay));
    }

    template <class T>
    std::shared_ptr<FuncTask<T>> Execute(Delegate<T(Task&)> function,
                                         TaskThreadExecute thread = TaskThreadExecute::Main)
        requires(!std::is_void_v<T>)
    {
        auto task = std::make_shared<FuncTask<T>>(std::move(function), thread);
        StartListed(task);
        return task;
    }

    /// Starts a task as one of the scheduler's own, which `AbortAll` reaches. Every `Execute` ends here.
    virtual TaskPtr StartListed(TaskPtr task) = 0;
};

/// The scheduler as the game's managers, mediators and actions inject it.
class IManageableTaskScheduler : public ITaskScheduler {
public:
    /// Starts a task that the caller built, beside everything else.
    virtual TaskPtr ExecuteImmediately(TaskPtr task) = 0;
};

}  // namespace hv
