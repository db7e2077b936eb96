#pragma once

#include <functional>
#include <optional>

#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "events/common/KestruneDAOBase.hpp"

namespace hv::events {

class ITopTeamManager;

/// The team tournament's only door to the game server: one request of each kind at a time, and the event that the
/// server last named as current.
class TopTeamDao : public KestruneDAOBase {
public:
    /// A current event is known and has not ended.
    bool HasNewEvent() const;
    /// With the id and the seconds left of the last event listed, or (0, 0).
    void GetEventActivity(std::function<void(int64_t id, int64_t secondsLeft)> callback);
    /// With none when the answer has no list of teams.
    void GetTeamLeaderBoard(std::function<void(std::optional<persistence::TopTeamsDTO>)> callback);
    bool IsEventActivityReceived();
    /// With the stars not delivered.
    void AddTickets(int64_t eventId, int count, std::function<void(int)> callback);
    /// With the smallest id whose reward is not handed out, or 0.
    void GetEventRewards(std::function<void(int64_t)> callback);
    bool IsEventRewardsReceived();
    /// Marks these events' rewards handed out under the outbox's request id; with whether the server answered (with
    /// the mark or a refusal).
    void SetRewardsDispatched(std::vector<int64_t> eventIds, std::string requestId,
                              std::function<void(bool isAnswered)> callback);
    void GetLeague(std::function<void(std::optional<persistence::TeamDTO>)> callback);
    void ClearCache() { _cachedActiveEvent.reset(); }

private:
    Inject<ITopTeamManager> _manager{this};
    std::optional<persistence::TopTeamEventData> _cachedActiveEvent;
};

}  // namespace hv::events
