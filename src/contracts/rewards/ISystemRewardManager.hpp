#pragma once

#include "contracts/persistence/config/RewardConfigs.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv::persistence {
struct CheckPersonalRewardResponse;
}

namespace hv::rewards {

/// Gifts from the game's makers.
class ISystemRewardManager : public virtual game::IInitializeManager {
public:
    virtual const persistence::SystemRewardItem* CurrentReward() const = 0;
    /// The callback learns whether the game state was loaded anew.
    virtual void CollectReward(Delegate<void(bool)> callback) = 0;
    virtual void RequestActivity() = 0;
    /// The server's answer about the player's personal rewards.
    virtual void ProcessResponse(const persistence::CheckPersonalRewardResponse* response) = 0;
};

}  // namespace hv::rewards
