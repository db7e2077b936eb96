/*
 * Turns the golden-ticket calls into typed server tasks and hands the results to the caller's
 * callback. The methods that send a request give HandleTask a handler that owns the callback,
 * followed by the request's arguments. The two Received queries report whether the matching task
 * type is idle.
 */
#include "events/goldenticket/TopScoresDAO.hpp"

#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/requests/TopScoresRequestTasks.hpp"

namespace hv::events {

using namespace persistence;

void TopScoresDAO::GetEventActivity(std::function<void(int64_t, int64_t)> callback) {
    // The callback is moved into the handler, so it does not depend on this function's parameter
    // staying alive. An empty callback is allowed, here and in the other requests.
    HandleTask<TopScoresGetEventActivityServerTask>(
        [callback = std::move(callback)](TopScoresGetEventActivityServerTask& task) {
            // EventExpireTS is passed on as the task holds it, with no conversion.
            if (callback) callback(task.EventId, task.EventExpireTS);
        });
}

// Idle is a state of the task type, so this is also true when no request has been sent yet.
bool TopScoresDAO::IsEventActivityReceived() const { return IsIdle<TopScoresGetEventActivityServerTask>(); }

// The qualified name is needed: a plain call would come back to this function without end.
void TopScoresDAO::SetEventActivity() { KestruneDAOBase::SetEventActivity(); }

void TopScoresDAO::AddTickets(int64_t eventId, int count, std::function<void(int, int)> callback) {
    HandleTask<TopScoresAddTicketsServerTask>(
        [callback = std::move(callback)](TopScoresAddTicketsServerTask& task) {
            if (callback) callback(task.TicketsToAdd, task.NewPosition);
        },
        eventId, count);
}

void TopScoresDAO::GetEventRewards(std::function<void(const std::optional<TopScoresRewardsMap>&)> callback) {
    HandleTask<TopScoresGetRewardsStatusServerTask>(
        [callback = std::move(callback)](TopScoresGetRewardsStatusServerTask& task) {
            if (callback) callback(task.RewardsStatus);
        });
}

bool TopScoresDAO::IsEventRewardsReceived() const { return IsIdle<TopScoresGetRewardsStatusServerTask>(); }

void TopScoresDAO::SetRewardsDispatched(const std::string& requestId,
                                        std::function<void(bool isDone, bool isAnswered)> callback) {
    HandleTask<TopScoresSetRewardsDispatchedTask>(
        [callback = std::move(callback)](TopScoresSetRewardsDispatchedTask& task) {
            // The two values are independent: a task that was not aborted but got no answer
            // reports true and false.
            if (callback) callback(!task.IsAborted(), task.IsAnswered);
        },
        requestId);
}

void TopScoresDAO::GetLeague(int64_t eventId, std::function<void(const std::optional<TopScoresLeague>&)> callback) {
    HandleTask<TopScoresGetLeagueServerTask>(
        [callback = std::move(callback)](TopScoresGetLeagueServerTask& task) {
            if (!callback) return;
            // A league that fails its own validity check reaches the caller as nullopt, just like
            // a missing one, so callers have a single case to handle.
            callback(task.League && task.League->IsValid() ? task.League : std::nullopt);
        },
        eventId);
}

}  // namespace hv::events
