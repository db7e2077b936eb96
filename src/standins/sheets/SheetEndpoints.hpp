#pragma once

#include "standins/Endpoints.hpp"

namespace hv::standins {

/// The designers' spreadsheets' endpoints.
EndpointFamily AddSheetEndpoints;

}  // namespace hv::standins
