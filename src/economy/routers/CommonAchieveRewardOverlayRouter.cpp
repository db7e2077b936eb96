/*
 * Shows the overlay for the items the caller put in Items and ends with true once they are
 * dispatched.
 */
#include "economy/routers/CommonAchieveRewardOverlayRouter.hpp"

#include <stdexcept>

namespace hv::economy {

void CommonAchieveRewardOverlayRouter::Navigate() {
    if (Items.empty()) throw std::invalid_argument("achieved items need to be set!");
    AbstractRouter::Navigate();
    auto data = std::make_shared<AchieveRewardOverlayWindowData>();
    data->Router = this;
    data->Items = Items;
    ShowWindow(ui::WindowId::ACHIEVE_REWARD_OVERLAY, data, true);
}

void CommonAchieveRewardOverlayRouter::OnRewardDispatched() {
    // A dispatch reported after the flow has ended is ignored.
    if (!IsRunning()) return;
    CloseWindow(ui::WindowId::ACHIEVE_REWARD_OVERLAY);
    RaiseOnDone(true);
}

void CommonAchieveRewardOverlayRouter::RaiseOnDone(bool result) {
    // Emptied so that old items cannot be shown again: the next Navigate throws without new ones.
    Items.clear();
    AbstractRouter::RaiseOnDone(result);
}

}  // namespace hv::economy
