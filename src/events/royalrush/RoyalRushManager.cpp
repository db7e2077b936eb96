/*
 * Keeps the player's state in the royal rush: the current event and its end, a reward still to be
 * handed out, and the points and stars not yet delivered. A request for activity asks first for an
 * unclaimed reward and only without one for a running event; both paths lead on to the position
 * and the leaderboard, whose own row decides the prize. Wins are added to local totals and sent in
 * limited portions, so what fails to arrive stays for a later request. DispatchReward() grants the
 * prize and then posts the mark to the server. State changes are announced through
 * RaiseOnChange(), which windows and icons listen to.
 */
#include "events/royalrush/RoyalRushManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "events/royalrush/RoyalRushDAO.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/Ordering.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::events {
namespace {

using services::Locations;

}  // namespace

// ---- Derived values ----

bool RoyalRushManager::HasOpenMapLevel() const { return _mapManager->MaxOpenedLevel().has_value(); }

// Whether the player may take part at all, with or without a known event. It decides if asking the
// server is worthwhile, while IsActive() decides if a rush can be played now.
bool RoyalRushManager::IsAvailable() const {
    return _config && _config->enabled && _seenLastEpisode && _playerManager->Level() > 1;
}

bool RoyalRushManager::IsActive() const {
    // An unclaimed reward blocks play even when the event id is valid, and so does an open level
    // on the map.
    return _eventId > 0 && !IsExpired() && _pendingRewardEventId <= 0 && !HasOpenMapLevel() &&
           _playerManager->Level() > 1 && _seenLastEpisode;
}

bool RoyalRushManager::IsIconAvailable() const {
    // Expiry is not checked, so the icon stays after the end while the event is still held. The
    // second half covers a pending reward without a current event id.
    return _seenLastEpisode &&
           (_eventId > 0 || (_config && _config->enabled && _playerManager->Level() > 1 && _pendingRewardEventId > 0));
}

bool RoyalRushManager::NeedShowAnnounce() const {
    // Asks for an open map level where IsActive() asks for none, so the two are never true
    // together.
    return _eventId > 0 && !IsExpired() && _pendingRewardEventId <= 0 && HasOpenMapLevel();
}

bool RoyalRushManager::NeedShowStart() const {
    return (_eventId > 0 && !IsExpired() && _pendingRewardEventId <= 0 && !HasSeenStart && !HasOpenMapLevel()) || !_me;
}

bool RoyalRushManager::IsIntroduced() const { return _leaderboard && _me && HasSeenStartupIntro; }

bool RoyalRushManager::NeedToShowAlternativeUI() const {
    return IsActive() && _bridge->GameType() == level::Zirur2GameType::RoyalRush;
}

bool RoyalRushManager::IsRoyalRushGame() const {
    // Either source is enough: the last result still names the rush after the bridge has moved on
    // to another type.
    return _bridge->GameType() == level::Zirur2GameType::RoyalRush ||
           _lastLevelResult->Result().LastGameMode == level::Zirur2GameType::RoyalRush;
}

int RoyalRushManager::RealLevelIndex() const {
    // _levelIndex counts the wins so far, while the table is looked up by the level to play next:
    // after two wins the key is 3. A missing table or key gives 0.
    if (!_levelProgression) return 0;
    const auto found = _levelProgression->levelProgression.find(_levelIndex + 1);
    return found == _levelProgression->levelProgression.end() ? 0 : found->second;
}

// Empty both without a config and for a place that has no entry, so callers treat the two alike as
// "no prize".
std::optional<std::vector<persistence::RewardItem>> RoyalRushManager::PositionPrize(int position) const {
    if (!_config) return std::nullopt;
    const auto found = std::ranges::find(_config->rewards, position, &RoyalReward::position);
    if (found == _config->rewards.end()) return std::nullopt;
    return found->rewards;
}

std::optional<std::vector<persistence::RewardItem>> RoyalRushManager::Rewards() const {
    // Depends on the own row of the last leaderboard, so it is empty until the standings have
    // arrived.
    return _me ? PositionPrize(_me->Position) : std::nullopt;
}

