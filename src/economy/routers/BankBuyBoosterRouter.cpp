/*
 * Runs the purchase of one booster through a chain of windows: the buy window first, the bank when
 * coins are short, and the root window again at the end. The caller sets BoosterToBuy before
 * Navigate, and the flow ends through RaiseOnDone, which lifts the input block and clears the
 * caller's settings. The bank's purchase, wheel and video run as nested routers, whose callbacks
 * return here to try for the booster again and then either end the flow or put a window back up.
 */
#include "economy/routers/BankBuyBoosterRouter.hpp"

#include <stdexcept>

#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/level/LevelWindowData.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "economy/routers/BankFlows.hpp"

namespace hv::economy {

using ui::WindowId;

void BankBuyBoosterRouter::Navigate() {
    if (BoosterToBuy == GeneralItemId::None) throw std::invalid_argument("BoosterToBuy need to be set!");
    AbstractRouter::Navigate();
    _bankHidden = false;
    // Input stays blocked from here until RaiseOnDone lifts it, so a new way out of the flow has
    // to go through RaiseOnDone too.
    _zirur2Bridge->SetIsInputBlock(true);
    ShowBuyBoosterWindow();
    CloseRootWindow();
}

void BankBuyBoosterRouter::ShowBuyBoosterWindow() {
    auto data = std::make_shared<level::BuyBoosterWindowData>();
    data->Router = this;
    data->item = BoosterToBuy;
    data->isUse = IsUse;
    ShowWindow(WindowId::BUY_BOOSTER, data);
}

// Marks start and retry window data before the base class reopens the window, so that the window
// finds the flag already set. Other data, or none, passes unmarked, because both casts then give
// null.
void BankBuyBoosterRouter::ShowRootWindow() {
    const ui::WindowDataPtr& data = RootWindowData();
    if (auto* start = dynamic_cast<level::LevelStartWindowData*>(data.get())) start->IsBankProcessed = true;
    if (auto* retry = dynamic_cast<level::LevelRetryWindowData*>(data.get())) retry->IsBankProcessed = true;
    AbstractRouter::ShowRootWindow();
}

void BankBuyBoosterRouter::OnCloseClicked() {
    if (!IsRunning()) return;
    CloseWindow(WindowId::BUY_BOOSTER);
    ShowRootWindow();
    RaiseOnDone(false);
}

// True means that the tap led somewhere, not that the booster was bought: it is also returned when
// the bank opens for lack of coins. False comes back when the flow is not running or there is no
// connection.
bool BankBuyBoosterRouter::TryBuy(int coinShopItemId) {
    if (!IsRunning()) return false;
    const auto row = _coinsShopManager->GetShopItem(static_cast<GeneralItemId>(coinShopItemId));
    const GeneralItemId item = row ? static_cast<GeneralItemId>(row->id) : BoosterToBuy;
    if (row && _coinsShopManager->TryBuyItem(item)) {
        const bool selected = _inventoryManager->TrySelectBooster(item, 1);
        ShowRootWindow();
        RaiseOnDone(selected);
        CloseWindow(WindowId::BUY_BOOSTER);
        return true;
    }
    if (!_networkManager->IsInternetAvailable()) {
        _confirmationWindowService->OpenNoInternetConnectionWindow();
        return false;
    }
    CloseWindow(WindowId::BUY_BOOSTER);
    ShowWindow(WindowId::BANK, BankWindowFor(*this));
    return true;
}

// An owned booster is used before coins are spent: with a count of 1 it is only selected, with 0
// it is bought first and selected only if that succeeded.
bool BankBuyBoosterRouter::TryObtainBooster() {
    if (_inventoryManager->Count(BoosterToBuy) >= 1) return _inventoryManager->TrySelectBooster(BoosterToBuy, 1);
    return _coinsShopManager->TryBuyItem(BoosterToBuy) && _inventoryManager->TrySelectBooster(BoosterToBuy, 1);
}

void BankBuyBoosterRouter::OnBuyClicked(const std::string& productId) {
    if (!IsRunning() || _commonBuyRouter->IsRunning()) return;
    // The bank can go away before the purchase starts. _bankHidden records that, so the callback
    // does not close it a second time and knows to reopen it when the booster still cannot be had.
    if (IsHideBankOnRewardDispatch) {
        CloseWindow(WindowId::BANK);
        _bankHidden = true;
    }
    BuyInBank(this, *_commonBuyRouter, productId, BankTransactionLocations::BuyBooster, [this](bool success) {
        if (!success) {
            CloseWindow(WindowId::BANK);
            _bankHidden = false;
            return ShowBuyBoosterWindow();
        }
        const bool obtained = TryObtainBooster();
        if (obtained || !IsHideBankOnRewardDispatch) {
            if (!std::exchange(_bankHidden, false)) CloseWindow(WindowId::BANK);
            // A tap on the bank's close while the purchase began can have brought the buy window back.
            CloseWindow(WindowId::BUY_BOOSTER);
            ShowRootWindow();
            return RaiseOnDone(true);
        }
        if (std::exchange(_bankHidden, false)) ShowWindow(WindowId::BANK, BankWindowFor(*this));
    });
}

void BankBuyBoosterRouter::OnWheelOfFortuneClicked() {
    if (!IsRunning() || _wheelRouter->IsRunning()) return;
    CloseWindow(WindowId::BANK);
    SpinFromBank(this, *_wheelRouter, BankTransactionLocations::BuyBooster, [this](bool spun) {
        if (spun && TryObtainBooster()) {
            CloseWindow(WindowId::BUY_BOOSTER);
            ShowRootWindow();
            return RaiseOnDone(true);
        }
        ShowWindow(WindowId::BANK, BankWindowFor(*this));
    });
}

void BankBuyBoosterRouter::OnCloseClicked(bool needShowBankExitPlacement) {
    if (!IsRunning()) return;
    LeaveBank(this, *_commonBuyRouter, *_adsRouter, needShowBankExitPlacement, [this](bool rewarded) {
        if (rewarded) _inventoryManager->ForceSyncCoins();
        Validate();
    });
}

// A last attempt on the way out of the bank, as a watched video may have brought the missing
// coins. If they still fall short, the flow continues in the buy window instead of ending.
void BankBuyBoosterRouter::Validate() {
    // Either way the bank is left behind.
    CloseWindow(WindowId::BANK);
    if (_coinsShopManager->TryBuyItem(BoosterToBuy)) {
        _inventoryManager->TrySelectBooster(BoosterToBuy, 1);
        _inventoryManager->ForceSyncCoins();
        _inventoryManager->ForceSyncVisibleItems();
        CloseWindow(WindowId::BUY_BOOSTER);
        ShowRootWindow();
        return RaiseOnDone(true);
    }
    ShowBuyBoosterWindow();
}

void BankBuyBoosterRouter::RaiseOnDone(bool result) {
    _zirur2Bridge->SetIsInputBlock(false);
    _zirur2Bridge->SetIsZirur2Block(false);
    // With the booster cleared, the next Navigate throws unless the caller names one again.
    BoosterToBuy = GeneralItemId::None;
    IsHideBankOnRewardDispatch = false;
    IsUse = false;
    _bankHidden = false;
    AbstractRouter::RaiseOnDone(result);
}

}  // namespace hv::economy
