#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "framework/tasks/Task.hpp"

namespace hv {

/// The tasks that a scheduler steps on the main thread. Every task ends here, wherever it ran.
class TaskTickThreadPool {
public:
    explicit TaskTickThreadPool(std::function<void(TaskPtr)> moveToBackground);
    ~TaskTickThreadPool();

    /// From any thread. The task takes part from the next pass on, behind those already here.
    void Add(TaskPtr task);
    /// One pass.
    void Tick();
    /// Ends the pass in progress.
    void Close() { _isClosed = true; }

private:
    void TakeInArrivals();
    /// Whether the task stays in the pool.
    bool Step(const TaskPtr& task);

    std::function<void(TaskPtr)> _moveToBackground;
    std::vector<TaskPtr> _tasks;
    std::mutex _arrivalsMutex;
    std::vector<TaskPtr> _arrivals;
    bool _isTicking = false;
    bool _isClosed = false;
};

/// Steps tasks on worker threads until they end, are aborted or ask for the main thread, then hands them back.
/// Workers are started as needed, and stopped between two steps when the pool is destroyed.
class TaskBackgroundThreadPool {
public:
    explicit TaskBackgroundThreadPool(TaskTickThreadPool& mainPool) : _mainPool(mainPool) {}

    void Add(TaskPtr task);

private:
    void Work(const std::stop_token& stop);
    TaskPtr WaitForTask(const std::stop_token& stop);
    static void RunRoutine(Task& task, const std::stop_token& stop);

    TaskTickThreadPool& _mainPool;
    std::mutex _mutex;
    std::condition_variable_any _taskArrived;
    std::deque<TaskPtr> _waiting;
    size_t _idleWorkers = 0;
    /// Last, so that the workers are joined before anything that they use is destroyed.
    std::vector<std::jthread> _threads;
};

}  // namespace hv
