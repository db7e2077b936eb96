/*
 * Runs a timed ticket event, from earning tickets on levels to handing out the prize of the event
 * that ended. RequestActivity is the hub: wins, a returning connection and the planned tasks lead
 * to it. While the event runs it sends unreported tickets; after its end it first asks the server
 * for prizes, then resets and asks for the next event. DispatchReward puts a prize in the
 * inventory and posts a mark through the outbox, and the event closes when that mark is done or
 * the prize window is hidden. KestruneTopScoresManager adds the game's side to TopScoresManager:
 * planned tasks, inventory, analytics, the icon and the warnings.
 */
#include "events/goldenticket/TopScoresManager.hpp"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/events/TopScoresHelper.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/ICDNManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/IOutbox.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/requests/TopScoresRequestTasks.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/records/Codecs.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::events {

using services::Locations;

namespace {

/// The outbox's kind of the marks of a prize handed out.
constexpr char MarkKind[] = "prize.goldenticket";

}  // namespace

// ---- The event ----

bool TopScoresManager::IsAvailable() const {
    // A configuration without cups or reward rows has nothing to play for.
    return _config && _config->enabled && !_config->cups.empty() && !_config->rewards.empty() &&
           _playerManager->Level() >= _config->startLevel;
}

// The end second itself counts as expired, so a task planned for exactly _eventExpireTS finds the
// event over. An expiry of 0, as Reset leaves it, also reads as expired, which lets
// RequestActivity ask the server.
bool TopScoresManager::IsExpired() const { return TimeHelper::UtcTimestamp() >= _eventExpireTS; }

// A prize still pending from an ended event keeps the next one inactive, even when its id and
// expiry are already known.
bool TopScoresManager::IsActive() const { return _eventId > 0 && !IsExpired() && _pendingRewardEventId <= 0; }

// Writes flags as "True" and "False" and ends with a line break, unlike ToString, which otherwise
// gives the same text.
std::string TopScoresManager::TextSummary() const {
    const auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    return "Introduced : " + flag(_isIntroduced) + "\nActive : " + flag(IsActive()) +
           "\nEnabledInConfig : " + flag(_config && _config->enabled) +
           "\nAvailableByLevel : " + flag(_config && _playerManager->Level() >= _config->startLevel) +
           "\nExpired : " + flag(IsExpired()) +
           "\nPreviousPlayerPosition : " + std::to_string(_previousPlayerPosition) +
           "\nTicketsToReport : " + std::to_string(_ticketsToReport) + "\n";
}

bool TopScoresManager::IsFirstCompletion() const {
    // A royal rush step replays a level of the map, all of which the player has won on the way to its end; its result
    // carries no record of that level, so its count of attempts says nothing of it.
    return _lastLevelResult->Result().LastGameMode != level::Zirur2GameType::RoyalRush &&
           _lastLevelResult->FirstCompletionAttempts() == 0;
}

// A win changes one of two things: after the end it only sets off the requests for prizes and the
// next event, during the event it earns the tickets of the pending cup.
void TopScoresManager::ReportWin(int levelIndex) {
    if (IsExpired() && IsAvailable() && _pendingRewardEventId <= 0) return RequestActivity();
    if (_eventId < 1 || IsExpired() || _pendingRewardEventId > 0 || !IsFirstCompletion()) return;
    _state = TopScoresInitialState::AfterGame;
    // The cup follows from the attempts counted so far, so the tickets are taken before
    // RegisterAttempt is called.
    const int tickets = PendingCupTicketsCount();
    // The same tickets go into two counts: _ticketsToReport shrinks as the server takes them,
    // while TicketsToVisualize is left alone by the reports.
    TicketsToVisualize += tickets;
    _ticketsToReport += tickets;
    ReportTickets();
    RegisterAttempt(levelIndex);
    RaiseOnChange();
}

// A loss earns nothing but still registers an attempt, on which the cup of a later win depends.
void TopScoresManager::ReportLose(int levelIndex) {
    if (IsExpired() && IsAvailable() && _pendingRewardEventId <= 0) return RequestActivity();
    if (_eventId < 1 || IsExpired() || _pendingRewardEventId > 0 || !IsFirstCompletion()) return;
    // Once the event has been introduced, a loss leaves the state that an earlier win set.
    if (!_isIntroduced) _state = TopScoresInitialState::None;
    RegisterAttempt(levelIndex);
}

