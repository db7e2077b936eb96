#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// A picture of each city of the map, with the player a few levels into it.
std::vector<Page> EpisodePages();
/// The map's HUD over the first city.
std::vector<Page> MapHudPages();

}  // namespace hv::gallery
