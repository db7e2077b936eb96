#include "events/teamcommon/OneTaskPerKind.hpp"

namespace hv::events {

bool OneTaskPerKind::IsBusy(std::type_index kind) {
    const auto found = _active.find(kind);
    if (found == _active.end()) return false;
    if (found->second.task->LifeTime() < StaleAfterMilliseconds) return true;
    // No answer came: the task ends as aborted, which runs its callback as a failure and frees the kind.
    TaskPtr stale = found->second.task;
    Finish(kind, *stale);
    stale->Abort();
    return false;
}

void OneTaskPerKind::Start(std::type_index kind, const TaskPtr& task, std::function<void(Task&)> onDone) {
    _active[kind] = {task, std::move(onDone)};
    task->Complete.Add(this, [this, kind](Task& done) { Finish(kind, done); });
    task->Aborted.Add(this, [this, kind](Task& done) { Finish(kind, done); });
    _scheduler.ExecuteImmediately(task);
}

void OneTaskPerKind::Finish(std::type_index kind, Task& task) {
    const auto found = _active.find(kind);
    if (found == _active.end() || found->second.task.get() != &task) return;
    task.Complete.RemoveAll(this);
    task.Aborted.RemoveAll(this);
    const std::function<void(Task&)> onDone = std::move(found->second.onDone);
    const TaskPtr keep = std::move(found->second.task);  // Alive for the callback.
    _active.erase(found);
    if (onDone) onDone(task);
}

}  // namespace hv::events
