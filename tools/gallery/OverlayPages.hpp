#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// Every screen of the account overlay, with sample data, in portrait and in landscape.
std::vector<Page> OverlayPages();

}  // namespace hv::gallery
