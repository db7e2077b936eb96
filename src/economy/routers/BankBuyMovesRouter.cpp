/*
 * Tries to pay for extra moves with coins, and opens the bank when that fails. Success from any
 * path meets in Bought, which leaves the root window closed, while giving up reopens it and
 * reports false. The bank's purchase, wheel and video are nested flows that hand their result to
 * the callbacks here.
 */
#include "economy/routers/BankBuyMovesRouter.hpp"

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "economy/routers/BankFlows.hpp"

namespace hv::economy {

using ui::WindowId;

void BankBuyMovesRouter::Navigate() {
    AbstractRouter::Navigate();
    const bool bought = _coinsShopManager->TryBuyItem(GeneralItemId::ExtraMoves);
    // The root window closes in both cases: after a purchase play resumes, and otherwise the bank
    // takes its place.
    CloseRootWindow();
    if (bought) return Bought();
    ShowWindow(WindowId::BANK, BankWindowFor(*this));
}

void BankBuyMovesRouter::Bought() {
    _zirur2Bridge->SetIsZirur2Block(false);
    // The ads manager is told only when the caller had flagged a video for extra moves as
    // available, since the player paid instead.
    if (AdsForExtraMovesAvailable) _adsManager->ExtraMovesSkipped();
    RaiseOnDone(true);
}

void BankBuyMovesRouter::OnBuyClicked(const std::string& productId) {
    if (!IsRunning() || _commonBuyRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    BuyInBank(this, *_commonBuyRouter, productId, BankTransactionLocations::NoMoreMoves, [this](bool success) {
        // A failed store purchase ends the whole flow here, whereas a successful one that still
        // leaves too few coins reopens the bank.
        if (!success) {
            ShowRootWindow();
            return RaiseOnDone(false);
        }
        if (_coinsShopManager->TryBuyItem(GeneralItemId::ExtraMoves)) {
            _inventoryManager->ForceSyncCoins();
            _inventoryManager->ForceSyncVisibleItems();
            return Bought();
        }
        ShowWindow(WindowId::BANK, BankWindowFor(*this));
    });
}

void BankBuyMovesRouter::OnWheelOfFortuneClicked() {
    if (!IsRunning() || _wheelRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    SpinFromBank(this, *_wheelRouter, BankTransactionLocations::NoMoreMoves, [this](bool spun) {
        if (spun && _coinsShopManager->TryBuyItem(GeneralItemId::ExtraMoves)) return Bought();
        ShowWindow(WindowId::BANK, BankWindowFor(*this));
    });
}

void BankBuyMovesRouter::OnCloseClicked(bool needShowBankExitPlacement) {
    if (!IsRunning()) return;
    LeaveBank(this, *_commonBuyRouter, *_adsRouter, needShowBankExitPlacement, [this](bool rewarded) {
        if (rewarded) _inventoryManager->ForceSyncCoins();
        Leave();
    });
}

void BankBuyMovesRouter::Leave() {
    CloseWindow(WindowId::BANK);
    ShowRootWindow();
    RaiseOnDone(false);
}

}  // namespace hv::economy
