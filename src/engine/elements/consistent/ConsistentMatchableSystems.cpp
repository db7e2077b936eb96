/*
 * Runs elements that open when hit and close again if the next move misses them. A hit changes the
 * layer count, and the finalization base shows it as closed, open or collected. Opening sets
 * IsMatched, which the activity system reads and clears after the move to decide whether to raise
 * the count again. Moles and suitcases share all of this and differ in how they are collected.
 */
#include "engine/elements/ElementSystems.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/views/LayeredViews.hpp"

namespace hv::engine {
namespace {

/// Serves moles and suitcases alike.
class ConsistentMatchableMatchSystem final : public NeighborMatchSystem {
public:
    // No single type is named, because Elements picks its targets by component.
    ConsistentMatchableMatchSystem() : NeighborMatchSystem(ElementTypes::None, Always) {}

private:
    Triggers GetTrigger() const override { return {Added<ForceDestroyComponent>(), Added<DestroyComponent>()}; }
    Entities Elements() const override { return _gameContext->With<ConsistentMatchableComponent>(); }
};
HV_BOARD_SYSTEM(ConsistentMatchableMatchSystem);

/// After a move, closes whatever was open and has not been hit in it. A booster is no move.
class ConsistentMatchableActivitySystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<GameBoardStateComponent>()}; }
    bool Filter(const GameEntity&) const override { return _board->MoveWasMade() || _board->AbilityWasUsed(); }

    void Execute(const Entities&) override {
        for (GameEntity* element : _gameContext->With<ConsistentMatchableComponent>()) {
            element->Set<InteractiveComponent>(true);
            auto& state = element->Get<ConsistentMatchableComponent>();
            // The exchange must stay on the left of the ||, so that the flag is cleared even after
            // a booster. Otherwise an old hit would keep the element open through a later move
            // that missed it.
            if (std::exchange(state.IsMatched, false) || _board->AbilityWasUsed()) continue;
            const int layers = LayersOf(*element);
            // With a maximum of 1, an element opened in this move stays at 0, and a following move
            // without a hit raises it to 1. A count below 0 is never raised, so a collected
            // element does not come back.
            if (layers >= 0 && layers < state.MaxGradationValue) element->Replace<GradationComponent>(layers + 1);
        }
    }

    Inject<GameBoardService> _board{this};
};
HV_BOARD_SYSTEM(ConsistentMatchableActivitySystem);

/// Count 1 is closed, 0 is open, and below that the element is collected.
class ConsistentMatchableFinalizationSystemBase : public LayerSystem {
protected:
    using LayerSystem::LayerSystem;

    /// The element has been stripped, and its view plays its last state.
    virtual void Collect(GameEntity& element) = 0;

    // Waits for the given length before scoring and giving the entity back, so the caller must
    // measure the animation after the last state has been set.
    TaskRoutine DestroyAnimationTask(GameEntity* element, float animationLength) {
        co_yield animationLength;
        Score();
        _factory->PushEntity(element);
    }

private:
    void OnLayersChanged(GameEntity& element, int layers) final {
        auto& view = ViewOf<GradationElementBaseView>(element);
        Recover(element);
        if (layers > 0) {
            view.Gradation = layers;
            PlayWithEffect(view, States::RESTORE);
        } else if (layers == 0) {
            Open(element, view);
        } else {
            _sounds->Play(SoundName::PearlDestroy);
            view.Gradation = 0;
            PlayWithEffect(view, States::DESTROY);
            FreeCells(element);
            Collect(element);
        }
    }

    void Open(GameEntity& element, GradationElementBaseView& view) {
        // Marks the hit for the activity system, which would otherwise close the element at the
        // end of this same move.
        element.Get<ConsistentMatchableComponent>().IsMatched = true;
        _sounds->Play(SoundName::PearlChange);
        // The state starts while the view still has its closed gradation, whereas collection sets
        // 0 first. Swapping these two lines would make both calls look alike to the view.
        PlayWithEffect(view, States::DESTROY);
        view.Gradation = 0;
        ExecuteTask(ValidateSkinTask(&element, view.AnimationLength()));
    }

    TaskRoutine ValidateSkinTask(GameEntity* element, float animationLength) {
        co_yield animationLength;
        // The element may have been collected during the wait. Without this check, the idle state
        // would cut off its last animation.
        if (element->Has<GradationComponent>()) PlayWithEffect(ViewOf(*element), States::IDLE);
    }
};

class MoleFinalizationSystem final : public ConsistentMatchableFinalizationSystemBase {
public:
    MoleFinalizationSystem() : ConsistentMatchableFinalizationSystemBase(ElementTypes::Mole) {}

private:
    void Collect(GameEntity& mole) override {
        CountGoal();
        ExecuteTask(DestroyAnimationTask(&mole, ViewOf(mole).AnimationLength()));
    }
};
HV_BOARD_SYSTEM(MoleFinalizationSystem);

class SuitcaseFinalizationSystem final : public ConsistentMatchableFinalizationSystemBase {
public:
    SuitcaseFinalizationSystem() : ConsistentMatchableFinalizationSystemBase(ElementTypes::SuitCase) {}

private:
    void Collect(GameEntity& suitcase) override {
        const GoalInfo* slot = _goals->FindSlot(Type());
        // While the goal still wants suitcases, GoalComplete takes over the entity, and this
        // system neither scores nor returns it. With no slot, or a count of 0, the suitcase plays
        // out like a mole.
        if (slot && slot->LevelGoalInfo->CountGoal > 0) {
            _goals->GoalComplete(&suitcase, slot);
        } else {
            ExecuteTask(DestroyAnimationTask(&suitcase, ViewOf(suitcase).AnimationLength()));
        }
    }

    Inject<GoalService> _goals{this};
};
HV_BOARD_SYSTEM(SuitcaseFinalizationSystem);

}  // namespace
}  // namespace hv::engine
