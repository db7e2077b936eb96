/*
 * Keeps the bank open for repeated purchases and wheel spins until the player leaves, or until one
 * purchase attempt has finished when CloseOnPurchaseComplete is set. The nested routers do the
 * work, and their callbacks decide which window is shown next.
 */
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
    // The purchase router throws on a location of None, so a caller that set none is counted as
    // Map.
    const BankTransactionLocations location =
        TransactionLocation == BankTransactionLocations::None ? BankTransactionLocations::Map : TransactionLocation;
    BuyInBank(this, *_commonBuyRouter, productId, location, [this](bool bought) {
        if (CloseOnPurchaseComplete) {
            CloseWindow(WindowId::BANK);
            ShowRootWindow();
            RaiseOnDone(bought);
        }
        // Whoever opened the bank hears of each purchase, also while it stays open.
        OnDoneEvent.Invoke(bought);
    });
}

void BankIconClickRouter::OnWheelOfFortuneClicked() {
    if (!IsRunning() || _wheelRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    SpinFromBank(this, *_wheelRouter, BankTransactionLocations::Map,
                 [this](bool) { ShowWindow(WindowId::BANK, BankWindowFor(*this)); });
}

void BankIconClickRouter::OnCloseClicked(bool needShowBankExitPlacement) {
    if (!IsRunning()) return;
    LeaveBank(this, *_commonBuyRouter, *_adsRouter, needShowBankExitPlacement, [this](bool) { Leave(); });
}

void BankIconClickRouter::Leave() {
    CloseWindow(WindowId::BANK);
    ShowRootWindow();
    RaiseOnDone(false);
}

// Both options hold for one run only, so a caller has to set them again before the next Navigate.
void BankIconClickRouter::RaiseOnDone(bool result) {
    CloseOnPurchaseComplete = false;
    TransactionLocation = BankTransactionLocations::None;
    AbstractRouter::RaiseOnDone(result);
}

}  // namespace hv::economy
