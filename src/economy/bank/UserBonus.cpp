/*
 * Hands a personal bonus to the player: each entry of the list goes into the inventory under one
 * shared bank movement, and the same entries are gathered for a single analytics report.
 */
#include "economy/bank/UserBonus.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"

namespace hv::economy {

void BonusUserItem::Execute(IInventoryManager& inventory, services::IAnalyticManager& analyticManager) const {
    std::vector<persistence::RewardItem> rewards;
    const auto movement = ProductMovementDTO::Rewarded(ProductMovementDTO::TriggerSourceId::Bank, "UserBonus");
    for (const BonusStuff& stuff : stuffList) {
        // Skipped before anything is recorded, so the report matches what was granted: 100 coins
        // and an unlimited life give one entry, the coins.
        if (stuff.Type == EStuffType::EndlessLife) continue;
        if (stuff.Type == EStuffType::Coins) {
            inventory.Add(GeneralItemId::Coin, stuff.Quantity, true, movement);
            rewards.push_back({GeneralItemId::Coin, stuff.Quantity});
            continue;
        }
        const GeneralItemId item = BankHelper::StuffTypeToGeneralItemId(stuff.Type);
        inventory.AddBooster(item, stuff.Quantity, true, movement);
        rewards.push_back({item, stuff.Quantity});
    }
    analyticManager.RewardCollect(rewards, services::Locations::Bank, "", AdsPlacementId::None, 0);
}

}  // namespace hv::economy
