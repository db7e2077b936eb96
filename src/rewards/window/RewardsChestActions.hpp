#pragma once

#include "contracts/rewards/IRewardsChestActions.hpp"

namespace hv::ui {
class IWindowsManager;
}

namespace hv::rewards {

/// Opens chests in the rewards window for the flows of other features.
class RewardsChestActions final : public IRewardsChestActions {
public:
    ActionPtr OpenRewardsChest(ChestType type, std::vector<persistence::RewardItem> rewards, bool isAdsAvailable,
                               economy::ProductMovementDTO movement) override;
};

/// Shows one chest in the rewards window, which grants what it holds, and completes once the window has gone.
class OpenRewardsChestAction final : public ActionBase {
public:
    OpenRewardsChestAction(ChestType type, std::vector<persistence::RewardItem> rewards, bool isAdsAvailable,
                           economy::ProductMovementDTO movement);

private:
    bool Do() override;
    void OnHideEnd(const std::vector<persistence::RewardItem>& rewards);

    Inject<ui::IWindowsManager> _windowsManager{this};
    ChestType _type;
    std::vector<persistence::RewardItem> _rewards;
    bool _isAdsAvailable;
    economy::ProductMovementDTO _movement;
};

}  // namespace hv::rewards
