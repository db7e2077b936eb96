#pragma once

#include <vector>

#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/ChestType.hpp"
#include "framework/actions/ActionBase.hpp"

namespace hv::rewards {

/// The steps of the rewards feature that other flows put into their chains.
class IRewardsChestActions : public virtual Injectable {
public:
    /// Shows the rewards window of a chest and grants what it holds; it completes once the window has been hidden,
    /// and fails when the chest could not be opened, so that nothing after it counts the chest as opened.
    virtual ActionPtr OpenRewardsChest(ChestType type, std::vector<persistence::RewardItem> rewards,
                                       bool isAdsAvailable, economy::ProductMovementDTO movement) = 0;
};

}  // namespace hv::rewards
