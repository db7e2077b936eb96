#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"

namespace hv::game {

/// The fixed sequence by which a scene is built and taken down: each state has one handler, which does a step and,
/// at once or later, sets the next state. `Contract` declares `State`, `Load`, `UnLoad` and `OnStateChangedEvent`.
template <class Contract, class TState>
class AbstractStateFlowManager : public Contract, public Tracked {
public:
    TState State() const override { return _state; }
    /// Whether a task that a step left running beside the flow (ScheduleStateTask) is still under way, such as the way
    /// from a new player's map to its welcome.
    bool IsStateTaskRunning() const { return !_stateScheduledTasks.empty(); }

    void Load() override {}

    void UnLoad() override {
        for (const TaskPtr& task : std::exchange(_stateScheduledTasks, {})) task->Abort();
    }

protected:
    void Map(TState state, Callback handler) {
        if (!_statesMap.emplace(state, std::move(handler)).second)
            throw std::logic_error("A flow state has two handlers");
    }

    /// Runs the state's handler inside the call, also when it is the current state. Do nothing after it.
    void SetState(TState state) {
        _step.Renew();
        _state = state;
        this->OnStateChangedEvent.Invoke(state);
        if (const auto handler = _statesMap.find(_state); handler != _statesMap.end()) handler->second();
    }

    void Next() { SetState(static_cast<TState>(static_cast<int>(_state) + 1)); }

    /// A callback that counts only while the flow is still in this step. Work that ends after the scene was left,
    /// or reports twice, therefore cannot move a later pass on.
    template <class F>
    Callback InThisStep(F work) {
        return {&_step, std::move(work)};
    }
    Callback ThenNext() {
        return InThisStep([this] { Next(); });
    }

    /// Starts a task, and calls back when it has ended in either way.
    void Run(const TaskPtr& task, const Callback& whenEnded = nullptr) {
        _injector->Inject(*task);
        if (whenEnded) {
            task->Complete.Add(whenEnded);
            task->Aborted.Add(whenEnded);
        }
        _taskScheduler->ExecuteImmediately(task);
    }

    /// Starts a task that UnLoad aborts.
    void ScheduleStateTask(const TaskPtr& task) {
        _stateScheduledTasks.push_back(task);
        Run(task, {this, [this, ended = task.get()] {
                       std::erase_if(_stateScheduledTasks, [&](const TaskPtr& one) { return one.get() == ended; });
                   }});
    }

    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};

private:
    std::map<TState, Callback> _statesMap;
    std::vector<TaskPtr> _stateScheduledTasks;
    Lifeline _step;
    TState _state{};
};

}  // namespace hv::game
