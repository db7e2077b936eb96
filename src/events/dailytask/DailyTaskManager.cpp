/*
 * Runs a goal that changes with the local weekday. During a level the board's events raise a
 * provisional count, and a won level passes it to Commit, which moves it into the saved progress
 * and turns the status from Active to Pending when the total is reached. ApplyRewardSilence then
 * pays and UpdateActivity sets Completed. A planned task at local midnight starts the next day's
 * goal unless a reward is still waiting. EarlyInit and the load of the save have to come before
 * Init, which repairs the loaded state and subscribes to the events.
 */
#include "events/dailytask/DailyTaskManager.hpp"

#include <algorithm>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/Countdown.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/records/Enum.hpp"

namespace hv::events {

using enum persistence::DailyTaskStatus;
using enum DailyTaskCondition;

// Each deadline in this class is on this local scale. Comparing one with a UTC timestamp would
// shift the end of the day by the zone's offset.
int64_t DailyTaskManager::LocalNow() { return DateOptions::ConvertToTimestamp(TimeHelper::Now()); }

void DailyTaskManager::EarlyInit() {
    _config = _localData->GetConfigOverridenByCDN<DailyTaskConfig>(persistence::LocalPathConstants::DAILY_TASK);
    OnEarlyInitEvent.Invoke(*this);
}

bool DailyTaskManager::IsActiveByLevel() const {
    return _config && _player && _player->Level() >= _config->LevelToStart;
}

bool DailyTaskManager::IsAvailable() const {
    // A day without a task in the configuration has nothing to offer.
    if (!IsEnableByConfig() || !IsActiveByLevel() || !_currentTask) return false;
    // A reached goal stays available after its deadline so that it can still be claimed, while an
    // unfinished one ends with the day. Completed and Inactive offer nothing.
    return _status == Pending || (_status == Active && !IsExpired());
}

bool DailyTaskManager::IsHillClimbGame() const { return _hillClimb && _hillClimb->IsHillClimbGame(); }

// A level is new when its index equals the player's level, so replays of earlier ones fail. A
// royal rush game passes whatever its index.
bool DailyTaskManager::IsNewLevel() const {
    if (_bridge && _bridge->GameType() == level::Zirur2GameType::RoyalRush) return true;
    return _bridge && _player && _player->Level() == _bridge->Zirur2SelectedIndex();
}

DailyTaskCondition DailyTaskManager::Condition() const { return _currentTask ? _currentTask->Condition : None; }

persistence::RewardItem DailyTaskManager::Reward() const {
    return _currentTask ? _currentTask->Reward : persistence::RewardItem();
}

int DailyTaskManager::GetRemainingHours() const {
    return ManagerHelper::HoursLeft(static_cast<int32_t>(_expireTime) - static_cast<int32_t>(LocalNow()));
}

void DailyTaskManager::Init() {
    if (!IsEnableByConfig()) return;
    _isNeedToAnimateProgressIcon = false;
    if (_board) _board->OnLevelStart.Add(this, [this] { _progressInLevel = 0; });
    if (_bridge) {
        _bridge->OnDailyTaskProgressChanged.Add(this, &DailyTaskManager::OnBoardProgress);
        _bridge->OnDailyTaskShowEffect.Add(this, &DailyTaskManager::OnBoardEffect);
    }
    if (_lastLevelResult) _lastLevelResult->OnChange.Add(this, &DailyTaskManager::OnLevelResult);
    // Listens only while the player is below the start level. The handler removes itself once the
    // task becomes available.
    if (!IsActiveByLevel() && _player) _player->OnLevelUpEvent.Add(this, &DailyTaskManager::OnPlayerLevelUp);
    SelectTask();
    Validate();
    if (_status != Pending) {
        // Today's task ends exactly at the coming midnight, so a smaller value belongs to an
        // earlier day or to an empty save. At local second 90000 the next midnight is 172800, and
        // a stored 86400 leads to a new task. ChooseDayTask plans the midnight itself, hence the
        // early return.
        if (_expireTime < NextMidnight(LocalNow())) return ChooseDayTask(NextMidnight(LocalNow()));
    } else if (IsExpired()) {
        // An overdue reward is kept and no midnight is planned. UpdateActivity starts the new day
        // once it has been claimed.
        return;
    }
    PlanMidnight();
}

void DailyTaskManager::OnPlayerLevelUp() {
    if (!IsAvailable()) return;
    _player->OnLevelUpEvent.Remove(this, &DailyTaskManager::OnPlayerLevelUp);
    RaiseOnChange();
}

// Finds the task whose Id equals the active weekday and copies it. With no match the task stays
// empty, which makes Total 0 and Condition None and so stops all counting.
void DailyTaskManager::SelectTask() {
    _currentTask.reset();
    if (!_config) return;
    const auto found = std::ranges::find(_config->DailyTasks, _activeTaskId, &DailyTask::Id);
    if (found != _config->DailyTasks.end()) _currentTask = *found;
}

void DailyTaskManager::Validate() {
    _progress = std::clamp(_progress, 0, std::max(Total(), 0));
    // Derives the status from the progress unless the day is already closed. With a total of 5, a
    // saved 7 is cut to 5 and becomes Pending. The test for a positive total matters because
    // without a task 0 would equal 0 and look like a reached goal.
    if (_status != Completed) _status = _currentTask && _progress == Total() && Total() > 0 ? Pending : Active;
    RaiseOnChange();
    if (_status == Pending) OnDailyTaskComplete.Invoke();
}

void DailyTaskManager::ChooseDayTask(int64_t expireTime) {
    _progress = 0;
    _status = Active;
    _expireTime = expireTime;
    // The weekday has to be stored before SelectTask, which searches by it.
    _activeTaskId = WeekDay(LocalNow());
    _isNeedToAnimateProgressIcon = false;
    SelectTask();
    OnIconChangeEvent.Invoke();
    RaiseOnChange();
    // Every new day plans the next one, so a run that lasts for days keeps turning over.
    PlanMidnight();
}

void DailyTaskManager::PlanMidnight() {
    if (!_taskScheduler) return;
    // The former plan is aborted first, so a new day or a repeated call never leaves two midnight
    // tasks running.
    if (_midnightTask) std::exchange(_midnightTask, nullptr)->Abort();
    _midnightTask =
        std::make_shared<PlannedTask>(NextMidnight(LocalNow()), Callback(this, &DailyTaskManager::OnMidnight),
                                      /*useLocalTime=*/true);
    _taskScheduler->ExecuteImmediately(_midnightTask);
}

void DailyTaskManager::OnMidnight() {
    _midnightTask = nullptr;
    // A waiting reward survives midnight. In that case nothing new is planned here, and the claim
    // opens the next day.
    if (_status != Pending) ChooseDayTask(NextMidnight(LocalNow()));
}

void DailyTaskManager::OnBoardProgress(DailyTaskCondition condition) {
    if (!IsAvailable() || IsHillClimbGame() || condition == None || condition != Condition()) return;
    _isNeedToAnimateProgressIcon = true;
    // Counts for this level alone, and stops where the goal would be met: with 8 of 10 saved, it
    // goes no higher than 2.
    if (_progress + _progressInLevel < Total()) ++_progressInLevel;
}

void DailyTaskManager::OnBoardEffect(DailyTaskCondition condition, Vec2 position) {
    if (!IsAvailable() || IsHillClimbGame() || condition == None || condition != Condition() || _status == Completed)
        return;
    OnShowEffect.Invoke({_icons ? _icons->GetDailyTaskZirur2Effect(condition) : nullptr, "+1", position});
}

// Turns a won level into progress. Lost levels and hill climb games add nothing, and IsAvailable
// has already ruled out a closed or expired day.
void DailyTaskManager::OnLevelResult() {
    if (!IsAvailable() || !_lastLevelResult) return;
    const level::LevelResult& result = _lastLevelResult->Result();
    if (!result.IsLevelComplete || result.IsLastGameHillClimb) return;
    const DailyTaskCondition condition = Condition();
    switch (condition) {
        case CreateRocketPU:
        case CreateBombPU:
        case CreateCompassPU:
        case MixCompassCompass:
            // The board has counted these during play, so the gathered number is committed as it
            // stands.
            if (IsNewLevel()) Commit(condition, _progressInLevel);
            break;
        case FirstLevelAttempt:
            if (IsNewLevel() && result.FirstCompletionAttempts == 1) {
                _progressInLevel = 1;
                Commit(condition, 1);
            }
            break;
        case MovesLeft:
            if (IsNewLevel()) {
                // Only as many moves count as the goal still lacks: with 15 of 20 saved and 8
                // moves left, 5 are added. The same number is kept for the progress icon.
                _progressInLevel = std::clamp(result.MovesLeft, 0, std::max(Total() - _progress, 0));
                Commit(condition, _progressInLevel);
            }
            break;
        case FirstMaxStars:
            // A replay with full stars counts only if it adds at least one star, so a level that
            // already has them all cannot serve the goal again.
            if (result.StarsInThisTry == map::MaxStarsCount &&
                (result.FirstCompletionAttempts == 0 || result.StarsToAdd >= 1)) {
                _progressInLevel = 1;
                Commit(condition, 1);
            }
            break;
        default: break;
    }
}

void DailyTaskManager::ReportProgress(DailyTaskCondition condition, int count) {
    if (IsAvailable()) Commit(condition, count);
}

// Accepts progress only for today's condition and while Active, so nothing is added after the goal
// is reached. With a total of 5, 4 plus 3 stops at 5 and sets Pending before OnDailyTaskComplete,
// so its listeners see the new status. OnProgressChange runs earlier, still under Active.
void DailyTaskManager::Commit(DailyTaskCondition condition, int amount) {
    if (condition == None || condition != Condition() || _status != Active) return;
    _isNeedToAnimateProgressIcon = true;
    _progress = std::clamp(_progress + amount, 0, Total());
    OnProgressChange.Invoke();
    if (_progress == Total()) {
        _status = Pending;
        OnDailyTaskComplete.Invoke();
    }
    RaiseOnChange();
}

void DailyTaskManager::OnProgressIconShowed() {
    _isNeedToAnimateProgressIcon = false;
    // The level's count is dropped once shown, but is kept when the goal has been reached.
    if (_progress != Total()) _progressInLevel = 0;
}

// Pays only while Pending and leaves the status alone. It therefore has to run before
// UpdateActivity, which sets Completed and would make this return without paying.
void DailyTaskManager::ApplyRewardSilence() {
    if (!_currentTask || _status != Pending) return;
    const persistence::RewardItem reward = _currentTask->Reward;
    if (_inventory)
        _inventory->Add(reward.Id, reward.Quantity, false,
                        economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::DailyTask,
                                                              std::to_string(_currentTask->Id))
                            .Of(reward.Id, reward.Quantity));
    if (_analytics) _analytics->RewardCollect({reward}, services::Locations::DailyTask, "", {}, 0);
}

