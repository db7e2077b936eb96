#pragma once

#include <string>

#include "contracts/economy/Decimal.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::economy {

/// A price as the store last gave it.
struct BankProductCachedPrice {
    std::string LocalizePrice;
    Decimal LocalizePriceValue;
    std::string Currency;
};

/// Remembers the store's prices from one run to the next, so that they show before the store answers.
class IBankCacheManager : public virtual persistence::ISavableManager {
public:
    virtual bool IsProductPriceCached(const std::string& id) const = 0;
    /// An empty price when none is kept.
    virtual BankProductCachedPrice GetProductPrice(const std::string& id) const = 0;
    virtual void UpdateProductPrice(const std::string& id, const BankProductCachedPrice& price) = 0;
};

}  // namespace hv::economy
