#pragma once

#include "engine/powerups/boosters/BaseAbilityLogic.hpp"

namespace hv::engine {

class WallService;

/// Turns every cube of the tapped colour into a rocket, and then fires them all.
class RocketMakerAbility : public BaseAbilityLogic {
public:
    RocketMakerAbility() : BaseAbilityLogic(AbilityId::LinePowerUpMaker) {}

    bool IsTapValid(const GameEntity& target) const override {
        return target.Has<ColorComponent, InteractiveComponent>();
    }

    /// By how many degrees a rocket of that orientation is turned to point along `way`.
    static int GetAngle(Vec2i way, Orientation orientation);

protected:
    GameEntity* CreateRocket(Vec2i cell, Orientation orientation);
    void LaunchRockets(const Entities& rockets);

private:
    void LaunchAbility() override;
    TaskRoutine PlaceRocketGroups(Entities sameColor, Vec2i touchPosition);
    void SendRocket(GameEntity* cube, Vec2i touchPosition);
    std::vector<Vec3> GetWayPoint(int columns, Vec3 target) const;
    void Land(GameEntity* rocket, GameEntity* cube);

    Inject<WallService> _walls{this};

    Entities _rockets;
    size_t _notLanded = 0;
};

}  // namespace hv::engine
