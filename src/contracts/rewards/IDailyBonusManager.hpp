#pragma once

#include <vector>

#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::rewards {

/// The bonus for coming back day after day.
class IDailyBonusManager : public virtual persistence::ISavableManager,
                           public virtual persistence::IServerSavableManager,
                           public virtual game::IEarlyInitializeManager,
                           public virtual game::IInitializeManager {
public:
    virtual bool IsActive() const = 0;
    /// The days of the streak whose rewards are not yet claimed.
    virtual std::vector<int> PendingRewardsIdList() const = 0;
};

}  // namespace hv::rewards
