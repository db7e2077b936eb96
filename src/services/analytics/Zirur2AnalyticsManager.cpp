/*
 * Gathers the figures of one level attempt in Counters and tells the analytics when a level starts
 * and is completed. SendLevelStartedAnalytics clears the counters, reads the board and starts a
 * one-second tick that keeps moving LevelEndTime forward; the Add and Set calls count during play;
 * ReportLevel sends the completed level. The attempt record inside Counters outlives Reset;
 * ResetLevelAttempts is what renews it.
 */
#include "services/analytics/Zirur2AnalyticsManager.hpp"

#include <cmath>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/core/Time.hpp"

namespace hv::services {
namespace {

constexpr int NotYetRecorded = -1;

int SecondsSinceStart() { return static_cast<int>(Clock::Seconds()); }

/// The attempts of a level that has none recorded yet.
backoffice::LevelAttemptInfo FreshLevelAttempts() {
    return {.LevelVer = 1, .LevelVerDate = DateTime::Of({2018, 7, 31})};
}

}  // namespace

void Zirur2AnalyticsManager::SendLevelStartedAnalytics(int level) {
    // Has to come first: it wipes everything but the visible level, the file data and the attempt
    // record, so counters set before it would be lost.
    Reset();
    const auto& board = engine::Zirur2Events::Instance();
    Counters.SelectedVisibleLevel = _bridge->Zirur2SelectedIndex() + 1;
    Counters.MovesLeft = board.CountMove();
    Counters.StartMoves = board.MaxCountMove();
    Counters.FileChangeData = board.LevelConfigService().LevelOptions().FileChangeData;
    Counters.LevelStartTime = SecondsSinceStart();

    auto& goals = LevelAttemptInfoMediator().Goals;
    // Slots beyond the board's goals are set to 0, because the attempt record survives Reset and
    // could still hold an earlier level's targets. With two goals, slots 2 and up are cleared.
    for (size_t i = 0; i < goals.size(); ++i)
        goals[i] = i < board.LevelGoal().size() ? board.LevelGoal()[i]->TargetGoal : 0;

    _hillClimb->IsHillClimbGame() ? _analytics->HCLevelStart() : _analytics->LevelStart(std::to_string(level));
    StartTrackLevelEndTime();
}

void Zirur2AnalyticsManager::ReportLevel() {
    // Brings the end time up to this moment, as the last tick may be almost a second old and the
    // level-end event takes its duration from it.
    ReportLevelEndTime();
    if (_hillClimb->IsHillClimbGame()) {
        _analytics->HCLevelEnd(LevelEndResult::Complete);
    } else {
        _analytics->LevelEnd(_lastLevelResult->LevelFromOne(), LevelEndResult::Complete);
    }
    // Goes last: BOAnalyticManager builds the attempt from the completion flag that its level-end
    // methods set, then renews the attempt record.
    _analytics->LevelAttempt();
}

void Zirur2AnalyticsManager::StartTrackLevelEndTime() {
    _timer->ONE_SECOND_TICK.Add(this, &Zirur2AnalyticsManager::ReportLevelEndTime);
}

void Zirur2AnalyticsManager::StopTrackLevelEndTime() {
    _timer->ONE_SECOND_TICK.Remove(this, &Zirur2AnalyticsManager::ReportLevelEndTime);
}

void Zirur2AnalyticsManager::ReportLevelEndTime() { Counters.LevelEndTime = SecondsSinceStart(); }

void Zirur2AnalyticsManager::AddUsedPowerUps(economy::GeneralItemId id) {
    ++Counters.AbilitiesUsed[id];
    ++LevelAttemptInfoMediator().BoostsBeforeLvl;
}

void Zirur2AnalyticsManager::AddUsedBooster(economy::GeneralItemId id) {
    // A booster that is unlimited through the tutorial counts neither as used nor in the attempt.
    if (_inventory->InfinityByTutorial(id)) return;
    ++Counters.AbilitiesUsed[id];
    ++LevelAttemptInfoMediator().BoostsOnLvl;
}

void Zirur2AnalyticsManager::AddSpentGold(double value) {
    _goldValue += value;
    // Rounding the running total keeps small amounts: 0.4 and 0.4 make 0.8, stored as 1, where
    // rounding each one would give 0.
    LevelAttemptInfoMediator().GoldValue = static_cast<int>(std::lrint(_goldValue));
}

void Zirur2AnalyticsManager::SetGeneratedPowerUps(int count) {
    Counters.GeneratedPowerUps = count;
    OnChange.Invoke();
}

backoffice::LevelAttemptInfo& Zirur2AnalyticsManager::LevelAttemptInfoMediator() {
    std::optional<backoffice::LevelAttemptInfo>& attempts = Counters.LevelAttemptInfoMediator;
    // Created on first use, so callers never meet an empty one. Don't hold the reference across
    // ApplySaveDTO: loading a record without attempts destroys the object.
    return attempts ? *attempts : attempts.emplace(FreshLevelAttempts());
}

void Zirur2AnalyticsManager::ResetLevelAttempts() { Counters.LevelAttemptInfoMediator = FreshLevelAttempts(); }

void Zirur2AnalyticsManager::Reset() {
    Zirur2AnalyticsDTO fresh;
    fresh.SumTiles25 = fresh.SumTiles50 = fresh.SumTiles75 = fresh.SumTiles100 = NotYetRecorded;
    fresh.SelectedVisibleLevel = Counters.SelectedVisibleLevel;
    fresh.FileChangeData = Counters.FileChangeData;
    fresh.LevelAttemptInfoMediator = Counters.LevelAttemptInfoMediator;
    Counters = std::move(fresh);
    _goldValue = 0;
    OnChange.Invoke();
}

void Zirur2AnalyticsManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<Zirur2AnalyticsDTO>();
    if (!record) return Reset();
    Counters = *record;
    OnChange.Invoke();
}

}  // namespace hv::services
