#pragma once

#include "standins/Endpoints.hpp"

namespace hv::standins {

/// The account server's endpoints, with the stand-in networks' sign-in that its network sign-ins check, and those of
/// the maker's other services.
EndpointFamily AddAccountIdEndpoints;
EndpointFamily AddPromoCodeEndpoints;
EndpointFamily AddRemoteConfigEndpoints;

/// The sign-in of the device's stand-in networks, which hands a profile its own identity and a token of it.
void AddNetworkSignInEndpoint(Router& router, ServerState& state);

}  // namespace hv::standins
