#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The level windows in the states that the events give them: what an out-of-moves window has at stake, and the
/// start of a royal rush's step.
std::vector<Page> LevelWindowPages();

}  // namespace hv::gallery
