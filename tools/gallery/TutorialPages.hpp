#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The first level's lesson as a new player meets it, and a hint of each look.
std::vector<Page> TutorialPages();

}  // namespace hv::gallery
