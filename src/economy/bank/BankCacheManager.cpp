/*
 * Keeps store prices in memory by product id and copies them to and from a save record, field by
 * field, so that the saved form stays separate from the runtime one.
 */
#include "economy/bank/BankCacheManager.hpp"

namespace hv::economy {

BankProductCachedPrice BankCacheManager::GetProductPrice(const std::string& id) const {
    const BankProductCachedPrice* price = _cachedPrices.Find(id);
    // An unknown id gives a default price, so IsProductPriceCached is what tells it from a stored
    // one.
    return price ? *price : BankProductCachedPrice();
}

void BankCacheManager::UpdateProductPrice(const std::string& id, const BankProductCachedPrice& price) {
    _cachedPrices[id] = price;
    OnChange.Invoke();
}

persistence::SaveRecord BankCacheManager::GetSaveDTO() {
    BankCacheSaveDTO record{.CachedPrices = OrderedMap<std::string, BankCachePriceSaveDTO>()};
    for (const auto& [id, price] : _cachedPrices)
        (*record.CachedPrices)[id] = {price.LocalizePrice, price.LocalizePriceValue, price.Currency};
    return record;
}

void BankCacheManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<BankCacheSaveDTO>();
    if (!record) return Reset();
    // A record without the map leaves the current prices alone.
    if (!record->CachedPrices) return;
    _cachedPrices.clear();
    for (const auto& [id, price] : *record->CachedPrices)
        _cachedPrices[id] = {price.LocalizePrice, price.LocalizePriceValue, price.Currency};
}

}  // namespace hv::economy