// The id stored under ActiveEventKey is what OnEventActivity compares with the server's event to
// tell whether the player has joined it. It outlives ResetEvent, which clears only the flag.
void TopScoresManager::ReportIntroduce() {
    _isIntroduced = true;
    _dictionary->Set(ActiveEventKey, static_cast<int32_t>(_eventId));
    _dao->SetEventActivity();
    RaiseOnChange();
}

// Sends the waiting tickets in parts and calls itself after each accepted part. With a best cup of
// 10 and 25 tickets waiting, the parts are 10, 10 and 5.
void TopScoresManager::ReportTickets() {
    if (_ticketsToReport <= 0) return;
    // The server takes no more than one level gives, the best cup: tickets won offline go one level's worth at a time.
    int mostOfALevel = 0;
    // Without a configuration the limit stays 0, and everything waiting goes in one report.
    if (_config) {
        for (const TopScoresConfig::Cup& cup : _config->cups) mostOfALevel = std::max(mostOfALevel, cup.ticketsCount);
    }
    const int sent = mostOfALevel > 0 ? std::min(_ticketsToReport, mostOfALevel) : _ticketsToReport;
    // An answer of 0 tickets left means that this part was taken; any other value keeps the count
    // whole for a later report. The amount sent is captured because _ticketsToReport can grow, or
    // be zeroed by ResetEvent, before the answer arrives.
    _dao->AddTickets(_eventId, sent, [this, sent, life = Life()](int ticketsLeft, int position) {
        if (!life.IsAlive()) return;
        // Tickets won while the report was out stay for the next one.
        if (ticketsLeft == 0) _ticketsToReport = std::max(0, _ticketsToReport - sent);
        // Places start at 1, so a lower number carries no place and both known places stay as they
        // are.
        if (position >= 1) {
            _previousPlayerPosition = _playerPosition;
            _playerPosition = position;
        }
        RaiseOnChange();
        // Goes on only after an accepted part. Each one lowers the count by at least 1, so the
        // chain ends; a refused part stops it until the next call.
        if (ticketsLeft == 0 && _ticketsToReport > 0) ReportTickets();
    });
}

// Safe to call repeatedly: what it does depends only on the current state. An active event reports
// and may refresh, an ended one asks for prizes or moves on, and one that is neither active nor
// expired waits.
void TopScoresManager::RequestActivity() {
    DebugLogger::Log(fmt::format("TSEVENT expired: {}, currentTS: {}, expireTS: {}", IsExpired(),
                                 TimeHelper::UtcTimestamp(), _eventExpireTS),
                     LogTags::Events);
    if (!IsAvailable()) return;
    if (IsActive()) {
        ReportTickets();
        if (_cdn && _cdn->NeedResetEventCache(persistence::EventType::TopScores, std::to_string(_eventId)))
            RequestEventActivity();
        return;
    }
    // Reached unexpired when no event id is held or a prize is pending; the time left has to run
    // out first.
    if (!IsExpired()) return;
    // The ended event is left once the server has told whether it holds a prize: a failed request tells nothing.
    if (_pendingRewardEventId == 0) return RequestEventRewards();
    // The prize is already known by its id, which ResetEvent leaves in place, so the next event
    // can be fetched without losing it.
    MoveOn();
}

// The reset comes first because it drops the tickets not yet sent: ReportTickets uses the current
// _eventId, and they would otherwise count for the next event.
void TopScoresManager::MoveOn() {
    ResetEvent();
    RequestEventActivity();
}

void TopScoresManager::RequestEventActivity() {
    _dao->GetEventActivity([this, life = Life()](int64_t eventId, int64_t secondsLeft) {
        if (life.IsAlive()) OnEventActivity(eventId, secondsLeft);
    });
}

