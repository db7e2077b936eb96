#pragma once

#include "contracts/rewards/IRewardsChestActions.hpp"

namespace hv::economy {

/// A step of a chain that shows the rewards window for a chest, and completes once the player has collected it and
/// the window has gone.
class OpenRewardsChestAction final : public ActionBase {
public:
    OpenRewardsChestAction(rewards::ChestType type, std::vector<persistence::RewardItem> rewards, bool isAdsAvailable,
                           ProductMovementDTO movement)
        : _type(type), _rewards(std::move(rewards)), _isAdsAvailable(isAdsAvailable), _movement(std::move(movement)) {}

private:
    bool Do() override;

    rewards::ChestType _type;
    std::vector<persistence::RewardItem> _rewards;
    bool _isAdsAvailable;
    ProductMovementDTO _movement;
};

/// Hands the chains their chest step. Without a rewards window in the program the step fails, so that no chain
/// counts a chest as opened that the player never saw.
class RewardsChestActions final : public rewards::IRewardsChestActions {
public:
    ActionPtr OpenRewardsChest(rewards::ChestType type, std::vector<persistence::RewardItem> rewards,
                               bool isAdsAvailable, ProductMovementDTO movement) override;
};

}  // namespace hv::economy
