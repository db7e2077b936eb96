/*
 * Counts the levels of the newest opened city that were won at the first attempt and turns that
 * count into chests on a scale of rising thresholds. EarlyInit loads the configuration and Init
 * then subscribes to map, level start, language and save conflict events, so EarlyInit has to come
 * first. Setup rebuilds the counters from the map's records, while ReportWin moves them on by one
 * between rebuilds. Winning the city's last level fixes the chest to hand out, OnRewardReceived
 * closes it, and opening another episode clears the city's state.
 */
#include "events/firstattempt/FirstAttemptManager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IKestruneTopScoresManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISkinManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/IConflictManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/util/Ordering.hpp"

namespace hv::events {
namespace {

void Note(const std::string& line) { DebugLogger::Log(line, LogTags::Events); }

// One record with the FA mechanics and Completed equal to 1 is enough, whatever the other attempts
// were; a level without attempts gives false.
bool IsFirstAttemptWin(const std::vector<map::MapPointAttemps>& attempts) {
    return std::ranges::any_of(attempts, [](const map::MapPointAttemps& attempt) {
        return attempt.Mechanics == map::AttemptMechanics::FA && attempt.Completed == 1;
    });
}

}  // namespace

FirstAttemptChestType FirstAttemptManager::ViewOf(rewards::ChestType type) {
    using enum rewards::ChestType;
    // Chest kinds outside the four listed ones have no look in this event and give None.
    switch (type) {
        case FirstAttempt_0: return FirstAttemptChestType::Small;
        case FirstAttempt_1: return FirstAttemptChestType::Medium;
        case FirstAttempt_2: return FirstAttemptChestType::Large;
        case FirstAttempt_3: return FirstAttemptChestType::Mega;
        default: return FirstAttemptChestType::None;
    }
}

// The result lies one past the current time at each call, so it moves along with the clock instead
// of running out.
int64_t FirstAttemptManager::EventExpireTS() const { return ManagerHelper::Now() + 1; }

void FirstAttemptManager::EarlyInit() {
    _config = _localData->GetConfigOverridenByCDN<FirstAttemptConfig>(persistence::LocalPathConstants::FIRST_ATTEMPT);
    OnEarlyInitEvent.Invoke(*this);
}

void FirstAttemptManager::Init() {
    // A disabled event subscribes to nothing, so a configuration that enables it later takes
    // effect fully after another call of Init.
    if (!IsEnable()) return;
    ResetEffects();
    Note("FirstAttempt init setup");
    if (_localization)
        _localization->OnChange.Add(this, [this] {
            if (IsEnable()) OnUpdate.Invoke();
        });
    // Once a conflict is solved, the counters and the win chest are derived afresh before
    // OnUpdate, so listeners read the new values.
    if (_conflicts)
        _conflicts->OnConflictSolved.Add(this, [this] {
            Note("FirstAttempt setup: OnDataLoadedSync");
            Setup();
            OnUpdate.Invoke();
        });
    if (!_mapProgress) return;
    _mapProgress->OnLastEpisodeCompleted.Add(this, &FirstAttemptManager::CompletionCheck);
    // Without an open episode there is nothing to count yet. The first opening therefore gets its
    // own handler, which later swaps itself for the regular one.
    if (_mapProgress->MaxOpenedEpisode()) {
        Setup();
        _mapProgress->OnEpisodeOpenedEvent.Add(this, &FirstAttemptManager::OnNewEpisodeOpen);
        if (_board) _board->OnLevelStart.Add(this, &FirstAttemptManager::ResetEffects);
    } else {
        Note("FirstAttempt setup: maxOpenedEpisode is null");
        _mapProgress->OnEpisodeOpenedEvent.Add(this, &FirstAttemptManager::OnFirstEpisodeOpen);
    }
}

void FirstAttemptManager::ResetEffects() {
    _isPendingProgressEffect = false;
    _isPendingChestChangeEffect = false;
}

// Can be repeated freely, because it recounts from the map's records instead of adding to the old
// numbers. Without an episode or a configuration it leaves the former state untouched.
void FirstAttemptManager::Setup() {
    const std::optional<map::MapEpisodeProgress> episode =
        _mapProgress ? _mapProgress->MaxOpenedEpisode() : std::nullopt;
    if (!episode || !_config) {
        Note("FirstAttempt setup: maxOpenedEpisode is null");
        return;
    }
    // Counts points, not attempts: a city of 20 points, 7 of them won at the first attempt, gives
    // a progress of 7 out of 20 and replaces whatever ReportWin had added.
    _currentProgress = static_cast<int>(std::ranges::count_if(
        episode->Points, [](const map::MapPointProgress& point) { return IsFirstAttemptWin(point.Attempt); }));
    _totalProgress = static_cast<int>(episode->Points.size());
    const std::optional<map::MapEpisodeMeta> meta = _mapMeta ? _mapMeta->GetEpisodeById(episode->Id) : std::nullopt;
    _currentCity = meta ? meta->NameLocale : std::string();
    // The level index of the last point marks the end of the city for ReportWin; a city without
    // points gives 0.
    _maxLevel = episode->Points.empty() ? 0 : episode->Points.back().LevelIndex;
    // CrownCount has to be filled in before the sort below, which orders by it. Both values depend
    // on the current city or the chest kind, so they are worked out again on each run.
    for (FirstAttemptChest& chest : _config->Chests) {
        chest.CrownCount =
            _totalProgress == FirstLocationPoints ? chest.CrownCountForFirstLocation : chest.CrownCountDefault;
        chest.ChestTypeForView = ViewOf(chest.Type);
    }
    // FindChests stops at the first chest not reached and MaxChestType takes the last one, so both
    // rely on this ascending order. Chests with equal thresholds keep their configured order.
    StableSortBy(_config->Chests, &FirstAttemptChest::CrownCount);
    // The saves hold the pending flag but not the chest, so after a load the chest is worked out
    // again from the progress.
    if (_isRewardPending) _winChest = WinnableChest();
    Note(fmt::format("FirstAttempt setup: progress {0}, total: {1}, city: {2}, maxLevel {3}", _currentProgress,
                     _totalProgress, _currentCity, _maxLevel));
    FindChests();
    CompletionCheck();
}

void FirstAttemptManager::FindChests() {
    // The previous city's chest must not stand in for this one's.
    _previousChest.reset();
    _nextChest.reset();
    // There is no next chest at this point, so the rebuild empties the progress data.
    if (!_config || _config->Chests.empty()) return RebuildNextChestProgressData();
    // With thresholds 5, 10 and 15 and a progress of 7, the chest at 5 becomes the previous one,
    // the chest at 10 the next one, and the loop ends there.
    for (const FirstAttemptChest& chest : _config->Chests) {
        if (_currentProgress >= chest.CrownCount) {
            _previousChest = chest;
        } else {
            _nextChest = chest;
            break;
        }
    }
    // When the top threshold is reached, the last chest serves as both the previous and the next
    // one.
    if (!_nextChest) _nextChest = _config->Chests.back();
    RebuildNextChestProgressData();
}

void FirstAttemptManager::RebuildNextChestProgressData() {
    if (!_nextChest) {
        _nextChestProgressData = {};
        return;
    }
    // The number of crowns between the two chests: thresholds 5 and 10 give 5. Without a previous
    // chest it is the full threshold, and with the last chest on both sides it is 0.
    _nextChestProgressData = {_nextChest->CrownCount - (_previousChest ? _previousChest->CrownCount : 0),
                              _nextChest->ChestTypeForView};
}

// Compares the thresholds itself, so it does not depend on the sort in Setup. Of equal thresholds
// the earlier chest wins, and a progress below the lowest threshold gives nothing. The result is a
// copy that later changes to the configuration do not touch.
std::optional<FirstAttemptChest> FirstAttemptManager::WinnableChest() const {
    std::optional<FirstAttemptChest> best;
    if (!_config) return best;
    for (const FirstAttemptChest& chest : _config->Chests)
        if (chest.CrownCount <= _currentProgress && (!best || chest.CrownCount > best->CrownCount)) best = chest;
    return best;
}

void FirstAttemptManager::CompletionCheck() {
    _isCompleted = _mapProgress && _mapProgress->LastEpisodeInGame() && _mapProgress->IsMaxLevelInGame();
    // A pending reward keeps the icon active, so the event is held back until OnRewardReceived
    // clears the flag and calls this again.
    if (_isCompleted && !_isRewardPending) OnIconStatusChange.Invoke();
}

bool FirstAttemptManager::IsHillClimbGame() const { return _hillClimb && _hillClimb->IsHillClimbGame(); }

// The outcome is read from the last level result, so that result must already describe this level
// when the win is reported. The argument serves to recognise the city's last level.
void FirstAttemptManager::ReportWin(int levelIndex) {
    if (!IsEnable() || _isCompleted || IsHillClimbGame() || !_lastLevelResult) return;
    const level::LevelResult& result = _lastLevelResult->Result();
    if (!result.IsLevelComplete || result.IsLastGameHillClimb) return;
    if (IsFirstAttemptWin(result.AttemptsStructure)) {
        _isPendingProgressEffect = true;
        // The clamp keeps the count within the city's points: at 20 of 20 another win stays at 20.
        _currentProgress = std::clamp(_currentProgress + 1, 0, _totalProgress);
        const std::optional<map::MapEpisodeProgress> episode =
            _mapProgress ? _mapProgress->MaxOpenedEpisode() : std::nullopt;
        if (_analytics) _analytics->RoyalWay(episode ? episode->Id : std::string());
        // Progress moves by one at a time, so equality catches the crossing: with the next
        // threshold at 5, the win that goes from 4 to 5 raises the flag. The chests themselves
        // move on in TryToUpdateNextChestData.
        if (_nextChest && _currentProgress == _nextChest->CrownCount) _isPendingChestChangeEffect = true;
    }
    // The last level closes the city even when it took several attempts. If no threshold has been
    // reached, nothing becomes pending.
    if (levelIndex == _maxLevel) {
        _winChest = WinnableChest();
        _isRewardPending = _winChest.has_value();
        RaiseOnChange();
        // Comes after the pending flag is set, so a reward won on the game's last level holds back
        // the icon event.
        CompletionCheck();
    }
}

// Crowns gathered since the last reached chest: a progress of 7 with the chest at 5 behind it
// gives 2, to be read against the span in NextChestProgressData.
int FirstAttemptManager::ProgressForChest() const {
    return _currentProgress - (_previousChest ? _previousChest->CrownCount : 0);
}

// Once the top threshold is reached the last chest is still the next one, so it stays available
// although its crowns are there.
bool FirstAttemptManager::IsChestAvailable(const FirstAttemptChest& chest) const {
    return (_nextChest && chest.Type == _nextChest->Type) || _currentProgress < chest.CrownCount;
}

// The choice goes by the configured FirstLocationLevels, while the thresholds in Setup go by the
// constant FirstLocationPoints, so a change to one calls for a look at the other.
std::vector<persistence::RewardItem> FirstAttemptManager::RewardItemsForChest(const FirstAttemptChest& chest) const {
    return _config && _totalProgress == _config->FirstLocationLevels ? chest.RewardItemsForFirstLocation
                                                                     : chest.RewardItemsDefault;
}

std::vector<persistence::RewardItem> FirstAttemptManager::RewardItems() const {
    return _winChest ? RewardItemsForChest(*_winChest) : std::vector<persistence::RewardItem>();
}

FirstAttemptChestType FirstAttemptManager::MaxChestType() const {
    return _config && !_config->Chests.empty() ? _config->Chests.back().ChestTypeForView : FirstAttemptChestType::None;
}

FirstAttemptChestType FirstAttemptManager::GetChestType() const {
    return IsEnable() && _winChest ? ViewOf(_winChest->Type) : FirstAttemptChestType::None;
}

void FirstAttemptManager::TryToUpdateNextChestData() {
    Note("FirstAttempt TryToUpdateNextChestData");
    _isPendingChestChangeEffect = false;
    // The next chest is taken as reached without comparing crowns, so call this once its threshold
    // has been met. With thresholds 5, 10 and 15 and a progress of 5, the chest at 5 moves to
    // previous and the one at 10 becomes next.
    _previousChest = _nextChest;
    _nextChest.reset();
    if (_config && !_config->Chests.empty()) {
        const auto next = std::ranges::find_if(
            _config->Chests, [this](const FirstAttemptChest& chest) { return chest.CrownCount > _currentProgress; });
        _nextChest = next != _config->Chests.end() ? *next : _config->Chests.back();
    }
    RebuildNextChestProgressData();
    // No update is raised while a reward waits or when the chest just reached has the look of the
    // largest one.
    if (!_isRewardPending && _previousChest && _previousChest->ChestTypeForView != MaxChestType()) OnUpdate.Invoke();
}

void FirstAttemptManager::OnRewardReceived() {
    _isFirstRewardCollected = true;
    // Both flags change before OnChange is raised, so a listener that reads the state finds the
    // reward already collected.
    _isRewardPending = false;
    RaiseOnChange();
    if (_winChest && _analytics) {
        const std::string look =
            EnumName(_winChest->ChestTypeForView == FirstAttemptChestType::None ? ViewOf(_winChest->Type)
                                                                                : _winChest->ChestTypeForView);
        for (const persistence::RewardItem& item : RewardItems())
            _analytics->ProductMovement(
                economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::RoyalWay, look)
                    .Of(item.Id, item.Quantity));
    }
    // RewardItems reads the win chest, so it may go only after the analytics loop.
    _winChest.reset();
    CompletionCheck();
}

