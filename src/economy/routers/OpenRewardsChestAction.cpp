/*
 * Builds the chain step that shows a chest's rewards window and completes when the window has
 * gone. The factory first looks the window up and hands out a step that fails at once if it cannot
 * be shown.
 */
#include "economy/routers/OpenRewardsChestAction.hpp"

#include "contracts/rewards/RewardWindowData.hpp"
#include "ui/windows/ShowWindowAction.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::economy {
namespace {

// Completes with false as soon as it runs, so the chain learns of the failure in the usual way.
class Refused final : public ActionBase {
    bool Do() override {
        Complete(false);
        return false;
    }
};

}  // namespace

bool OpenRewardsChestAction::Do() {
    auto data = std::make_shared<rewards::RewardsWindowData>();
    data->Type = _type;
    data->Rewards = _rewards;
    data->IsAdsAvailable = _isAdsAvailable;
    data->ProductMovementDto = _movement;
    // The window outlives this call; the action stays alive until the window says it has gone.
    data->OnHideEnd = {this, [self = shared_from_this()] { self->Complete(true); }};
    AddNewQueue(std::make_shared<ui::ShowWindowAction>(ui::WindowId::REWARDS, data));
    return false;
}

ActionPtr RewardsChestActions::OpenRewardsChest(rewards::ChestType type, std::vector<persistence::RewardItem> rewards,
                                                bool isAdsAvailable, ProductMovementDTO movement) {
    const ui::WindowRow* window = ui::WindowTable::Find(ui::WindowId::REWARDS);
    // A row without a class counts as no window, just like a missing row.
    if (!window || !window->Class()) return std::make_shared<Refused>();
    return std::make_shared<OpenRewardsChestAction>(type, std::move(rewards), isAdsAvailable, std::move(movement));
}

}  // namespace hv::economy
