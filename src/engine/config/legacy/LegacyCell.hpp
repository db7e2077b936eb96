#pragma once

#include <vector>

#include "engine/config/Element.hpp"
#include "engine/config/legacy/LegacyLevelConfig.hpp"

namespace hv::engine::legacy {

/// The chain of elements for the parts of an older cell, which that format lists in no fixed order.
ElementPtr ConvertCell(std::vector<LegacyElement::TypeName> parts);

}  // namespace hv::engine::legacy
