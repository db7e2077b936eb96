#pragma once

#include "engine/powerups/boosters/BaseAbilityLogic.hpp"

namespace hv::engine {

/// Fires two rockets from the tapped cell, along its row and its column.
class CrossFireworksAbility : public BaseAbilityLogic {
public:
    CrossFireworksAbility() : BaseAbilityLogic(AbilityId::CrossFireworks) {}

    bool IsTapValid(const GameEntity& target) const override;

protected:
    /// The rockets leave when the icon's state has run its length.
    virtual void AnimateLanding();

private:
    void LaunchAbility() final;
    void CreateTwoRockets();
    void ClearCube(GameEntity& cube);
};

}  // namespace hv::engine
