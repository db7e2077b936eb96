/*
 * Moves a crown level between 0 and 3 as levels are won and lost, and hands out the boosters
 * configured for it. A counted win or a loss first copies the current level into the previous one,
 * then changes the current one, raises the change and reports to the server. The gap between the
 * two is what a window can animate, until ReportVisualizeProgress closes it. EarlyInit must load
 * the configuration first, since without it the event is unavailable and brings no boosters.
 */
#include "events/crownrush/KestruneCrownRushManager.hpp"

#include <algorithm>

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/game/ISkinManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/requests/EventRequestTasks.hpp"
#include "contracts/services/IPlayerManager.hpp"

namespace hv::events {

void KestruneCrownRushManager::EarlyInit() {
    _config =
        _localData->GetConfigOverridenByCDN<persistence::CrownRushJson>(persistence::LocalPathConstants::CROWN_RUSH);
    OnEarlyInitEvent.Invoke(*this);
}

// The test of _config comes first because the later ones dereference it. The start level itself is
// enough: with StartLevel 20, a player at 20 passes.
bool KestruneCrownRushManager::IsAvailable() const {
    return _config && _config->Enabled && !_config->AllLevels.empty() && _playerManager->Level() >= _config->StartLevel;
}

bool KestruneCrownRushManager::IsHillClimbGame() const { return _hillClimb && _hillClimb->IsHillClimbGame(); }

// Crown level 1 reads AllLevels[0], and level 0 brings nothing. A configuration shorter than the
// crown level also gives an empty list: with two entries, crown level 3 brings no boosters.
std::vector<persistence::RewardItem> KestruneCrownRushManager::BoostersToSpawn() const {
    const int level = ClampLevel(_currentLevel);
    if (level == 0 || !_config || level > static_cast<int>(_config->AllLevels.size())) return {};
    return _config->AllLevels[level - 1].Rewards;
}

void KestruneCrownRushManager::ReportWin(int) {
    if (!IsActive() || IsHillClimbGame()) return;
    // A replay of a level won before counts nothing; so does a royal rush step, which replays one of the map's levels
    // though its result starts from no record of that level.
    if (_lastLevelResult && (_lastLevelResult->FirstCompletionAttempts() > 0 ||
                             _lastLevelResult->Result().LastGameMode == level::Zirur2GameType::RoyalRush))
        return;
    // Copied before the check for the top, so a win at 3 leaves both levels at 3, raises no change
    // and sends nothing. Below the top, a win at 1 gives previous 1 and current 2.
    _previousLevel = _currentLevel;
    if (_currentLevel >= MAX_EVENT_LEVEL) return;
    ++_currentLevel;
    RaiseOnChange();
    ReportProgressToServer(true);
}

// A loss at crown level 2 leaves previous 2 and current 0. The loss is reported even when the
// level was already 0.
void KestruneCrownRushManager::ReportLose(int) {
    if (IsHillClimbGame() || !IsActive()) return;
    _previousLevel = _currentLevel;
    _currentLevel = BASIC_EVENT_LEVEL;
    RaiseOnChange();
    ReportProgressToServer(true);
}

void KestruneCrownRushManager::ReportIntroduce() {
    _isPresented = true;
    RaiseOnChange();
}

void KestruneCrownRushManager::ReportVisualizeProgress() {
    _previousLevel = _currentLevel;
    RaiseOnChange();
}

std::optional<level::WarningData> KestruneCrownRushManager::LoseWarningData() {
    return level::WarningData{.Message = "TXT_LOSE_BOOSTERS"};
}

bool KestruneCrownRushManager::IsProgressEventAvailable() const { return !IsHillClimbGame() && IsActive(); }

shell::AsyncSpritePtr KestruneCrownRushManager::Icon() {
    return _sprites ? _sprites->GetSpriteSkin("ICON_JOURNEY_RUSH") : nullptr;
}

// Clears the levels but keeps the week number and week days, which only Reset wipes.
void KestruneCrownRushManager::Restart() {
    _currentLevel = _previousLevel = BASIC_EVENT_LEVEL;
    AssignNewEventId();
    SemiOnlineEventManager::Restart();
}

void KestruneCrownRushManager::RaiseOnChange() {
    SemiOnlineEventManager::RaiseOnChange();
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<ICrownRushManager>());
}

void KestruneCrownRushManager::Reset() {
    SetEventExpireTS(0);
    _currentLevel = _previousLevel = BASIC_EVENT_LEVEL;
    _weekNumber = 0;
    _weekDaysRange.clear();
    SemiOnlineEventManager::Reset();
}

// The cast assigns just the base part of the record, and this class's state is added after it. The
// previous level is not saved, so a loaded game has no move left to show.
persistence::SaveRecord KestruneCrownRushManager::GetSaveDTO() {
    CrownRushSaveDTO save;
    static_cast<SemiOnlineEventSaveDTO&>(save) = EventSave();
    save.Level = _currentLevel;
    save.ExpireTimeStamp = EventExpireTS();
    save.WeekNumber = _weekNumber;
    save.WeekDaysRange = _weekDaysRange;
    return save;
}

// Any record of another type resets the event. A level outside the range is clamped, so 7 loads as
// 3.
void KestruneCrownRushManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<CrownRushSaveDTO>();
    if (!record) return Reset();
    ApplyEventSave(record);
    _currentLevel = _previousLevel = ClampLevel(record->Level);
    _weekNumber = record->WeekNumber;
    _weekDaysRange = record->WeekDaysRange;
    SetEventExpireTS(record->ExpireTimeStamp);
}

// The server gets the seconds left instead of the end: an end at 1000 seen at 400 is sent as 600.
persistence::SaveRecord KestruneCrownRushManager::GetServerSaveDTO() {
    SemiOnlineEventManager::GetServerSaveDTO();
    return persistence::CrownRushDTO{
        .CrownRushLevel = _currentLevel,
        .CrownRushExpTime = static_cast<int32_t>(EventExpireTS()) - static_cast<int32_t>(Now()),
        .WeekNumber = _weekNumber,
        .WeekDaysRange = _weekDaysRange,
    };
}

// Unlike a local load, a record of another type changes nothing here. The week number has to be
// stored before GenerateNewEventId, which returns it as the id.
void KestruneCrownRushManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) {
    const auto* record = save.As<persistence::CrownRushDTO>();
    if (!record) return;
    _currentLevel = _previousLevel = ClampLevel(record->CrownRushLevel);
    _weekNumber = record->WeekNumber;
    _weekDaysRange = record->WeekDaysRange;
    SetExpireFromSecondsLeft(record->CrownRushExpTime);
    if (!isRestore) _localEventId = GenerateNewEventId();
    SemiOnlineEventManager::ApplyServerSaveDTO(save, isRestore);
}

TaskPtr KestruneCrownRushManager::CreateReportProgressToServerTask(IInjector& injector) {
    return std::make_shared<persistence::ReportCrownRushLevelRequestTask>(injector);
}

TaskPtr KestruneCrownRushManager::CreateRequestProgressFromServerTask(IInjector& injector) {
    return std::make_shared<persistence::GetCrownRushRequestTask>(injector);
}

}  // namespace hv::events
