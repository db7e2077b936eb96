#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/shell/Initialization.hpp"
#include "platform/core/Event.hpp"

namespace hv {
enum class ProductType;
struct StoreProduct;
}  // namespace hv

namespace hv::economy {

/// A refused purchase request. The bank turns each kind into a failed buy event.
struct StoreException : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// The device has no connection.
struct NetworkUnavailableException : StoreException {
    NetworkUnavailableException() : StoreException("Network unavailable") {}
};
struct NativeStoreNotReadyException : StoreException {
    NativeStoreNotReadyException() : StoreException("Native store not ready") {}
};
struct StoreProductException : StoreException {
    StoreProductException(const std::string& what, std::string id) : StoreException(what + id), Id(std::move(id)) {}
    std::string Id;
};
struct MissingProductException : StoreProductException {
    explicit MissingProductException(std::string id) : StoreProductException("No product ", std::move(id)) {}
};
struct ProductUnavailableToPurchaseException : StoreProductException {
    explicit ProductUnavailableToPurchaseException(std::string id)
        : StoreProductException("Not for sale: ", std::move(id)) {}
};
struct ProductAlreadyInProcessException : StoreProductException {
    explicit ProductAlreadyInProcessException(std::string id)
        : StoreProductException("Already being bought: ", std::move(id)) {}
};
struct RegisteredProductOverrideException : StoreProductException {
    explicit RegisteredProductOverrideException(std::string uniqueId)
        : StoreProductException("Registered twice: ", std::move(uniqueId)) {}
};

/// The game's only door to the device's in-app store.
class INativeStoreService : public virtual game::IInitializeManager {
public:
    /// (success, description).
    Event<bool, const std::string&> OnInitEvent;
    /// (success, product id, description): the store's answer to a purchase that it started.
    Event<bool, const std::string&, const std::string&> OnBuyEvent;

    virtual void RegisterProduct(const std::string& uniqueId, ProductType type, const std::string& googlePlaySKU,
                                 const std::string& appStoreSKU) = 0;
    /// Starts the purchase under the request id that the outbox gave it. Throws a StoreException when the purchase
    /// cannot start; otherwise the answer comes as OnBuyEvent.
    virtual void BuyProduct(const std::string& id, const std::string& requestId) = 0;
    /// Asks the store what became of the purchase asked for under `requestId` in an earlier run, charging nothing;
    /// the answer comes as OnBuyEvent. Throws a StoreException as BuyProduct does when the store cannot be asked.
    virtual void RecallPurchase(const std::string& id, const std::string& requestId) = 0;
    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    virtual std::vector<StoreProduct> GetProducts() const = 0;
};

}  // namespace hv::economy
