/*
 * Declares the daily task's configuration, its local save and the manager that runs it. The
 * configuration lists tasks by weekday, and the manager keeps a copy of the one chosen. Progress
 * lives in two counters: one for the level in play, which a loss or a new level clears, and one
 * for the day, which is saved and sent to the server. The status decides which calls take effect:
 * progress is accepted while Active and payment while Pending.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "contracts/events/IDailyTaskManager.hpp"
#include "framework/tasks/Task.hpp"
#include "platform/records/Fields.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IIconService;
}
namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
class IZirur2Manager;
}  // namespace hv::level
namespace hv::map {
class IMapManager;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services

namespace hv::events {

class IHillClimbManager;

/// The task of one weekday: Sunday 0 to Saturday 6.
struct DailyTask {
    // Matched against WeekDay, so a weekday whose number is absent from the list has no task.
    int Id = 0;
    DailyTaskCondition Condition = DailyTaskCondition::None;
    persistence::RewardItem Reward;
    // The amount that completes the goal. It must be above 0 for a loaded task to be recognised as
    // reached.
    int Total = 0;
    int DurationHours = 0;
    persistence::DailyTaskStatus Status = persistence::DailyTaskStatus::Inactive;
};
HV_RECORD(DailyTask, (), (Id, Condition, Reward, Total, DurationHours, Status))

/// The file "DailyTaskConfig".
struct DailyTaskConfig {
    bool IsEnabled = true;
    // Inclusive: a player exactly at this level gets the task.
    int LevelToStart = 0;
    // The order matters only for repeated Ids, where the first entry wins.
    std::vector<DailyTask> DailyTasks;

    bool IsActive() const { return IsEnabled; }
};
HV_RECORD(DailyTaskConfig, (), (IsEnabled, LevelToStart, DailyTasks))

struct DailyTaskSaveDTO : persistence::ManagerSaveDTOBase {
    // Local seconds, as LocalNow gives them. The default 0 lies before any coming midnight, so a
    // fresh save gets a new task in Init.
    int64_t ExpireEventTimestamp = 0;
    int ActiveTaskId = 0;
    int CurrentProgress = 0;
    persistence::DailyTaskStatus Status = persistence::DailyTaskStatus::Inactive;
};
HV_RECORD(DailyTaskSaveDTO, (), (ExpireEventTimestamp, ActiveTaskId, CurrentProgress, Status))

/// One goal a day, chosen by the weekday and ending at the next local midnight. What a level gathers counts only when
/// it is won; a reached goal waits for its claim, which pays and closes the day.
class DailyTaskManager final : public IDailyTaskManager, public Tracked {
public:
    // Seconds in a day, used to cut local time into whole days.
    static constexpr int64_t Day = 86400;

    bool IsEnableByConfig() const override { return _config && _config->IsActive(); }
    int DailyTaskId() const override { return _activeTaskId; }
    bool IsAvailable() const override;
    int64_t ExpireTime() const override { return _expireTime; }
    int GetRemainingHours() const override;
    persistence::DailyTaskStatus Status() const override { return _status; }
    DailyTaskCondition Condition() const override;
    // Progress already won and saved. AccumulatedProgress is the count of the level in play and is
    // not part of it until a win commits it.
    int Progress() const override { return _progress; }
    int AccumulatedProgress() const override { return _progressInLevel; }
    int Total() const override { return _currentTask ? _currentTask->Total : 0; }
    bool IsNeedToAnimateProgressIcon() const override { return _isNeedToAnimateProgressIcon; }
    void OnProgressIconShowed() override;
    void ApplyRewardSilence() override;
    void UpdateActivity() override;
    // Drops only what the lost level had gathered; the day's progress stays.
    void ReportLose() override { _progressInLevel = 0; }
    persistence::RewardItem Reward() const override;
    void ReportProgress(DailyTaskCondition condition, int count) override;
    // Points into the manager's own copy, so it must not be kept across SelectTask, which destroys
    // that copy on a new day or a server load.
    const DailyTask* CurrentTask() const { return _currentTask ? &*_currentTask : nullptr; }

    bool IsIconAvailable() const override { return IsAvailable(); }
    bool IsLoseWarningAvailable() const override { return false; }
    tutorials::HintType LoseWarningHintType() const override { return tutorials::HintType::DailyTaskPreLose; }
    std::optional<level::WarningData> LoseWarningData() override;
    game::LocalesCategory LocalesCategory() const override { return game::LocalesCategory::UI; }
    bool IsPreventProgressLose() const override { return true; }
    float HintCustomDuration() const override { return 1.5f; }
    bool IsProgressEventAvailable() const override;
    level::ProgressEventType ProgressEventType() const override { return level::ProgressEventType::DailyTask; }
    shell::AsyncSpritePtr Icon() override;
    int EventProgress() const override { return _progressInLevel; }

    void EarlyInit() override;
    void Init() override;
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetServerSaveDTO() override;
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

    void OnCheatComplete() override;
    void OnCheatResetProgress() override;
    std::string TextSummary() const override;
    /// For tests and tools: the configuration as if it had been loaded.
    void SetConfig(DailyTaskConfig config) { _config = std::move(config); }

    /// Local seconds, and the weekday of such a moment (Sunday 0).
    static int64_t LocalNow();
    // Whole days are cut off by integer division and one is added: 90000 gives 172800. A moment
    // exactly at midnight gives the following one, so 172800 leads to 259200 and a new day gets
    // its full length.
    static int64_t NextMidnight(int64_t localSeconds) { return (localSeconds / Day) * Day + Day; }
    // Day 0 of the Unix epoch was a Thursday, hence the 4. Day 3 gives (3 + 4) % 7 = 0, a Sunday.
    static int WeekDay(int64_t localSeconds) { return static_cast<int>(((localSeconds / Day) + 4) % 7); }

private:
    // Strict, so the second of the deadline itself still belongs to the old day.
    bool IsExpired() const { return _expireTime < LocalNow(); }
    bool IsActiveByLevel() const;
    bool IsHillClimbGame() const;
    bool IsNewLevel() const;
    void SelectTask();
    void ChooseDayTask(int64_t expireTime);
    void PlanMidnight();
    void OnMidnight();
    void Validate();
    void Commit(DailyTaskCondition condition, int amount);
    void OnBoardProgress(DailyTaskCondition condition);
    void OnBoardEffect(DailyTaskCondition condition, Vec2 position);
    void OnLevelResult();
    void OnPlayerLevelUp();
    void RaiseOnChange();

    Inject<persistence::ILocalDataManager> _localData{this};
    // Without a player manager the level check fails and no task is offered.
    Inject<services::IPlayerManager> _player{this};
    Inject<level::IZirur2Bridge> _bridge{this};
    Inject<level::IZirur2Manager> _board{this};
    Inject<level::ILastLevelResultManager> _lastLevelResult{this};
    Inject<economy::IInventoryManager> _inventory{this};
    Inject<services::IAnalyticManager> _analytics{this};
    Inject<game::IIconService> _icons{this};
    Inject<IHillClimbManager> _hillClimb{this};
    // Without a scheduler no midnight is planned, and the day then changes only through Init or a
    // late claim.
    Inject<IManageableTaskScheduler> _taskScheduler{this};

    std::optional<DailyTaskConfig> _config;
    // The local midnight that ends the task. A waiting reward may outlive it.
    int64_t _expireTime = 0;
    int _activeTaskId = 0;
    int _progress = 0;
    // A copy instead of a pointer into _config, so replacing the configuration leaves it valid.
    // The new values are used from the next SelectTask on.
    std::optional<DailyTask> _currentTask;
    persistence::DailyTaskStatus _status = persistence::DailyTaskStatus::Inactive;
    // Not saved, so leaving the game during a level loses it. After a win it stays set until the
    // icon has been shown.
    int _progressInLevel = 0;
    // Raised by matching board progress or a commit, and lowered when the icon has been shown or a
    // new day begins.
    bool _isNeedToAnimateProgressIcon = false;
    // Held so that PlanMidnight can abort it, and null once it has fired.
    TaskPtr _midnightTask;
};

}  // namespace hv::events