rewards::ChestType RoyalRushManager::ChestType() const {
    using rewards::ChestType;
    // Unknown means no chest at all. With a prize, places from 4 on share one type, so place 7
    // gives RoyalRush_4.
    if (!_me || !PositionPrize(_me->Position)) return ChestType::Unknown;
    switch (_me->Position) {
        case 1: return ChestType::RoyalRush_1;
        case 2: return ChestType::RoyalRush_2;
        case 3: return ChestType::RoyalRush_3;
        default: return ChestType::RoyalRush_4;
    }
}

shell::AsyncSpritePtr RoyalRushManager::GetChestIcon(int position) const {
    // The icon follows the same grouping as the chest type: place 2 gives ICON_BOX_02 and place 9
    // ICON_BOX_04, provided the place has a prize.
    if (!PositionPrize(position)) return nullptr;
    return _spriteManager->GetSprite(position >= 1 && position <= 3 ? fmt::format("ICON_BOX_0{}", position)
                                                                    : "ICON_BOX_04");
}

bool RoyalRushManager::IsMainState() const { return _gameStateManager->IsCurrent(game::GameState::Main); }

// ---- Start-up ----

void RoyalRushManager::EarlyInit() {
    namespace Paths = persistence::LocalPathConstants;
    _config = _localDataManager->GetConfigOverridenByCDN<RoyalRushConfig>(Paths::ROYAL_RUSH);
    _levelProgression =
        _localDataManager->GetConfigOverridenByCDN<RoyalRushLevelProgression>(Paths::ROYAL_RUSH_LEVEL_PROGRESSION);
    // Raised after both configs are loaded, so listeners can already ask for prizes and levels.
    OnEarlyInitEvent.Invoke(*this);
}

void RoyalRushManager::Init() {
    _networkManager->ON_CHANGE_CONNECTION_STATE.Add(this, &RoyalRushManager::OnNetworkStateChangedCallback);
    _bridge->LevelChange.Add(this, &RoyalRushManager::RaiseOnChange);
    _mapProgress->OnPointPassedEvent.Add(this, &RoyalRushManager::OnPointPassed);
    _playerManager->OnLevelUpEvent.Add(this, &RoyalRushManager::OnLevelUp);
    ResumeMarks();
    if (!IsExpired()) ScheduleRequestActivity();
    // _seenLastEpisode is not part of the save and IsActive() needs it, so the else branch is
    // where it is read from the map's progress.
    if (IsActive()) {
        TryGetLeaderboards();
    } else {
        _seenLastEpisode = _mapProgress->LastEpisodeInGame();
    }
}

void RoyalRushManager::OnLevelUp() {
    // Refreshed first because both IsActive() and IsAvailable() read it in the next line.
    _seenLastEpisode = _mapProgress->LastEpisodeInGame();
    if (!IsActive() && IsAvailable()) RequestActivity();
}

// ---- Activity ----

void RoyalRushManager::RequestActivity() {
    // Drops the DAO's last answers, so the requests below do not rest on an earlier activity or
    // reward list.
    _dao->ClearCache();
    if (!IsOverWithNothingPending("RREVENT", LogTags::Events)) return;
    if (_eventId > 0 && _levelIndex == 0) {  // Nothing was won in the ended rush: it has no prize to ask for.
        ResetEvent();
        RaiseOnChange();
    }
    TryGetRewardsStatusFromServer();
}

// The reward comes before the activity: a new event is not adopted while an old prize waits, since
// ResetEvent() would wipe the counters and the pending id.
void RoyalRushManager::TryGetRewardsStatusFromServer() {
    _dao->GetEventRewards([this](int64_t id) {
        if (id > 0 && IsGranted(id)) {
            // Granted before, but the server lost the mark: send it again and offer nothing.
            PostMark(id);
            id = 0;
        }
        // Reached with 0 both when the server has nothing to hand out and when the reward turned
        // out to be granted already.
        if (id <= 0) {
            TryGetEventActivityFromServer();
            return;
        }
        // The ended event becomes the current one again until its prize is settled. With the
        // pending id set, IsActive() is false and wins add no points to it.
        _pendingRewardEventId = _eventId = id;
        // The prize follows this event's final standings, not whatever was cached.
        _leaderboard.reset();
        _me.reset();
        RaiseOnChange();
        UpdateFromServer();
        TryGetLeaderboards();
    });
}

