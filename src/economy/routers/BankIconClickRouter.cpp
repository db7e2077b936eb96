#include "economy/routers/BankIconClickRouter.hpp"

#include "economy/routers/BankFlows.hpp"

namespace hv::economy {

using ui::WindowId;

void BankIconClickRouter::Navigate() {
    AbstractRouter::Navigate();
    CloseRootWindow();
    ShowWindow(WindowId::BANK, BankWindowFor(*this));
}

void BankIconClickRouter::OnBuyClicked(const std::string& productId) {
    if (!IsRunning() || _commonBuyRouter->IsRunning()) return;
    _commonBuyRouter->ProductId = productId;
    _commonBuyRouter->TransactionLocation =
        TransactionLocation == BankTransactionLocations::None ? BankTransactionLocations::Map : TransactionLocation;
    _commonBuyRouter->IsAutoConfirm = false;
    AwaitDone(this, *_commonBuyRouter, [this](bool bought) {
        if (CloseOnPurchaseComplete) {
            CloseWindow(WindowId::BANK);
            ShowRootWindow();
            RaiseOnDone(bought);
        }
        // Whoever opened the bank hears of each purchase, also while it stays open.
        OnDoneEvent.Invoke(bought);
    });
    _commonBuyRouter->Navigate();
}

void BankIconClickRouter::OnWheelOfFortuneClicked() {
    if (!IsRunning() || _wheelRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    _wheelRouter->BankTransactionLocation = BankTransactionLocations::Map;
    AwaitDone(this, *_wheelRouter, [this](bool) { ShowWindow(WindowId::BANK, BankWindowFor(*this)); });
    _wheelRouter->Navigate();
}

void BankIconClickRouter::OnCloseClicked(bool needShowBankExitPlacement) {
    if (!IsRunning()) return;
    if (_commonBuyRouter->isBoughtSomething || !needShowBankExitPlacement || _adsRouter->IsRunning()) return Leave();
    SetUpExitOffer(*_adsRouter);
    AwaitDone(this, *_adsRouter, [this](bool) { Leave(); });
    _adsRouter->Navigate();
}

void BankIconClickRouter::Leave() {
    CloseWindow(WindowId::BANK);
    ShowRootWindow();
    RaiseOnDone(false);
}

void BankIconClickRouter::RaiseOnDone(bool result) {
    CloseOnPurchaseComplete = false;
    TransactionLocation = BankTransactionLocations::None;
    AbstractRouter::RaiseOnDone(result);
}

}  // namespace hv::economy