// True while more than one level is left. With a last index of 100 not yet won, level 99 gives 100
// - 99 + 1 = 2 and passes, while level 100 gives 1 and does not.
bool TopScoresManager::HasLevelsToWin() const {
    const int last = _mapMeta ? _mapMeta->MaxLevelIndexInGame() : -1;
    // An unknown end of the map counts as having levels left, so the event is not withheld.
    if (last < 0) return true;
    const bool isLastWon = _mapProgress && _mapProgress->IsMaxLevelInGame();
    return last - _playerManager->Level() + (isLastWon ? 0 : 1) > 1;
}

// Takes the server's event, where an id of 0 or less means none, and the seconds until its end.
// The two are handled apart: an event that is sat out still sets the expiry.
void TopScoresManager::OnEventActivity(int64_t eventId, int64_t secondsLeft) {
    // A league that the player has not joined is sat out at the map's end, where no tickets are left to earn; its end
    // is still awaited, to ask for the next one.
    const bool isJoined = static_cast<int64_t>(_dictionary->Get(ActiveEventKey, -1)) == eventId;
    if (eventId > 0 && !isJoined && !HasLevelsToWin()) {
        // The places are reset only when an event is really being left; with _eventId already 0
        // there is nothing to clear.
        if (_eventId != 0) _playerPosition = _previousPlayerPosition = StartPosition;
        _eventId = 0;
        _isIntroduced = false;
        // Zeroing the id makes the next two checks pass over this event, while the time left below
        // is still used.
        eventId = 0;
    }
    // Must come before _eventId is overwritten, or the place held in the last event would carry
    // over into the new one.
    if (eventId != _eventId) _playerPosition = _previousPlayerPosition = StartPosition;
    if (eventId > 0) {
        _eventId = eventId;
        // MoveOn has cleared the flag before asking, so it is restored here from the id that
        // ReportIntroduce stored.
        _isIntroduced = static_cast<int64_t>(_dictionary->Get(ActiveEventKey, -1)) == eventId;
    }
    // The time left becomes a point in time: 3600 seconds received at 10000 give an expiry of
    // 13600. It is set before the scheduling, which plans its task for that moment. With no time
    // left the old expiry stays.
    if (secondsLeft > 0) {
        _eventExpireTS = TimeHelper::UtcTimestamp() + secondsLeft;
        ScheduleRequestActivity();
    }
    RaiseOnChange();
    Reconcile();
}

void TopScoresManager::RequestEventRewards() {
    _dao->GetEventRewards([this, life = Life()](const std::optional<persistence::TopScoresRewardsMap>& status) {
        if (life.IsAlive()) OnEventRewards(status);
    });
}

// An empty optional is a failed request and plans another; an empty map is a valid answer, so the
// manager moves on.
void TopScoresManager::OnEventRewards(const std::optional<persistence::TopScoresRewardsMap>& status) {
    if (!status) {
        // A server that fails may still answer the probe of the connection, whose return would ask again: ask
        // again in a minute, then two, four and eight.
        _failedRewardAsks = std::min(_failedRewardAsks + 1, 4);
        // The count is held at 4, so each further failure waits 60 << 3 = 480 seconds.
        ScheduleRetry(int64_t{60} << (_failedRewardAsks - 1));
    } else {
        _failedRewardAsks = 0;
        const int64_t rewardEventId =
            persistence::TopScoresGetRewardsStatusServerTask::LastUndispatched(*status, _grantedEventIds);
        if (rewardEventId > 0) _pendingRewardEventId = rewardEventId;
        // A reward granted here whose mark did not reach the server is marked again, never offered again.
        const auto lost = std::ranges::find_if(
            *status, [this](const auto& entry) { return !entry.second && IsGranted(entry.first); });
        // At most one lost mark is posted for each answer, and only when no new prize was found.
        // It is posted as not ending an event, since its prize was settled earlier.
        if (lost != status->end() && rewardEventId <= 0) PostMark(lost->first, false);
        MoveOn();
    }
    RaiseOnChange();
    Reconcile();
}

// Compares the two answers once both have arrived. A prize pending for the very event that still
// runs is dropped, because it would keep IsActive false until the end.
void TopScoresManager::Reconcile() {
    if (!_dao->IsEventActivityReceived() || !_dao->IsEventRewardsReceived()) return;
    if (_pendingRewardEventId == _eventId && !IsExpired()) _pendingRewardEventId = 0;
}