void RoyalRushManager::TryGetEventActivityFromServer() {
    _dao->GetEventActivity([this](int64_t id, int64_t secondsLeft) {
        bool adopted = false;
        if (id > 0) {
            // A player who has not reached the last episode does not join, and the answer is
            // dropped before any state changes.
            if (!_seenLastEpisode) return;
            // Must come before the id is stored, because ResetEvent() sets it to 0. With a reward
            // pending it is skipped, as it would erase the pending id as well.
            if (_pendingRewardEventId <= 0) ResetEvent();
            _eventId = id;
            adopted = true;
            // Choosing the rush's level under a level being played would change that level's goals beneath it; the
            // map chooses again when it comes back, and below.
            if (IsMainState()) _bridge->SetMaxLevelIndex();
        }
        if (secondsLeft > 0) {
            // The end is computed from the local time of the answer: at Now() = 1000 with 600
            // seconds left it is 1600. Without time left the old value stays.
            _eventExpireTS = Now() + secondsLeft;
            RaiseOnChange();
            ScheduleRequestActivity();
        }
        if (adopted) MarkAvailable();
        if (_eventId > 0 && IsMainState()) _bridge->SetMaxLevelIndex();
        UpdateFromServer();
        TryGetLeaderboards();
        // An ended rush whose standings lack the own row has no prize for this player, so it is
        // dropped. The leaderboard must be present, as a missing one says nothing about taking
        // part.
        if (_pendingRewardEventId <= 0 && IsExpired() && !_me && _leaderboard) ResetEvent();
        RaiseOnChange();
    });
}

void RoyalRushManager::UpdateFromServer() {
    // Decides only on complete answers; before that a pending id is left alone.
    if (!_dao->IsEventRewardsReceived() || !_dao->IsEventActivityReceived()) return;
    // A reward cannot be due for an event that is still running, so the pending id is cleared and
    // play can go on.
    if (_pendingRewardEventId == _eventId && !IsExpired()) _pendingRewardEventId = 0;
}

// ---- Leaderboard ----

void RoyalRushManager::TryGetLeaderboards() {
    // Without a current event or a pending reward there are no standings to ask for.
    if (_pendingRewardEventId <= 0 && _eventId <= 0) return;
    _dao->GetPosition([this](std::optional<persistence::RoyalRushPositionDTO> position) { OnPositionGet(position); });
    _dao->GetLeaderBoard([this](std::optional<std::vector<persistence::RoyalRushPlayerDTO>> rows) {
        OnLeaderboardGet(std::move(rows));
    });
}

void RoyalRushManager::OnPositionGet(std::optional<persistence::RoyalRushPositionDTO> position) {
    // The level only moves forward. With 5 local wins and 3 on the server it stays 5, as wins may
    // still be undelivered; with 8 on the server it becomes 8.
    if (position && position->Result && position->Result->CurrentLevel > _levelIndex)
        _levelIndex = position->Result->CurrentLevel;
}

void RoyalRushManager::OnLeaderboardGet(std::optional<std::vector<persistence::RoyalRushPlayerDTO>> rows) {
    // After a failure the old standings are dropped too, so a prize is not worked out from
    // outdated places.
    if (!rows) {
        _leaderboard.reset();
        _me.reset();
    } else {
        // Stable, so players who share a place keep the server's order; the window numbers its
        // rows by that order.
        StableSortBy(*rows, &persistence::RoyalRushPlayerDTO::Position);
        _leaderboard = std::move(rows);
        // Cleared before the search, so an own row from earlier standings does not survive a list
        // without one.
        _me.reset();
        if (const auto own = std::ranges::find_if(*_leaderboard, &persistence::RoyalRushPlayerDTO::IsOwn);
            own != _leaderboard->end())
            _me = *own;
        if (_me) {
            _leaderboardPlaceCached = _me->Position;
            _ticketsCachedForAnalytics = _me->ItemsCount;
        } else {
            _leaderboardPlaceCached = 0;
        }
    }
    // Runs after success and failure alike and passes on which it was.
    ScheduleRequestLeaderBoard(_leaderboard.has_value());
    RaiseOnChange();
}

// ---- Points ----

