/*
 * Turns a request to open a chest into an action that lasts as long as the rewards window. Do
 * fills the window's data and opens it, and the window reports back through OnHideEnd, which
 * completes the action.
 */
#include "rewards/window/RewardsChestActions.hpp"

#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"

namespace hv::rewards {

ActionPtr RewardsChestActions::OpenRewardsChest(ChestType type, std::vector<persistence::RewardItem> rewards,
                                                bool isAdsAvailable, economy::ProductMovementDTO movement) {
    return std::make_shared<OpenRewardsChestAction>(type, std::move(rewards), isAdsAvailable, std::move(movement));
}

OpenRewardsChestAction::OpenRewardsChestAction(ChestType type, std::vector<persistence::RewardItem> rewards,
                                               bool isAdsAvailable, economy::ProductMovementDTO movement)
    : _type(type), _rewards(std::move(rewards)), _isAdsAvailable(isAdsAvailable), _movement(std::move(movement)) {}

bool OpenRewardsChestAction::Do() {
    auto data = std::make_shared<RewardsWindowData>();
    data->Type = _type;
    // The window may cut its list down to the first entry (GetActualReward); this copy leaves the
    // action's own list whole.
    data->Rewards = _rewards;
    data->IsAdsAvailable = _isAdsAvailable;
    data->ProductMovementDto = _movement;
    // The window keeps the action alive through its data until the hide has ended.
    data->OnHideEnd = [self = shared_from_this(), this](const std::vector<persistence::RewardItem>& rewards) {
        OnHideEnd(rewards);
    };
    _windowsManager->Open(ui::WindowId::REWARDS, data);
    // The action is not finished yet: Complete(true) follows in OnHideEnd, once the window has
    // hidden.
    return false;
}

void OpenRewardsChestAction::OnHideEnd(const std::vector<persistence::RewardItem>&) { Complete(true); }

}  // namespace hv::rewards
