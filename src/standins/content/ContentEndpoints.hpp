#pragma once

#include "standins/Endpoints.hpp"

namespace hv::standins {

/// The endpoints of the content files and bundles, the pictures and avatars, the log store and the testers' file store.
EndpointFamily AddFileEndpoints;
EndpointFamily AddPictureEndpoints;
EndpointFamily AddLogStoreEndpoints;
EndpointFamily AddFileStoreEndpoints;

}  // namespace hv::standins
