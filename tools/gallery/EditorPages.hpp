#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The level editor's screens and pop-ups, each in the two sizes of the editor's window.
std::vector<Page> EditorPages();

}  // namespace hv::gallery
