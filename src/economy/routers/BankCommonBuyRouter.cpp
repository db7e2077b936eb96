/*
 * Carries one store purchase from request to confirmed outcome. Navigate checks the inputs, then
 * either shows the no-connection window or subscribes to the store and waits behind a spinner. The
 * store's answer leads through inventory syncing and an optional reward overlay to Confirm, which
 * ends at once or waits for a tap. Three flags record what is being waited for, so late or
 * repeated events do not end the flow twice.
 */
#include "economy/routers/BankCommonBuyRouter.hpp"

#include <stdexcept>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/log/DebugLogger.hpp"

namespace hv::economy {

using ui::WindowId;

// Both checks run before any state changes, so a throw leaves the router as it was.
void BankCommonBuyRouter::Navigate() {
    if (ProductId.empty()) throw std::invalid_argument("ProductId need to be set!");
    if (TransactionLocation == BankTransactionLocations::None)
        throw std::invalid_argument("TransactionLocation need to be set!");
    isBoughtSomething = false;
    _noConnectionShown = false;
    AbstractRouter::Navigate();
    _bankAnalyticsManager->TrackBankLocation(TransactionLocation);

    if (!_networkManager->IsInternetAvailable()) {
        _noConnectionShown = true;
        // The router lives in the container; the window only borrows it.
        _confirmationWindowService->OpenNoInternetConnectionWindow(
            {}, system::RouterPtr(std::shared_ptr<void>(), static_cast<system::IConfirmationRouter*>(this)));
        return;
    }
    ShowWindow(WindowId::SPINNER, std::make_shared<SpinnerWindowData>(), true);
    // The flag and the subscription come before BuyProduct, so an answer given during that very
    // call is still received.
    _awaitsStore = true;
    _bankManager->OnBuyEvent.Add(this, &BankCommonBuyRouter::OnBuyEvent);
    _bankManager->BuyProduct(ProductId);
}

void BankCommonBuyRouter::OnBuyEvent(bool success, const std::string& productId, const std::string& description) {
    // Another flow's purchase is none of this one's business.
    if (!_awaitsStore || productId != ProductId) return;
    _awaitsStore = false;
    _bankManager->OnBuyEvent.Remove(this, &BankCommonBuyRouter::OnBuyEvent);
    CloseWindow(WindowId::SPINNER);
    isBoughtSomething = success;

    if (!success) {
        DebugLogger::LogError("Failed to buy product", LogTags::Purchasing);
        DebugLogger::LogError(description, LogTags::Purchasing);
        return Confirm();
    }
    _inventoryManager->ForceSyncCoins();
    _inventoryManager->ForceSyncVisibleItems();
    // The inventory is synced before this shortcut, so skipping the animation does not skip the
    // update of coins and items.
    if (IsSkipAchieveRewardAnimation) return Confirm();

    std::vector<GeneralItemId> items;
    if (const auto product = _bankManager->GetProduct(productId)) {
        for (const BankProductStuff& stuff : product->StuffList)
            items.push_back(BankHelper::StuffTypeToGeneralItemId(stuff.Type));
    }
    // An unknown product leaves the list empty, and an overlay already in use belongs to another
    // flow; either way the purchase goes on without the animation.
    if (items.empty() || _overlayRouter->IsRunning()) return Confirm();
    _overlayRouter->Items = std::move(items);
    _overlayRouter->OnDoneEvent.Add(this, &BankCommonBuyRouter::OnOverlayDone);
    _overlayRouter->Navigate();
}

void BankCommonBuyRouter::OnOverlayDone(bool) {
    _overlayRouter->OnDoneEvent.Remove(this, &BankCommonBuyRouter::OnOverlayDone);
    Confirm();
}

void BankCommonBuyRouter::Confirm() {
    if (IsAutoConfirm) return RaiseOnDone(isBoughtSomething);
    auto data = std::make_shared<BankPurchaseCompleteWindowData>();
    data->Router = this;
    data->ProductId = ProductId;
    data->IsSuccessful = isBoughtSomething;
    _awaitsConfirmation = true;
    ShowWindow(WindowId::BANK_PURCHASE_COMPLETE, data, true);
}

// Serves both the no-connection and the purchase-complete window. Each flag is read and cleared in
// one step, and with neither set the tap does nothing.
void BankCommonBuyRouter::OnConfirmClicked() {
    // A no-connection window that was closed another way must not keep the purchase window open.
    const bool noConnection = std::exchange(_noConnectionShown, false);
    if (noConnection) CloseWindow(WindowId::CONFIRMATION);
    // A second tap while the window hides would end the flow twice.
    const bool awaited = std::exchange(_awaitsConfirmation, false);
    if (awaited) CloseWindow(WindowId::BANK_PURCHASE_COMPLETE);
    if (noConnection || awaited) RaiseOnDone(isBoughtSomething);
}

void BankCommonBuyRouter::CloseNoConnection() {
    if (!std::exchange(_noConnectionShown, false)) return;
    CloseWindow(WindowId::CONFIRMATION);
    RaiseOnDone(isBoughtSomething);
}

// isBoughtSomething is left alone here, because LeaveBank reads it after this flow has ended to
// decide whether to offer a video. The next Navigate resets it.
void BankCommonBuyRouter::RaiseOnDone(bool result) {
    IsAutoConfirm = false;
    IsSkipAchieveRewardAnimation = false;
    TransactionLocation = BankTransactionLocations::Map;
    AbstractRouter::RaiseOnDone(result);
}

}  // namespace hv::economy
