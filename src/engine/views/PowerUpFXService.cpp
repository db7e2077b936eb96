/*
 * Plays pooled particle effects by name and hands them back once they have run. Both play methods
 * take an instance, place it, start it and schedule its return, and give the duration in seconds,
 * or 0 when there is nothing to play.
 */
#include "engine/views/PowerUpFXService.hpp"

#include "engine/views/DestroyColors.hpp"
#include "engine/views/ParticleViews.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Console.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(PowerUpFXService);

float PowerUpFXService::PlayFx(Vec3 position, std::string_view type, SceneObject* parent) {
    ParticleItemView* particle = Take(type);
    return particle ? Play(*particle, position, parent) : 0;
}

float PowerUpFXService::PlayColorFx(Vec3 position, std::string_view type, ElementColors color, SceneObject* parent,
                                    bool colorAllParts) {
    ParticleItemView* particle = Take(type);
    if (!particle) return 0;
    const Color tint = DestroyColorUtil::GetDestroyColor(color);
    // Stopped before tinting, so that the PlayAll in Play starts the run with the new colour.
    particle->StopAll();
    particle->HeadParticleSystem().SetStartColor(tint);
    if (colorAllParts) particle->SetAllSubParticlesColor(tint);
    return Play(*particle, position, parent);
}

// The return is delayed by the head's duration, so sub-systems should not need longer than that.
void PowerUpFXService::PushParticle(ParticleItemView* particle) {
    if (particle)
        ExecuteTask({particle, [this, particle] { _particles->Pool().Push(particle); }}, particle->Duration());
}

void PowerUpFXService::PushPrefabItemView(PrefabItemView* view, float delay) {
    if (view) ExecuteTask({view, [this, view] { _prefabViews->Pool().Push(view); }}, delay);
}

ParticleItemView* PowerUpFXService::Take(std::string_view type) {
    // An empty name means that no effect is wanted, so it gives null without the warning that a
    // missing one gets.
    if (type.empty()) return nullptr;
    ParticleItemView* particle = _particles->Pool().Pop(type);
    if (!particle) Console::Warning("Paticle {} is missing", type);
    return particle;
}

float PowerUpFXService::Play(ParticleItemView& particle, Vec3 position, SceneObject* parent) {
    if (parent) particle.Object().SetParent(parent);
    particle.Object().SetPosition(position);
    particle.PlayAll();
    PushParticle(&particle);
    return particle.Duration();
}

}  // namespace hv::engine
