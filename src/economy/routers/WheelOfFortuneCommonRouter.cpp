/*
 * Runs the wheel window as one flow: Navigate opens it with this router in its data, and Leave
 * closes it and reports SpinActivated as the result. Buying a spin starts the shared buy router
 * and does not end this flow.
 */
#include "economy/routers/WheelOfFortuneCommonRouter.hpp"

#include "contracts/rewards/IWheelOfFortuneManager.hpp"

namespace hv::economy {

void WheelOfFortuneCommonRouter::Navigate() {
    AbstractRouter::Navigate();
    CloseRootWindow();
    auto data = std::make_shared<RoutedWheelOfFortuneWindowData>();
    data->Router = this;
    ShowWindow(ui::WindowId::WHEEL_OF_FORTUNE, data);
}

void WheelOfFortuneCommonRouter::OnBuySpinClicked() {
    if (_commonBuyRouter->IsRunning()) return;
    const auto pack = _bankManager->ActiveDailyBonusPack();
    if (!pack) return;
    _commonBuyRouter->IsSkipAchieveRewardAnimation = true;
    _commonBuyRouter->ProductId = pack->Id;
    // A flow that was given no location counts as Map, and the wheel manager caches the same value
    // that the purchase carries.
    _commonBuyRouter->TransactionLocation = BankTransactionLocation == BankTransactionLocations::None
                                                ? BankTransactionLocations::Map
                                                : BankTransactionLocation;
    _wheelOfFortuneManager->TransactionLocationCached = _commonBuyRouter->TransactionLocation;
    _commonBuyRouter->Navigate();
}

void WheelOfFortuneCommonRouter::Leave() {
    if (!IsRunning()) return;
    CloseWindow(ui::WindowId::WHEEL_OF_FORTUNE);
    RaiseOnDone(SpinActivated);
}

void WheelOfFortuneCommonRouter::RaiseOnDone(bool result) {
    // The result came by value, so clearing the fields first does not alter it, and a listener
    // that starts the flow again finds them reset.
    SpinActivated = false;
    BankTransactionLocation = BankTransactionLocations::None;
    AbstractRouter::RaiseOnDone(result);
}

}  // namespace hv::economy