// Clears the player's progress in the event but keeps the id, the expiry and the places, which
// OnEventActivity replaces. A pending prize is kept too.
void TopScoresManager::ResetEvent() {
    _isIntroduced = false;
    _state = TopScoresInitialState::None;
    _ticketsToReport = 0;
}

// ---- Cups ----

int TopScoresManager::CurrentAttempts() const {
    // Refers to the level last played; a level without an entry counts as 0 attempts.
    const auto found = _levelsAttempts.find(_lastLevelResult->Level());
    return found == _levelsAttempts.end() ? 0 : found->second;
}

// The cup that a win would bring now: the first whose limit lies above the attempts made, so the
// configuration must list limits in rising order. With limits 1, 2 and 3, 0 attempts give the
// first cup, 1 the second, and 3 or more the last.
const TopScoresConfig::Cup* TopScoresManager::FindPendingCup() const {
    if (!_config || _config->cups.empty()) return nullptr;
    const int attempts = CurrentAttempts();
    const auto found = std::ranges::find_if(_config->cups, [&](const auto& cup) { return cup.attempts > attempts; });
    return found == _config->cups.end() ? &_config->cups.back() : &*found;
}

// The cup of an attempt already counted, so it looks for an equal limit, not a higher one. With
// limits 1, 2 and 3, 1 attempt gives the first cup, the one FindPendingCup gave at 0. Without a
// match it is the last cup.
const TopScoresConfig::Cup* TopScoresManager::FindCompletedCup() const {
    if (!_config || _config->cups.empty()) return nullptr;
    const int attempts = CurrentAttempts();
    const TopScoresConfig::Cup* completed = &_config->cups.back();
    // Going from the back, the later of two cups with the same limit wins.
    for (const auto& cup : _config->cups | std::views::reverse) {
        if (cup.attempts == attempts) return &cup;
    }
    return completed;
}

// Without cups in the configuration the answer is the crystal cup, and PendingCupTicketsCount
// gives 0 to go with it.
TopScoresCup TopScoresManager::PendingCup() const {
    const auto* cup = FindPendingCup();
    return cup ? cup->cup : TopScoresCup::CrystalCup;
}
int TopScoresManager::PendingCupTicketsCount() const {
    const auto* cup = FindPendingCup();
    return cup ? cup->ticketsCount : 0;
}
TopScoresCup TopScoresManager::CompletedCup() const {
    const auto* cup = FindCompletedCup();
    return cup ? cup->cup : TopScoresCup::CrystalCup;
}
int TopScoresManager::CompletedCupTicketsCount() const {
    const auto* cup = FindCompletedCup();
    return cup ? cup->ticketsCount : 0;
}

std::vector<std::pair<TopScoresCup, int>> TopScoresManager::TicketsForCups() const {
    std::vector<std::pair<TopScoresCup, int>> cups;
    if (_config) {
        for (const auto& cup : _config->cups) cups.emplace_back(cup.cup, cup.ticketsCount);
    }
    return cups;
}

// ---- Rewards ----

bool TopScoresManager::IsGranted(int64_t eventId) const {
    return std::ranges::find(_grantedEventIds, eventId) != _grantedEventIds.end();
}

// Keeps a bounded list, oldest first. Beyond GrantedEventsKept the oldest id is dropped and
// IsGranted no longer knows it; a repeated id is not added, so it pushes nothing out.
void TopScoresManager::MarkGranted(int64_t eventId) {
    if (IsGranted(eventId)) return;
    _grantedEventIds.push_back(eventId);
    if (_grantedEventIds.size() > GrantedEventsKept) _grantedEventIds.erase(_grantedEventIds.begin());
}

