/*
 * Declares a one-target ability: IsStrikable decides the tap, and the launch hands the work to the
 * task DestroyItemByHammer, which goes through DestroyTargetObject and, for layered elements that
 * do not react to hits, BreakLayers.
 */
#pragma once

#include "engine/powerups/boosters/BaseAbilityLogic.hpp"

namespace hv::engine {

class CageService;
class ClayService;

/// Strikes the one element that is tapped.
class HammerAbility final : public BaseAbilityLogic {
public:
    HammerAbility() : BaseAbilityLogic(AbilityId::Hammer) {}

    bool IsTapValid(const GameEntity& target) const override { return IsStrikable(target); }
    void Play(GameEntity* entity) override;

private:
    void LaunchAbility() override;
    TaskRoutine DestroyItemByHammer(GameEntity* entity);
    void DestroyTargetObject(GameEntity& entity);
    void BreakLayers(GameEntity& entity);

    Inject<CageService> _cages{this};
    Inject<ClayService> _clay{this};
};

}  // namespace hv::engine
