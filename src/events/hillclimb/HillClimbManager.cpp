/*
 * Keeps the state of one timed climb: the event, its episode, the player's step and whether the
 * chest was paid. EarlyInit must load the config and ApplySaveDTO the save before Init, which
 * drops stale state and plans a request for the moment the event ends. The server's answer enters
 * through OnEventActivityReceived, which starts, continues or clears the climb. ReportWin and
 * ReportLose then move the step, tell the listeners and send the progress to the server.
 */
#include "events/hillclimb/HillClimbManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IEventManager.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbSkinManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IMapFlowTasks.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/requests/HillClimbRequestTasks.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "framework/time/TimeHelper.hpp"
#include "shell/tasks/LoadingTasks.hpp"

namespace hv::events {

namespace {

int64_t NowSeconds() { return TimeHelper::UtcTimestamp(); }

std::string Lower(std::string text) {
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Filled by position, with the event id first here and last in Loaded. Reordering the integer
// fields of either record would still compile but mix up lives, level and episode.
HillClimbEventProgressDTO Saved(const persistence::HillClimbProgressDTO& p) {
    return {p.EventId, p.HcLivesCount, p.HcLevel, p.HcEpisode, p.HcRewardGot};
}

persistence::HillClimbProgressDTO Loaded(const HillClimbEventProgressDTO& p) {
    return {p.LivesCount, p.Level, p.Episode, p.IsRewarded, p.EventId};
}

/// The server may name an episode of a later version of the game, whose level files this one does not ship.
void WarnOfMissingLevels(const std::string& eventId, int episode) {
    DebugLogger::LogWarning(
        fmt::format("The Hill Climb {} is of episode {}, whose levels this game does not have; it is not offered",
                    eventId, episode),
        LogTags::Events);
}

rewards::ChestType ChestOf(HillClimbSkin skin) {
    switch (skin) {
        case HillClimbSkin::Christmas: return rewards::ChestType::HillClimbChristmas;
        case HillClimbSkin::Atlantis: return rewards::ChestType::HillClimbAtlantis;
        // China has no chest of its own and takes the general one.
        default: return rewards::ChestType::HillClimb;
    }
}

}  // namespace

// Leaves out the progress list and the flag of a chest still to be shown, so a log of this text
// does not show the whole save.
std::string HillClimbSaveDTO::ToString() const {
    return fmt::format(
        " - Hill Climb Save - \nevent id : {}\nlevel : {}\nepisode : {}\nevent end time : {}\nlevels attempts: {}\n\n"
        "is reward received : {}\nis event introduced : {}",
        EventId, Level, Episode, EventEndTime, AttemptsCount, IsRewardReceived, IsEventIntroduced);
}

// Looks for a skin's name anywhere in the id, whatever the case: "hc_ATLANTIS_2" gives Atlantis.
// The first match in the list wins, and an id that names no skin gets China.
HillClimbSkin SkinOfEventId(const std::string& eventId) {
    const std::string id = Lower(eventId);
    for (const HillClimbSkin skin : {HillClimbSkin::China, HillClimbSkin::Christmas, HillClimbSkin::Atlantis}) {
        if (id.find(Lower(std::string(EnumName(skin)))) != std::string::npos) return skin;
    }
    return HillClimbSkin::China;
}

void HillClimbManager::EarlyInit() {
    _config = _localDataManager->GetConfigOverridenByCDN<HillClimbConfigDTO>(ConfigPath);
    // From here on a config that exists has at least one level, so LevelsCount() - 1 in ReportWin
    // cannot fall below 0.
    if (_config && _config->levelsCount < 1) {
        DebugLogger::LogError("The Hill Climb has no levels; no event runs", LogTags::Events);
        _config.reset();
    }
    OnEarlyInitEvent.Invoke(*this);
}

void HillClimbManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<HillClimbSaveDTO>();
    if (!record) {
        // Only noted here; Init does the reset.
        _isNeedToReset = true;
        return;
    }
    _eventId = record->EventId;
    _level = record->Level;
    _episode = record->Episode;
    _attemptsCount = record->AttemptsCount;
    _eventEndTime = record->EventEndTime;
    _isRewardReceived = record->IsRewardReceived;
    _isEventIntroduced = record->IsEventIntroduced;
    _isPendingVisualizeReward = record->IsRewardToShow.value_or(false);
    // A save without the list leaves the present one alone, while an empty list clears it.
    if (record->EventsProgress) {
        _eventsProgress.clear();
        for (const auto& progress : *record->EventsProgress) _eventsProgress.push_back(Loaded(progress));
    }
    _skin = SkinOfEventId(_eventId);
}

persistence::SaveRecord HillClimbManager::GetSaveDTO() {
    HillClimbSaveDTO save;
    save.EventId = _eventId;
    save.Level = _level;
    save.Episode = _episode;
    save.EventEndTime = _eventEndTime;
    save.AttemptsCount = _attemptsCount;
    save.IsRewardReceived = _isRewardReceived;
    save.IsEventIntroduced = _isEventIntroduced;
    if (_isPendingVisualizeReward) save.IsRewardToShow = true;
    // Created even when there is nothing to put in it, so that loading this save clears an older
    // list.
    save.EventsProgress.emplace();
    for (const auto& progress : _eventsProgress) save.EventsProgress->push_back(Saved(progress));
    return save;
}

void HillClimbManager::Init() {
    // An event that ended at the top with its reward still open forfeits it.
    if (_isNeedToReset || (!IsEventActive() && CanTakeReward())) Reset();
    _isNeedToReset = false;
    // Runs after the reset above, so only an event that survived it has its level files checked.
    if (IsEventActive() && !HasLevelsOf(_episode)) DropUnplayableEvent();
    _gameStateManager->CHANGE_STATE.Add(this, &HillClimbManager::PrepareGameState);
    if (_playerManager) _playerManager->OnLevelUpEvent.Add(this, &HillClimbManager::OnPlayerLevelUpCallback);
    // No player reaches this level, so a level-up asks the server for nothing until an answer has
    // brought the real start level.
    _availabilityPlayerLevel = std::numeric_limits<int>::max();
    ScheduleRequestActivity();
    // Read last, since the steps above may have ended the event or cleared the reward flag.
    _activeInCurrentSession = IsEventActive() && !_isRewardReceived;
}

// Levels are numbered through all episodes: with 10 levels each, step 4 of episode 3 has index 4 +
// 10 * 2 = 24.
int HillClimbManager::LevelIndex() const { return _level + LevelsCount() * (_episode - 1); }

bool HillClimbManager::HasLevelsOf(int episode) const {
    if (!_config || episode < 1) return false;
    // Counted in 64 bits because the episode comes from outside and the product could overflow an
    // int. With 10 levels, episode 3 needs the files 20 to 29.
    const int64_t first = int64_t{LevelsCount()} * (episode - 1);
    if (first + LevelsCount() > std::numeric_limits<int>::max()) return false;
    for (int64_t index = first; index < first + LevelsCount(); ++index) {
        const std::string file =
            fmt::format("{}/level_{}", persistence::LocalPathConstants::HILL_CLIMB_CONFIG_FOLDER, index);
        // One missing or empty file rules out the whole episode, so a player cannot get stuck
        // halfway up.
        if (_localDataManager->LoadData(file).empty()) return false;
    }
    return true;
}

void HillClimbManager::DropUnplayableEvent() {
    // The warning comes before Reset, which clears the id and episode it names.
    WarnOfMissingLevels(_eventId, _episode);
    Reset();
    _livesManager->Reset();
}

// True only for a top that was reached but not paid; ReportWin pays at once and then steps back to
// the last level.
bool HillClimbManager::CanTakeReward() const { return _config && !_isRewardReceived && _level >= LevelsCount(); }

// The end itself is outside the event, and without a config no event counts as active.
bool HillClimbManager::IsEventActive() const { return _config && _eventEndTime > NowSeconds(); }

const std::vector<persistence::RewardItem>& HillClimbManager::RewardItems() const {
    // Lives as long as the program, so the returned reference stays valid when there is no config.
    static const std::vector<persistence::RewardItem> None;
    return _config ? _config->reward : None;
}

bool HillClimbManager::IsIconAvailable() const {
    // The session flag keeps the icon up after the chest is won; at the next start Init leaves the
    // flag false if the reward was already taken.
    return IsEventActive() && (!_isRewardReceived || _activeInCurrentSession);
}

// Whole hours, rounded down, except that a last part of an hour counts as 1: 7300 seconds give 2,
// 1800 give 1, and 0 or less gives 0.
double HillClimbManager::GetRemainingHours() const {
    const int64_t seconds = _eventEndTime - NowSeconds();
    const int hours = static_cast<int>(static_cast<float>(seconds) * (1.0f / 3600.0f));
    if (hours > 0) return hours;
    return seconds > 0 ? 1 : 0;
}

int HillClimbManager::PlayerLevel() const { return _playerManager ? _playerManager->Level() : 0; }

void HillClimbManager::ScheduleRequestActivity() {
    // At most one request stays planned. The member is emptied before Abort runs, so anything that
    // Abort sets off no longer finds the old task.
    if (_scheduledRequestActivityTask) std::exchange(_scheduledRequestActivityTask, nullptr)->Abort();
    if (!IsEventActive()) return;
    _scheduledRequestActivityTask =
        std::make_shared<PlannedTask>(_eventEndTime, Callback(this, [this] { RequestActivity(); }));
    _taskScheduler->ExecuteImmediately(_scheduledRequestActivityTask);
}

void HillClimbManager::RequestActivity() {
    // A running event is never replaced or fetched again.
    if (NowSeconds() < _eventEndTime) return;
    _taskScheduler->ExecuteImmediately(std::make_shared<persistence::HillClimbGetActivityServerTask>(*_injector));
}

void HillClimbManager::OnPlayerLevelUpCallback() {
    if (PlayerLevel() >= _availabilityPlayerLevel) RequestActivity();
}

void HillClimbManager::OnEventActivityReceived(const std::vector<persistence::HillClimbActivityDTO>& activities) {
    if (activities.empty()) return ResetEvent();
    // Only the last entry counts, however many the server sends.
    const persistence::HillClimbActivityDTO& activity = activities.back();
    _availabilityPlayerLevel = activity.StartLevel;
    // A time of 0 means that no event is open. A missing config or too low a player level closes
    // it as well.
    const bool isOpen = _config && PlayerLevel() >= _availabilityPlayerLevel && activity.HcExpTime != 0;
    const bool isPlayable = isOpen && HasLevelsOf(activity.Episode);
    if (isOpen && !isPlayable) WarnOfMissingLevels(activity.EventId, activity.Episode);
    if (isPlayable) {
        // A late answer to a repeated request names the running event again: its climb stays as it is.
        const bool isSameEvent = !_eventId.empty() && activity.EventId == _eventId;
        // A new event must be introduced again, while a repeated answer keeps what the player has
        // already seen.
        _isEventIntroduced = isSameEvent && _isEventIntroduced;
        // The server sends the seconds left, not a moment, so the end is counted from the time the
        // answer arrives.
        _eventEndTime = static_cast<int>(NowSeconds() + activity.HcExpTime);
        _eventId = activity.EventId;
        _episode = activity.Episode;
        _skin = SkinOfEventId(_eventId);
        if (_analyticManager) _analyticManager->EventAvailable(KestruneEvents::HillClimb, _eventId, _eventEndTime);
        const bool known = std::ranges::any_of(_eventsProgress, [&](const auto& p) { return p.EventId == _eventId; });
        // The running event without a stored record keeps its step and lives, and only the request
        // is planned anew. Restoring would find no record and put the player back at the bottom.
        if (isSameEvent && !known) {
            ScheduleRequestActivity();
        } else {
            RestoreEventProgress();
        }
        _activeInCurrentSession = IsEventActive();
    } else {
        Reset();
        _livesManager->Reset();
    }
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IHillClimbManager>());
}

