/*
 * Stands between the bank and the device's store: products are registered first, Init hands the
 * whole list over, and the store's answers come back through the four listener callbacks. Until a
 * successful answer sets _ready, Start refuses purchases. _productsInQueue holds the ids of
 * purchases under way, entered by Start and taken out by either purchase callback, so one product
 * cannot be bought twice at once.
 */
#include "economy/store/NativeStoreService.hpp"

#include <algorithm>

#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/device/DeviceServices.hpp"

namespace hv::economy {

void NativeStoreService::RegisterProduct(const std::string& uniqueId, ProductType type,
                                         const std::string& googlePlaySKU, const std::string& appStoreSKU) {
    ProductDefinition definition{.id = uniqueId, .type = type};
    definition.storeIds["AppleAppStore"] = appStoreSKU;
    definition.storeIds["GooglePlay"] = googlePlaySKU;
    // The list goes to the store only in Init, so a product registered later is not known there
    // until Init runs again.
    _storeConfiguration.push_back(std::move(definition));
}

void NativeStoreService::Init() {
    const std::shared_ptr<IStore> store = DeviceServices::Current().store;
    if (!store) {
        // Without a store there is nothing to retry: no event is raised and no further Init is
        // scheduled, so _ready stays false.
        DebugLogger::LogError("This device has no store", LogTags::Default, LogColor::Crimson);
        return;
    }
    StoreListener listener{.initialized = {this, &NativeStoreService::OnInitialized},
                           .initializeFailed = {this, &NativeStoreService::OnInitializeFailed},
                           .purchased = {this, &NativeStoreService::OnPurchased},
                           .purchaseFailed = {this, &NativeStoreService::OnPurchaseFailed}};
    store->Initialize(_storeConfiguration, std::move(listener));
}

void NativeStoreService::OnInitialized(const std::vector<StoreProduct>& products) {
    _products = products;
    _ready = true;
    OnInitEvent.Invoke(true, "");
}

void NativeStoreService::OnInitializeFailed(const std::string& reason) {
    _products.clear();
    _ready = false;
    OnInitEvent.Invoke(false, reason);
    // Init schedules no repeat itself; each refusal brings the next attempt after
    // INIT_REPEAT_DELAY, until OnInitialized is called.
    _taskScheduler->Execute({this, &NativeStoreService::Init}, INIT_REPEAT_DELAY);
}

void NativeStoreService::OnPurchased(const StorePurchase& purchase) {
    const std::string id = purchase.product.id;
    // The id leaves the queue before the event, so a listener may start the same product again at
    // once. Erasing an id that was never queued does nothing.
    _productsInQueue.erase(id);
    _bankAnalyticsManager->TrackRealPayment(purchase);
    OnBuyEvent.Invoke(true, id, "");
    // The store keeps the purchase under its request id, which the bank settles in its outbox: nothing stays pending
    // with the store, and a game that died before this is told again at its next start (`RecallPurchase`).
}

void NativeStoreService::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    _productsInQueue.erase(productId);
    OnBuyEvent.Invoke(false, productId, reason);
}

// The order decides which exception the caller sees: offline and not ready come before anything
// about the product. The id is queued last, so a refused start leaves the queue as it was.
void NativeStoreService::Start(const std::string& id, bool isRecall) {
    if (!_networkManager->IsInternetAvailable()) throw NetworkUnavailableException();
    if (!_ready) throw NativeStoreNotReadyException();
    const auto product = FindProduct(id);
    if (!product) throw MissingProductException(id);
    if (!product->availableToPurchase && !isRecall) throw ProductUnavailableToPurchaseException(id);
    if (_productsInQueue.contains(id)) throw ProductAlreadyInProcessException(id);
    _productsInQueue.insert(id);
}

void NativeStoreService::BuyProduct(const std::string& id, const std::string& requestId) {
    Start(id, false);
    DeviceServices::Current().store->Purchase(id, requestId);
}

void NativeStoreService::RecallPurchase(const std::string& id, const std::string& requestId) {
    Start(id, true);
    DeviceServices::Current().store->Recall(id, requestId);
}

// Returns a copy of the store's entry, or nothing for an unknown id, which before initialization
// means every id.
std::optional<StoreProduct> NativeStoreService::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(_products, id, &StoreProduct::id);
    return found == _products.end() ? std::nullopt : std::optional(*found);
}

std::vector<StoreProduct> NativeStoreService::GetProducts() const { return _products; }

}  // namespace hv::economy
