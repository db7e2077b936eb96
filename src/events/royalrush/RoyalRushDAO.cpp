/*
 * Sends the royal rush requests and caches the last activity answer: the event, when it arrived
 * and which rewards are pending. GetEventActivity fills that cache, GetEventRewards and
 * HasNewEvent read it, and SetRewardsDispatched updates it. Standings, position and ticket results
 * aren't kept but go straight to the callbacks.
 */
#include "events/royalrush/RoyalRushDAO.hpp"

#include "contracts/events/IRoyalRushManager.hpp"
#include "events/royalrush/RoyalRushRequests.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::events {

void RoyalRushDAO::GetEventActivity(std::function<void(int64_t, int64_t)> callback) {
    HandleTask<RoyalRushGetEventActivityServerTask>(
        [this, callback = std::move(callback)](RoyalRushGetEventActivityServerTask& task) {
            if (!task.Events || task.Events->empty()) {
                _cachedActiveEvent.reset();
                // Set to an empty map rather than reset: GetEventRewards then reports nothing
                // pending, where an unset cache would make it ask the server.
                _cachedPendingRewards.emplace();
                if (callback) callback(0, 0);
                return;
            }
            const persistence::RoyalRushEventData& last = task.Events->back();
            _cachedActiveEvent = last;
            _cachedAt = TimeHelper::UtcTimestamp();
            // An event without a list has nothing pending.
            _cachedPendingRewards = last.PendingRewards.value_or(std::map<int64_t, bool>());
            if (callback) callback(last.EventId, last.TimeToGetReward);
        });
}

void RoyalRushDAO::GetLeaderBoard(
    std::function<void(std::optional<std::vector<persistence::RoyalRushPlayerDTO>>)> callback) {
    HandleTask<RoyalRushGetLeaderboardServerTask>(
        [callback = std::move(callback)](RoyalRushGetLeaderboardServerTask& task) {
            if (!callback) return;
            if (task.Leaderboard && task.Leaderboard->Players) {
                callback(task.Leaderboard->Players);
            } else {
                // No value means that no standings came, which a caller can tell apart from an
                // empty list.
                callback(std::nullopt);
            }
        },
        _royalRushManager->EventId());
}

void RoyalRushDAO::GetPosition(std::function<void(std::optional<persistence::RoyalRushPositionDTO>)> callback) {
    HandleTask<RoyalRushPositionGetServerTask>(
        [callback = std::move(callback)](RoyalRushPositionGetServerTask& task) {
            // Without a position in the answer the callback isn't called at all, unlike in
            // GetLeaderBoard.
            if (callback && task.Position) callback(task.Position->Position);
        },
        _royalRushManager->EventId());
}

void RoyalRushDAO::AddTickets(int64_t eventId, int count, int level, int starsToAdd,
                              std::function<void(int, int)> callback) {
    HandleTask<RoyalRushItemsPutServerTask>(
        [callback = std::move(callback)](RoyalRushItemsPutServerTask& task) {
            if (callback) callback(task.TicketsToAdd, task.StarsToAdd);
        },
        eventId, count, level, starsToAdd);
}

void RoyalRushDAO::GetEventRewards(std::function<void(int64_t)> callback) {
    if (!_cachedPendingRewards) {
        GetEventActivity([this, callback = std::move(callback)](int64_t, int64_t) mutable {
            // The second call must find a map, even an empty one, or it would ask again instead of
            // answering from the cache.
            if (!_cachedPendingRewards) _cachedPendingRewards.emplace();
            GetEventRewards(std::move(callback));
        });
        return;
    }
    int64_t pending = 0;
    // The map runs in ascending order of id, so the lowest unsettled event wins: {7: true, 9:
    // false, 12: false} gives 9. With none left the callback gets 0.
    for (const auto& [eventId, handedOut] : *_cachedPendingRewards) {
        if (!handedOut) {
            pending = eventId;
            break;
        }
    }
    if (callback) callback(pending);
}

void RoyalRushDAO::SetRewardsDispatched(int64_t eventId, std::string requestId, std::function<void(bool)> callback) {
    // Marked in the cache before the request is sent, so that GetEventRewards doesn't offer this
    // event again while the answer is under way. The next activity answer replaces the mark with
    // the server's own state.
    if (_cachedPendingRewards) {
        if (const auto found = _cachedPendingRewards->find(eventId); found != _cachedPendingRewards->end())
            found->second = true;
    }
    HandleTask<RoyalRushRewardStatusSetServerTask>(
        [callback = std::move(callback)](RoyalRushRewardStatusSetServerTask& task) {
            if (callback) callback(task.IsAnswered);
        },
        std::vector<int64_t>{eventId}, std::move(requestId));
}

// An answer that arrived at 1000 with a TimeToGetReward of 300 counts as new up to 1299 and no
// longer at 1300.
bool RoyalRushDAO::HasNewEvent() const {
    // TimeToGetReward counts seconds from the answer's arrival.
    return _cachedActiveEvent && _cachedActiveEvent->EventId > 0 &&
           TimeHelper::UtcTimestamp() < _cachedAt + _cachedActiveEvent->TimeToGetReward;
}

bool RoyalRushDAO::IsEventActivityReceived() { return IsIdle<RoyalRushGetEventActivityServerTask>(); }

bool RoyalRushDAO::IsLeaderboardReceived() { return IsIdle<RoyalRushGetLeaderboardServerTask>(); }

// `_cachedAt` can keep its old value, since HasNewEvent reads it only while an event is cached.
void RoyalRushDAO::ClearCache() {
    _cachedActiveEvent.reset();
    _cachedPendingRewards.reset();
}

}  // namespace hv::events
