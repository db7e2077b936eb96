#pragma once

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "platform/core/DateTime.hpp"

namespace hv::rewards {

enum class WheelOfFortuneState { NotAvailable, FreeSpinIsAvailable, FreeSpinSpent, PaidSpinIsAvailable, SpinsAreSpent };

/// The wheel of fortune. Its server record is a DailyBonusDTO.
class IWheelOfFortuneManager : public virtual persistence::ISavableManager,
                               public virtual persistence::IServerSavableManager,
                               public virtual game::IInitializeManager {
public:
    virtual WheelOfFortuneState State() const = 0;
    virtual bool IsFreeSpinAvailable() const = 0;
    virtual TimeSpan FreeSpinCooldown() const = 0;
};

}  // namespace hv::rewards
