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

auto TopTeamGetTournamentServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::TOP_TEAM_TOURNAMENT_GET, .requestDTO = {Ids(), _eventId}};
}

void TopTeamGetTournamentServerTask::OnSuccessCallback(const persistence::TopTeamTournamentGetResponseDTO& response) {
    TopTeamsDto = response.TopTeams;
}

auto TopTeamGetLeagueServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::TOP_TEAM_LEAGUE_GET, .requestDTO = {Ids(), _eventId}};
}

void TopTeamGetLeagueServerTask::OnSuccessCallback(
    const persistence::ClientLeaguesPlayersTopTeamGetResponseDTO& response) {
    TeamDto = response.Team;
}

auto TopTeamItemsPutStatusServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::TOP_TEAM_ITEMS_PUT, .requestDTO = {Ids(), _eventId, _count}};
}

auto TopTeamGetRewardStatusServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::TOP_TEAM_REWARD_STATUS_GET, .requestDTO = {Ids()}};
}

void TopTeamGetRewardStatusServerTask::OnSuccessCallback(
    const persistence::TopTeamGetRewardStatusResposeDTO& response) {
    if (!response.Rewards) return;
    for (const auto& [eventId, handedOut] : *response.Rewards) {  // In ascending order of ids.
        if (!handedOut) {
            EventID = eventId;
            return;
        }
    }
}

auto TopTeamSetRewardStatusServerTask::Content() -> RequestContent {
    return {.URI = Endpoints::TOP_TEAM_REWARD_STATUS_SET, .requestDTO = {Ids(), _eventIds}};
}

}  // namespace hv::events
