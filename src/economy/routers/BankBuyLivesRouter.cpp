/*
 * Spends coins on lives straight away and turns to the bank only if that fails. Each purchase or
 * spin in the bank leads back to TryRefill, which ends the flow on success; otherwise the bank is
 * shown again, until the player leaves it. LivesItemId has to be set before each Navigate.
 */
#include "economy/routers/BankBuyLivesRouter.hpp"

#include <stdexcept>

#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "economy/routers/BankFlows.hpp"

namespace hv::economy {

using ui::WindowId;

void BankBuyLivesRouter::Navigate() {
    if (LivesItemId == GeneralItemId::None) throw std::invalid_argument("LivesItemId need to be set!");
    AbstractRouter::Navigate();
    // Tried before the root window is closed, so with enough coins the bank is never opened.
    if (TryRefill(true)) return;
    CloseRootWindow();
    ShowWindow(WindowId::BANK, BankWindowFor(*this));
}

void BankBuyLivesRouter::OnBuyClicked(const std::string& productId) {
    if (!IsRunning() || _commonBuyRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    BuyInBank(this, *_commonBuyRouter, productId, BankTransactionLocations::NoMoreLives, [this](bool bought) {
        // The refill is tried even after a failed purchase, and `bought` is then only the result
        // the flow ends with.
        if (!TryRefill(bought)) ShowWindow(WindowId::BANK, BankWindowFor(*this));
    });
}

void BankBuyLivesRouter::OnWheelOfFortuneClicked() {
    if (!IsRunning() || _wheelRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    SpinFromBank(this, *_wheelRouter, BankTransactionLocations::NoMoreLives, [this](bool spun) {
        if (!spun || !TryRefill(true)) ShowWindow(WindowId::BANK, BankWindowFor(*this));
    });
}

void BankBuyLivesRouter::OnCloseClicked(bool needShowBankExitPlacement) {
    if (!IsRunning()) return;
    LeaveBank(this, *_commonBuyRouter, *_adsRouter, needShowBankExitPlacement, [this](bool) { Leave(); });
}

bool BankBuyLivesRouter::TryRefill(bool result) {
    if (!_coinsShopManager->TryBuyItem(LivesItemId)) return false;
    ShowRootWindow();
    Finish(result);
    return true;
}

void BankBuyLivesRouter::Leave() {
    CloseWindow(WindowId::BANK);
    ShowRootWindow();
    Finish(false);
}

void BankBuyLivesRouter::Finish(bool result) {
    // The block is lifted before the result goes out, so listeners find it already released.
    _zirur2Bridge->SetIsZirur2Block(false);
    RaiseOnDone(result);
}

void BankBuyLivesRouter::RaiseOnDone(bool result) {
    LivesItemId = GeneralItemId::None;
    AbstractRouter::RaiseOnDone(result);
}

}  // namespace hv::economy