void RoyalRushManager::TryAddTicketsToServer() {
    // Stars alone start no request; they travel with points.
    if (_ticketsToReport == 0) return;
    if (IsExpired()) {
        _ticketsToReport = _starsToReport = 0;  // Points of an ended event are not sent.
        TryGetLeaderboards();
        return;
    }
    // The server takes no more than one step gives: what was won offline goes a step's worth at a time.
    constexpr int MostStarsOfALevel = 3;
    // At least one point goes out even if RewardCount() is 0; otherwise an empty request would
    // count as cut and be sent again and again. With 12 points waiting and a RewardCount() of 5,
    // the requests carry 5, 5 and 2.
    const int tickets = std::min(_ticketsToReport, std::max(1, RewardCount()));
    const int stars = std::min(_starsToReport, MostStarsOfALevel);
    const bool isCut = tickets < _ticketsToReport || stars < _starsToReport;
    // Captured for the answer: if another event has become current meanwhile, its counters must
    // not be reduced by points sent for this one.
    const int64_t eventId = _eventId;
    _dao->AddTickets(eventId, tickets, _levelIndex, stars,
                     [this, tickets, stars, isCut, eventId](int leftTickets, int leftStars) {
                         // Only what this request delivered is taken off: what was won meanwhile waits for the next
                         // one.
                         if (eventId != _eventId) return TryGetLeaderboards();
                         // The answer names what was not delivered. With 12 waiting, 5 sent and 2
                         // left over, 3 are taken off and 9 remain; a complete failure returns all
                         // 5 and takes nothing off.
                         _ticketsToReport = std::max(0, _ticketsToReport - (tickets - leftTickets));
                         _starsToReport = std::max(0, _starsToReport - (stars - leftStars));
                         // What the cut kept back follows at once.
                         if (isCut && leftTickets == 0 && leftStars == 0 && _ticketsToReport > 0)
                             return TryAddTicketsToServer();
                         TryGetLeaderboards();
                     });
}

// A win outside an active rush earns no points, but it is a chance to ask the server for an event.
void RoyalRushManager::ReportWin(int) {
    if (!IsActive()) {
        if (IsAvailable()) RequestActivity();
        return;
    }
    if (!IsRoyalRushGame() || _pendingRewardEventId > 0) return;
    const int points = RewardCount();
    _ticketsToReport += points;
    IsNeedToAnimateProgressIcon = true;
    // A negative number of stars is taken as 0, so a win never lowers what is waiting to be sent.
    _starsToReport += std::max(0, _lastLevelResult->StarsToAdd());
    // Raised before sending, because the request carries the level index: the first win reports 1.
    _levelIndex += 1;
    TryAddTicketsToServer();
    // An estimate until the next leaderboard brings the server's count: 20 items in the own row
    // and 5 points won give 25.
    _ticketsCachedForAnalytics = (_me ? _me->ItemsCount : 0) + points;
    RaiseOnChange();
}

// Losing changes neither points nor level; it just gives another chance to ask for an event.
void RoyalRushManager::ReportLose(int) {
    if (!IsActive() && IsAvailable()) RequestActivity();
}

void RoyalRushManager::ReportIntroduce() {
    _serverDictionary->Set(persistence::ServerDictionaryConstants::ROYAL_RUSH_ACTIVE_EVENT_ID,
                           static_cast<int32_t>(_eventId));
    _dao->SetEventActivity();
    RaiseOnChange();
}

// ---- The prize ----

void RoyalRushManager::DispatchReward() {
    if (!IsPendingEventRewards()) return;  // A running or settled rush has no prize to hand out.
    // With an own row the prize of its place is granted, if it has one. When the standings are
    // known but lack the player, nothing is granted and the mark is still posted, which settles
    // the reward.
    if (_me) {
        // Granted in the save that keeps the server's mark in the outbox.
        if (const auto prize = PositionPrize(_me->Position)) GrantReward(_eventId, *prize);
    } else if (!_leaderboard) {
        // Without standings the place is unknown. Posting the mark now would settle the reward
        // without its prize, so it stays pending for a later call.
        return;
    }
    TrySetRewardsDispatched();
}

void RoyalRushManager::TrySetRewardsDispatched() {
    // Copied because _eventId can change before the answer comes. Whether a new event exists is
    // asked only in the callback, when the DAO's latest answer counts.
    const int64_t eventId = _eventId;
    PostMark(eventId, [this, eventId] { SettleReward(eventId, _dao->HasNewEvent()); });
}

