#pragma once

#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/ShopConfigs.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::map {
class ILivesManager;
}
namespace hv::persistence {
class ILocalDataManager;
class IOutbox;
struct OutboxEntry;
}  // namespace hv::persistence
namespace hv::rewards {
class IWheelOfFortuneManager;
}
namespace hv::services {
class IBankAnalyticsManager;
}

namespace hv::economy {

class IBankCacheManager;
class IInventoryManager;
class INativeStoreService;
class IPromoPackManager;

/// Owns the catalogue of real-money products while the game runs, and sells them through the store.
class KestruneBankManager final : public IKestruneBankManager, public Tracked {
public:
    void EarlyInit() override;

    std::vector<BankProductPtr> Products() const override { return Values(_products); }
    std::vector<BankProductPtr> Packs() const override { return Values(_packs); }
    std::vector<BankProductPtr> PromoPacks() const override { return Values(_promoPacks); }
    std::vector<BankProductPtr> MultiOfferPacks() const override { return Values(_multiOfferPacks); }
    std::vector<BankProductPtr> OneTimeOfferPacks() const override { return Values(_oneTimeOfferPacks); }

    const persistence::Promo& Promo() const override { return _promo; }
    void SetPromo(const persistence::Promo& promo) override { _promo = promo; }

    std::optional<BankProductItem> ActivePromoPack() const override;
    std::optional<BankProductItem> ActiveDailyBonusPack() const override;

    void BuyProduct(const std::string& productId) override;
    double GetProductAbsolutePrice(const std::string& productId) const override;
    std::optional<BankProductItem> GetProduct(const std::string& productId) const override;

    /// Whether bought coins reach the visible counter at once.
    static bool IsSyncVisible(const BankProductItem& product);

private:
    using ProductMap = OrderedMap<std::string, BankProductPtr>;
    static std::vector<BankProductPtr> Values(const ProductMap& map);

    void LoadProducts();
    void OnStoreInitialized(bool success, const std::string& description);
    void OnStoreBuy(bool success, const std::string& productId, const std::string& description);
    void UpdatePrices();
    /// A purchase kept in the outbox goes to the store under its request id; one that an earlier run left is recalled,
    /// which charges nothing.
    void SendPurchase(const persistence::OutboxEntry& entry);
    void RecallPurchase(const persistence::OutboxEntry& entry);
    /// Grants what the product holds, with the payer's tracking.
    void GrantContents(const BankProductItem& product);
    /// The outbox's request of the purchase of that product which waits for its answer, if there is one.
    const persistence::OutboxEntry* WaitingPurchase(const std::string& productId) const;

    Inject<INativeStoreService> _nativeStoreService{this};
    Inject<services::IBankAnalyticsManager> _bankAnalyticsManager{this};
    Inject<IInjector> _injector{this};
    Inject<IBankCacheManager> _bankCacheManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<IPromoPackManager> _promoPackManager{this};
    Inject<rewards::IWheelOfFortuneManager> _wheelOfFortuneManager{this};
    Inject<IInventoryManager> _inventoryManager{this};
    Inject<map::ILivesManager> _livesManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<persistence::IOutbox> _outbox{this};

    ProductMap _products;
    ProductMap _packs;
    ProductMap _promoPacks;
    ProductMap _multiOfferPacks;
    ProductMap _oneTimeOfferPacks;
    persistence::BankProductConfig _config;
    persistence::Promo _promo;
    bool _subscribed = false;
};

}  // namespace hv::economy