void DailyTaskManager::UpdateActivity() {
    // The configuration stays as it is: Completed alone stops the counting until the next day.
    _status = Completed;
    _progressInLevel = 0;
    _progress = 0;
    RaiseOnChange();
    // When the claim comes after midnight, the planned task has already passed over the waiting
    // reward, so the new day has to begin here.
    if (IsExpired()) ChooseDayTask(NextMidnight(LocalNow()));
}

std::optional<level::WarningData> DailyTaskManager::LoseWarningData() {
    const DailyTaskCondition condition = Condition();
    level::WarningData data{.Message = "TXT_DAILY_TASK_FAIL"};
    if (_icons) data.Sprites.push_back(_icons->GetDailyTaskMainIcon(condition));
    // Relies on the order of the enum: the conditions that the board counts must stay together
    // from CreateRocketPU to MixCompassCompass.
    if (condition >= CreateRocketPU && condition <= MixCompassCompass)
        data.CountText = "x" + std::to_string(_progressInLevel);
    return data;
}

// Tells whether the level in play bears on the goal. Counted pieces need at least one gathered, a
// first attempt needs a new level at attempt 1, and the star goal needs a level not yet at full
// stars; a level without a record qualifies too.
bool DailyTaskManager::IsProgressEventAvailable() const {
    if (!IsAvailable() || IsHillClimbGame()) return false;
    switch (Condition()) {
        case CreateRocketPU:
        case CreateBombPU:
        case CreateCompassPU:
        case MixCompassCompass: return _progressInLevel > 0;
        case FirstLevelAttempt:
            return _bridge && _player && _player->Level() == _bridge->Zirur2SelectedIndex() && _lastLevelResult &&
                   _lastLevelResult->Attempts() == 1;
        case MovesLeft: return true;
        case FirstMaxStars: {
            const auto progress = _bridge ? _bridge->LevelProgress() : std::nullopt;
            return !progress || progress->StarsCount != map::MaxStarsCount;
        }
        default: return false;
    }
}

