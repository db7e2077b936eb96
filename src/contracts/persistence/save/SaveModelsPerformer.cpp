/*
 * Passes the managers collected by SerializableProcessorManager to ISaveManager, looking both up
 * at each call.
 */
#include "contracts/persistence/save/SaveModelsPerformer.hpp"

#include "contracts/persistence/save/ISaveManager.hpp"
#include "contracts/persistence/save/SerializableProcessorManager.hpp"

namespace hv::persistence {

bool SaveModelsPerformer::Execute(SaveDone onDone) const {
    const auto& managers = _injector.Require<game::SerializableProcessorManager>().SerializableManagers;
    return _injector.Require<ISaveManager>().Save(managers, std::move(onDone));
}

void SaveModelsTask::Execute() {
    _performer.Execute();
    // The step ends once the save call returns, without waiting to hear from the disk.
    SetCompleted();
}

}  // namespace hv::persistence
