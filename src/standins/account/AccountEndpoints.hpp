#pragma once

#include "standins/Endpoints.hpp"

namespace hv::standins {

/// The account server's endpoints and those of the maker's other services that sign a player in.
EndpointFamily AddAccountIdEndpoints;
EndpointFamily AddCorvellaServiceEndpoints;

}  // namespace hv::standins
