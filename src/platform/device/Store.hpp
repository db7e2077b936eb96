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
};

/// Failures carry the store's name for their reason, such as "UserCancelled".
struct StoreListener {
    Delegate<void(const std::vector<StoreProduct>&)> initialized;
    Delegate<void(const std::string& reason)> initializeFailed;
    Delegate<void(const StorePurchase&)> purchased;
    Delegate<void(const std::string& productId, const std::string& reason)> purchaseFailed;
};

/// The in-app store. It answers in a later frame, and a purchase is consumed once it has been reported.
class IStore {
public:
    virtual ~IStore() = default;
    virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener) = 0;
    virtual void Purchase(const std::string& productId) = 0;
};

}  // namespace hv
