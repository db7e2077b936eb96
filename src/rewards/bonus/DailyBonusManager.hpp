#pragma once

#include <optional>
#include <string>

#include "contracts/rewards/IDailyBonusManager.hpp"
#include "platform/core/DateTime.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::economy {
class IInventoryManager;
}
namespace hv::events {
class IServerDictionaryManager;
}
namespace hv::persistence {
class ILocalDataManager;
class INetworkManager;
}  // namespace hv::persistence
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services

namespace hv::rewards {

/// Counts the days in a row on which the game was opened, and keeps the rewards of the days not yet claimed.
/// The streak moves only at start-up and when the server's progress replaces the local one.
///
/// The streak lives in the local save; a copy goes into the server dictionary with every upload of the progress, and
/// a claim sends both at once. When the server's progress replaces the local one (a new device, or this one after its
/// save was deleted), the copy comes back with the coins that it paid, so no day is paid twice.
class DailyBonusManager final : public IDailyBonusManager {
public:
    bool IsActive() const override;
    std::vector<int> PendingRewardsIdList() const override { return _pendingRewardsId; }
    std::vector<DailyBonusEntity> GetDailyBonusEntities() const override;
    int CurrentDay() const override { return _dayInARow; }
    int NextDayId() const override { return _dayInARow + 1; }
    void ReceiveRewards() override;
    void OnCheatResetProgress() override { Reset(); }

    void EarlyInit() override;
    void Init() override { ValidateStreak(); }

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    /// The daily bonus has no part of its own in the server's progress: it writes its streak into the server
    /// dictionary and returns nothing.
    persistence::SaveRecord GetServerSaveDTO() override;
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

    std::string ToString() const override;
    /// The configuration's entry that pays a day of the streak; absent when the file lacks it.
    std::optional<DailyBonus> LookUpDay(int streakDay) const;

private:
    void ValidateStreak();
    void StartStreak();
    void OpenNextDay();
    int CycleLength() const;
    void WriteToServerDictionary();
    /// Takes up the streak that the server dictionary holds, when a game has written one there.
    void AdoptServerStreak();
    void SendProgress();

    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<events::IServerDictionaryManager> _serverDictionary{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IInjector> _injector{this};

    std::optional<DailyBonusConfig> _config;
    int _dayInARow = 0;
    DateTime _startDate;
    DateTime _lastDate;
    std::vector<int> _pendingRewardsId;
};

}  // namespace hv::rewards
