/*
 * Builds the bodies of three team tournament requests and copies what the caller needs from two of
 * the answers into public fields of the tasks.
 */
#include "events/topteam/TopTeamRequests.hpp"

namespace hv::events {

namespace Endpoints = persistence::ServerConstants;

auto TopTeamGetEventActivityServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::TOP_TEAM_EVENT_ACTIVE, .requestDTO = {Ids()}};
}

void TopTeamGetEventActivityServerTask::OnSuccessCallback(
    const persistence::TopTeamGetEventsAvailabilityResposeDTO& response) {
    Events = response.Events;
}

auto TopTeamItemsPutStatusServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::TOP_TEAM_ITEMS_PUT, .requestDTO = {Ids(), _eventId, _count}};
}

auto TopTeamGetRewardStatusServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::TOP_TEAM_REWARD_STATUS_GET, .requestDTO = {Ids()}};
}

void TopTeamGetRewardStatusServerTask::OnSuccessCallback(
    const persistence::TopTeamGetRewardStatusResposeDTO& response) {
    // Without a reward list EventID keeps its initial 0, as it does when each reward is handed
    // out.
    if (!response.Rewards) return;
    for (const auto& [eventId, handedOut] : *response.Rewards) {  // In ascending order of ids.
        // With {3: true, 5: false, 8: false} the loop stores 5 and stops.
        if (!handedOut) {
            EventID = eventId;
            return;
        }
    }
}

}  // namespace hv::events
