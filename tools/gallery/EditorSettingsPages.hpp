#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The level editor's settings column, goals panel and goals pop-up, filled with a level's settings.
std::vector<Page> EditorSettingsPages();

}  // namespace hv::gallery
