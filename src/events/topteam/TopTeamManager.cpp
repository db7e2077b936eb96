/*
 * RequestActivity asks the server in a set order: which event owes a prize, which event runs, then
 * the standings of the group and of the own team. The answers land in _teams, _myTeam and _team,
 * from which places, prizes and chests are derived on demand. Won stars gather in _ticketsToReport
 * and are taken off as the server confirms them, or dropped when the team or event changes. An
 * ended event with a prize becomes pending; DispatchReward then grants the prize and posts the
 * server's mark, and PresentReward shows it. Event ids, undelivered stars and the prize still to
 * be shown are kept in the save.
 */
#include "events/topteam/TopTeamManager.hpp"

#include <algorithm>

#include "contracts/clans/IClanManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "events/topteam/TopTeamDao.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/Ordering.hpp"

namespace hv::events {
namespace {

using services::Locations;

}  // namespace

// ---- Derived values ----

bool TopTeamManager::IsAvailable() const {
    // A config that could not be loaded falls back to the struct's defaults, where enabled is
    // false, so the event is then off for every level.
    return _config.enabled && _playerManager->VisibleLevel() >= _config.startLevel;
}

// A pending prize makes the event inactive even if time is left, so no stars are counted until the
// prize is settled.
bool TopTeamManager::IsActive() const { return _eventId >= 1 && !IsExpired() && _pendingRewardEventId < 1; }

// Expiry is not checked, so the icon outlasts the end of the event and goes once ResetEvent has
// cleared the id and nothing is pending.
bool TopTeamManager::IsIconAvailable() const { return _eventId > 0 || (IsAvailable() && IsPendingEventRewards()); }

bool TopTeamManager::IsIntroduced() const {
    if (!_teams || !_teams->Clans || !_myTeam) return false;
    // Any star of the own team is enough. With none, the player must be in the team's list and not
    // be marked as a leaver.
    if (_myTeam->ItemsCount > 0) return true;
    if (!_team || !_team->Players) return false;
    const auto own = std::ranges::find_if(*_team->Players, &persistence::TopTeamPlayerDTO::IsOwn);
    return own != _team->Players->end() && own->IsLeaver == 0;
}

int TopTeamManager::EventActiveForAnalytics() const {
    return IsActive() && HasTeam() && TeamHasEnoughPlayers() ? 1 : 0;
}

bool TopTeamManager::HasTeam() const { return _clanManager->PlayerHasTeam(); }

bool TopTeamManager::TeamHasEnoughPlayers() const { return _clanManager->PlayerTeamSize() >= _config.minPlayers; }

std::string TopTeamManager::TeamID() const { return std::to_string(_clanManager->TeamID()); }

int TopTeamManager::GroupID() const {
    // Keeps the low 32 bits of the server's id: 4294967301, which is 2^32 + 5, becomes 5. The
    // result is 0 when there are no standings or no id.
    return _teams && _teams->GroupId ? static_cast<int32_t>(static_cast<uint64_t>(*_teams->GroupId)) : 0;
}

int TopTeamManager::PlayerStarsCount() const {
    if (!_team || !_team->Players) return 0;
    const auto own = std::ranges::find_if(*_team->Players, &persistence::TopTeamPlayerDTO::IsOwn);
    return own == _team->Players->end() ? 0 : own->ItemsCount;
}

int TopTeamManager::Members() const { return _team && _team->Players ? static_cast<int>(_team->Players->size()) : 0; }

bool TopTeamManager::HasLeaguePromote() const {
    // With NumClansLeagueUp at 3, places 1 to 3 are promoted. An absent count promotes nobody.
    return _myTeam && _teams && _teams->NumClansLeagueUp && _myTeam->Position <= *_teams->NumClansLeagueUp;
}

bool TopTeamManager::HasLeagueDemote() const {
    // Counted from the bottom of a full group by the configured size: with leagueSize 10 and 2
    // teams going down, places above 8 are demoted, so 9 and 10.
    return _myTeam && _teams && _teams->NumClansLeagueDown &&
           _myTeam->Position > _config.leagueSize - *_teams->NumClansLeagueDown;
}

rewards::ChestType TopTeamManager::PendingChestType() const {
    using rewards::ChestType;
    if (!_myTeam) return ChestType::Unknown;
    const int place = _myTeam->Position;
    if (place == 1) return ChestType::TopScores_1;
    if (place == 2) return ChestType::TopScores_2;
    if (place == 3) return ChestType::TopScores_3;
    // Places 4 to 10 share one chest. Place 0 and places from 11 on fall through to Unknown.
    if (place >= 4 && place <= 10) return ChestType::TopScores_4;
    return ChestType::Unknown;
}

std::optional<std::vector<economy::RewardPair>> TopTeamManager::PositionPrize(int position) const {
    // Without an own team LeagueID gives 0. Leagues are numbered from 1, so no league is found and
    // there is no prize.
    const int league = LeagueID();
    const auto found = std::ranges::find(_config.leagues, league, &TopTeamLeague::ID);
    if (found == _config.leagues.end()) return std::nullopt;
    const auto row = std::ranges::find(found->rewards, position, &economy::Reward::position);
    if (row == found->rewards.end()) return std::nullopt;
    return row->rewards;
}

std::optional<std::vector<economy::RewardPair>> TopTeamManager::GetMyTeamPrizeAmount() const {
    if (!_myTeam) return std::nullopt;
    auto prize = PositionPrize(_myTeam->Position);
    // An empty list is turned into no value, so that callers can test the optional alone to learn
    // whether there is something to grant.
    if (!prize || prize->empty()) return std::nullopt;
    return prize;
}

// ---- Start-up ----

void TopTeamManager::EarlyInit() {
    _config = _localDataManager->GetConfigOverridenByCDN<TopTeamConfig>(persistence::LocalPathConstants::TOP_TEAM)
                  .value_or(TopTeamConfig());
    OnEarlyInitEvent.Invoke(*this);
}

void TopTeamManager::Init() {
    _networkManager->ON_CHANGE_CONNECTION_STATE.Add(this, &TopTeamManager::OnNetworkStateChangedCallback);
    _clanManager->JoinTeam.Add(this, &TopTeamManager::OnJoinTeam);
    _clanManager->LeaveTeam.Add(this, &TopTeamManager::OnLeaveTeam);
    ResumeMarks();
    // A saved event that still runs wakes the manager at its end, even when no activity answer comes first.
    if (_eventId >= 1 && !IsExpired()) ScheduleRequestActivity();
}

// ---- Activity ----

void TopTeamManager::RequestActivity() {
    // Cleared before the check below, so the cache is dropped even when that check stops the
    // request.
    _dao->ClearCache();
    if (IsOverWithNothingPending("TTEVENT", LogTags::TopTeam)) TryGetRewardsStatusFromServer();
}

void TopTeamManager::TryGetRewardsStatusFromServer() {
    _dao->GetEventRewards([this](int64_t id) {
        if (id > 0 && IsGranted(id)) {
            // Granted before, but the server lost the mark: send it again and offer nothing.
            PostMark(id);
            // From here on the id is handled as if no prize were owed, so the next check goes on
            // to ask for the running event.
            id = 0;
        }
        if (id <= 0) {
            TryGetEventActivityFromServer(false);
            return;
        }
        // Set before the activity request, whose answer is compared with _eventId to tell whether
        // the owed event is still the current one.
        _eventId = id;
        TryGetEventActivityFromServer(true);
        RaiseOnChange();
        UpdateFromServer();
    });
}

void TopTeamManager::SetPendingReward(int64_t eventId) {
    // Has to come before TryGetLeaderboards, which returns at once unless a prize is pending or an
    // event is running.
    _pendingRewardEventId = eventId;
    // The prize follows the final standings of this event, not whatever was cached.
    _teams.reset();
    _myTeam.reset();
    _team.reset();
    // Lets readers tell that the standings are on their way again; OnTeamsLeaderBoardGet sets it
    // back when they arrive.
    _isReceivedTeamLeaderboard = false;
    TryGetLeaderboards();
}

void TopTeamManager::TryGetEventActivityFromServer(bool setPendingReward) {
    _dao->GetEventActivity([this, setPendingReward](int64_t id, int64_t secondsLeft) {
        bool announce = false;
        if (id >= 1) {
            if (setPendingReward) {
                // The prize is due once its event is over, meaning no time is left or the server
                // names another event. With 7 owed, the answers (7, 0) and (8, 300) make 7
                // pending, while (7, 300) means it still runs and the method goes on.
                if (secondsLeft < 1 || id != _eventId) {
                    SetPendingReward(_eventId);
                    return;
                }
            } else if (secondsLeft >= 1 && id != _eventId) {
                // Clears the old event's stars and seen flags. It also sets _eventId to 0, so it
                // must run before the new id is stored.
                ResetEvent();
            }
            _eventId = id;
            announce = true;
        } else if (setPendingReward) {
            SetPendingReward(_eventId);
            return;
        }
        if (secondsLeft > 0) {
            // The server sends a remaining time, which is stored as an absolute end so that it
            // stays right across a save and a restart. Without time left the earlier end is kept.
            _eventExpireTS = Now() + secondsLeft;
            ScheduleRequestActivity();
        }
        if (announce) MarkAvailable();
        UpdateFromServer();
        TryGetLeaderboards();
        // An ended event is dropped only if no prize is pending and no own team is known;
        // otherwise its standings still have something to show.
        if (_pendingRewardEventId <= 0 && IsExpired() && !_myTeam) ResetEvent();
        RaiseOnChange();
    });
}

void TopTeamManager::UpdateFromServer() {
    if (!_dao->IsEventRewardsReceived() || !_dao->IsEventActivityReceived()) return;
    // Runs only after both answers are in. If the pending event turns out to be still running, its
    // prize is not due yet and the mark is taken back.
    if (_pendingRewardEventId == _eventId && !IsExpired()) _pendingRewardEventId = 0;
}

// ---- Standings ----

void TopTeamManager::TryGetLeaderboards() {
    if (!(_pendingRewardEventId > 0 || (_eventId >= 1 && !IsExpired()))) return;
    // Whether the stars count follows the team as members come and go.
    _clanManager->FollowTeam();
    // The two requests below answer separately and each raises a change, so a listener may see one
    // list renewed before the other.
    _isReceivedTeamMembers = false;
    _dao->GetTeamLeaderBoard(
        [this](std::optional<persistence::TopTeamsDTO> teams) { OnTeamsLeaderBoardGet(std::move(teams)); });
    _dao->GetLeague([this](std::optional<persistence::TeamDTO> team) { OnGetMyTeamLeaderboard(std::move(team)); });
}

void TopTeamManager::OnTeamsLeaderBoardGet(std::optional<persistence::TopTeamsDTO> teams) {
    // Means answered, not filled: it is set even when the answer holds no standings, so _teams
    // still has to be checked.
    _isReceivedTeamLeaderboard = true;
    _teams = std::move(teams);
    _myTeam.reset();
    if (_teams && _teams->Clans) {
        auto& clans = *_teams->Clans;
        // The own team is copied out before the sort, which moves the elements and would leave the
        // iterator pointing at another team.
        if (const auto own = std::ranges::find_if(clans, &persistence::ClanDTO::IsOwn); own != clans.end())
            _myTeam = *own;
        StableSortBy(clans, &persistence::ClanDTO::Position);
        if (_myTeam && _myTeam->ItemsCount > 0) _hasCompletedEventLevel = true;
    }
    ScheduleRequestTeamsLeaderBoard(_teams.has_value());
    RaiseOnChange();
}

void TopTeamManager::OnGetMyTeamLeaderboard(std::optional<persistence::TeamDTO> team) {
    _isReceivedTeamMembers = true;
    _team = std::move(team);
    if (_team && _team->Players) StableSortBy(*_team->Players, &persistence::TopTeamPlayerDTO::Position);
    RaiseOnChange();
}

void TopTeamManager::ScheduleRequestTeamsLeaderBoard(bool isAnswered) {
    // Also drops a refresh planned while the player still had a team.
    if (!HasTeam()) return Abort(_refreshTask);
    ScheduleRefresh(_refreshTask, isAnswered);
}

// ---- Stars ----

void TopTeamManager::ReportWin(int) {
    if (!IsActive()) {
        // With no active event, a finished level is the occasion to ask whether a new one has
        // started. The win itself earns no stars here.
        if (IsAvailable()) RequestActivity();
        return;
    }
    if (!HasTeam() || !TeamHasEnoughPlayers()) return;
    const int stars = std::max(0, _lastLevelResult->StarsToAdd());
    if (!_hasCompletedEventLevel && stars >= 1) _hasCompletedEventLevel = true;
    // Queued before sending and part of the save, so stars that cannot be delivered now wait for a
    // later attempt. A win without stars and with an empty queue just refreshes the standings.
    _ticketsToReport += stars;
    TryAddTicketsToServer();
    RaiseOnChange();
}

void TopTeamManager::ReportLose(int) {
    if (IsActive()) return;
    if (IsAvailable()) RequestActivity();
}

void TopTeamManager::TryAddTicketsToServer() {
    if (_ticketsToReport == 0) {
        TryGetLeaderboards();
        return;
    }
    // The server takes no more than the three stars of a level: stars won offline go a level's worth at a time.
    constexpr int MostStarsOfALevel = 3;
    // With 7 stars waiting, the requests carry 3, 3 and 1, and the queue goes from 7 to 4, 1 and 0
    // if each is fully delivered.
    const int sent = std::min(_ticketsToReport, MostStarsOfALevel);
    const bool isCut = sent < _ticketsToReport;
    const int64_t eventId = _eventId;
    _dao->AddTickets(eventId, sent, [this, sent, isCut, eventId](int notDelivered) {
        // Only what this request delivered is taken off: stars won meanwhile wait for the next one.
        if (eventId != _eventId) return TryGetLeaderboards();
        // With 5 waiting, 3 sent, 2 won meanwhile and 1 not delivered, this gives 7 - (3 - 1) = 5.
        // The floor at 0 matters when joining or leaving a team emptied the queue while the
        // request was under way.
        _ticketsToReport = std::max(0, _ticketsToReport - (sent - notDelivered));
        // What the cut kept back follows at once.
        if (isCut && notDelivered == 0 && _ticketsToReport > 0) return TryAddTicketsToServer();
        // Also reached after a partial or failed delivery: the rest stays queued and is not sent
        // again from here, which keeps a failing server from causing an endless chain of requests.
        TryGetLeaderboards();
    });
}

void TopTeamManager::ReportIntroduce() {
    _serverDictionary->Set(persistence::ServerDictionaryConstants::TOP_TEAM_ACTIVE_EVENT_ID,
                           static_cast<int32_t>(_eventId));
    _dao->SetEventActivity();
    RaiseOnChange();
}

// ---- The prize ----

void TopTeamManager::DispatchReward() {
    if (!HasTeam()) {
        // Without a team the event is dropped and nothing is granted.
        ResetEvent();
        RaiseOnChange();
        return;
    }
    if (!IsPendingEventRewards()) return;  // A running or settled tournament has no prize to hand out.
    if (const auto prize = GetMyTeamPrizeAmount()) {
        std::vector<persistence::RewardItem> items;
        for (const economy::RewardPair& pair : *prize) items.push_back({pair.id, pair.count});
        // Kept to show with the grant, so that the save that holds the one holds the other.
        if (!IsGranted(_pendingRewardEventId))
            _rewardToShow = TopTeamRewardToShowDTO{_pendingRewardEventId, PendingChestType(), items};
        // Granted in the save that keeps the server's mark in the outbox.
        GrantReward(_pendingRewardEventId, items);
    }
    // Reached with or without a prize, so an event whose place earns nothing is marked and settled
    // too.
    TrySetRewardsDispatched();
}

bool TopTeamManager::PresentReward(rewards::RewardsWindowData& data) {
    // The open flag keeps a second call from showing the same prize in two windows.
    if (!_rewardToShow || _isRewardWindowOpen) return false;
    _isRewardWindowOpen = true;
    data.Rewards = _rewardToShow->Rewards;
    data.Type = _rewardToShow->ChestType;
    // DispatchReward has already granted these items; the window is there to show them.
    data.IgnoreRewardDispatch = true;
    // Seen only once the window has gone: a game that closes over it shows it again at the next start.
    data.OnHideEnd = rewards::RewardsCallback(
        this, [this, eventId = _rewardToShow->EventId](const std::vector<persistence::RewardItem>&) {
            _isRewardWindowOpen = false;
            // The event id was copied into the callback because the record is gone after this
            // line, yet the comparison below needs it. Clearing it before the save also keeps the
            // prize from being shown again at the next start.
            _rewardToShow.reset();
            // The prize is granted and now seen: its event is over here, whatever became of the server's mark, which
            // the server's list brings back to be sent again. Kept at once, so that no later start plays its end again.
            if (_pendingRewardEventId == eventId) _pendingRewardEventId = 0;
            RaiseOnChange();
            if (_save) _save->SaveAtOnce();
        });
    return true;
}

void TopTeamManager::TrySetRewardsDispatched() {
    // Copied, since _eventId may belong to another event by the time the mark is answered.
    // HasNewEvent, in contrast, is read only when the answer comes.
    const int64_t eventId = _eventId;
    PostMark(eventId, [this, eventId] { SettleReward(eventId, _dao->HasNewEvent()); });
}

void TopTeamManager::SendMark(int64_t eventId, const std::string& requestId, std::function<void(bool)> done) {
    _dao->SetRewardsDispatched({eventId}, requestId, std::move(done));
}

// ---- Teams and network ----

void TopTeamManager::OnJoinTeam() {
    // Undelivered stars were won before joining and must not count for the new team.
    _ticketsToReport = 0;
    _hasCompletedEventLevel = false;
    TryGetLeaderboards();
    RaiseOnChange();
}

void TopTeamManager::OnLeaveTeam() {
    _ticketsToReport = 0;
    _hasCompletedEventLevel = false;
    if (_pendingRewardEventId <= 0) {
        TryGetLeaderboards();
    } else {
        // Posted before ResetEvent, which sets the pending id to 0.
        PostMark(_pendingRewardEventId);  // The prize is given up.
        ResetEvent();
    }
    RaiseOnChange();
}

// ---- State ----

void TopTeamManager::ResetEvent() {
    // The granted event ids and the prize to show are left alone: they must outlive the event, or
    // a lost mark could lead to a second grant and an unseen prize would vanish. Reset clears
    // both.
    _hasCompletedEventLevel = false;
    HasSeenFirstWinIntro = false;
    HasSeenStartupIntro = false;
    HasSeenResults = false;
    _pendingRewardEventId = 0;
    _ticketsToReport = 0;
    _isReceivedTeamLeaderboard = false;
    _eventId = 0;
    _eventExpireTS = 0;
    RemoveAvailability();
}

void TopTeamManager::RaiseOnChange() {
    OnChange.Invoke();
    // The type id tells listeners shared by several events which one changed.
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<ITopTeamManager>());
}

