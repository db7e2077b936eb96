#include "economy/bank/UserBonus.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"

namespace hv::economy {

void BonusUserItem::Execute(IInventoryManager& inventory, services::IAnalyticManager& analyticManager) const {
    std::vector<persistence::RewardItem> rewards;
    for (const BonusStuff& stuff : stuffList) {
        if (stuff.Type == EStuffType::EndlessLife) continue;
        if (stuff.Type == EStuffType::Coins) {
            inventory.AddCoins(stuff.Quantity, true);
            rewards.push_back({GeneralItemId::Coin, stuff.Quantity});
            continue;
        }
        const GeneralItemId item = BankHelper::StuffTypeToGeneralItemId(stuff.Type);
        inventory.AddBooster(item, stuff.Quantity, true);
        rewards.push_back({item, stuff.Quantity});
    }
    analyticManager.RewardCollect(rewards, services::Locations::Bank, "", AdsPlacementId::None, 0);
}

}  // namespace hv::economy
