/*
 * Keeps the catalogue of products and carries each purchase from request to grant. EarlyInit loads
 * the catalogue from configuration and registers it with the native store, whose prices then
 * replace the configured or cached ones. A purchase is posted to the outbox, sent to the store
 * under its request id, and settled when OnStoreBuy receives the answer. Purchases left waiting by
 * an earlier run are recalled once the store is ready. The outbox entry is what ties a store
 * answer to a grant, so each path that ends a purchase has to settle it.
 */
#include "economy/bank/KestruneBankManager.hpp"

#include "contracts/economy/IBankCacheManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/INativeStoreService.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/IOutbox.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/requests/ReportRequestTasks.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/device/Store.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/records/Fields.hpp"

namespace hv::economy {
namespace {

void LogMissing(const std::string& prefix, const std::string& productId) {
    DebugLogger::LogError(prefix + productId + " not found", LogTags::Purchasing, LogColor::Crimson);
}

/// The outbox's kind of the purchases asked of the store.
constexpr char PurchaseKind[] = "bank.purchase";

/// A purchase as the outbox keeps it.
struct PurchaseRequest {
    std::string ProductId;
};
// Entries written in an earlier run are parsed with this record, so its layout has to stay
// readable from one run to the next.
HV_RECORD(PurchaseRequest, (), (ProductId))

std::string ProductOf(const persistence::OutboxEntry& entry) {
    // An unreadable request gives an empty id instead of an exception, so one damaged entry does
    // not stop the search through the others.
    try {
        return FromJson<PurchaseRequest>(entry.Request).ProductId;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::vector<BankProductPtr> KestruneBankManager::Values(const ProductMap& map) {
    std::vector<BankProductPtr> products;
    products.reserve(map.size());
    // Copies the pointers, not the products, so a caller sees later price updates and its own
    // changes reach the catalogue.
    for (const auto& [id, product] : map) products.push_back(product);
    return products;
}

void KestruneBankManager::EarlyInit() {
    _config = _localDataManager->GetConfigOverridenByCDN<persistence::BankProductConfig>("BankProductConfig")
                  .value_or(persistence::BankProductConfig());
    // An empty catalogue is reported but does not stop the start; the event below is still sent.
    if (_config.BankProductList.empty())
        DebugLogger::LogError("BankProductConfig holds no products", LogTags::Purchasing, LogColor::Crimson);
    LoadProducts();
    // Early initialisation may run again after a download; the store knows its products from the first time.
    if (!_subscribed) {
        for (const auto& [id, product] : _products) {
            // Hidden packs stay in the catalogue but are not offered to the store for
            // registration.
            if (!product->IsHiddenPack())
                _nativeStoreService->RegisterProduct(id, ProductType::Consumable, product->GPlayId,
                                                     product->AppStoreId);
        }
        _nativeStoreService->OnInitEvent.Add(this, &KestruneBankManager::OnStoreInitialized);
        _nativeStoreService->OnBuyEvent.Add(this, &KestruneBankManager::OnStoreBuy);
        _subscribed = true;
    }
    // Sent on every run, also when the store registration was skipped, because the catalogue has
    // been rebuilt.
    OnEarlyInitEvent.Invoke(*this);
}

// Rebuilds all maps from the configuration. The products are new objects, so pointers handed out
// earlier stay valid but no longer receive price updates.
void KestruneBankManager::LoadProducts() {
    for (ProductMap* map : {&_products, &_packs, &_promoPacks, &_multiOfferPacks, &_oneTimeOfferPacks}) map->clear();
    for (const BankProductItemDTO& entry : _config.BankProductList) {
        // Checked before anything is stored, so a repeated id cannot end up in a second map under
        // another type.
        if (_products.contains(entry.id)) {
            DebugLogger::LogError("BankProductConfig lists " + entry.id + " twice; the first one holds",
                                  LogTags::Purchasing, LogColor::Crimson);
            continue;
        }
        auto product = std::make_shared<BankProductItem>(entry);
        // Each type goes into one group map that shares the object with _products, so a price set
        // through either is seen in both.
        switch (product->Type) {
            case EType::SimplePack:
            case EType::Bundle:
            case EType::WheelOfFortune: _packs[entry.id] = product; break;
            case EType::StarterPack:
            case EType::PromoPack:
            case EType::HiddenPack: _promoPacks[entry.id] = product; break;
            case EType::MultiOffer: _multiOfferPacks[entry.id] = product; break;
            case EType::OneTimeOffer: _oneTimeOfferPacks[entry.id] = product; break;
        }
        // Gives the cards a price before the store has answered. An empty cached text leaves the
        // product's own text in place, while value and currency are taken over regardless.
        if (_bankCacheManager->IsProductPriceCached(entry.id)) {
            const BankProductCachedPrice cached = _bankCacheManager->GetProductPrice(entry.id);
            if (!cached.LocalizePrice.empty()) product->LocalizePrice = cached.LocalizePrice;
            product->LocalizePriceValue = cached.LocalizePriceValue;
            product->Currency = cached.Currency;
        }
        // Moved last, because the pointer is still needed for the group map and the cached price
        // above.
        _products[entry.id] = std::move(product);
    }
}

void KestruneBankManager::OnStoreInitialized(bool success, const std::string& description) {
    // A failed start leaves the prices alone and the kept purchases waiting in the outbox.
    if (!success) {
        DebugLogger::LogError("Native store init error: " + description, LogTags::Purchasing, LogColor::Crimson);
        return;
    }
    DebugLogger::Log("Native store initialized successful!", LogTags::Purchasing, LogColor::Black);
    UpdatePrices();
    // What an earlier run asked and never heard of: the store tells whether it was paid.
    _outbox->Resume(PurchaseKind, {this, &KestruneBankManager::RecallPurchase});
}

void KestruneBankManager::UpdatePrices() {
    for (const StoreProduct& offered : _nativeStoreService->GetProducts()) {
        // Find gives a pointer to the stored shared pointer, or null for an id the catalogue
        // lacks; hence the double dereference below.
        const BankProductPtr* product = _products.Find(offered.id);
        if (!product) {
            LogMissing("Product ", offered.id);
            continue;
        }
        // An empty text from the store keeps the one already shown. The merged result is what goes
        // into the cache, where LoadProducts finds it next time.
        if (!offered.localizedPriceText.empty()) (*product)->LocalizePrice = offered.localizedPriceText;
        (*product)->LocalizePriceValue = Decimal::FromDouble(offered.localizedPrice);
        (*product)->Currency = offered.isoCurrencyCode;
        _bankCacheManager->UpdateProductPrice(
            offered.id, {(*product)->LocalizePrice, (*product)->LocalizePriceValue, (*product)->Currency});
    }
}

std::optional<BankProductItem> KestruneBankManager::ActivePromoPack() const {
    // Without a promo manager there is no active pack, which callers see just as when the manager
    // has none.
    return _promoPackManager ? _promoPackManager->Pack() : std::nullopt;
}

std::optional<BankProductItem> KestruneBankManager::ActiveDailyBonusPack() const {
    return _wheelOfFortuneManager ? _wheelOfFortuneManager->Pack() : std::nullopt;
}

std::optional<BankProductItem> KestruneBankManager::GetProduct(const std::string& productId) const {
    // Callers get a value of their own, not the shared catalogue entry.
    if (const BankProductPtr* product = _products.Find(productId)) return (*product)->CatalogueCopy();
    LogMissing("Product ", productId);
    return std::nullopt;
}

double KestruneBankManager::GetProductAbsolutePrice(const std::string& productId) const {
    if (const BankProductPtr* product = _products.Find(productId)) return (*product)->Price;
    LogMissing("Product with id: ", productId);
    // Zero also stands for an unknown product; only the log tells it from a price of zero.
    return 0;
}

// Gives the flag that GrantContents passes along with coins: true for StarterPack, PromoPack and
// MultiOffer, false for the rest, such as SimplePack and Bundle.
bool KestruneBankManager::IsSyncVisible(const BankProductItem& product) {
    return product.Type == EType::StarterPack || product.Type == EType::PromoPack || product.Type == EType::MultiOffer;
}

// Returns nothing, as the outcome arrives later through OnBuyEvent, refusals included.
void KestruneBankManager::BuyProduct(const std::string& productId) {
    // On the disk, with its request id, before the store is asked: a game that dies before the answer asks the store
    // at its next start what became of it, and the store, which keeps the purchase under that id, charges once.
    _outbox->Post(PurchaseKind, ToJson(PurchaseRequest{productId}), {this, &KestruneBankManager::SendPurchase});
}

// The store answers by product id while the outbox settles by request id, so this search joins the
// two. It gives the first matching entry, or null. The entry belongs to the outbox and should not
// be used after settling.
const persistence::OutboxEntry* KestruneBankManager::WaitingPurchase(const std::string& productId) const {
    for (const persistence::OutboxEntry& entry : _outbox->Waiting()) {
        if (entry.Kind == PurchaseKind && ProductOf(entry) == productId) return &entry;
    }
    return nullptr;
}

void KestruneBankManager::RecallPurchase(const persistence::OutboxEntry& entry) {
    const std::string productId = ProductOf(entry);
    if (!_products.Find(productId)) {
        LogMissing("A kept purchase of product ", productId);
        // A product that has left the catalogue can no longer be granted; unsettled, its entry
        // would come up again at every start.
        _outbox->Settle(entry.RequestId);
        return;
    }
    try {
        _nativeStoreService->RecallPurchase(productId, entry.RequestId);
    } catch (const StoreException& error) {
        // Asked again at the next start.
        DebugLogger::LogError(std::string("A kept purchase cannot be asked for now: ") + error.what(),
                              LogTags::Purchasing, LogColor::Crimson);
    }
}

void KestruneBankManager::SendPurchase(const persistence::OutboxEntry& entry) {
    // A copy of its own, because the id is still needed for the event after the entry has been
    // settled.
    const std::string productId = ProductOf(entry);
    std::string refusal;
    try {
        _nativeStoreService->BuyProduct(productId, entry.RequestId);
        // The store has accepted the request. The entry stays in the outbox until OnStoreBuy
        // settles it.
        return;
    } catch (const ProductAlreadyInProcessException&) {
        // The same purchase, asked for again while the store has it: its answer settles it.
        return OnBuyEvent.Invoke(false, productId, "Product already in buy process");
    } catch (const NetworkUnavailableException&) {
        // From here on the refusals share one ending: without a network, for instance, the entry
        // is settled and listeners get false with this text.
        refusal = "Network unreachable";
    } catch (const NativeStoreNotReadyException&) {
        refusal = "Native store not initialized";
    } catch (const MissingProductException&) {
        refusal = "Product not found";
    } catch (const ProductUnavailableToPurchaseException&) {
        // The general handler below has to stay last, since the first matching one wins and it
        // would hide the specific reasons.
        refusal = "Product unavailable for purchase";
    } catch (const std::exception& error) {
        refusal = std::string("Unexpected error ") + error.what() + ". \n ";
    }
    // The store was never asked, so nothing was paid.
    _outbox->Settle(entry.RequestId);
    OnBuyEvent.Invoke(false, productId, refusal);
}

void KestruneBankManager::OnStoreBuy(bool success, const std::string& productId, const std::string& description) {
    const persistence::OutboxEntry* waiting = WaitingPurchase(productId);
    // Copied out before any settling, which may remove the entry it comes from.
    const std::string requestId = waiting ? waiting->RequestId : std::string();
    if (!success) {
        // Unpaid, unless the store could not tell: then it is asked again at the next start.
        if (waiting && description != PurchaseOutcomeUnknown) _outbox->Settle(requestId);
        // Listeners hear of a failure even when no entry was waiting for it.
        return OnBuyEvent.Invoke(false, productId, description);
    }
    if (!waiting) {
        // A second answer to a purchase settled already, which the first answer granted.
        DebugLogger::LogError("The store answered a purchase of " + productId + " that no request waits for",
                              LogTags::Purchasing, LogColor::Crimson);
        return;
    }
    // Looked up before settling, so that an unknown product ends as a failure and not as an empty
    // grant.
    const std::optional<BankProductItem> product = GetProduct(productId);
    if (!product) {
        // The store sells only what was registered, so this is a catalogue changed under a running purchase.
        _outbox->Settle(requestId);
        return OnBuyEvent.Invoke(false, productId, "Product not found");
    }
    // Granted in the save that drops the request, and shown once that is written.
    _outbox->Settle(requestId, [&] { GrantContents(*product); },
                    {this, [this, productId, description](bool) {
                         // Runs after the write, possibly when OnStoreBuy has long returned, so it
                         // holds copies of the id and description. Listeners are told before the
                         // report request is started.
                         OnCriticalChangedEvent.Invoke();
                         OnBuyEvent.Invoke(true, productId, description);
                         _manageableTaskScheduler->ExecuteImmediately(
                             std::make_shared<persistence::RealPurchaseRequestTask>(*_injector));
                     }});
}

void KestruneBankManager::GrantContents(const BankProductItem& product) {
    std::vector<persistence::RewardItem> rewards;
    for (const BankProductStuff& stuff : product.StuffList) {
        // Worked out for every kind, because the reward list needs the item id even where coins
        // and lives go through calls of their own.
        const GeneralItemId item = BankHelper::StuffTypeToGeneralItemId(stuff.Type);
        if (stuff.Type == EStuffType::Coins) {
            _inventoryManager->AddCoins(stuff.Quantity, IsSyncVisible(product));
        } else if (stuff.Type == EStuffType::EndlessLife) {
            _livesManager->AddUnlimLives(stuff.Quantity);
        } else {
            _inventoryManager->Add(item, stuff.Quantity, false);
        }
        // Records what was granted. A product with coins, endless life and a booster takes all
        // three branches and leaves three entries.
        rewards.emplace_back(item, stuff.Quantity);
    }

    _bankAnalyticsManager->TrackLastPurchasePrice(product.Price);
    // A purchase of nothing but a PaidSpin is not reported as a reward; a PaidSpin together with
    // coins makes two entries and is. An empty list passes the size test first, so front is not
    // read on it.
    if (rewards.size() != 1 || rewards.front().Id != GeneralItemId::PaidSpin)
        _bankAnalyticsManager->TrackRewardCollect(rewards, product.Id);
    // Tracked for every granted product, also for the single PaidSpin left out above.
    _bankAnalyticsManager->TrackProductMovement(product.Id);
}

}  // namespace hv::economy
