#pragma once

#include <unordered_map>

#include "platform/core/Tracked.hpp"

namespace hv {

/// Maps the objects of a scene tree to their copies while it is being cloned.
class CloneMap {
public:
    /// The copy of an object or component of the cloned tree; null for anything else.
    Tracked* CopyOf(const Tracked* source) const;

    std::unordered_map<const Tracked*, Tracked*> copies;
};

}  // namespace hv
