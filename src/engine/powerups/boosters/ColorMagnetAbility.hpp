#pragma once

#include "engine/powerups/boosters/BaseAbilityLogic.hpp"

namespace hv::engine {

class WallService;

/// Pulls every cube of the tapped colour off the board, and hits the other elements of that colour once.
class ColorMagnetAbility : public BaseAbilityLogic {
public:
    ColorMagnetAbility() : BaseAbilityLogic(AbilityId::ColorMagnet) {}

    bool IsTapValid(const GameEntity& target) const override;

protected:
    /// The items are ordered from the tapped cell outwards.
    virtual TaskRoutine CollectCubesByMagnet(Entities items, ElementColors color);
    /// What the magnet does to anything but a cube.
    static void HitElement(GameEntity& element);
    void Finish();

    Inject<WallService> _walls{this};

private:
    void LaunchAbility() override;
    static ElementColors GetMagnetTargetColor(const GameEntity& entity);
    Entities GetMagnetColorItems(ElementColors color) const;
    void PullCube(GameEntity& cube);
    void DestroyCube(GameEntity& cube);
};

}  // namespace hv::engine
