#pragma once

#include "engine/host/BaseService.hpp"
#include "engine/model/ElementTypes.hpp"

namespace hv::engine {

class ParticleAnimatorComponent;

/// Plays the effects that the clips of element views ask for.
class ParticleAnimatorService : public BaseService {
public:
    /// Does nothing for null.
    void AddSpawnListener(ParticleAnimatorComponent* particleAnimator, ElementColors color);
};

}  // namespace hv::engine
