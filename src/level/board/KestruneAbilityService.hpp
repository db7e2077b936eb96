#pragma once

#include "engine/powerups/AbilityService.hpp"

namespace hv::level {

/// The boosters as the game stages them.
class KestruneAbilityService final : public engine::AbilityService {
    void MapAbilities(Abilities& collection) const override;
};

}  // namespace hv::level
