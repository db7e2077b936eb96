#pragma once

#include <set>

#include "contracts/economy/INativeStoreService.hpp"
#include "platform/device/Store.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class IBankAnalyticsManager;
}

namespace hv::economy {

/// Registers the bank's products with the device's store, starts it (again every few seconds while it refuses) and
/// turns its answers into events.
class NativeStoreService final : public INativeStoreService, public Tracked {
public:
    static constexpr float INIT_REPEAT_DELAY = 5.0f;

    void Init() override;
    void RegisterProduct(const std::string& uniqueId, ProductType type, const std::string& googlePlaySKU,
                         const std::string& appStoreSKU) override;
    void BuyProduct(const std::string& id, const std::string& requestId) override;
    void RecallPurchase(const std::string& id, const std::string& requestId) override;
    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    std::vector<StoreProduct> GetProducts() const override;

    bool Ready() const { return _ready; }

private:
    void OnInitialized(const std::vector<StoreProduct>& products);
    void OnInitializeFailed(const std::string& reason);
    void OnPurchased(const StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    /// The checks of a purchase that is to start, which throw the first that fails, and then its place in the queue.
    /// A purchase recalled was bought already, so whether the product is on sale now does not matter.
    void Start(const std::string& id, bool isRecall);

    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<services::IBankAnalyticsManager> _bankAnalyticsManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};

    std::vector<ProductDefinition> _storeConfiguration;
    std::vector<StoreProduct> _products;
    std::set<std::string> _productsInQueue;
    bool _ready = false;
};

}  // namespace hv::economy
