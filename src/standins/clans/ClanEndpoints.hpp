#pragma once

#include "standins/Endpoints.hpp"

namespace hv::standins {

/// The team server's endpoints and those of its chat.
EndpointFamily AddClanEndpoints;
EndpointFamily AddChatEndpoints;

}  // namespace hv::standins
