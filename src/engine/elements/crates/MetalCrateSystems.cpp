#include <algorithm>

#include "engine/elements/ElementSystems.hpp"
#include "engine/views/LayeredViews.hpp"

namespace hv::engine {
namespace {

class MetalCrateTouchSystem final : public ElementTouchSystem {
public:
    MetalCrateTouchSystem() : ElementTouchSystem(ElementTypes::MetalCrate) {}
};
HV_BOARD_SYSTEM(MetalCrateTouchSystem);

/// Only blasts wear a metal crate down. One that is released during play arrives as if it had been hit.
class MetalCrateFinalizationSystem final : public LayerSystem {
public:
    MetalCrateFinalizationSystem() : LayerSystem(ElementTypes::MetalCrate) {}

private:
    Triggers GetTrigger() const override { return {Added<GradationComponent>()}; }

    void OnLayersChanged(GameEntity& crate, int layers) override {
        auto& view = ViewOf<GradationElementBaseView>(crate);
        view.Gradation = std::max(0, layers + 1);
        PlayWithEffect(view, States::DESTROY);
        if (layers < 0) {
            FreeCells(crate);
            CountGoal();
            PushAfterAnimation(crate);
        } else {
            view.Gradation = layers;
            Recover(crate);
        }
        Score();
    }
};
HV_BOARD_SYSTEM(MetalCrateFinalizationSystem);

}  // namespace
}  // namespace hv::engine
