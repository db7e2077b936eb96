#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The testers' panels, as a run with devtools.panels=true shows them.
std::vector<Page> DevToolsPages();

}  // namespace hv::gallery
