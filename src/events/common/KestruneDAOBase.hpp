#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "contracts/requests/AbstractServerRequestTask.hpp"
#include "framework/injection/Inject.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"

namespace hv::events {

/// The base of the leaderboard events' data access: each operation is one server request task, and at most one task
/// of each type is in flight. A call made while its type is busy is dropped, callback and all.
class KestruneDAOBase : public virtual Injectable, public Tracked {
public:
    /// Sends the server dictionary, which holds the ids of the events entered.
    void SetEventActivity();

    /// A request that has not come back by then ends as failed, so that its type is free again.
    static constexpr std::chrono::seconds RequestDeadline{90};

protected:
    /// Starts a `T(injector, args...)` unless one of that type is in flight; `callback` gets the ended task, whose
    /// `HasErrors` tells a failure.
    template <class T, class... Args>
    void HandleTask(std::function<void(T&)> callback, Args&&... args) {
        const std::type_index type(typeid(T));
        if (_activeTasks.contains(type)) return;
        auto task = std::make_shared<T>(*_injector, std::forward<Args>(args)...);
        _activeTasks[type] = task;
        const std::weak_ptr<T> weak = task;
        auto ended = [this, type, weak, callback = std::move(callback)](Task&) {
            const std::shared_ptr<T> ended = weak.lock();
            const auto active = _activeTasks.find(type);
            if (!ended || active == _activeTasks.end() || active->second != ended) return;
            _activeTasks.erase(active);
            if (callback) callback(*ended);
        };
        task->Complete.Add(this, ended);
        task->Aborted.Add(this, ended);
        _scheduler->ExecuteImmediately(task);
        _scheduler->Execute(TaskAction(this, [weak] { ExpireRequest(weak.lock()); }), TaskDelay(RequestDeadline));
    }

    /// No request of that type is in flight, which is also so before the first one.
    template <class T>
    bool IsIdle() const {
        return !_activeTasks.contains(std::type_index(typeid(T)));
    }

    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _scheduler{this};

private:
    static void ExpireRequest(const TaskPtr& task) {
        if (!task || task->State() != TaskState::Running) return;
        if (auto* request = dynamic_cast<persistence::ServerRequestTaskBase*>(task.get())) request->HasErrors = true;
        task->Abort();
    }

    std::map<std::type_index, TaskPtr> _activeTasks;
};

}  // namespace hv::events
