#include "engine/elements/ElementSystems.hpp"
#include "engine/views/LayeredViews.hpp"

namespace hv::engine {
namespace {

class BarrelTouchSystem final : public ElementTouchSystem {
public:
    BarrelTouchSystem() : ElementTouchSystem(ElementTypes::Barrel) {}
};

class BarrelMatchSystem final : public NeighborMatchSystem {
public:
    BarrelMatchSystem() : NeighborMatchSystem(ElementTypes::Barrel, Always) {}
};

/// The third hit leaves the barrel's power-up on its cell. A barrel neither scores nor counts.
class BarrelFinalizationSystem final : public LayerSystem {
public:
    BarrelFinalizationSystem() : LayerSystem(ElementTypes::Barrel) {}

private:
    void OnLayersChanged(GameEntity& barrel, int layers) override {
        DecreaseGradation(barrel, layers);
        if (layers >= 0) return Recover(barrel);
        if (barrel.Has<ItemPositionComponent>()) {
            const auto [type, color] = barrel.Get<PowerUpToSpawnComponent>();
            _factory->CreatePowerUp(type, barrel.Position(), color)
                ->Add<CreatePowerUpTypeComponent>(ElementCreateType::Barrel);
        }
        _factory->PushEntity(&barrel);
    }

    /// Plays the state of the layer that has just been lost.
    void DecreaseGradation(const GameEntity& barrel, int layers) {
        auto& view = ViewOf<GradationElementBaseView>(barrel);
        view.Gradation = std::max(layers + 1, 0);
        view.SetAnimation(States::DESTROY);
        view.Gradation = std::max(layers, 0);
    }
};

}  // namespace

HV_BOARD_SYSTEM(BarrelTouchSystem);
HV_BOARD_SYSTEM(BarrelMatchSystem);
HV_BOARD_SYSTEM(BarrelFinalizationSystem);

}  // namespace hv::engine
