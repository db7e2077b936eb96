#pragma once

#include "framework/injection/Inject.hpp"

namespace hv::level {

/// Takes the player from a tapped level point to that level's start.
class ISelectedPointManager : public virtual Injectable {};

}  // namespace hv::level
