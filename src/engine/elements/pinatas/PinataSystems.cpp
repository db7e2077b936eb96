/*
 * Turns hits on pinatas into animation, score, goal progress and freed cells. The small pinata
 * goes at its first hit, while the giant one reacts to each change of its layer count and goes
 * only when that count drops below 0. In both cases the cells are freed as soon as the destroy
 * animation has started, and the entity is handed to PushAfterAnimation last.
 */
#include "engine/elements/ElementSystems.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/LayeredViews.hpp"

namespace hv::engine {
namespace {

/// The general answer to a tap, given at the family's place in the pipeline.
class PinataTouchSystem final : public BaseTouchSystem {
    bool Filter(const GameEntity& entity) const override {
        return entity.Is(ElementTypes::Pinata) && BaseTouchSystem::Filter(entity);
    }
};
HV_BOARD_SYSTEM(PinataTouchSystem);

class PinataFinalizationSystem final : public HitSystem {
public:
    PinataFinalizationSystem() : HitSystem(ElementTypes::Pinata) {}

private:
    void OnHit(GameEntity& pinata) override {
        BaseItemView& view = ViewOf(pinata);
        view.SetAnimation(States::DESTROY);
        FreeCell(pinata);
        pinata.Set<DestroyComponent>(true);
        _effects->PlayFx(view.Position(), TypeParticle::PinataDestroyFX);
        CountGoal();
        Score();
        PushAfterAnimation(pinata);
    }
};
HV_BOARD_SYSTEM(PinataFinalizationSystem);

class GiantPinataTouchSystem final : public ElementTouchSystem {
public:
    GiantPinataTouchSystem() : ElementTouchSystem(ElementTypes::GiantPinata) {}

private:
    bool Interrupts() const override { return true; }
};
HV_BOARD_SYSTEM(GiantPinataTouchSystem);

class GiantPinataFinalizationSystem final : public LayerSystem {
public:
    GiantPinataFinalizationSystem() : LayerSystem(ElementTypes::GiantPinata) {}

private:
    void OnLayersChanged(GameEntity& pinata, int layers) override {
        ScoreLostLayers(pinata);
        Recover(pinata);
        auto& view = ViewOf<GiantPinataView>(pinata);
        // The view holds layers + 1 while the animation is started and the new count afterwards:
        // with 1 layer left, SetAnimation runs at 2 and the view then rests at 1.
        view.Gradation = layers + 1;
        view.SetAnimation(States::DESTROY);
        view.Gradation = layers;
        // A count of 0 still leaves the pinata standing; only a negative count finishes it.
        if (layers >= 0) return;

        CountGoal();
        FreeCells(pinata);
        PushAfterAnimation(pinata);
    }
};
HV_BOARD_SYSTEM(GiantPinataFinalizationSystem);

}  // namespace
}  // namespace hv::engine
