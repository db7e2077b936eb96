#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::rewards {

/// The wheel of fortune. Its server record is a DailyBonusDTO.
class IWheelOfFortuneManager : public virtual persistence::ISavableManager,
                               public virtual persistence::IServerSavableManager,
                               public virtual game::IInitializeManager {};

}  // namespace hv::rewards
