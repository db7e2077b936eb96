#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::map {

/// Chooses the difficulty variant of a level.
class IDynamicDifficultyAdjustmentsManager : public virtual persistence::ISavableManager {
public:
    /// The variant of the level that this player gets; 0 is the level as it is written.
    virtual int GetConfigIndex(int levelIndex) const = 0;
};

}  // namespace hv::map