// Settles an ended event for a place. A place beyond maxRewardedPosition wins nothing here but
// still posts the mark, which is how TryUtilizeRewards closes an event without a prize.
void TopScoresManager::DispatchReward(int64_t eventId, int position) {
    if (!_config || _config->rewards.empty()) return;
    const auto found =
        std::ranges::find_if(_config->rewards, [&](const auto& row) { return row.position == position; });
    // A place without a row of its own takes the last row, which therefore serves the remaining
    // rewarded places. With rows for 1, 2 and 3, place 7 gets the row of 3 if prizes reach that
    // far.
    const TopScoresConfig::Reward& row = found == _config->rewards.end() ? _config->rewards.back() : *found;
    // Granted once: a collect that comes back after a lost mark only marks again.
    if (position <= _config->maxRewardedPosition && !IsGranted(eventId)) {
        // Kept and saved apart from the inventory, so the prize window can still be shown after
        // the items were granted.
        TopScoresPendingReward pending{eventId, TopScoresHelper::PositionToChestType(position), {}};
        for (const auto& pair : row.rewards) pending.Rewards.push_back({pair.id, pair.count});
        _pendingRewards.push_back(std::move(pending));
        MarkGranted(eventId);
        DispatchRewardToInventory(row, position);
    }
    // On the disk, in the save that holds the prize, before the server hears of it.
    PostMark(eventId, true);
    RaiseOnChange();
}

// Marks from an earlier run are sent as not ending an event; SendMark ends it anyway if the mark
// names the pending one.
void TopScoresManager::ResumeMarks() {
    _outbox->Resume(MarkKind, {this, [this](const persistence::OutboxEntry& entry) { SendMark(entry, false); }});
}