void HillClimbManager::RestoreEventProgress() {
    // The list is searched by the current event id, so _eventId must be set before this call.
    const auto found = std::ranges::find(_eventsProgress, _eventId, &persistence::HillClimbProgressDTO::EventId);
    if (found != _eventsProgress.end()) {
        // The stored episode takes precedence over the one just received.
        _episode = found->HcEpisode;
        // A stored step above the top is cut to it. The inner max keeps the upper bound from
        // falling below 0, as std::clamp is undefined with crossed bounds.
        _level = std::clamp(found->HcLevel, 0, std::max(LevelsCount(), 0));
        _isRewardReceived = found->HcRewardGot;
        // AddLives takes a difference: with 5 lives held and 3 stored, it gets -2.
        _livesManager->AddLives(found->HcLivesCount - _livesManager->LivesCount());
    } else {
        _isRewardReceived = false;
        _level = 0;
        _livesManager->Reset();
    }
    // A climb whose steps the game cannot play is not offered, whichever record named its episode.
    if (IsEventActive() && !HasLevelsOf(_episode)) return DropUnplayableEvent();
    ScheduleRequestActivity();
}

bool HillClimbManager::IsInside() const {
    // The flag covers the time in a level, when the current state is no longer the climb's map: it
    // is set on entering the climb and falls only on entering Main.
    return _isHillClimbGame || _gameStateManager->IsCurrent(game::GameState::HillClimb);
}