void RoyalRushManager::SendMark(int64_t eventId, const std::string& requestId, std::function<void(bool)> done) {
    _dao->SetRewardsDispatched(eventId, requestId, std::move(done));
}

// ---- State ----

void RoyalRushManager::ResetEvent() {
    // Ends the current event but keeps _grantedRewardEventIds, so a reward handed out before is
    // still recognised if the server offers it again. The cached leaderboard and own row are not
    // touched either.
    _eventId = 0;
    _leaderboardPlaceCached = _ticketsCachedForAnalytics = 0;
    _eventExpireTS = 0;
    HasSeenFirstWinIntro = HasSeenStartupIntro = HasSeenResults = HasSeenStart = false;
    _ticketsToReport = _starsToReport = _levelIndex = 0;
    _pendingRewardEventId = 0;
    _seenLastEpisode = _mapProgress->LastEpisodeInGame();
    // The attempt counters live in the last level's result, not here, and would otherwise carry
    // over into the next rush.
    _lastLevelResult->Result().RRAttempts = 0;
    _lastLevelResult->Result().RRFirstCompletionAttempts = 0;
    RemoveAvailability();
}

// Listeners are told first, then the icon. The head on the map is generated only in the main state
// and for an active rush.
void RoyalRushManager::RaiseOnChange() {
    OnChange.Invoke();
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IRoyalRushManager>());
    if (IsActive() && IsMainState()) _mapNodeManager->GenerateRoyalRushHead();
}

// The blank state for a missing save. Unlike ResetEvent() it also forgets the granted rewards, and
// it leaves the map progress and the last level's result alone.
void RoyalRushManager::Reset() {
    _eventId = 0;
    _seenLastEpisode = false;
    _leaderboardPlaceCached = _ticketsCachedForAnalytics = 0;
    _eventExpireTS = 0;
    HasSeenFirstWinIntro = HasSeenStartupIntro = HasSeenResults = HasSeenStart = false;
    _ticketsToReport = _starsToReport = _levelIndex = 0;
    _pendingRewardEventId = 0;
    _grantedRewardEventIds.clear();
}

persistence::SaveRecord RoyalRushManager::GetSaveDTO() {
    // Filled by position, so the order must match the fields of RoyalRushSaveDTO; many neighbours
    // share a type, and a swapped pair would still compile. The leaderboard and the own row are
    // not saved and come from the server again.
    return RoyalRushSaveDTO{_eventId,
                            _eventExpireTS,
                            _pendingRewardEventId,
                            _ticketsToReport,
                            _starsToReport,
                            _levelIndex,
                            HasSeenFirstWinIntro,
                            HasSeenStartupIntro,
                            HasSeenResults,
                            HasSeenStart,
                            _ticketsCachedForAnalytics,
                            {_grantedRewardEventIds.begin(), _grantedRewardEventIds.end()}};
}

void RoyalRushManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* saved = save.As<RoyalRushSaveDTO>();
    // A record that is absent or of another type starts the player from the blank state.
    if (!saved) return Reset();
    _eventId = saved->EventId;
    _eventExpireTS = saved->EventExpireTS;
    _pendingRewardEventId = saved->PendingRewardEventId;
    _ticketsToReport = saved->TicketsToReport;
    _starsToReport = saved->StarsToReport;
    _levelIndex = saved->LevelIndex;
    HasSeenFirstWinIntro = saved->HasSeenFirstWinIntro;
    HasSeenStartupIntro = saved->HasSeenStartupIntro;
    HasSeenResults = saved->HasSeenResults;
    HasSeenStart = saved->HasSeenStart;
    _ticketsCachedForAnalytics = saved->Tickets;
    _grantedRewardEventIds = {saved->GrantedRewardEventIds.begin(), saved->GrantedRewardEventIds.end()};
    // A rush whose results were seen and whose reward is settled is dropped on loading. The
    // granted ids are copied out first, because Reset() clears them and they must outlast the
    // event.
    if (HasSeenResults && _pendingRewardEventId <= 0) {
        const auto granted = _grantedRewardEventIds;
        ResetEvent();
        Reset();
        _grantedRewardEventIds = granted;
    }
}

}  // namespace hv::events
