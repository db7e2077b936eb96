/*
 * Sends the team tournament's requests and hands each answer to the caller's callback, reduced to
 * the few values it needs. GetEventActivity also keeps the event it found, with an end time
 * reckoned from TimeHelper's clock, and HasNewEvent answers from that copy without a request. The
 * leaderboard and league requests take the event id from the manager at the moment of the call,
 * while the other calls that need an id get it from the caller. An empty callback is allowed
 * throughout.
 */
#include "events/topteam/TopTeamDao.hpp"

#include "contracts/events/ITopTeamManager.hpp"
#include "events/topteam/TopTeamRequests.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::events {

bool TopTeamDao::HasNewEvent() const {
    return _cachedActiveEvent && _cachedActiveEvent->EventId > 0 &&
           TimeHelper::UtcTimestamp() < _cachedActiveEvent->ExpireTS;
}

void TopTeamDao::GetEventActivity(std::function<void(int64_t, int64_t)> callback) {
    HandleTask<TopTeamGetEventActivityServerTask>(
        [this, callback = std::move(callback)](TopTeamGetEventActivityServerTask& task) {
            if (!task.Events || task.Events->empty()) {
                // Forgetting the event here makes HasNewEvent false as soon as the server lists
                // none.
                _cachedActiveEvent.reset();
                if (callback) callback(0, 0);
                return;
            }
            persistence::TopTeamEventData last = task.Events->back();
            // With the clock at 1000 and 600 seconds left the end is 1600, and HasNewEvent holds
            // through 1599. The copy is stored before the callback runs, so the callback can
            // already ask HasNewEvent.
            last.ExpireTS = TimeHelper::UtcTimestamp() + last.SecondsLeft;
            _cachedActiveEvent = last;
            if (callback) callback(last.EventId, last.SecondsLeft);
        });
}

void TopTeamDao::GetTeamLeaderBoard(std::function<void(std::optional<persistence::TopTeamsDTO>)> callback) {
    HandleTask<TopTeamGetTournamentServerTask>(
        [callback = std::move(callback)](TopTeamGetTournamentServerTask& task) {
            if (!callback) return;
            // An answer without a list counts as no answer, but an empty list is passed on and the
            // caller has to deal with it.
            if (task.TopTeamsDto && task.TopTeamsDto->Clans) {
                callback(task.TopTeamsDto);
            } else {
                callback(std::nullopt);
            }
        },
        _manager->EventId());
}

bool TopTeamDao::IsEventActivityReceived() { return IsIdle<TopTeamGetEventActivityServerTask>(); }

void TopTeamDao::AddTickets(int64_t eventId, int count, std::function<void(int)> callback) {
    HandleTask<TopTeamItemsPutStatusServerTask>(
        [callback = std::move(callback)](TopTeamItemsPutStatusServerTask& task) {
            if (callback) callback(task.TicketsToAdd);
        },
        eventId, count);
}

void TopTeamDao::GetEventRewards(std::function<void(int64_t)> callback) {
    HandleTask<TopTeamGetRewardStatusServerTask>(
        [callback = std::move(callback)](TopTeamGetRewardStatusServerTask& task) {
            // An aborted request looks the same to the caller as no reward waiting.
            if (callback) callback(task.IsAborted() ? 0 : task.EventID);
        });
}

bool TopTeamDao::IsEventRewardsReceived() { return IsIdle<TopTeamGetRewardStatusServerTask>(); }

void TopTeamDao::SetRewardsDispatched(std::vector<int64_t> eventIds, std::string requestId,
                                      std::function<void(bool)> callback) {
    HandleTask<TopTeamSetRewardStatusServerTask>(
        [callback = std::move(callback)](TopTeamSetRewardStatusServerTask& task) {
            if (callback) callback(task.IsAnswered);
        },
        std::move(eventIds), std::move(requestId));
}

void TopTeamDao::GetLeague(std::function<void(std::optional<persistence::TeamDTO>)> callback) {
    HandleTask<TopTeamGetLeagueServerTask>(
        [callback = std::move(callback)](TopTeamGetLeagueServerTask& task) {
            if (callback) callback(task.TeamDto);
        },
        _manager->EventId());
}

}  // namespace hv::events
