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
    if (_coinsShopManager->TryBuyItem(LivesItemId)) {
        ShowRootWindow();
        return Finish(true);
    }
    CloseRootWindow();
    ShowWindow(WindowId::BANK, BankWindowFor(*this));
}

void BankBuyLivesRouter::OnBuyClicked(const std::string& productId) {
    if (!IsRunning() || _commonBuyRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    _commonBuyRouter->ProductId = productId;
    _commonBuyRouter->TransactionLocation = BankTransactionLocations::NoMoreLives;
    _commonBuyRouter->IsAutoConfirm = false;
    AwaitDone(this, *_commonBuyRouter, [this](bool bought) {
        if (_coinsShopManager->TryBuyItem(LivesItemId)) {
            ShowRootWindow();
            return Finish(bought);
        }
        ShowWindow(WindowId::BANK, BankWindowFor(*this));
    });
    _commonBuyRouter->Navigate();
}

void BankBuyLivesRouter::OnWheelOfFortuneClicked() {
    if (!IsRunning() || _wheelRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    _wheelRouter->BankTransactionLocation = BankTransactionLocations::NoMoreLives;
    AwaitDone(this, *_wheelRouter, [this](bool spun) {
        if (spun && _coinsShopManager->TryBuyItem(LivesItemId)) {
            ShowRootWindow();
            return Finish(true);
        }
        ShowWindow(WindowId::BANK, BankWindowFor(*this));
    });
    _wheelRouter->Navigate();
}

void BankBuyLivesRouter::OnCloseClicked(bool needShowBankExitPlacement) {
    if (!IsRunning()) return;
    if (_commonBuyRouter->isBoughtSomething || !needShowBankExitPlacement || _adsRouter->IsRunning()) {
        // Leaving without the exit offer closes the bank too.
        CloseWindow(WindowId::BANK);
        ShowRootWindow();
        return Finish(false);
    }
    SetUpExitOffer(*_adsRouter);
    AwaitDone(this, *_adsRouter, [this](bool) {
        CloseWindow(WindowId::BANK);
        ShowRootWindow();
        Finish(false);
    });
    _adsRouter->Navigate();
}

void BankBuyLivesRouter::Finish(bool result) {
    _zirur2Bridge->SetIsZirur2Block(false);
    RaiseOnDone(result);
}

void BankBuyLivesRouter::RaiseOnDone(bool result) {
    LivesItemId = GeneralItemId::None;
    AbstractRouter::RaiseOnDone(result);
}

}  // namespace hv::economy
