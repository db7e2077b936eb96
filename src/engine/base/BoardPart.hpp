#pragma once

#include <vector>

#include "engine/base/BoardRegistry.hpp"
#include "engine/base/TweenWrapper.hpp"
#include "engine/model/Contexts.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::engine {

class ServicesContext;
class TaskService;

/// What services and systems have in common: the level's entities, `Inject<T>` members that reach the services, and
/// tasks and tweens that end with the level.
class BoardPart : public Tracked, public Injectable {
public:
    /// Links it to a level and fills its `Inject<T>` members.
    void Attach(Contexts& contexts, ServicesContext& services);
    /// For a part that outlives the container; does nothing when it has moved on to another.
    void Detach(const ServicesContext& services);

protected:
    /// Each runs on the level's scheduler, from its next pass on.
    TaskPtr ExecuteTask(TaskRoutine routine);
    TaskPtr ExecuteTask(TaskAction action);
    TaskPtr ExecuteTask(TaskAction action, TaskDelay delay);
    /// Takes null, and tasks that have ended.
    void AbortTask(const TaskPtr& task);

    /// Aborts its tasks and kills its tweens.
    void StopWork();

    virtual void OnAttached() {}

    Contexts* _contexts = nullptr;
    GameContext* _gameContext = nullptr;
    ServicesContext* _services = nullptr;
    TweenWrapper tween;

private:
    TaskPtr Track(TaskPtr task);

    Inject<TaskService> _taskService{this};
    std::vector<TaskPtr> _runningTasks;
};

}  // namespace hv::engine
