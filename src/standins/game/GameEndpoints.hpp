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

}  // namespace hv::standins
