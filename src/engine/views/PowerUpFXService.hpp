#pragma once

#include <string_view>

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class ParticleItemView;
class ParticleViewsService;
class PrefabItemView;
class PrefabViewsService;

/// Plays pooled particle effects by name, and gives them back when they have run.
class PowerUpFXService : public BaseService {
public:
    /// Both return the effect's duration: 0 for an empty name, and for a missing effect, which is logged.
    float PlayFx(Vec3 position, std::string_view type, SceneObject* parent = nullptr);
    float PlayColorFx(Vec3 position, std::string_view type, ElementColors color, SceneObject* parent = nullptr,
                      bool colorAllParts = false);

    /// Gives the effect back when it has run.
    void PushParticle(ParticleItemView* particle);
    void PushPrefabItemView(PrefabItemView* view, float delay);

    virtual void ShakeField() { OnFieldShake.Invoke(); }

    OneListener<> OnFieldShake;

private:
    ParticleItemView* Take(std::string_view type);
    float Play(ParticleItemView& particle, Vec3 position, SceneObject* parent);

    Inject<ParticleViewsService> _particles{this};
    Inject<PrefabViewsService> _prefabViews{this};
};

}  // namespace hv::engine
