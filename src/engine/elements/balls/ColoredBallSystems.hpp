#pragma once

#include "engine/elements/ElementSystems.hpp"

namespace hv::engine {

/// Collects a coloured ball at its first hit.
class ColoredBallCollisionSystem : public HitSystem {
public:
    ColoredBallCollisionSystem() : HitSystem(ElementTypes::ColoredBall) {}

protected:
    /// Plays the effect of that name where the ball is.
    virtual void PlayDestroyAnimation(BaseItemView& view, std::string_view type, ElementColors color);

private:
    bool Filter(const GameEntity& entity) const override;
    void OnHit(GameEntity& ball) override;
};

}  // namespace hv::engine
