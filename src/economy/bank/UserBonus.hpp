#pragma once

#include <string>
#include <vector>

#include "contracts/economy/BankProductItemDTO.hpp"

namespace hv::services {
class IAnalyticManager;
}

namespace hv::economy {

class IInventoryManager;

struct BonusStuff {
    EStuffType Type = EStuffType::Coins;
    int Quantity = 0;
};
HV_RECORD(BonusStuff, (), (Type, Quantity))

/// A bonus meant for one player, known by a social-network id or a device id. No flow of the game hands one out yet.
struct BonusUserItem {
    std::string fbId;
    std::string faceBookId;
    int64_t deviceId = 0;
    std::vector<BonusStuff> stuffList;

    /// Grants the coins and boosters (unlimited lives are not given this way), each with its product movement, and
    /// reports them as one reward.
    void Execute(IInventoryManager& inventory, services::IAnalyticManager& analyticManager) const;
};
HV_RECORD(BonusUserItem, (), (fbId, faceBookId, deviceId, stuffList))

struct UserBonusConfig {
    std::vector<BonusUserItem> BonusItemList;
};
HV_RECORD(UserBonusConfig, (), (BonusItemList))

}  // namespace hv::economy
