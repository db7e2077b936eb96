#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The level editor's screens.
std::vector<Page> EditorPages();

}  // namespace hv::gallery
