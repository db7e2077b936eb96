#pragma once

#include "engine/elements/ElementSystems.hpp"

namespace hv::engine {

/// Breaks a cage's bars, and releases what it holds with the last of them.
class CageFinalizationSystem : public LayerSystem {
public:
    CageFinalizationSystem() : LayerSystem(ElementTypes::Cage) {}

protected:
    /// Gives the released element the damage that was meant for it while it was caged.
    virtual void CarryOver(const GameEntity& cage, GameEntity& released);

private:
    void OnLayersChanged(GameEntity& cage, int layers) override;
    void DestroyElement(GameEntity& cage);
};

}  // namespace hv::engine
