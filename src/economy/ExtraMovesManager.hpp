/*
 * Holds a ladder of offers, each with its rewards, a price in coins and a purchase key, together
 * with a buy number. Price() and Items() take their answer from Step() at the moment of the call,
 * while AddCount() and Rewards() return what the members hold, so those two are as fresh as the
 * last write to them.
 */
#pragma once

#include "contracts/economy/IExtraMovesManager.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::game {
class IIconService;
}
namespace hv::persistence {
class ILocalDataManager;
}

namespace hv::economy {

/// One step of the ladder.
struct ExtraMovesItem {
    int Number = 0;
    /// An ExtraMoves entry is the number of moves; the others are boosters.
    std::vector<ExtraMovesReward> Rewards;
    int Coins = 0;
    std::string PurchaseKey;
};
HV_RECORD(ExtraMovesItem, (), (Number, Rewards, Coins, PurchaseKey))

struct ExtraMovesConfig {
    std::vector<ExtraMovesItem> Items;
};
HV_RECORD(ExtraMovesConfig, (), (Items))

class ExtraMovesManager final : public IExtraMovesManager {
public:
    void EarlyInit() override;

    int BuyNumber() const override { return _buyNumber; }
    int Price() const override { return Step().Coins; }
    std::string PurchaseId() const override;
    std::vector<ExtraMovesReward> Items() const override { return Step().Rewards; }
    std::vector<ExtraMovesReward> ItemsWithoutBoosters() const override;

    void UpdateRewardsData() override;
    // Returns a reference to the member, so later changes of the list show through it.
    const std::vector<NoMoreMovesRewardVO>& Rewards() const override { return _rewards; }
    int AddCount() const override { return _extraMovesReward.Count; }
    // A count of zero or less means that there are no moves to add.
    bool IsExtraMoves() const override { return AddCount() > 0; }
    shell::AsyncSpritePtr GetExtraMoveRewardSprite() override;

    void Apply() override;
    void Reset() override;

private:
    const ExtraMovesItem& Step() const;

    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<game::IIconService> _icons{this};
    Inject<persistence::ILocalDataManager> _localData{this};

    ExtraMovesConfig _config;
    int _buyNumber = 0;
    ExtraMovesReward _extraMovesReward;
    std::vector<NoMoreMovesRewardVO> _rewards;
};

}  // namespace hv::economy
