#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::rewards {

/// The bonus for coming back day after day.
class IDailyBonusManager : public virtual persistence::ISavableManager,
                           public virtual persistence::IServerSavableManager,
                           public virtual game::IEarlyInitializeManager,
                           public virtual game::IInitializeManager {};

}  // namespace hv::rewards
