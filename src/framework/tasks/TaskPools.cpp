/*
 * Tasks are stepped by two pools that pass them to each other. The main pool advances each of its
 * tasks once a pass and gives one that yields a TaskBackgroundThread to the callback; a worker
 * runs it there and puts it back through Add. Ending a task is left to the main pool, so a routine
 * that has ended on a worker is finished in a later pass. Add only fills the arrivals, under a
 * mutex, so the list being stepped never changes under the loop.
 */
#include "framework/tasks/TaskPools.hpp"

#include "platform/core/Console.hpp"

namespace hv {
namespace {

/// A worker naps rather than sleeping a wait out, because the clock may be virtual and the task may be aborted.
constexpr std::chrono::milliseconds WorkerNap{1};

template <class Instruction>
bool HasYielded(const Task& task) {
    return dynamic_cast<const Instruction*>(task.LastState()) != nullptr;
}

}  // namespace

TaskTickThreadPool::TaskTickThreadPool(std::function<void(TaskPtr)> moveToBackground)
    : _moveToBackground(std::move(moveToBackground)) {}

TaskTickThreadPool::~TaskTickThreadPool() {
    TakeInArrivals();
    for (const TaskPtr& task : _tasks) task->Release();
}

void TaskTickThreadPool::Add(TaskPtr task) {
    const std::lock_guard lock(_arrivalsMutex);
    _arrivals.push_back(std::move(task));
}

void TaskTickThreadPool::TakeInArrivals() {
    const std::lock_guard lock(_arrivalsMutex);
    std::ranges::move(_arrivals, std::back_inserter(_tasks));
    _arrivals.clear();
}

void TaskTickThreadPool::Tick() {
    // A step that calls Tick again gets nothing done, as a nested pass would change the list that
    // the outer one is walking.
    if (std::exchange(_isTicking, true)) return;
    TakeInArrivals();
    for (TaskPtr& task : _tasks) {
        if (_isClosed) break;
        if (!Step(task)) task = nullptr;
    }
    std::erase(_tasks, nullptr);
    _isTicking = false;
}

bool TaskTickThreadPool::Step(const TaskPtr& task) {
    task->_currentThreadExecute = TaskThreadExecute::Main;
    const bool isAborted = task->State() == TaskState::AbortRequested || task->IsAborted();
    bool hasMore = false;
    // Advance gives false both for a routine that has ended and for one whose owner has died;
    // IsOrphaned tells them apart.
    if (isAborted || !Console::Guard([&] { hasMore = task->_routine.Advance(); }) || task->_routine.IsOrphaned()) {
        task->Finish(TaskState::Aborted);
        return false;
    }
    if (hasMore) {
        ++task->_ticks;
        // The step may have closed the pool, and the callback reaches into the scheduler that did
        // so, so it is not called then.
        if (_isClosed || !HasYielded<TaskBackgroundThread>(*task)) return true;
        _moveToBackground(task);
        return false;
    }
    // An ended routine gives false again in every later pass, so this question is repeated until
    // nothing is waited for.
    if (task->IsStillWaiting()) {
        task->_state = TaskState::CompletedAndWait;
        return true;
    }
    task->Finish(TaskState::Completed);
    return false;
}

void TaskBackgroundThreadPool::Add(TaskPtr task) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back(std::move(task));
    // A woken worker counts as idle until it takes its task under this lock. With one idle worker,
    // a first task starts no thread; a second one added before it wakes makes 2 > 1 and starts
    // one.
    if (_waiting.size() > _idleWorkers) _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    _taskArrived.notify_one();
}

void TaskBackgroundThreadPool::Work(const std::stop_token& stop) {
    while (TaskPtr task = WaitForTask(stop)) {
        task->_currentThreadExecute = TaskThreadExecute::Background;
        Console::Guard([&] { RunRoutine(*task, stop); });
        task->_nextThreadExecute = TaskThreadExecute::Main;
        _mainPool.Add(std::move(task));
    }
}

TaskPtr TaskBackgroundThreadPool::WaitForTask(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    ++_idleWorkers;
    // After a stop request the predicate still decides, so tasks left waiting are taken too;
    // RunRoutine returns at once and they go back to the main pool.
    const bool hasTask = _taskArrived.wait(lock, stop, [&] { return !_waiting.empty(); });
    --_idleWorkers;
    if (!hasTask) return nullptr;
    TaskPtr task = std::move(_waiting.front());
    _waiting.pop_front();
    return task;
}

void TaskBackgroundThreadPool::RunRoutine(Task& task, const std::stop_token& stop) {
    while (task.State() == TaskState::Running && !stop.stop_requested()) {
        // Only a TaskWait holds a routine here. MoveNext steps past other instructions, such as a
        // TaskNextTick, without a pause.
        if (const auto* wait = dynamic_cast<const TaskWait*>(task.LastState()); wait && wait->RemainigTime() > 0) {
            std::this_thread::sleep_for(WorkerNap);
            continue;
        }
        if (!task._routine.MoveNext()) return;
        ++task._ticks;
        if (HasYielded<TaskMainThread>(task)) return;
    }
}

}  // namespace hv
