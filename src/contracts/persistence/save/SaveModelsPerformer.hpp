#pragma once

#include "contracts/persistence/save/ISaveManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"

namespace hv::persistence {

/// Writes the local save of every savable manager, whether anything has changed or not.
class SaveModelsPerformer {
public:
    explicit SaveModelsPerformer(IInjector& injector) : _injector(injector) {}

    /// Returns whether the file's content was made and handed over; `onDone` hears whether it reached the disk.
    bool Execute(SaveDone onDone = {}) const;

private:
    IInjector& _injector;
};

/// The same as a step of a flow.
class SaveModelsTask final : public AsyncTaskBase {
public:
    explicit SaveModelsTask(IInjector& injector) : _performer(injector) {}

private:
    void Execute() override;

    SaveModelsPerformer _performer;
};

}  // namespace hv::persistence
