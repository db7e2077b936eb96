#pragma once

#include <string>
#include <vector>

#include "platform/core/Delegate.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// The product's id in each store, by the store's name.
    OrderedMap<std::string, std::string> storeIds;
};

struct StoreProduct {
    std::string id;
    bool availableToPurchase = true;
    std::string localizedPriceText;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct StorePurchase {
    StoreProduct product;
    std::string transactionId;
    /// JSON text.
    std::string receipt;
    /// The id under which the game asked for it (`IStore::Purchase`).
    std::string requestId;
};

/// The reason of a failed purchase whose outcome the store could not learn: it may have been paid, and `Recall` tells.
inline constexpr char PurchaseOutcomeUnknown[] = "PurchaseOutcomeUnknown";
/// The reason that `Recall` gives for a request id under which nothing was paid.
inline constexpr char NoSuchPurchase[] = "NoSuchPurchase";

/// Failures carry the store's name for their reason, such as "UserCancelled".
struct StoreListener {
    Delegate<void(const std::vector<StoreProduct>&)> initialized;
    Delegate<void(const std::string& reason)> initializeFailed;
    Delegate<void(const StorePurchase&)> purchased;
    Delegate<void(const std::string& productId, const std::string& reason)> purchaseFailed;
};

/// The in-app store. It answers in a later frame. Each purchase goes under a request id that the game made and kept
/// before asking (the game's outbox): the store keeps the purchase under that id, and answers the same id again with
/// the same purchase, so that a game that died before it heard the answer is paid for once and learns of it at its
/// next start.
class IStore {
public:
    virtual ~IStore() = default;
    virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) = 0;
    /// Asks the player to buy `productId` under `requestId`; the answer comes as `purchased` or `purchaseFailed`.
    virtual void Purchase(const std::string& productId, const std::string& requestId) = 0;
    /// What became of the purchase asked for under `requestId`, without asking the player or charging anything:
    /// `purchased` with it when it was paid, `purchaseFailed` with `NoSuchPurchase` when it never was, or with
    /// `PurchaseOutcomeUnknown` when the store cannot tell now.
    virtual void Recall(const std::string& productId, const std::string& requestId) = 0;
};

}  // namespace hv
