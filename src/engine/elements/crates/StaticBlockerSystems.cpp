/*
 * Wears static blockers down by neighbouring matches, playing a stronger final state when several
 * layers go at once. Whether the blocker survives or not, each change of layers scores once.
 */
#include "engine/elements/ElementSystems.hpp"
#include "engine/views/LayeredViews.hpp"

namespace hv::engine {
namespace {

class StaticBlockerMatchSystem final : public NeighborMatchSystem {
public:
    StaticBlockerMatchSystem() : NeighborMatchSystem(ElementTypes::StaticBlocker, Always) {}
};
HV_BOARD_SYSTEM(StaticBlockerMatchSystem);

class StaticBlockerFinalizationSystem final : public LayerSystem {
public:
    StaticBlockerFinalizationSystem() : LayerSystem(ElementTypes::StaticBlocker) {}

private:
    void OnLayersChanged(GameEntity& blocker, int layers) override {
        auto& view = ViewOf<ButterflyView>(blocker);
        if (layers < 0) {
            // The view still holds the count last shown, so the difference is the number of layers
            // lost. From 0 to -1 it is 1 and plays DESTROY; from 2 to -1 it is 3 and plays
            // FORCE_DESTROY.
            DestroyAnimation(blocker, view, view.Gradation - layers);
        } else {
            _sounds->Play(SoundName::ButterfliesChange);
            view.SetAnimation(States::DESTROY);
            // Besides the look, this stores the count that the next hit is measured against.
            view.Gradation = layers;
            Recover(blocker);
        }
        Score();
    }

    void DestroyAnimation(GameEntity& blocker, ButterflyView& view, int lostLayers) {
        _sounds->Play(SoundName::ButterfliesDestroy);
        view.SetAnimation(lostLayers > 1 ? States::FORCE_DESTROY : States::DESTROY);
        view.Gradation = 0;
        FreeCells(blocker);
        blocker.Set<DestroyComponent>(true);
        CountGoal();
        PushAfterAnimation(blocker);
    }
};
HV_BOARD_SYSTEM(StaticBlockerFinalizationSystem);

}  // namespace
}  // namespace hv::engine
