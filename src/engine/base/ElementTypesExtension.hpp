#pragma once

#include <string>

#include "engine/model/BoardEnums.hpp"
#include "engine/model/ElementTypes.hpp"

namespace hv::engine {

/// The key that names the sprites and templates of a type or kind: its name in lower case.
/// Throws std::out_of_range for a value outside the enumeration.
std::string ToLower(ElementTypes type);
std::string ToLower(PowerUp kind);
std::string ToLower(ElementColors color);

}  // namespace hv::engine
