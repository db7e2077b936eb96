#pragma once

#include "contracts/economy/Routers.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"

namespace hv::economy {

/// Leads the player through the windows in which a booster is bought, and back to a root window.
class IBuyBoosterRouter : public AbstractRouter {
public:
    /// The player left the buy-booster window: the router closes it and shows its root window again.
    virtual void OnCloseClicked() = 0;
    /// True when the router took the purchase over; false when nothing happened (no internet), so Buy stays.
    virtual bool TryBuy(int coinShopItemId) = 0;

    GeneralItemId BoosterToBuy = GeneralItemId::None;
    /// The booster is selected as soon as it is bought.
    bool IsUse = false;
    bool IsHideBankOnRewardDispatch = false;
};

}  // namespace hv::economy