// Reads back what PostMark wrote, a JSON list with one id: [42] gives 42. Malformed text or
// another number of ids gives 0, which SendMark matches to no event.
int64_t TopScoresManager::MarkedEvent(const persistence::OutboxEntry& entry) {
    try {
        const auto eventIds = FromJson<std::vector<int64_t>>(entry.Request);
        return eventIds.size() == 1 ? eventIds.front() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// With endsEvent set, a mark that is done closes the event whatever id is pending; otherwise it
// must name the pending event.
void TopScoresManager::PostMark(int64_t eventId, bool endsEvent) {
    _outbox->Post(MarkKind, ToJson(std::vector<int64_t>{eventId}),
                  {this, [this, endsEvent](const persistence::OutboxEntry& entry) { SendMark(entry, endsEvent); }});
}

// Two results decide separately: isDone whether the event may end, isAnswered whether the entry
// leaves the outbox. An answer that is not done therefore settles the entry and leaves the event
// pending.
void TopScoresManager::SendMark(const persistence::OutboxEntry& entry, bool endsEvent) {
    const int64_t eventId = MarkedEvent(entry);
    _dao->SetRewardsDispatched(
        entry.RequestId, [this, id = entry.RequestId, eventId, endsEvent, life = Life()](bool isDone, bool isAnswered) {
            if (!life.IsAlive()) return;
            // A mark that an ended game left ends the event that game settled, with its prize or, for a place without
            // one, with the results' close, as the claim's or the close's own mark does.
            const bool isSettledHere = eventId > 0 && eventId == _pendingRewardEventId;
            const bool endsNow = (endsEvent || isSettledHere) && isDone;
            const auto end = [this, endsNow] {
                if (!endsNow) return;
                _pendingRewardEventId = 0;
                ResetEvent();
                RaiseOnChange();
            };
            // A mark that got no answer stays for the next start; the server answers its id again with the first. An
            // answered one leaves the outbox in the save that ends its event: a save that still named the ended event
            // would play its end again at the next start.
            if (isAnswered) {
                _outbox->Settle(id, end);
                return;
            }
            // Done without an answer, the event ends and is saved at once, while the entry stays
            // in the outbox.
            end();
            if (endsNow && _save) _save->SaveAtOnce();
        });
}

// Fills the window's data with the newest prize not yet seen. It returns false when there is none
// or when that prize is on show, so repeated calls do not open it twice.
bool TopScoresManager::PresentPendingReward(rewards::RewardsWindowData& data) {
    if (_pendingRewards.empty() || _presentedEventId == _pendingRewards.back().EventId) return false;
    // The reference is valid only until the list changes, so the hide callback captures the event
    // id by value instead.
    const TopScoresPendingReward& reward = _pendingRewards.back();
    _presentedEventId = reward.EventId;
    data.Rewards = reward.Rewards;
    data.Type = reward.ChestType;
    // DispatchReward has granted the items already.
    data.IgnoreRewardDispatch = true;
    // Seen only once the window has gone: a game that closes over it shows it again at the next start.
    data.OnHideEnd = rewards::RewardsCallback(this, [this, eventId = reward.EventId](const auto&) {
        if (_presentedEventId == eventId) _presentedEventId = 0;
        // Removal goes by event id because prizes may have been added while the window was open.
        // An older one then becomes the last and is presented next.
        std::erase_if(_pendingRewards, [eventId](const auto& shown) { return shown.EventId == eventId; });
        // Granted and now seen, the prize's event is over here; a mark that the server did not take comes back with
        // its ledger and is sent again. Kept at once, so that no later start plays its end again.
        if (_pendingRewardEventId == eventId) {
            _pendingRewardEventId = 0;
            ResetEvent();
        }
        RaiseOnChange();
        if (_save) _save->SaveAtOnce();
    });
    return true;
}

// Closes an ended event in which the player's place wins nothing. A place within the prizes is
// left pending here, and a failed league request changes nothing.
void TopScoresManager::TryUtilizeRewards() {
    if (_pendingRewardEventId <= 0) return;
    const int64_t eventId = _pendingRewardEventId;
    _dao->GetLeague(eventId, [this, eventId, life = Life()](const std::optional<persistence::TopScoresLeague>& league) {
        if (!life.IsAlive() || !league || !league->Players) return;
        for (const auto& player : *league->Players) {
            if (!player.IsCurrentUser) continue;
            if (player.Position > MaxRewardedPosition()) DispatchReward(eventId, player.Position);
            // The first row marked as the player's decides, whether or not it led to a dispatch.
            return;
        }
    });
}

void TopScoresManager::RaiseOnChange() { OnChange.Invoke(); }

// ---- Saving ----

void TopScoresManager::Reset() {
    _eventExpireTS = 0;
    _eventId = 0;
    _ticketsToReport = 0;
    _isIntroduced = false;
    _playerPosition = _previousPlayerPosition = StartPosition;
    _levelsAttempts.clear();
}

// The values are given by position, so their order must follow the fields of TopScoresSaveDTO.
// RewardsToShow is set only when there are prizes to show, and ApplySaveDTO reads its absence as
// an empty list.
persistence::SaveRecord TopScoresManager::GetSaveDTO() {
    TopScoresSaveDTO save{_eventId,        _eventExpireTS,          _isIntroduced,   _ticketsToReport,
                          _playerPosition, _previousPlayerPosition, false,           _pendingRewardEventId,
                          _levelsAttempts, _grantedEventIds,        _welcomedEventId};
    if (!_pendingRewards.empty()) save.RewardsToShow = _pendingRewards;
    return save;
}

void TopScoresManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    if (const auto* dto = save.As<TopScoresSaveDTO>()) {
        _eventId = dto->EventId;
        _eventExpireTS = dto->EventExpireTS;
        _isIntroduced = dto->IsIntroduced;
        _ticketsToReport = dto->TicketsToReport;
        _playerPosition = dto->PlayerPosition;
        _previousPlayerPosition = dto->PreviousPlayerPosition;
        _pendingRewardEventId = dto->PendingRewardEventId;
        // Optional fields fall back to empty values, so a save that lacks them still loads.
        _levelsAttempts = dto->LevelsAttempts.value_or(std::map<int, int>());
        _grantedEventIds = dto->GrantedEventIds.value_or(std::vector<int64_t>());
        _welcomedEventId = dto->WelcomedEventId.value_or(0);
        _pendingRewards = dto->RewardsToShow.value_or(std::vector<TopScoresPendingReward>());
    } else {
        Reset();
        _pendingRewards.clear();
    }
    // After loading no prize counts as being on show, so one saved before its window was hidden is
    // presented again.
    _presentedEventId = 0;
    // Comes after the fields are restored, because the plan is made from _eventExpireTS.
    ScheduleRequestActivity();
}

// Until this has run _config is null, IsAvailable is false and RequestActivity returns early.
// Listeners are told after the configuration is set, so they can rely on it.
void TopScoresManager::EarlyInit() {
    _config = _localData->GetConfigOverridenByCDN<TopScoresConfig>(persistence::LocalPathConstants::TOP_SCORES);
    OnEarlyInitEvent.Invoke(*this);
}

// fmt writes the flags as "true" and "false".
std::string TopScoresManager::ToString() const {
    return fmt::format(
        "Introduced : {}\nActive : {}\nEnabledInConfig : {}\nAvailableByLevel : {}\nExpired : {}\n"
        "PreviousPlayerPosition : {}\nTicketsToReport : {}",
        _isIntroduced, IsActive(), _config && _config->enabled,
        _config && _playerManager->Level() >= _config->startLevel, IsExpired(), _previousPlayerPosition,
        _ticketsToReport);
}

// ---- The map's side ----

namespace {

// How a cup is shown: its text, its picture and the picture of the cup below it, to which a loss
// leads.
struct CupLook {
    TopScoresCup cup;
    const char* textKey;
    const char* sprite;
    const char* nextSprite;
};

// Each nextSprite repeats the sprite of the row below, so a change of one picture has to be made
// in both places. The crystal cup ends the chain with an empty name, for which Sprite returns
// null.
constexpr CupLook CupLooks[] = {
    {TopScoresCup::GoldenCup, "TXT_GOLD_CUP", "CUP_GOLD", "CUP_SILVER"},
    {TopScoresCup::SilverCup, "TXT_SILVER_CUP", "CUP_SILVER", "CUP_BRONZE"},
    {TopScoresCup::BronzeCup, "TXT_BRONZE_CUP", "CUP_BRONZE", "CUP_CRYSTAL"},
    {TopScoresCup::CrystalCup, "TXT_CRYSTAL_CUP", "CUP_CRYSTAL", ""},
};

// Null for a cup without a row, which callers must check. The pointer leads into a constant table
// and stays valid throughout the run.
const CupLook* LookOf(TopScoresCup cup) {
    const auto found = std::ranges::find(CupLooks, cup, &CupLook::cup);
    return found == std::end(CupLooks) ? nullptr : &*found;
}

}  // namespace

bool KestruneTopScoresManager::IsHillClimbGame() const {
    return _hillClimbManager && _hillClimbManager->IsHillClimbGame();
}

shell::AsyncSpritePtr KestruneTopScoresManager::Sprite(const std::string& name) {
    return name.empty() || !_spriteManager ? nullptr : _spriteManager->GetSprite(name);
}

// A win in a hill climb game neither earns tickets nor registers an attempt.
void KestruneTopScoresManager::ReportWin(int levelIndex) {
    if (IsHillClimbGame()) return;
    TopScoresManager::ReportWin(levelIndex);
}

// Marks left in the outbox are resumed on start; without a network manager no connection event
// will set off requests.
void KestruneTopScoresManager::Init() {
    ResumeMarks();
    if (_network) _network->ON_CHANGE_CONNECTION_STATE.Add(this, &KestruneTopScoresManager::OnConnectionChanged);
}

void KestruneTopScoresManager::OnConnectionChanged(bool isConnected) {
    if (!isConnected) return;
    RequestActivity();
    ReportTickets();
}

// Invokes OnChange itself and then signals the icon, whose availability depends on the same state.
void KestruneTopScoresManager::RaiseOnChange() {
    OnChange.Invoke();
    OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<IKestruneTopScoresManager>());
}