// Leaves the previous and next chests as they were, so callers follow it with FindChests or Setup.
void FirstAttemptManager::ClearCity() {
    _isCompleted = false;
    _isRewardPending = false;
    ResetEffects();
    _winChest.reset();
    _currentProgress = 0;
}

void FirstAttemptManager::OnNewEpisodeOpen(const std::string&, int) {
    Note("FirstAttempt setup: OnNewEpisodeOpen");
    // Setup takes over the new city's size, name and thresholds; the clear after it drops the
    // progress Setup counted and any reward still pending.
    Setup();
    ClearCity();
    // The chests follow the cleared progress.
    FindChests();
    OnUpdate.Invoke();
    RaiseOnChange();
}

void FirstAttemptManager::OnFirstEpisodeOpen(const std::string&, int) {
    Note("FirstAttempt setup: OnFirstEpisodeOpen");
    // The handler is subscribed through _mapProgress itself, so the pointer is used without a
    // test. Swapping the handlers makes later openings take the regular path.
    _mapProgress->OnEpisodeOpenedEvent.Remove(this, &FirstAttemptManager::OnFirstEpisodeOpen);
    _mapProgress->OnEpisodeOpenedEvent.Add(this, &FirstAttemptManager::OnNewEpisodeOpen);
    if (_board) _board->OnLevelStart.Add(this, &FirstAttemptManager::ResetEffects);
    // The order is the reverse of OnNewEpisodeOpen: the clear comes first, so the progress Setup
    // counts from the map stands.
    ClearCity();
    Setup();
    OnUpdate.Invoke();
    RaiseOnChange();
}

