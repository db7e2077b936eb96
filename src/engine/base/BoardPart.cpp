/*
 * Links a part to its level and keeps a list of the tasks it starts, so that StopWork can end them
 * together. Attach must come before any ExecuteTask, which reaches the scheduler through an
 * injected service.
 */
#include "engine/base/BoardPart.hpp"

#include "engine/base/ServicesContext.hpp"
#include "engine/base/TaskService.hpp"

namespace hv::engine {

void BoardPart::Attach(Contexts& contexts, ServicesContext& services) {
    _contexts = &contexts;
    _gameContext = &contexts.game;
    _services = &services;
    services.Inject(*this);
    // Runs after the pointers and injected members are set, because overrides read them.
    OnAttached();
}

void BoardPart::Detach(const ServicesContext& services) {
    if (_services == &services) _services = nullptr;
}

TaskPtr BoardPart::ExecuteTask(TaskRoutine routine) {
    return Track(_taskService->Scheduler().Execute(std::move(routine)));
}

TaskPtr BoardPart::ExecuteTask(TaskAction action) {
    return Track(_taskService->Scheduler().Execute(std::move(action)));
}

TaskPtr BoardPart::ExecuteTask(TaskAction action, TaskDelay delay) {
    return Track(_taskService->Scheduler().Execute(std::move(action), delay));
}

void BoardPart::AbortTask(const TaskPtr& task) {
    if (task) task->Abort();
}

void BoardPart::StopWork() {
    // The list is emptied first, so the loop walks a copy that nothing called by Abort can change.
    for (const TaskPtr& task : std::exchange(_runningTasks, {})) task->Abort();
    tween.KillAll();
}

TaskPtr BoardPart::Track(TaskPtr task) {
    // Drops ended tasks on each addition to keep the list short: with three known and two ended,
    // two remain after the new one joins.
    std::erase_if(_runningTasks, [](const TaskPtr& known) { return known->IsCompleted() || known->IsAborted(); });
    return _runningTasks.emplace_back(std::move(task));
}

}  // namespace hv::engine
