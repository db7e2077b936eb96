#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/persistence/config/RewardConfigs.hpp"
#include "events/common/SemiOnlineEventManager.hpp"

namespace hv::economy {
class IInventoryManager;
}
namespace hv::map {
class IMapManager;
class IMapMetaManager;
class IMapProgressManager;
class MapChest;
}  // namespace hv::map
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::events {

class IHillClimbManager;

/// The local save of the treasure chest. The end is absolute here, unlike in the server's record.
struct TreasureChestSaveDTO : SemiOnlineEventSaveDTO {
    int ExpirationTime = 0;
    bool IsEventIntroduced = false;
    int StartLevel = 0;
    int ReceivedChests = 0;
    OrderedMap<rewards::ChestType, std::vector<persistence::RewardItem>> PendingRewards;
    int WeekNumber = 0;
    std::vector<int> WeekDaysRange;
    bool IsPresented = false;
};
HV_RECORD(TreasureChestSaveDTO, (SemiOnlineEventSaveDTO),
          (ExpirationTime, IsEventIntroduced, StartLevel, ReceivedChests, PendingRewards, WeekNumber, WeekDaysRange,
           IsPresented))

/// The weekly three chests: wood, silver and gold stand on levels counted from the player's level at entry, and
/// passing one grants it at once and queues it for the map's reward windows.
class KestruneTreasureChestManager final : public SemiOnlineEventManager, public ITreasureChestManager {
public:
    static constexpr const char* StartLevelKey = "TreasureChestEventStartLevel";

    bool IsAvailable() const override;
    bool IsIntroduced() const override { return _localEventId == _serverEventId; }
    bool IsActive() const override;
    bool IsIconAvailable() const override { return IsActive(); }

    void EarlyInit() override;
    void Init() override;
    void ReportWin(int levelIndex) override;
    void ReportLose(int levelIndex) override;
    void ReportIntroduce() override;

    bool IsPresented() const override { return _isPresented; }
    int ReceivedChests() const override { return _receivedChests; }
    int ActiveChestId() const override { return _receivedChests == 0 ? 1 : _receivedChests == 1 ? 2 : 3; }
    rewards::ChestType ActiveChestType() const { return ConvertChestIdToChestType(ActiveChestId()); }
    bool IsCompleted() const { return _receivedChests == static_cast<int>(_chestsLevels.size()); }
    OrderedMap<rewards::ChestType, int> GetChestsLevels() const override { return _chestsLevels; }
    OrderedMap<rewards::ChestType, std::vector<persistence::RewardItem>> GetChestsRewards() const override {
        return _chestsRewards;
    }
    bool IsChestOpen(int chestId) const override;
    void HoldChestsForRestore() override { _isHeldForRestore = true; }
    int StartPlayerLevel() const { return _startPlayerLevel; }
    int WeekNumber() const { return _weekNumber; }

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetServerSaveDTO() override;
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

    /// For tests and tools: the configuration as if it had been loaded.
    void SetConfig(persistence::TreasureChestJson config);

protected:
    std::string EventIdKey() const override { return "TreasureChestEventId"; }
    KestruneEvents AnalyticsEventId() const override { return KestruneEvents::TreasureChest; }
    services::Locations AnalyticsLocationId() const override { return services::Locations::TreasureChest; }
    int GenerateNewEventId() override { return _weekNumber; }
    TaskPtr CreateReportProgressToServerTask(IInjector& injector) override;
    TaskPtr CreateRequestProgressFromServerTask(IInjector& injector) override;
    void OnPlayerLevelUpCallback() override;
    void Restore() override;
    void Restart() override;
    void RaiseOnChange() override;

private:
    void RebuildChestsLevels();
    void ApplyServerRecord(const persistence::SaveRecord& save, bool isRestore);
    /// Grants every chest due at the reached level, in order.
    void DispatchChests(bool isWin, int reachedLevel);
    /// The player's level, or the one after the map's last level once that is won.
    int ReachedLevel() const;
    /// Whether every chest still to come stands on a level of the map: an event whose chests lie past the map's end
    /// is not offered.
    bool AreChestsOnTheMap() const;
    void OnChestClicked(const std::shared_ptr<map::MapChest>& chest);
    bool IsHillClimbGame() const;

    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<economy::IInventoryManager> _inventory{this};
    Inject<IHillClimbManager> _hillClimb{this};
    Inject<map::IMapManager> _mapManager{this};
    Inject<map::IMapMetaManager> _mapMeta{this};
    Inject<map::IMapProgressManager> _mapProgress{this};
    Inject<ui::IWindowsManager> _windows{this};

    std::optional<persistence::TreasureChestJson> _config;
    int _startPlayerLevel = 0;
    int _receivedChests = 0;
    bool _isPresented = false;
    int _weekNumber = 0;
    std::vector<int> _weekDaysRange;
    OrderedMap<rewards::ChestType, int> _chestsLevels;
    OrderedMap<rewards::ChestType, std::vector<persistence::RewardItem>> _chestsRewards;
    /// From a pull's hold to the rise of the level that it holds.
    bool _isHeldForRestore = false;
    /// From that rise to the pull's restore of this record.
    bool _isDispatchHeld = false;
};

}  // namespace hv::events
