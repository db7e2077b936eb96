#pragma once

#include "contracts/economy/Routers.hpp"

namespace hv::rewards {
class IWheelOfFortuneManager;
}

namespace hv::economy {

/// Shows the wheel of fortune; the flow's result is whether a free or paid spin was activated there.
class WheelOfFortuneCommonRouter final : public IWheelOfFortuneCommonRouter, public IWheelOfFortuneRouter {
public:
    void Navigate() override;

    void OnCloseClicked() override { Leave(); }
    /// Opening the bank is left to the router that started the wheel.
    void OnShowBankClicked() override { Leave(); }
    void OnBuySpinClicked() override;
    void OnActivateFreeSpinClicked() override { SpinActivated = true; }
    void OnActivatePaidSpinClicked() override { SpinActivated = true; }

protected:
    void RaiseOnDone(bool result) override;

private:
    void Leave();

    Inject<IKestruneBankManager> _bankManager{this};
    Inject<IBankCommonBuyRouter> _commonBuyRouter{this};
    Inject<rewards::IWheelOfFortuneManager> _wheelOfFortuneManager{this};
};

}  // namespace hv::economy
