#pragma once

#include <optional>
#include <vector>

#include "contracts/economy/ShopConfigs.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::economy {

/// Sells what coins buy. A purchase changes nothing and returns false when coins are short or the item has no price.
class ICoinsShopManager : public virtual Injectable {
public:
    virtual const std::vector<persistence::ShopItemVO>& ShopItems() = 0;
    virtual std::optional<persistence::ShopItemVO> GetShopItem(GeneralItemId item) = 0;
    /// 0 for an item that is not for sale.
    virtual int GetItemPrice(GeneralItemId item) = 0;
    virtual bool EnoughtMoney(GeneralItemId item) = 0;

    virtual bool TryBuyBooster(GeneralItemId item) = 0;
    virtual bool TryBuyItem(GeneralItemId item) = 0;
};

}  // namespace hv::economy
