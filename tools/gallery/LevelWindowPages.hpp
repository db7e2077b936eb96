#pragma once

#include <vector>

#include "tools/gallery/Gallery.hpp"

namespace hv::gallery {

/// The level windows in the states that the events give them: what the out-of-moves and quit windows have at stake,
/// and the start of a royal rush's step.
std::vector<Page> LevelWindowPages();

}  // namespace hv::gallery