shell::AsyncSpritePtr DailyTaskManager::Icon() {
    return _icons ? _icons->GetDailyTaskProgressIcon(Condition()) : nullptr;
}

void DailyTaskManager::RaiseOnChange() {
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IDailyTaskManager>());
    OnChange.Invoke();
}

// An empty record makes the load fall back to its defaults: no deadline, no progress and status
// Inactive.
void DailyTaskManager::Reset() { ApplySaveDTO({}); }

persistence::SaveRecord DailyTaskManager::GetSaveDTO() {
    return DailyTaskSaveDTO{{}, _expireTime, _activeTaskId, _progress, _status};
}

// Copies the raw values only. Init selects the task and checks the progress against its total
// afterwards.
void DailyTaskManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const DailyTaskSaveDTO record = save.Get<DailyTaskSaveDTO>().value_or(DailyTaskSaveDTO());
    _expireTime = record.ExpireEventTimestamp;
    _activeTaskId = record.ActiveTaskId;
    _progress = record.CurrentProgress;
    _status = record.Status;
}

persistence::SaveRecord DailyTaskManager::GetServerSaveDTO() {
    return persistence::DailyTaskDTO{_expireTime, _activeTaskId, _progress, _status};
}

// Takes effect at once, unlike the local load, so it selects the task and raises the change
// itself. A record of another type leaves the state as it was.
void DailyTaskManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool) {
    const auto* record = save.As<persistence::DailyTaskDTO>();
    if (!record) return;
    _expireTime = record->ExpireEventTimestamp;
    _activeTaskId = record->ActiveTaskId;
    _progress = record->CurrentProgress;
    _status = record->Status;
    // Another day's task brings its own goal and reward.
    SelectTask();
    // Must follow SelectTask, as the total comes from the selected task. The inner max keeps the
    // upper bound from falling below 0, which std::clamp does not allow.
    _progress = std::clamp(_progress, 0, std::max(Total(), 0));
    RaiseOnChange();
}

// Reaches the same end as a last Commit, without its checks of condition and status.
void DailyTaskManager::OnCheatComplete() {
    _progress = Total();
    _status = Pending;
    OnDailyTaskComplete.Invoke();
    RaiseOnChange();
}

void DailyTaskManager::OnCheatResetProgress() {
    _status = Active;
    _progress = 0;
    OnProgressChange.Invoke();
    RaiseOnChange();
}

std::string DailyTaskManager::TextSummary() const {
    return " - DailyTask -\n"
           "ExpireEventTimestamp: " +
           FormatCountdown(static_cast<double>(_expireTime - LocalNow())) +
           "\n"
           "ActiveTaskId: " +
           std::to_string(_activeTaskId) + "\nCurrentProgress: " + std::to_string(_progress) + " of " +
           std::to_string(Total()) + "\nStatus: " + EnumName(_status) + "\n";
}

}  // namespace hv::events