bool FirstAttemptManager::IsFirstCompletion() const {
    if (!IsEnable() || !_config || !_player || !_bridge || !_lastLevelResult) return false;
    const int level = _player->Level();
    // Holds when the selected level is the player's own current level, has reached the configured
    // hint level, and the result shows one attempt with no earlier completion attempts.
    return level == _bridge->Zirur2SelectedIndex() && level >= _config->StartLevelIndexHint &&
           _lastLevelResult->Attempts() == 1 && _lastLevelResult->FirstCompletionAttempts() == 0;
}

bool FirstAttemptManager::IsProgressEventAvailable() const { return IsFirstCompletion() && !IsHillClimbGame(); }

shell::AsyncSpritePtr FirstAttemptManager::Icon() {
    return _sprites ? _sprites->GetSpriteSkin("CROWN_EVENT_ICON") : nullptr;
}

bool FirstAttemptManager::IsPreLevelWarningAvailable() const {
    return IsEnable() && !IsHillClimbGame() && !(_royalRush && _royalRush->IsRoyalRushGame()) && IsFirstCompletion();
}

std::optional<level::WarningData> FirstAttemptManager::PreLevelLoseWarningData() {
    const bool isGoldenTicket = _topScores && _topScores->IsActive();
    level::WarningData data{.Message = isGoldenTicket ? "TXT_FIRST_ATTEMP_EVENT_GOLDE_TICKET_WARNING"
                                                      : "TXT_FIRST_ATTEMP_EVENT_WARNING"};
    // The crown comes first and the ticket second; without the skin manager the message goes out
    // with no sprites.
    if (_sprites) {
        data.Sprites.push_back(_sprites->GetSpriteSkin("CROWN_BUBBLE_ICON"));
        if (isGoldenTicket) data.Sprites.push_back(_sprites->GetSpriteSkin("ICON_GOLDEN_TICKET"));
    }
    return data;
}

// Clears the two saved flags; the city's counters stay until the next Setup or ClearCity.
void FirstAttemptManager::Reset() {
    _isRewardPending = false;
    _isFirstRewardCollected = false;
}

persistence::SaveRecord FirstAttemptManager::GetSaveDTO() {
    return FirstAttemptSaveDTO{{}, _isRewardPending, _isFirstRewardCollected};
}

void FirstAttemptManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    // A save without this record yields a default one, so both flags become false.
    const FirstAttemptSaveDTO record = save.Get<FirstAttemptSaveDTO>().value_or(FirstAttemptSaveDTO());
    _isRewardPending = record.IsRewardPending;
    _isFirstRewardCollected = record.IsFirstRewardCollected;
}

persistence::SaveRecord FirstAttemptManager::GetServerSaveDTO() {
    return persistence::FirstAttemptDTO{_isRewardPending};
}

void FirstAttemptManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool) {
    // Unlike the local save, a missing record leaves the flag as it is. The flag for the first
    // collected reward is not part of the server record.
    if (const auto* record = save.As<persistence::FirstAttemptDTO>()) _isRewardPending = record->IsPendingReward;
}

}  // namespace hv::events
