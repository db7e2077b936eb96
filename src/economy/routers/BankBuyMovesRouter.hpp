#pragma once

#include "contracts/economy/Routers.hpp"

namespace hv::level {
class IZirur2Bridge;
}

namespace hv::economy {

class IAdsManager;
class ICoinsShopManager;
class IInventoryManager;

/// Buys extra moves for coins, through the bank when they do not suffice. Bought moves leave the root window (the
/// no-more-moves window) closed, so that play goes on.
class BankBuyMovesRouter final : public IBankBuyMovesRouter, public IBankRouter {
public:
    void Navigate() override;

    void OnBuyClicked(const std::string& productId) override;
    void OnWheelOfFortuneClicked() override;
    void OnCloseClicked(bool needShowBankExitPlacement) override;
    OneListener<bool>& DoneEvent() override { return OnDoneEvent; }

private:
    /// Ends the flow with the moves bought.
    void Bought();
    void Leave();

    Inject<ICoinsShopManager> _coinsShopManager{this};
    Inject<IInventoryManager> _inventoryManager{this};
    Inject<IAdsManager> _adsManager{this};
    Inject<IBankCommonBuyRouter> _commonBuyRouter{this};
    Inject<IWheelOfFortuneCommonRouter> _wheelRouter{this};
    Inject<IAdsOfferCommonRouter> _adsRouter{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
};

}  // namespace hv::economy
