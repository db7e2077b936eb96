#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The level editor's field with its tools, over the shipped catalogue.
std::vector<Page> EditorFieldPages();

}  // namespace hv::gallery
