#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::map {

/// Chooses the difficulty variant of a level.
class IDynamicDifficultyAdjustmentsManager : public virtual persistence::ISavableManager {};

}  // namespace hv::map