void HillClimbManager::Reset() {
    // The climb is never wiped while the player is on it.
    if (IsInside()) return;
    // The flag of a chest still to be shown and the skin are left alone, so a reward already paid
    // can still be presented in its own look.
    _level = 0;
    _episode = 0;
    _eventEndTime = 0;
    _attemptsCount = 0;
    _isRewardReceived = false;
    _isEventIntroduced = false;
    _eventId.clear();
    _eventsProgress.clear();
}

void HillClimbManager::ResetEvent() {
    Reset();
    RaiseOnChange();
}

void HillClimbManager::RaiseOnChange() {
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IHillClimbManager>());
    OnChange.Invoke();
}

void HillClimbManager::PrepareGameState(const game::GameState& state) {
    // Whatever state it came from: a climb entered again through a reload is still the climb, whose lost level must
    // lead back to it.
    if (state.Is(game::GameState::HillClimb)) {
        _isHillClimbGame = true;
    } else if (state.Is(game::GameState::Main)) {
        _isHillClimbGame = false;
    }
}

void HillClimbManager::ResetLastLevelResult() {
    if (_lastLevelResultManager) _lastLevelResultManager->Reset();
}

void HillClimbManager::ReportWin() {
    if (!_isHillClimbGame || !_config) return;
    // With 10 levels, a win on step 9 makes 10, which opens the payout below; the step then goes
    // back to 9. Another win there reaches 10 again but pays nothing, as the reward flag is set.
    if (_level < LevelsCount()) ++_level;
    ResetLastLevelResult();
    _isLastLevelWon = true;
    if (_level >= LevelsCount() && !_isRewardReceived) {
        // The items are added here, not when the chest window opens, so the player has them even
        // if the window is never seen.
        for (const persistence::RewardItem& item : _config->reward) {
            _inventoryManager->Add(
                item.Id, item.Quantity, false,
                economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::HillClimb, _eventId)
                    .Of(item.Id, item.Quantity));
        }
        _isRewardReceived = true;
        _isPendingVisualizeReward = true;
    }
    // Must follow the payout check, which needs the full count, and precede the report, so that
    // listeners and the server get a step that exists.
    if (_level >= LevelsCount()) _level = LevelsCount() - 1;
    RaiseOnChange();
    ReportProgressToServer();
}

