#pragma once

#include "engine/elements/ElementSystems.hpp"

namespace hv::engine {

/// Plays "Deactivate", and gives the view its inactive look from then on.
void SwitchOff(BaseItemView& generator);

/// The Collision role of a fixed element that makes something for each hit.
class GeneratorSystem : public ElementSystem {
protected:
    using ElementSystem::ElementSystem;

    Triggers GetTrigger() const override;
    bool Filter(const GameEntity& entity) const override;

    /// Takes the hits that the generator has had off it, and counts them.
    int GetCollisionsCount(GameEntity& generator);
    /// Whether a hit of this kind adds to the count.
    virtual bool Counts(GameEntity& generator, TypeCollision hit) { return true; }

    /// The level's generators of the system's type.
    Entities Generators() const;
    /// Plays the generator's "Activate" and shows a pooled object on it. Null when there is no such object.
    PrefabItemView* Emit(const GameEntity& generator, std::string_view objectName);

    Inject<PrefabViewsService> _prefabViews{this};
};

}  // namespace hv::engine
