#pragma once

#include <optional>
#include <vector>

#include <string>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv::rewards {

/// One day of the "DailyBonus" cycle.
struct DailyBonus {
    int Day = 0;
    std::vector<persistence::RewardItem> Reward;
    /// Paid as well when the day comes round again in a later cycle.
    persistence::RewardItem BonusItem;
};
HV_RECORD(DailyBonus, (), (Day, Reward, BonusItem))

/// "DailyBonus".
struct DailyBonusConfig {
    bool IsEnabled = true;
    /// The lowest visible level at which the bonus runs.
    int LevelToStart = 0;
    std::vector<DailyBonus> DailyBonuses;

    bool IsActive() const { return IsEnabled; }
};
HV_RECORD(DailyBonusConfig, (), (IsEnabled, LevelToStart, DailyBonuses))

enum class DailyBonusState { Collected, Available, Closed };
HV_ENUM(DailyBonusState, Collected, Available, Closed)

/// One day of the streak as the window shows it.
struct DailyBonusEntity {
    /// The day of the streak, from 1.
    int ID = 0;
    DailyBonusState State = DailyBonusState::Closed;
    /// Absent when the configuration lacks the day.
    std::optional<rewards::DailyBonus> DailyBonus;
    /// The day lies beyond the cycle, so its bonus item is paid too.
    bool IsAdditionalAvailable = false;
};

/// The bonus for coming back day after day.
class IDailyBonusManager : public virtual persistence::ISavableManager,
                           public virtual persistence::IServerSavableManager,
                           public virtual game::IEarlyInitializeManager,
                           public virtual game::IInitializeManager {
public:
    virtual bool IsActive() const = 0;
    /// The days of the streak whose rewards are not yet claimed.
    virtual std::vector<int> PendingRewardsIdList() const = 0;
    virtual std::vector<DailyBonusEntity> GetDailyBonusEntities() const = 0;
    /// The day of the streak reached, 0 before the first.
    virtual int CurrentDay() const = 0;
    virtual int NextDayId() const = 0;
    /// Grants every pending day.
    virtual void ReceiveRewards() = 0;
    virtual void OnCheatResetProgress() = 0;
    /// The state in lines, for the testers' panel.
    virtual std::string ToString() const = 0;

    /// Just before pending rewards are granted.
    OneListener<> OnUpdate;
};

}  // namespace hv::rewards
