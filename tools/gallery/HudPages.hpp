#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The level's HUD over a board.
std::vector<Page> LevelHudPages();

}  // namespace hv::gallery
