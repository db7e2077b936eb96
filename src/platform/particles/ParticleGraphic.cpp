/*
 * Collects the particle systems below its object once, in Awake, and paints them in that order
 * with its own tint.
 */
#include "platform/particles/ParticleGraphic.hpp"

#include "platform/particles/ParticleSystem.hpp"

namespace hv {

HV_COMPONENT(ParticleGraphic);

void ParticleGraphic::Awake() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        // A system under a nested ParticleGraphic is left to that one, or it would be painted
        // twice.
        if (system->Object().GetComponentInParent<ParticleGraphic>() != this) continue;
        system->SetHost(*this);
        _systems.emplace_back(system);
    }
}

void ParticleGraphic::Paint(Painter& painter) {
    // Takes world space to the painter's space by way of this object's local space.
    const Affine warp = painter.Transform() * Object().LocalToWorld().Inverse();
    painter.style.tint = painter.style.tint * color;
    for (const auto& system : _systems) {
        if (system) system->Paint(painter, warp);
    }
}

}  // namespace hv