void TopTeamManager::Reset() {
    _ticketsToReport = 0;
    _pendingRewardEventId = 0;
    _eventId = 0;
    _eventExpireTS = 0;
    HasSeenFirstWinIntro = HasSeenStartupIntro = HasSeenResults = false;
    _hasCompletedEventLevel = false;
    _grantedRewardEventIds.clear();
    _rewardToShow.reset();
}

persistence::SaveRecord TopTeamManager::GetSaveDTO() {
    // Filled by position, so the order must match the fields of TopTeamSaveDTO. Four bools stand
    // in a row there, and swapping two of them would compile without an error.
    return TopTeamSaveDTO{
        _eventId,         _eventExpireTS,          _pendingRewardEventId,
        _ticketsToReport, HasSeenFirstWinIntro,    HasSeenStartupIntro,
        HasSeenResults,   _hasCompletedEventLevel, {_grantedRewardEventIds.begin(), _grantedRewardEventIds.end()},
        _rewardToShow};
}

void TopTeamManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* saved = save.As<TopTeamSaveDTO>();
    if (!saved) return Reset();
    _eventId = saved->EventId;
    _eventExpireTS = saved->EventExpireTS;
    _pendingRewardEventId = saved->PendingRewardEventId;
    _ticketsToReport = saved->TicketsToReport;
    HasSeenFirstWinIntro = saved->HasSeenFirstWinIntro;
    HasSeenStartupIntro = saved->HasSeenStartupIntro;
    HasSeenResults = saved->HasSeenResults;
    // The saved field has another name but holds the same flag; GetSaveDTO writes it from
    // _hasCompletedEventLevel.
    _hasCompletedEventLevel = saved->IsWinFirstTime;
    _grantedRewardEventIds = {saved->GrantedRewardEventIds.begin(), saved->GrantedRewardEventIds.end()};
    _rewardToShow = saved->RewardToShow;
    // Not part of the save: after a load no prize window counts as open, so PresentReward can show
    // a saved prize again.
    _isRewardWindowOpen = false;
    // Results seen and nothing pending means the event is finished, so it is not brought back. A
    // prize still to be shown survives this.
    if (HasSeenResults && _pendingRewardEventId <= 0) ResetEvent();
}

}  // namespace hv::events
