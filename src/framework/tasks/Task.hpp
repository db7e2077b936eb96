#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "framework/tasks/TaskRoutine.hpp"

namespace hv {

class Task;
class TaskScheduler;

using TaskPtr = std::shared_ptr<Task>;

enum class TaskState { Running, AbortRequested, Aborted, Completed, CompletedAndWait };
enum class TaskThreadExecute { Main, Background };

/// A routine that a scheduler steps once a pass. Make it with std::make_shared; the scheduler holds it while it runs.
/// A task whose step throws, or whose routine's owner has died, ends as aborted.
class Task : public Tracked, public virtual Injectable, public std::enable_shared_from_this<Task> {
public:
    explicit Task(TaskRoutine routine, TaskThreadExecute thread = TaskThreadExecute::Main);

    /// One of the two is raised once, on the main thread. A handler that throws is logged and the rest still run.
    OneListener<Task&> Complete;
    OneListener<Task&> Aborted;

    /// Takes effect at the task's next pass, without another step. Does nothing unless the task is `Running`.
    void Abort();

    int Id() const { return _id; }
    TaskState State() const { return _state; }
    bool IsCompleted() const { return _state == TaskState::Completed; }
    bool IsAborted() const { return _state == TaskState::Aborted; }
    /// The steps after which there was more to do.
    int Ticks() const { return _ticks; }
    /// Milliseconds since it was made.
    int64_t LifeTime() const;
    /// The instruction last yielded, or null.
    const TaskInstruction* LastState() const { return _routine.Current(); }
    TaskThreadExecute CurrentThreadExecute() const { return _currentThreadExecute; }
    TaskThreadExecute NextThreadExecute() const { return _nextThreadExecute; }
    /// The scheduler that last started it.
    Handle<TaskScheduler> Scheduler() const { return _scheduler; }

    /// Keeps this task from completing before those have. One that would wait for this task in turn is left out.
    void WaitAll(const std::vector<TaskPtr>& tasks);
    const std::vector<TaskPtr>& Waiting() const { return _whenAll; }

protected:
    /// For a subclass that calls `SetRoutine` in its constructor.
    explicit Task(TaskThreadExecute thread = TaskThreadExecute::Main);

    void SetRoutine(TaskRoutine routine) { _routine = std::move(routine); }

    virtual void OnComplete();
    virtual void OnAbort();

private:
    friend class TaskBackgroundThreadPool;
    friend class TaskScheduler;
    friend class TaskTickThreadPool;

    bool IncludeSelf(const Task& task) const;
    bool IsStillWaiting() const;
    void Finish(TaskState state);
    /// Lets go of the routine and the handlers, and with them of whatever holds this task in return.
    void Release();

    int _id;
    int64_t _startTime;
    std::atomic<TaskState> _state = TaskState::Running;
    std::atomic<int> _ticks = 0;
    std::atomic<TaskThreadExecute> _nextThreadExecute;
    std::atomic<TaskThreadExecute> _currentThreadExecute = TaskThreadExecute::Main;
    TaskRoutine _routine;
    Handle<TaskScheduler> _scheduler;
    std::vector<TaskPtr> _whenAll;
};

/// What a task calls. It may leave out the argument, and is skipped if its owner has died by then.
using TaskAction = Delegate<void(Task&)>;

/// One call as a task: it runs and completes in its first step, or in the first step after a delay.
class ActionTask : public Task {
public:
    explicit ActionTask(TaskAction action, TaskThreadExecute thread = TaskThreadExecute::Main);
    /// The delay counts from now. Even with none, the call comes in the second step.
    ActionTask(TaskAction action, TaskDelay delay);

private:
    TaskRoutine Call(TaskAction action);
    TaskRoutine CallAfter(TaskAction action, TaskWait wait);
};

/// One call whose value is kept.
template <class T>
class FuncTask : public ActionTask {
public:
    explicit FuncTask(Delegate<T(Task&)> function, TaskThreadExecute thread = TaskThreadExecute::Main)
        : ActionTask([this, function = std::move(function)](Task& task) { Result = function(task); }, thread) {
        Complete.Add(this, [this] { ResultReady.Invoke(Result); });
    }

    /// Raised with the result before the handlers of `Complete`.
    OneListener<const T&> ResultReady;
    T Result{};
};

}  // namespace hv
