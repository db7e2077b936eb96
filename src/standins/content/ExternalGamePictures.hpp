#pragma once

#include "standins/server/Router.hpp"

namespace hv::standins {

/// The pictures of the maker's other games: "NAME_low.png" small and quick, "NAME.png" in full.
void AddExternalGamePictures(Router& router);

}  // namespace hv::standins
