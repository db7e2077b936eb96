/*
 * Holds one player's place on the Hill Climb ladder, with the records that carry it to and from
 * storage. Save records come in through the two Apply methods and go out through the two Get
 * methods, while the server's list of activities arrives through OnEventActivityReceived. Other
 * code sees the event through IHillClimbManager: it reads the state from the getters and reports
 * each game's end with ReportWin or ReportLose. The map and the rules window depend on this state,
 * and RaiseOnChange is how a caller announces that it has changed something.
 */
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/persistence/save/ManagerSavesDTO.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
class Task;
}  // namespace hv
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IGameStateManager;
class IMapFlowTasks;
class GameState;
}  // namespace hv::game
namespace hv::level {
class ILastLevelResultManager;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services
namespace hv::ui {
class IWindowsManager;
}

namespace hv::events {

class IHillClimbLivesManager;
class IHillClimbSkinManager;

/// The configuration "HillClimb/HillClimbConfig".
struct HillClimbConfigDTO {
    int levelsCount = 0;
    std::vector<persistence::RewardItem> reward;
};
HV_RECORD(HillClimbConfigDTO, (), (levelsCount, reward))

/// The saved copy of one server progress record.
struct HillClimbEventProgressDTO {
    // The id ties a record to its event, so the progress of several events can stand side by side
    // in one list.
    std::string EventId;
    int LivesCount = 0;
    int Level = 0;
    int Episode = 0;
    bool IsRewarded = false;
};
HV_RECORD(HillClimbEventProgressDTO, (), (EventId, LivesCount, Level, Episode, IsRewarded))

struct HillClimbSaveDTO : persistence::ManagerSaveDTOBase {
    // The fields from here to IsEventIntroduced mirror the manager's own members of the same names
    // and types. A change of type on one side has to be made on the other too.
    std::string EventId;
    int Level = 0;
    int Episode = 0;
    int EventEndTime = 0;
    int AttemptsCount = 0;
    bool IsRewardReceived = false;
    bool IsEventIntroduced = false;
    // Optional, so a save that carries no list at all can be told from one whose list is empty.
    std::optional<std::vector<HillClimbEventProgressDTO>> EventsProgress;
    /// The top's reward is granted and its window still to be seen.
    std::optional<bool> IsRewardToShow;

    std::string ToString() const;
};
// Repeats each field of the struct by name, so a renamed field has to be renamed here as well.
HV_RECORD(HillClimbSaveDTO, (),
          (EventId, Level, Episode, EventEndTime, AttemptsCount, IsRewardReceived, IsEventIntroduced, EventsProgress,
           IsRewardToShow))

/// The first theme whose name the id holds, in any letter case; the default theme when it holds none.
HillClimbSkin SkinOfEventId(const std::string& eventId);

/// A ladder of levels: a win climbs one step, a loss costs a Hill Climb life and goes back to the bottom, and the top
/// grants the event's reward once. The server says which event runs, until when and from which player level.
class HillClimbManager final : public IHillClimbManager, public Tracked {
public:
    static constexpr char ConfigPath[] = "HillClimb/HillClimbConfig";

    // Start-up.
    void EarlyInit() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetSaveDTO() override;
    void Init() override;
    void Reset() override;

    persistence::SaveRecord GetServerSaveDTO() override;
    // isRestore exists only on the server path; the local ApplySaveDTO has no such distinction.
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

    std::string EventId() const override { return _eventId; }
    int Level() const override { return _level; }
    // Level counts the steps already won, which makes it the zero-based index of the next one.
    // After three wins Level() is 3 and the step to play is shown as number 4. There is no upper
    // limit here, so past the last step the number goes one beyond the count.
    int LevelNumber() const override { return _level + 1; }
    int LevelIndex() const override;
    int Episode() const override { return _episode; }
    int EventEndTime() const override { return _eventEndTime; }
    int AttemptsCount() const override { return _attemptsCount; }
    bool IsRewardReceived() const override { return _isRewardReceived; }
    bool CanTakeReward() const override;
    bool IsEventIntroduced() const override { return _isEventIntroduced; }
    // Sets the flag and tells nobody. A caller whose change must be seen follows it with
    // RaiseOnChange, as the rules window does.
    void SetEventIntroduced(bool introduced) override { _isEventIntroduced = introduced; }
    bool IsHillClimbGame() const override { return _isHillClimbGame; }
    bool IsEventActive() const override;
    int AvailabilityPlayerLevel() const override { return _availabilityPlayerLevel; }
    HillClimbSkin Skin() const override { return _skin; }
    bool IsLastLevelWon() const override { return _isLastLevelWon; }
    const std::vector<persistence::RewardItem>& RewardItems() const override;
    double GetRemainingHours() const override;
    // Answers 0 while no configuration is held, so a caller that divides by the count or indexes
    // with it has to allow for an empty ladder.
    int LevelsCount() const override { return _config ? _config->levelsCount : 0; }

