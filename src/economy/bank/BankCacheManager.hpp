/*
 * Declares the price cache and the records it is saved as; the map inside the manager is its whole
 * state, which saving reads and loading replaces.
 */
#pragma once

#include "contracts/economy/IBankCacheManager.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::economy {

struct BankCachePriceSaveDTO {
    std::string LocalizePrice;
    Decimal LocalizePriceValue;
    std::string Currency;
};
HV_RECORD(BankCachePriceSaveDTO, (), (LocalizePrice, LocalizePriceValue, Currency))

struct BankCacheSaveDTO {
    // Optional so that an absent map can be told from an empty one: on loading, the first keeps
    // the cached prices and the second clears them.
    std::optional<OrderedMap<std::string, BankCachePriceSaveDTO>> CachedPrices;
};
HV_RECORD(BankCacheSaveDTO, (), (CachedPrices))

/// The store's last prices, by product id.
class BankCacheManager final : public IBankCacheManager, public Tracked {
public:
    bool IsProductPriceCached(const std::string& id) const override { return _cachedPrices.contains(id); }
    BankProductCachedPrice GetProductPrice(const std::string& id) const override;
    void UpdateProductPrice(const std::string& id, const BankProductCachedPrice& price) override;

    void Reset() override { _cachedPrices.clear(); }
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    OrderedMap<std::string, BankProductCachedPrice> _cachedPrices;
};

}  // namespace hv::economy
