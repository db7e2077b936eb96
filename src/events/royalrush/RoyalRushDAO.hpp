#pragma once

#include <functional>
#include <map>
#include <optional>

#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "events/common/KestruneDAOBase.hpp"

namespace hv::events {

class IRoyalRushManager;

/// The royal rush's only door to the game server: one request of each kind at a time, the last activity answer and
/// the server's list of rewards.
class RoyalRushDAO : public KestruneDAOBase {
public:
    /// With the id and the seconds left of the last event listed, or (0, 0).
    void GetEventActivity(std::function<void(int64_t id, int64_t secondsLeft)> callback);
    /// With the rows, or none after a failure.
    void GetLeaderBoard(std::function<void(std::optional<std::vector<persistence::RoyalRushPlayerDTO>>)> callback);
    /// Not called after a failure.
    void GetPosition(std::function<void(std::optional<persistence::RoyalRushPositionDTO>)> callback);
    /// With the points and stars not delivered.
    void AddTickets(int64_t eventId, int count, int level, int starsToAdd, std::function<void(int, int)> callback);
    /// With the smallest id whose reward the server holds as not handed out, or 0.
    void GetEventRewards(std::function<void(int64_t)> callback);
    /// Marks the event's reward handed out under the outbox's request id; with whether the server answered (with the
    /// mark or a refusal).
    void SetRewardsDispatched(int64_t eventId, std::string requestId, std::function<void(bool isAnswered)> callback);
    /// A current event is known and has not ended.
    bool HasNewEvent() const;
    bool IsEventActivityReceived();
    bool IsEventRewardsReceived() { return IsEventActivityReceived(); }
    bool IsLeaderboardReceived();
    void ClearCache();

private:
    Inject<IRoyalRushManager> _royalRushManager{this};
    std::optional<persistence::RoyalRushEventData> _cachedActiveEvent;
    /// When the activity answer arrived, for the end of the cached event.
    int64_t _cachedAt = 0;
    std::optional<std::map<int64_t, bool>> _cachedPendingRewards;
};

}  // namespace hv::events
