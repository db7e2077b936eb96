/*
 * Declares the crown rush manager together with the record of its local save. Wins and losses come
 * in through the Report methods, while the window and the board read the levels and boosters back.
 * The state leaves in two forms, the local record here and a separate one for the server, and both
 * loads clamp the level and set the previous one equal to it. The protected overrides give the
 * shared event base its id, its analytics names and its server tasks.
 */
#pragma once

#include <string>
#include <vector>

#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/persistence/config/RewardConfigs.hpp"
#include "events/common/SemiOnlineEventManager.hpp"

namespace hv::game {
class ISkinManager;
}
namespace hv::level {
class ILastLevelResultManager;
}
namespace hv::persistence {
class ILocalDataManager;
}

namespace hv::events {

class IHillClimbManager;

/// The local save of the crown rush; the end is absolute here.
struct CrownRushSaveDTO : SemiOnlineEventSaveDTO {
    int CrownRushLevel = 0;
    int CrownRushExpTime = 0;
    bool PrefsCrownRushEnabled = false;
    int PrefsCrownRushEndTimeStamp = 0;
    std::optional<std::string> PrefsCrownRushResetLevelTrigger;
    std::optional<std::string> UniqueIdentifier;
    // From here down are the fields that GetSaveDTO fills and ApplySaveDTO reads, besides those of
    // the base.
    int Level = 0;
    int64_t ExpireTimeStamp = 0;
    int WeekNumber = 0;
    std::vector<int> WeekDaysRange;
};
HV_RECORD(CrownRushSaveDTO, (SemiOnlineEventSaveDTO),
          (CrownRushLevel, CrownRushExpTime, PrefsCrownRushEnabled, PrefsCrownRushEndTimeStamp,
           PrefsCrownRushResetLevelTrigger, UniqueIdentifier, Level, ExpireTimeStamp, WeekNumber, WeekDaysRange))

/// The weekly run of first completions: each raises the crown level up to 3, a loss drops it to 0, and each crown
/// level puts its boosters on the board at the start of a level.
class KestruneCrownRushManager final : public SemiOnlineEventManager, public ICrownRushManager {
public:
    static constexpr int BASIC_EVENT_LEVEL = 0;
    // ReportWin stops here and ClampLevel caps here. Raising it also needs a matching entry in the
    // configured AllLevels, or the new level brings no boosters.
    static constexpr int MAX_EVENT_LEVEL = 3;

    bool IsAvailable() const override;
    // Compares event ids, so it is independent of the _isPresented flag that ReportIntroduce sets.
    bool IsIntroduced() const override { return _localEventId == _serverEventId; }
    bool IsIconAvailable() const override { return IsActive(); }

    void EarlyInit() override;
    void ReportWin(int levelIndex) override;
    void ReportLose(int levelIndex) override;
    void ReportIntroduce() override;

    bool IsPresented() const override { return _isPresented; }
    int CurrentLevel() const override { return _currentLevel; }
    int PreviousLevel() const override { return _previousLevel; }
    std::vector<persistence::RewardItem> BoostersToSpawn() const override;
    void ReportVisualizeProgress() override;
    int WeekNumber() const { return _weekNumber; }

    bool IsLoseWarningAvailable() const override { return false; }
    tutorials::HintType LoseWarningHintType() const override { return tutorials::HintType::Dialogue; }
    std::optional<level::WarningData> LoseWarningData() override;
    game::LocalesCategory LocalesCategory() const override { return game::LocalesCategory::UI; }
    bool IsPreventProgressLose() const override { return true; }
    float HintCustomDuration() const override { return 1.0f; }
    bool IsProgressEventAvailable() const override;
    level::ProgressEventType ProgressEventType() const override { return level::ProgressEventType::CrownRush; }
    shell::AsyncSpritePtr Icon() override;
    int EventProgress() const override { return 0; }

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetServerSaveDTO() override;
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

    /// For tests and tools: the configuration as if it had been loaded.
    void SetConfig(persistence::CrownRushJson config) { _config = std::move(config); }

protected:
    std::string EventIdKey() const override { return "CrownRushEventId"; }
    KestruneEvents AnalyticsEventId() const override { return KestruneEvents::CrownRush; }
    services::Locations AnalyticsLocationId() const override { return services::Locations::CrownRush; }
    // The id is the week number itself, so _weekNumber must be up to date before this is called,
    // and two runs with the same number share one id.
    int GenerateNewEventId() override { return _weekNumber; }
    TaskPtr CreateReportProgressToServerTask(IInjector& injector) override;
    TaskPtr CreateRequestProgressFromServerTask(IInjector& injector) override;
    void Restart() override;
    void RaiseOnChange() override;

private:
    // Without a hill climb manager the game counts as an ordinary one.
    bool IsHillClimbGame() const;
    /// A crown level from outside is kept to the levels that exist.
    static int ClampLevel(int level) { return std::clamp(level, BASIC_EVENT_LEVEL, MAX_EVENT_LEVEL); }

    Inject<persistence::ILocalDataManager> _localData{this};
    Inject<IHillClimbManager> _hillClimb{this};
    Inject<level::ILastLevelResultManager> _lastLevelResult{this};
    Inject<game::ISkinManager> _sprites{this};

    // Empty until EarlyInit or SetConfig fills it, so it is tested before each use.
    std::optional<persistence::CrownRushJson> _config;
    int _currentLevel = 0;
    // The crown level before the latest counted win or loss. It equals _currentLevel when there is
    // no move to show, as after a load, a restart or ReportVisualizeProgress.
    int _previousLevel = 0;
    // Part of neither save record, so it starts false in each new manager.
    bool _isPresented = false;
    // Set from a local or server record and zeroed by Reset. No win or loss changes it.
    int _weekNumber = 0;
    // Carried between the records and this object as it is; no rule in this class depends on its
    // content.
    std::vector<int> _weekDaysRange;
};

}  // namespace hv::events
