#include "framework/tasks/Task.hpp"

#include <algorithm>

#include "platform/core/Console.hpp"
#include "platform/core/Time.hpp"

namespace hv {
namespace {

/// Only ever compared, so it need not start again with each run.
int NewId() {
    static std::atomic<int> lastId = 0;
    int id = 0;
    while (id == 0) id = ++lastId;
    return id;
}

void RaiseGuarded(OneListener<Task&>& event, Task& task) {
    event.ForEach([&](const TaskAction& handler) { Console::Guard([&] { handler(task); }); });
}

}  // namespace

Task::Task(TaskThreadExecute thread) : _id(NewId()), _startTime(Clock::Milliseconds()), _nextThreadExecute(thread) {}

Task::Task(TaskRoutine routine, TaskThreadExecute thread) : Task(thread) {
    if (!routine) throw std::invalid_argument("A task needs a routine");
    SetRoutine(std::move(routine));
}

void Task::Abort() {
    TaskState expected = TaskState::Running;
    _state.compare_exchange_strong(expected, TaskState::AbortRequested);
}

int64_t Task::LifeTime() const { return Clock::Milliseconds() - _startTime; }

void Task::WaitAll(const std::vector<TaskPtr>& tasks) {
    for (const TaskPtr& task : tasks) {
        if (!IncludeSelf(*task)) _whenAll.push_back(task);
    }
}

bool Task::IncludeSelf(const Task& task) const {
    return &task == this || std::ranges::any_of(task._whenAll, [&](const TaskPtr& next) { return IncludeSelf(*next); });
}

bool Task::IsStillWaiting() const { return !std::ranges::all_of(_whenAll, &Task::IsCompleted); }

void Task::OnComplete() { RaiseGuarded(Complete, *this); }

void Task::OnAbort() { RaiseGuarded(Aborted, *this); }

void Task::Finish(TaskState state) {
    _state = state;
    Console::Guard([&] { state == TaskState::Completed ? OnComplete() : OnAbort(); });
    Release();
}

void Task::Release() {
    _routine = {};
    Complete.RemoveAll();
    Aborted.RemoveAll();
}

ActionTask::ActionTask(TaskAction action, TaskThreadExecute thread) : Task(thread) {
    SetRoutine(Call(std::move(action)));
}

ActionTask::ActionTask(TaskAction action, TaskDelay delay) {
    SetRoutine(CallAfter(std::move(action), TaskWait(delay)));
}

TaskRoutine ActionTask::Call(TaskAction action) {
    action(*this);
    co_return;
}

TaskRoutine ActionTask::CallAfter(TaskAction action, TaskWait wait) {
    co_yield wait;
    action(*this);
}

}  // namespace hv
