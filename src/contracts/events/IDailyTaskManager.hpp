#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::events {

/// The task of the day. Its server record is a DailyTaskDTO.
class IDailyTaskManager : public virtual persistence::ISavableManager,
                          public virtual persistence::IServerSavableManager {};

}  // namespace hv::events
