#pragma once

#include "contracts/economy/Routers.hpp"

namespace hv::economy {

/// Opens the bank from a HUD icon or a window, and buys there until the player leaves.
class BankIconClickRouter final : public IBankIconClickRouter, public IBankRouter {
public:
    void Navigate() override;

    void OnBuyClicked(const std::string& productId) override;
    void OnWheelOfFortuneClicked() override;
    void OnCloseClicked(bool needShowBankExitPlacement) override;
    OneListener<bool>& DoneEvent() override { return OnDoneEvent; }

protected:
    void RaiseOnDone(bool result) override;

private:
    void Leave();

    Inject<IBankCommonBuyRouter> _commonBuyRouter{this};
    Inject<IWheelOfFortuneCommonRouter> _wheelRouter{this};
    Inject<IAdsOfferCommonRouter> _adsRouter{this};
};

}  // namespace hv::economy
