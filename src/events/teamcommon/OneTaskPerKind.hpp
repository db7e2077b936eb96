#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/Task.hpp"

namespace hv::events {

/// Runs server request tasks with at most one of each kind in flight. A second call of a kind while one is out is
/// dropped, and its callback never runs. A task that has had no answer for `StaleAfterMilliseconds` counts as
/// failed: it is aborted, its callback runs, and the kind is free again, so that a lost request blocks nothing.
class OneTaskPerKind : public Tracked {
public:
    static constexpr int64_t StaleAfterMilliseconds = 60'000;

    OneTaskPerKind(IInjector& injector, IManageableTaskScheduler& scheduler)
        : _injector(injector), _scheduler(scheduler) {}

    template <class T, class... Args>
    void Run(std::function<void(T&)> callback, Args... args) {
        const std::type_index kind(typeid(T));
        if (IsBusy(kind)) return;
        auto task = std::make_shared<T>(_injector, std::move(args)...);
        Start(kind, task, [callback = std::move(callback)](Task& done) {
            if (callback) callback(static_cast<T&>(done));
        });
    }

    template <class T>
    bool IsInFlight() {
        return IsBusy(std::type_index(typeid(T)));
    }

private:
    bool IsBusy(std::type_index kind);
    void Start(std::type_index kind, const TaskPtr& task, std::function<void(Task&)> onDone);
    void Finish(std::type_index kind, Task& task);

    struct InFlight {
        TaskPtr task;
        std::function<void(Task&)> onDone;
    };

    IInjector& _injector;
    IManageableTaskScheduler& _scheduler;
    std::map<std::type_index, InFlight> _active;
};

}  // namespace hv::events
