#pragma once

#include "contracts/economy/Routers.hpp"

namespace hv::level {
class IZirur2Bridge;
}

namespace hv::economy {

class ICoinsShopManager;

/// Refills lives for coins, and opens the bank when they do not suffice.
class BankBuyLivesRouter final : public IBankBuyLivesRouter, public IBankRouter {
public:
    void Navigate() override;

    void OnBuyClicked(const std::string& productId) override;
    void OnWheelOfFortuneClicked() override;
    void OnCloseClicked(bool needShowBankExitPlacement) override;
    OneListener<bool>& DoneEvent() override { return OnDoneEvent; }

protected:
    void RaiseOnDone(bool result) override;

private:
    /// Buys the lives with the coins there are; on success the flow ends with `result`.
    bool TryRefill(bool result);
    /// Closes the bank without the lives.
    void Leave();
    void Finish(bool result);

    Inject<ICoinsShopManager> _coinsShopManager{this};
    Inject<IBankCommonBuyRouter> _commonBuyRouter{this};
    Inject<IWheelOfFortuneCommonRouter> _wheelRouter{this};
    Inject<IAdsOfferCommonRouter> _adsRouter{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
};

}  // namespace hv::economy
