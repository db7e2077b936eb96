#pragma once

#include "engine/elements/balls/ColoredBallSystems.hpp"
#include "engine/elements/crates/ColoredCrateSystems.hpp"

// Element systems that differ from the engine's only in their effects.
namespace hv::level {

/// The two inner layers break into pieces of the crate's colour, the outer ones into plain ones.
class KestruneColoredCrateFinalizationSystem final : public engine::ColoredCrateFinalizationSystem {
    void PlayGradationEffect(Vec3 position, int gradation, engine::ElementColors color) override;
};

/// The effect follows the ball as it leaves.
class KestruneColoredBallCollisionSystem final : public engine::ColoredBallCollisionSystem {
    void PlayDestroyAnimation(engine::BaseItemView& view, std::string_view type, engine::ElementColors color) override;
};

}  // namespace hv::level