// After the end the icon stays for a pending prize, or offline while an event id is held, since
// the server cannot yet say whether that event has one.
bool KestruneTopScoresManager::IsIconAvailable() const {
    if (IsActive()) return true;
    if (!IsAvailable()) return false;
    return IsPendingEventRewards() || (EventId() > 0 && _network && !_network->IsInternetAvailable());
}

// The first-attempt event's warning takes precedence, so the two are not shown together.
bool KestruneTopScoresManager::IsPreLevelWarningAvailable() const {
    const bool firstAttemptWarns = _firstAttemptManager && _firstAttemptManager->IsPreLevelWarningAvailable();
    return IsActive() && !IsHillClimbGame() && IsFirstCompletion() && !firstAttemptWarns;
}

std::optional<level::WarningData> KestruneTopScoresManager::PreLevelLoseWarningData() {
    const CupLook* look = LookOf(PendingCup());
    // A cup without a look gives a warning with empty contents, not an empty optional.
    if (!look) return level::WarningData{{}, {nullptr}, {}};
    return level::WarningData{look->textKey, {Sprite(look->sprite)}, {}};
}

// Shows the cup at stake and the one a loss leads to. The crystal cup has none below it, so both
// pictures are null.
std::optional<level::WarningData> KestruneTopScoresManager::LoseWarningData() {
    const CupLook* look = LookOf(PendingCup());
    if (!look || look->cup == TopScoresCup::CrystalCup)
        return level::WarningData{"TXT_GOLDEN_TICKET_LOSS", {nullptr, nullptr}, {}};
    return level::WarningData{"TXT_GOLDEN_TICKET_LOSS", {Sprite(look->sprite), Sprite(look->nextSprite)}, {}};
}

