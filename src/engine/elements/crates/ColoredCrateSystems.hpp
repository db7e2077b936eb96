#pragma once

#include "engine/elements/ElementSystems.hpp"

namespace hv::engine {

/// Shows a coloured crate's lost layer, or takes the crate off the board. Either scores once.
class ColoredCrateFinalizationSystem : public LayerSystem {
public:
    ColoredCrateFinalizationSystem() : LayerSystem(ElementTypes::ColoredCrate) {}

protected:
    /// `gradation` is the number of the layer that was lost, 0 for the last.
    virtual void PlayGradationEffect(Vec3 position, int gradation, ElementColors color) {}

private:
    void OnLayersChanged(GameEntity& crate, int layers) override;
};

}  // namespace hv::engine
