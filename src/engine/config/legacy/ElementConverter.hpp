#pragma once

#include "engine/config/legacy/LegacyLevelConfig.hpp"
#include "engine/model/Element.hpp"

namespace hv::engine {

/// Turns the parts of the older level format into elements. Both operations throw DataError for a malformed part.
class ElementConverter {
public:
    /// A part of a cell or a goal; null for one that means nothing to the board.
    static ElementPtr Convert(const LegacyElement::TypeName& oldElement);
    /// The type that a part of a spawn list or an obstacle setting names.
    static ElementTypes ConvertType(const LegacyElement::BaseName& oldElement);
};

}  // namespace hv::engine
