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
    void BuyProduct(const std::string& id) override;
    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    std::vector<StoreProduct> GetProducts() const override;

    bool Ready() const { return _ready; }

private:
    void OnInitialized(const std::vector<StoreProduct>& products);
    void OnInitializeFailed(const std::string& reason);
    void OnPurchased(const StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);

    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<services::IBankAnalyticsManager> _bankAnalyticsManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};

    std::vector<ProductDefinition> _storeConfiguration;
    std::vector<StoreProduct> _products;
    std::set<std::string> _productsInQueue;
    bool _ready = false;
};

}  // namespace hv::economy
