#pragma once

#include <vector>

#include "engine/config/legacy/LegacyLevelConfig.hpp"
#include "engine/model/Element.hpp"

namespace hv::engine::legacy {

/// The chain of elements for the parts of an older cell, which that format lists in no fixed order.
ElementPtr ConvertCell(std::vector<LegacyElement::TypeName> parts);

}  // namespace hv::engine::legacy
