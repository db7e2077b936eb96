#pragma once

#include "contracts/economy/IBuyBoosterRouter.hpp"

namespace hv::level {
class IZirur2Bridge;
}
namespace hv::persistence {
class INetworkManager;
}
namespace hv::system {
class IConfirmationWindowService;
}

namespace hv::economy {

class ICoinsShopManager;
class IInventoryManager;

/// Buys a booster for coins in the buy-booster window, through the bank when the coins do not suffice, and selects
/// it for the level.
class BankBuyBoosterRouter final : public IBuyBoosterRouter, public IBankRouter {
public:
    void Navigate() override;

    // The buy-booster window.
    void OnCloseClicked() override;
    bool TryBuy(int coinShopItemId) override;

    // The bank.
    void OnBuyClicked(const std::string& productId) override;
    void OnWheelOfFortuneClicked() override;
    void OnCloseClicked(bool needShowBankExitPlacement) override;
    OneListener<bool>& DoneEvent() override { return OnDoneEvent; }

protected:
    void ShowRootWindow() override;
    void RaiseOnDone(bool result) override;

private:
    void ShowBuyBoosterWindow();
    /// Selects the booster when it is owned, or buys it with coins first.
    bool TryObtainBooster();
    void Validate();

    Inject<ICoinsShopManager> _coinsShopManager{this};
    Inject<IInventoryManager> _inventoryManager{this};
    Inject<IBankCommonBuyRouter> _commonBuyRouter{this};
    Inject<IWheelOfFortuneCommonRouter> _wheelRouter{this};
    Inject<IAdsOfferCommonRouter> _adsRouter{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};

    bool _bankHidden = false;
};

}  // namespace hv::economy