void HillClimbManager::SwitchToHillClimbMap() {
    // Also from the win that reached the top: its chest opens over the climb, after the level's advert, and the
    // player stays there with the coins flying to the climb's own counter (HillClimbStateFlowManager).
    _gameStateManager->SetCurrent(game::GameState::HillClimb);
}

// True only if this call opened the window. On false onClosed is dropped uncalled, so the caller
// has to go on by itself.
bool HillClimbManager::ShowPendingReward(Callback onClosed) {
    if (!_isPendingVisualizeReward || _isRewardWindowOpen) return false;
    // Set before Open, so that a second call while the chest is up does not open another.
    _isRewardWindowOpen = true;
    auto data = std::make_shared<rewards::RewardsWindowData>();
    data->Type = ChestOf(_skin);
    data->Rewards = RewardItems();
    // ReportWin has already added these items to the inventory; the window is there to show them.
    data->IgnoreRewardDispatch = true;
    // Seen only once the window has gone: a game that closes over it shows it again at the next start.
    data->OnHideEnd = rewards::RewardsCallback(
        this, [this, onClosed = std::move(onClosed)](const std::vector<persistence::RewardItem>&) {
            // Both flags fall before the listeners and onClosed run, so a call to
            // ShowPendingReward from either finds nothing left to show.
            _isRewardWindowOpen = false;
            _isPendingVisualizeReward = false;
            RaiseOnChange();
            if (onClosed) onClosed();
        });
    _windowsManager->Open(ui::WindowId::REWARDS, data);
    if (_analyticManager) _analyticManager->PlainRewardCollect(RewardItems(), services::Locations::HillClimb);
    return true;
}

