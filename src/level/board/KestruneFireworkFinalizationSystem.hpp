#pragma once

#include <memory>

#include "engine/elements/fireworks/FireworksSystems.hpp"

namespace hv::level {

/// The game's fireworks: a rocket for each marker of the view, at obstacles before cubes, and never more of them at
/// a target than it can use. A rocket acts through its target's FireworkTargetComponent.
class KestruneFireworkFinalizationSystem final : public engine::FireworksFinallizationSystem {
public:
    void Cleanup() override;

private:
    /// The further rockets that may choose a target, less one. The generators of one type share theirs.
    struct PossibleCollisions {
        int count = 0;
    };
    using Budget = std::shared_ptr<PossibleCollisions>;

    void Execute(const engine::Entities& entities) override;
    void ValidateSkin(engine::FireworksView& view, int layers) override;
    void LaunchRockets(engine::GameEntity& fireworks, engine::FireworksView& view) override;

    void LaunchRocket(engine::GameEntity& fireworks, SpriteRenderer& marker, Vec2i launchCell, bool isLast);
    std::vector<Vec3> GetPath(Vec3 start, Vec2i startCell, Vec2i targetCell) const;
    Vec2i GetRandomCell() const;
    void DestroyTarget(Vec2i cell, engine::GameEntity* target);
    void Finish(engine::GameEntity& fireworks);
    void TryUnblockTouch();

    engine::GameEntity* GetTarget();
    bool IsAvailableToBeTarget(const engine::GameEntity& entity) const;
    bool ContainsBubble(const engine::GameEntity& entity) const;
    Budget GetPossibleCollisions(const engine::GameEntity* entity) const;
    int GetGoalsCount(engine::ElementTypes type) const;

    OrderedMap<const engine::GameEntity*, Budget> _rocketsTargets;
};

}  // namespace hv::level
