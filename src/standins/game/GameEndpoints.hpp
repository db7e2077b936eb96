#pragma once

#include "standins/Endpoints.hpp"

namespace hv::standins {

/// The game server's endpoints: players, progress, the weekly events, the team tournament, the royal rush, the golden
/// ticket, the personal rewards and the stand-in store's purchases.
EndpointFamily AddUserEndpoints;
EndpointFamily AddProgressEndpoints;
EndpointFamily AddEventEndpoints;
EndpointFamily AddTopTeamEndpoints;
EndpointFamily AddRoyalRushEndpoints;
EndpointFamily AddGoldenTicketEndpoints;
EndpointFamily AddPersonalRewardEndpoints;
EndpointFamily AddStoreEndpoints;

/// The running round of the golden ticket, the team tournament and the royal rush: for a tool that fills a folder as
/// months of play would have.
int64_t RunningGoldenTicket();
int64_t RunningTournament();
int64_t RunningRush();

}  // namespace hv::standins
