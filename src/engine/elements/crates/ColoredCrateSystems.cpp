/*
 * Wears coloured crates down by matches of their own colour and shows each loss. The match system
 * decides whether a group of cubes reaches a crate, and the finalization system then either
 * restores the crate for further hits or clears it from its cells and counts it towards the goal.
 */
#include "engine/elements/crates/ColoredCrateSystems.hpp"

#include <algorithm>

#include "engine/views/LayeredViews.hpp"

namespace hv::engine {
namespace {

/// Seconds for which the view outlasts its last state.
constexpr float ViewLingerTime = 3;

class ColoredCrateMatchSystem final : public NeighborMatchSystem {
public:
    ColoredCrateMatchSystem() : NeighborMatchSystem(ElementTypes::ColoredCrate, OnlyAfterCubeTap) {}

private:
    bool IsReached(const GameEntity& crate, const Entities& cubes) const override {
        const ElementColors color = crate.Get<ElementColorComponent>().Value;
        // One cube of another colour is enough to spare the crate. An empty list passes the colour
        // test, so the base check alone decides there.
        return NeighborMatchSystem::IsReached(crate, cubes) &&
               std::ranges::all_of(cubes, [color](const GameEntity* cube) { return cube->CubeColor() == color; });
    }
};
HV_BOARD_SYSTEM(ColoredCrateMatchSystem);

class ColoredCrateTouchSystem final : public ElementTouchSystem {
public:
    ColoredCrateTouchSystem() : ElementTouchSystem(ElementTypes::ColoredCrate) {}
};
HV_BOARD_SYSTEM(ColoredCrateTouchSystem);

}  // namespace

HV_BOARD_SYSTEM(ColoredCrateFinalizationSystem);

void ColoredCrateFinalizationSystem::OnLayersChanged(GameEntity& crate, int layers) {
    auto& view = ViewOf<ColoredCrateView>(crate);
    _sounds->Play(SoundName::ColoredCrateChange);
    // For the last layer the view is at 0 before its state starts. Otherwise the state starts from
    // the previous gradation and the new one is set afterwards.
    if (layers < 0) view.Gradation = 0;
    view.SetAnimation(States::DESTROY);
    view.Gradation = std::max(0, layers);
    // A new count of 1 reports layer 2, 0 reports layer 1 and -1 reports 0. The clamp keeps a
    // count of -2 or lower at 0 as well.
    PlayGradationEffect(view.Position(), std::max(0, layers + 1), crate.Get<ElementColorComponent>().Value);

    if (layers < 0) {
        FreeCells(crate);
        CountGoal();
        PushAfterAnimation(crate, ViewLingerTime);
    } else {
        Recover(crate);
    }
    Score();
}

}  // namespace hv::engine