// Stricter than the warning before a level: with the crystal cup there is no lower cup left to
// fall to.
bool KestruneTopScoresManager::IsProgressEventAvailable() const {
    return IsActive() && !IsHillClimbGame() && PendingCup() != TopScoresCup::CrystalCup && IsFirstCompletion();
}

shell::AsyncSpritePtr KestruneTopScoresManager::Icon() { return Sprite("ICON_GOLDEN_TICKET"); }

// Each item enters the inventory with a movement that names the source and the player's place,
// while analytics receives the whole prize as one report.
void KestruneTopScoresManager::DispatchRewardToInventory(const TopScoresConfig::Reward& reward, int position) {
    std::vector<persistence::RewardItem> items;
    for (const auto& pair : reward.rewards) {
        const auto movement = economy::ProductMovementDTO::Rewarded(
                                  economy::ProductMovementDTO::TriggerSourceId::GoldenTicket, std::to_string(position))
                                  .Of(pair.id, pair.count);
        _inventory->Add(pair.id, pair.count, false, movement);
        items.push_back({pair.id, pair.count});
    }
    _analytics->RewardCollect(items, Locations::GoldenTicket, "", economy::AdsPlacementId::None, 0);
}

// Removing the location lets ScheduleRequestActivity add it again and report the next event as
// available.
void KestruneTopScoresManager::ResetEvent() {
    TopScoresManager::ResetEvent();
    if (_gameManager) _gameManager->RemoveEventAvailability(Locations::GoldenTicket);
}

// Keeps a single retry: the older one is aborted before the new one is planned. The field is
// emptied before Abort runs, so it no longer holds the old task by then. The delay becomes a point
// in time, 60 seconds at 1000 giving 1060.
void KestruneTopScoresManager::ScheduleRetry(int64_t seconds) {
    if (_plannedRetry) std::exchange(_plannedRetry, nullptr)->Abort();
    if (!_taskScheduler) return;
    _plannedRetry = std::make_shared<PlannedTask>(TimeHelper::UtcTimestamp() + seconds,
                                                  Callback(this, [this] { RequestActivity(); }));
    _taskScheduler->ExecuteImmediately(_plannedRetry);
}

// Plans RequestActivity for the moment of expiry, when it finds the event ended and asks for
// prizes. The old plan is aborted even if no new one follows.
void KestruneTopScoresManager::ScheduleRequestActivity() {
    if (_plannedActivity) std::exchange(_plannedActivity, nullptr)->Abort();
    if (IsExpired()) return;
    // The location's presence in the list shows that the event was already announced, so
    // rescheduling after a load or a refresh does not report it again.
    if (_gameManager && std::ranges::find(_gameManager->EventsAvailabilities(), Locations::GoldenTicket) ==
                            _gameManager->EventsAvailabilities().end()) {
        _gameManager->AddEventAvailability(Locations::GoldenTicket);
        _analytics->EventAvailable(KestruneEvents::GoldenTicket, std::to_string(EventId()),
                                   static_cast<int32_t>(EventExpireTS()));
    }
    if (!_taskScheduler) return;
    _plannedActivity = std::make_shared<PlannedTask>(EventExpireTS(), Callback(this, [this] { RequestActivity(); }));
    _taskScheduler->ExecuteImmediately(_plannedActivity);
}

}  // namespace hv::events
