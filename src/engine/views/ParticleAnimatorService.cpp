/*
 * Connects an element's animator component to the effect service, so that each effect its clips
 * request is played from the pools at the container's position.
 */
#include "engine/views/ParticleAnimatorService.hpp"

#include "engine/views/ParticleViews.hpp"
#include "engine/views/PowerUpFXService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(ParticleAnimatorService);

void ParticleAnimatorService::AddSpawnListener(ParticleAnimatorComponent* particleAnimator, ElementColors color) {
    if (!particleAnimator) return;
    particleAnimator->GameMode = true;
    // Clearing first means that a component set up again still reports to one listener.
    particleAnimator->ClearSubscribes();
    particleAnimator->SPAWN_EVENT.Add(this, &ParticleAnimatorService::SpawnParticle);
    particleAnimator->SetColor(color);
}

void ParticleAnimatorService::SpawnParticle(const std::string& name, SceneObject& container, bool inParent,
                                            ElementColors color) {
    SceneObject* parent = inParent ? &container : nullptr;
    if (color == ElementColors::None) {
        _fx->PlayFx(container.Position(), name, parent);
    } else {
        // The final false tints the head system only; sub-systems keep their own colours.
        _fx->PlayColorFx(container.Position(), name, color, parent, false);
    }
}

}  // namespace hv::engine
