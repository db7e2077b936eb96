#pragma once

#include "engine/base/BaseService.hpp"
#include "engine/model/ElementTypes.hpp"

namespace hv::engine {

class ParticleAnimatorComponent;
class PowerUpFXService;

/// Plays the effects that the clips of element views ask for.
class ParticleAnimatorService : public BaseService {
public:
    /// Makes this service its only listener. Does nothing for null.
    void AddSpawnListener(ParticleAnimatorComponent* particleAnimator, ElementColors color);

private:
    void SpawnParticle(const std::string& name, SceneObject& container, bool inParent, ElementColors color);

    Inject<PowerUpFXService> _fx{this};
};

}  // namespace hv::engine
