/*
 * The two overrides choose how a crate's and a ball's effects are played, and leave the rest of
 * each system to its engine base.
 */
#include "level/board/KestruneElementSystems.hpp"

#include "engine/views/EffectNames.hpp"

namespace hv::level {

using namespace engine;

HV_BOARD_SYSTEM(KestruneColoredCrateFinalizationSystem);
HV_BOARD_SYSTEM(KestruneColoredBallCollisionSystem);

// Gradations 0 and 1 play their numbered effect in the crate's colour, with no parent object; from
// 2 upwards the numbered effect takes no colour.
void KestruneColoredCrateFinalizationSystem::PlayGradationEffect(Vec3 position, int gradation, ElementColors color) {
    constexpr int PaintedLayers = 2;
    const std::string effect = Numbered(TypeParticle::ColoredCrateDestroyFX, gradation);
    if (gradation < PaintedLayers) {
        _effects->PlayColorFx(position, effect, color, nullptr, true);
    } else {
        _effects->PlayFx(position, effect);
    }
}

void KestruneColoredBallCollisionSystem::PlayDestroyAnimation(BaseItemView& view, std::string_view type,
                                                              ElementColors color) {
    _effects->PlayColorFx(view.Position(), type, color, &view.GetSpriteRenderer().Object());
}

}  // namespace hv::level
