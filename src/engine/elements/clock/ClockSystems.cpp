/*
 * Wears clocks down by neighbouring matches and shows the result: a count of zero or more opens
 * the next layer and leaves the clock on the board, while a count below zero collects it.
 */
#include "engine/elements/ElementSystems.hpp"
#include "engine/views/LayeredViews.hpp"

namespace hv::engine {
namespace {

class ClockMatchSystem final : public NeighborMatchSystem {
public:
    ClockMatchSystem() : NeighborMatchSystem(ElementTypes::Clock, NotDuringPowerUp | OnlyAfterCubeTap) {}
};
HV_BOARD_SYSTEM(ClockMatchSystem);

/// A clock scores only when it is collected.
class ClockFinalizationSystem final : public LayerSystem {
public:
    ClockFinalizationSystem() : LayerSystem(ElementTypes::Clock) {}

private:
    void OnLayersChanged(GameEntity& clock, int layers) override {
        auto& view = ViewOf<ClockView>(clock);
        if (layers < 0) return Collect(clock, view);

        _sounds->Play(SoundName::BallPlus2Open);
        // The number is that of the layer just lost: a new count of 1 plays state 2, and a count
        // of 0 plays state 1. State 0 belongs to Collect.
        view.SetAnimation(Numbered(States::DESTROY, layers + 1));
        view.SetGradation(layers);
        Recover(clock);
        clock.Set<MovableComponent>(true);
    }

    void Collect(GameEntity& clock, ClockView& view) {
        _sounds->Play(SoundName::BallPlus2Destroy);
        view.SetAnimation(Numbered(States::DESTROY, 0));
        FreeCells(clock);
        CountGoal();
        PushAfterAnimation(clock);
        Score();
    }
};
HV_BOARD_SYSTEM(ClockFinalizationSystem);

}  // namespace
}  // namespace hv::engine