    void SwitchToHillClimbMap() override;
    bool HasRewardToShow() const override { return _isPendingVisualizeReward; }
    bool ShowPendingReward(Callback onClosed) override;
    void ReportWin() override;
    void ReportLose(bool isRecover) override;
    void RaiseOnChange() override;
    void RequestActivity() override;
    void ResetEvent() override;
    void OnEventActivityReceived(const std::vector<persistence::HillClimbActivityDTO>& activities) override;

    bool IsIconAvailable() const override;

    bool IsLoseWarningAvailable() const override;
    tutorials::HintType LoseWarningHintType() const override { return tutorials::HintType::Dialogue; }
    std::optional<level::WarningData> LoseWarningData() override;
    game::LocalesCategory LocalesCategory() const override { return game::LocalesCategory::GameEvents; }
    bool IsPreventProgressLose() const override { return false; }
    float HintCustomDuration() const override { return 1.0f; }
    // The climb has no progress event to offer, and the answers that follow agree with that: type
    // None, no icon and a progress of 0. Callers must accept a null icon.
    bool IsProgressEventAvailable() const override { return false; }
    level::ProgressEventType ProgressEventType() const override { return level::ProgressEventType::None; }
    shell::AsyncSpritePtr Icon() override { return nullptr; }
    int EventProgress() const override { return 0; }

    // Returned by reference: this is the manager's own list, so a caller that needs it to stay the
    // same across later changes has to take a copy.
    const std::vector<persistence::HillClimbProgressDTO>& EventsProgress() const { return _eventsProgress; }

    /// Whether every step of the episode has its level file; a climb of any other episode is not offered.
    bool HasLevelsOf(int episode) const;

private:
    void DropUnplayableEvent();
    void ScheduleRequestActivity();
    void RestoreEventProgress();
    void OnPlayerLevelUpCallback();
    void PrepareGameState(const game::GameState& state);
    void ReportProgressToServer();
    void SwitchAfterLoading(const game::GameState& state);
    void ResetLastLevelResult();
    int PlayerLevel() const;
    bool IsInside() const;

    Inject<IInjector> _injector{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<IHillClimbLivesManager> _livesManager{this};
    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<game::IMapFlowTasks> _mapFlowTasks{this};

    std::string _eventId;
    int _level = 0;
    int _episode = 0;
    int _eventEndTime = 0;
    int _attemptsCount = 0;
    bool _isRewardReceived = false;
    bool _isEventIntroduced = false;
    bool _isHillClimbGame = false;
    // Starts at the largest int, so no real player level reaches it until an actual requirement
    // has been stored.
    int _availabilityPlayerLevel = std::numeric_limits<int>::max();
    HillClimbSkin _skin = HillClimbSkin::China;
    bool _isLastLevelWon = false;
    std::vector<persistence::HillClimbProgressDTO> _eventsProgress;
    // Empty until a configuration is held; test it before reading, as LevelsCount() does.
    std::optional<HillClimbConfigDTO> _config;
    // The answer of HasRewardToShow(). It is kept apart from _isRewardReceived, because a reward
    // can be granted while its window is still waiting to be seen.
    bool _isPendingVisualizeReward = false;
    bool _isRewardWindowOpen = false;
    bool _activeInCurrentSession = false;
    // A shared_ptr member needs only the forward declaration of Task; code that creates the task
    // needs the full type.
    std::shared_ptr<Task> _scheduledRequestActivityTask;
    bool _isNeedToReset = false;
};

}  // namespace hv::events
