/*
 * Declares the shop that sells items for coins, joining the price list, the inventory, the lives,
 * the extra moves and analytics. TryBuyItem is the general entry and TryBuyBooster can also be
 * called directly; the private steps aren't part of the interface. The price list is the only shop
 * data held here, while balances and lives stay with the injected managers.
 */
#pragma once

#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/ProductMovementDTO.hpp"
#include "economy/GameMode.hpp"

namespace hv::economy {
class IExtraMovesManager;
class IInventoryManager;
}  // namespace hv::economy
namespace hv::events {
class IHillClimbLivesManager;
}
namespace hv::map {
class ILivesManager;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IAnalyticManager;
class IZirur2AnalyticsManager;
}  // namespace hv::services

namespace hv::economy {

class CoinsShopManager final : public ICoinsShopManager {
public:
    // The reference points to the held list, which a later GetShopItem may replace, so don't keep
    // it across calls; GetShopItem returns a copy.
    const std::vector<persistence::ShopItemVO>& ShopItems() override;
    std::optional<persistence::ShopItemVO> GetShopItem(GeneralItemId item) override;
    int GetItemPrice(GeneralItemId item) override;
    bool EnoughtMoney(GeneralItemId item) override;

    bool TryBuyBooster(GeneralItemId item) override;
    bool TryBuyItem(GeneralItemId item) override;

private:
    std::vector<persistence::ShopItemVO> ReadPrices();
    bool TryBuyLives(GeneralItemId item);
    bool TryBuyMoves();
    /// Takes the coins of a listed item and reports the purchase; returns its row when that went through.
    std::optional<persistence::ShopItemVO> TryPay(GeneralItemId item, ProductMovementDTO::TriggerSourceId source,
                                                  std::string triggerId);

    Inject<IExtraMovesManager> _extraMoves{this};
    Inject<IInventoryManager> _inventory{this};
    Inject<events::IHillClimbLivesManager> _hillClimbLives{this};
    Inject<map::ILivesManager> _lives{this};
    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<services::IZirur2AnalyticsManager> _levelAnalytics{this};
    GameMode _gameMode{this};

    // Filled on first use; empty means that the prices still have to be read.
    std::vector<persistence::ShopItemVO> _shopItems;
};

}  // namespace hv::economy
