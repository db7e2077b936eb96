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
    CloseRootWindow();
    if (bought) return Bought();
    ShowWindow(WindowId::BANK, BankWindowFor(*this));
}

void BankBuyMovesRouter::Bought() {
    _zirur2Bridge->SetIsZirur2Block(false);
    if (AdsForExtraMovesAvailable) _adsManager->ExtraMovesSkipped();
    RaiseOnDone(true);
}

void BankBuyMovesRouter::OnBuyClicked(const std::string& productId) {
    if (!IsRunning() || _commonBuyRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    _commonBuyRouter->ProductId = productId;
    _commonBuyRouter->TransactionLocation = BankTransactionLocations::NoMoreMoves;
    _commonBuyRouter->IsAutoConfirm = false;
    AwaitDone(this, *_commonBuyRouter, [this](bool success) {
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
    _commonBuyRouter->Navigate();
}

void BankBuyMovesRouter::OnWheelOfFortuneClicked() {
    if (!IsRunning() || _wheelRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    _wheelRouter->BankTransactionLocation = BankTransactionLocations::NoMoreMoves;
    AwaitDone(this, *_wheelRouter, [this](bool spun) {
        if (spun && _coinsShopManager->TryBuyItem(GeneralItemId::ExtraMoves)) return Bought();
        ShowWindow(WindowId::BANK, BankWindowFor(*this));
    });
    _wheelRouter->Navigate();
}

void BankBuyMovesRouter::OnCloseClicked(bool needShowBankExitPlacement) {
    if (!IsRunning()) return;
    if (_commonBuyRouter->isBoughtSomething || !needShowBankExitPlacement || _adsRouter->IsRunning()) return Leave();
    SetUpExitOffer(*_adsRouter);
    AwaitDone(this, *_adsRouter, [this](bool rewarded) {
        if (rewarded) _inventoryManager->ForceSyncCoins();
        Leave();
    });
    _adsRouter->Navigate();
}

void BankBuyMovesRouter::Leave() {
    CloseWindow(WindowId::BANK);
    ShowRootWindow();
    RaiseOnDone(false);
}

}  // namespace hv::economy