void HillClimbManager::ReportLose(bool isRecover) {
    ++_attemptsCount;
    // A loss in play counts only inside the climb. A recovered one cannot rely on that flag and
    // asks the last level's result whether it was a climb level.
    if (!isRecover) {
        if (!_isHillClimbGame) return;
        ResetLastLevelResult();
    } else if (!_lastLevelResultManager || !_lastLevelResultManager->Result().IsLastGameHillClimb) {
        return;
    }
    _livesManager->AddLives(-1);
    _isLastLevelWon = false;
    // A loss costs one life and the whole ascent, whatever step was reached.
    _level = 0;
    RaiseOnChange();
    ReportProgressToServer();
    // A recovered loss changes only the numbers; the screen the player is on stays.
    if (isRecover) return;
    // The loading screen is the first step of the sequence, so it covers the change of state that
    // comes second.
    _taskScheduler->ExecuteImmediately(
        TaskSequenceBuilder()
            .Add(std::make_shared<shell::ShowLoadingAsyncTask>(*_injector))
            .Add(TaskAction(this, [this] { SwitchAfterLoading(game::GameState::HillClimb); }))
            .Build());
}

void HillClimbManager::SwitchAfterLoading(const game::GameState& state) {
    // A game that is there already has nobody to take the loading screen away.
    if (_gameStateManager->IsCurrent(state)) {
        _taskScheduler->ExecuteImmediately(std::make_shared<shell::HideLoadingAsyncTask>(*_injector));
        return;
    }
    _gameStateManager->SetCurrent(state);
}

void HillClimbManager::ReportProgressToServer() {
    _taskScheduler->ExecuteImmediately(std::make_shared<persistence::HillClimbSetProgressTask>(*_injector));
}

// Holds the current event alone, while the local save also carries the records of the others.
persistence::SaveRecord HillClimbManager::GetServerSaveDTO() {
    return persistence::HillClimbProgressDTO{.HcLivesCount = _livesManager->LivesCount(),
                                             .HcLevel = _level,
                                             .HcEpisode = _episode,
                                             .HcRewardGot = _isRewardReceived,
                                             .EventId = _eventId};
}

void HillClimbManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool) {
    // A list is expected here, although GetServerSaveDTO sends a single record; data of another
    // type changes nothing.
    const auto* events = save.As<std::vector<persistence::HillClimbProgressDTO>>();
    if (!events) return;
    _eventsProgress = *events;
    // The new list takes effect at once: the step, lives and reward flag of the current event are
    // read from it again.
    RestoreEventProgress();
}

bool HillClimbManager::IsLoseWarningAvailable() const { return IsEventActive() && _isHillClimbGame; }

std::optional<level::WarningData> HillClimbManager::LoseWarningData() {
    // The open popup tells the two cases apart: out of moves warns of losing the level, and
    // otherwise the text is about quitting it.
    if (_windowsManager && _windowsManager->CurrentPopupId() == ui::WindowId::NO_MORE_MOVES) {
        auto* skins = _injector->Get<IHillClimbSkinManager>();
        const std::string key = "TXT_HC_CHINA_LOSE_LEVEL";
        // Without a skin manager the bare key is passed on.
        return level::WarningData{.Message =
                                      skins ? skins->GetLocalizationFor(key, game::LocalesCategory::GameEvents) : key};
    }
    return level::WarningData{.Message = "TXT_HC_CHINA_QUIT_LEVEL"};
}

}  // namespace hv::events
