/*
 * Starting a task puts it in the run's shared list, and a component made with the first start
 * steps that list each frame. A task leaves it through Finish, whether its routine is done, throws
 * or is stopped. An ended task cannot start again.
 */
#include "platform/sheets/Task.hpp"

#include <algorithm>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::Ravelstone::ThirdPary {
namespace {

/// Advances the running tasks, once a frame.
class TaskManager final : public Component {
public:
    static void Describe(Fields<TaskManager>&) {}
    void Update() override;
};
HV_COMPONENT(TaskManager);

struct State {
    std::vector<std::shared_ptr<Task>> running;
    Handle<TaskManager> runner;
};

PerRun<State> state;

void TaskManager::Update() {
    // A step may start or end other tasks: walk a copy.
    const std::vector<std::shared_ptr<Task>> tasks = state->running;
    // A task stopped earlier in this pass is still in the copy, but its Step returns at once. One
    // started here waits for the next frame.
    for (const std::shared_ptr<Task>& task : tasks) task->Step();
}

}  // namespace

std::shared_ptr<Task> Task::Create(Routine routine, bool autoStart) {
    std::shared_ptr<Task> task(new Task(std::move(routine)));
    if (autoStart) task->Start();
    return task;
}

void Task::Start() {
    if (_running || _ended) return;
    State& s = *state;
    if (!s.runner) {
        SceneObject& object = SceneObject::Create("TaskManager");
        s.runner = object.AddComponent<TaskManager>();
    }
    _running = true;
    s.running.push_back(shared_from_this());
}

void Task::Stop() {
    if (_running) Finish(true);
}

void Task::Step() {
    if (!_running || _paused) return;
    const RoutineWait& wait = _routine.Wait();
    if (wait.isOver && !wait.isOver()) return;
    try {
        _routine.Resume([] { return true; });
    } catch (const std::exception& error) {
        // Handlers get false here too, as after a normal end.
        Console::Error("A routine failed: {}", error.what());
        return Finish(false);
    }
    if (_routine.IsDone()) Finish(false);
}

void Task::Finish(bool manual) {
    // The list may hold the last reference, so without this one the erase could destroy the task
    // before its handlers run.
    const std::shared_ptr<Task> keep = shared_from_this();
    _running = false;
    _ended = true;
    std::erase(state->running, keep);
    for (const FinishedHandler& handler : std::exchange(_finished, {})) handler(manual);
}

size_t Task::RunningCount() { return state->running.size(); }

}  // namespace hv::Ravelstone::ThirdPary
