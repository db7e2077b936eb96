/*
 * Offers balls to neighbouring matches and collects a ball when it is hit, with the type and sound
 * that its own component carries.
 */
#include "engine/elements/ElementSystems.hpp"

namespace hv::engine {
namespace {

/// Serves popcorn too.
class BallMatchSystem final : public NeighborMatchSystem {
public:
    BallMatchSystem() : NeighborMatchSystem(ElementTypes::Ball, Always) {}

private:
    // A ball without MovableComponent is not listed.
    Entities Elements() const override { return _gameContext->With<BallComponent, MovableComponent>(); }
};

class BallFinalizationSystem final : public HitSystem {
public:
    BallFinalizationSystem() : HitSystem(ElementTypes::Ball) {}

private:
    bool Filter(const GameEntity& entity) const override { return entity.Has<BallComponent>(); }

    void OnHit(GameEntity& ball) override {
        // Collecting by the component's type, not ElementTypes::Ball, lets one system count
        // different kinds.
        const auto [type, sound] = ball.Get<BallComponent>();
        _sounds->Play(sound);
        Collect(ball, type);
    }
};

}  // namespace

HV_BOARD_SYSTEM(BallMatchSystem);
HV_BOARD_SYSTEM(BallFinalizationSystem);

}  // namespace hv::engine
