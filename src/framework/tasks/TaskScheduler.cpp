/*
 * Tasks enter through RunTask, which sends each to the main or the background pool by its
 * NextThreadExecute. The timer's TICK drives the main pool, whose callback marks a task for the
 * background and sends it through RunTask again. StartListed also records the task, and the serial
 * queue feeds RunTask one task at a time, moving on when the current one completes or aborts. A
 * null tick pool is the mark of a disposed scheduler.
 */
#include "framework/tasks/TaskScheduler.hpp"

#include <algorithm>

#include "framework/log/Log.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/tasks/TaskPools.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"

namespace hv {
namespace {

bool HasEnded(const TaskPtr& task) { return task->IsCompleted() || task->IsAborted(); }

}  // namespace

void TaskSchedulerQueue::Enqueue(const TaskPtr& task) {
    if (std::ranges::find(_queue, task) != _queue.end()) return;
    _queue.push_back(task);
    if (!_currentTask) ExecuteNext();
}

// The running task is aborted rather than removed; its Aborted event then starts the next one. A
// waiting task is just erased.
bool TaskSchedulerQueue::TryDequeue(const TaskPtr& task) {
    if (task && task == _currentTask) {
        task->Abort();
        return true;
    }
    return std::erase(_queue, task) > 0;
}

// With nothing waiting, the current task stays null, which lets the next Enqueue start its task at
// once.
void TaskSchedulerQueue::ExecuteNext() {
    _currentTask = nullptr;
    if (_queue.empty()) return;
    _currentTask = std::move(_queue.front());
    _queue.pop_front();
    _currentTask->Complete.Add(this, &TaskSchedulerQueue::ExecuteNext);
    _currentTask->Aborted.Add(this, &TaskSchedulerQueue::ExecuteNext);
    _scheduler.RunTask(_currentTask);
}

TaskScheduler::TaskScheduler(ITimer& timer, const ThreadEnvironment& environment) {
    environment.AssertEnviromentThread();
    _taskTickPool = std::make_shared<TaskTickThreadPool>([this](TaskPtr task) {
        task->_nextThreadExecute = TaskThreadExecute::Background;
        RunTask(std::move(task));
    });
    _taskBackgroundThreadPool = std::make_unique<TaskBackgroundThreadPool>(*_taskTickPool);
    timer.TICK.Add(&_tickSubscription, [this] { ExecuteTaskTickPool(); });
}

TaskScheduler::~TaskScheduler() { Dispose(); }

void TaskScheduler::QueueTask(const TaskPtr& task) {
    if (!AssertDisposed()) _taskSchedulerQueue.Enqueue(task);
}

bool TaskScheduler::TryDequeue(const TaskPtr& task) {
    return !AssertDisposed() && _taskSchedulerQueue.TryDequeue(task);
}

TaskPtr TaskScheduler::StartListed(TaskPtr task) {
    if (AssertDisposed()) return task;
    _taskList.push_back(task);
    return RunTask(std::move(task));
}

TaskPtr TaskScheduler::RunTask(TaskPtr task) {
    if (!task) throw std::invalid_argument("The scheduler was given no task");
    if (AssertDisposed()) return task;
    task->_scheduler = this;
    if (task->NextThreadExecute() == TaskThreadExecute::Background) {
        _taskBackgroundThreadPool->Add(task);
    } else {
        _taskTickPool->Add(task);
    }
    return task;
}

// A task that has ended stays in the list until a pass is over, so the copy is filtered here.
std::vector<TaskPtr> TaskScheduler::Tasks() const {
    std::vector<TaskPtr> tasks = _taskList;
    std::erase_if(tasks, HasEnded);
    return tasks;
}

void TaskScheduler::AbortAll() {
    _taskSchedulerQueue.Clear();
    // The list is emptied before the first abort, so handlers that start or list tasks cannot
    // disturb this loop.
    for (const TaskPtr& task : std::exchange(_taskList, {})) task->Abort();
}

// The order matters. Destroying the background pool joins its workers, which still hand their
// tasks to the tick pool, so that one must go last. Close then stops a pass in progress, whose
// caller holds the pool until it returns. A second call finds the null pool and does nothing.
void TaskScheduler::Dispose() {
    if (!_taskTickPool) return;
    _tickSubscription.Renew();
    _taskBackgroundThreadPool.reset();
    AbortAll();
    std::exchange(_taskTickPool, nullptr)->Close();
}

bool TaskScheduler::AssertDisposed() const {
    if (!_taskTickPool) Log::Warning(TaskChannel::Task, "Try to call disposed taskScheduler");
    return !_taskTickPool;
}

void TaskScheduler::ExecuteTaskTickPool() {
    // A step may dispose or destroy this scheduler, so the pass holds the pool itself.
    const std::shared_ptr<TaskTickThreadPool> pool = _taskTickPool;
    const Liveness life = Life();
    pool->Tick();
    if (life.IsAlive()) std::erase_if(_taskList, HasEnded);
}

}  // namespace hv
