/*
 * Handles the loss of a cage's layers. While the count is zero or more the cage recovers and shows
 * its damage; below zero it is scored, its content is created as a real element on the same cell,
 * and damage recorded for that content is passed on.
 */
#include "engine/elements/cages/CageFinalizationSystem.hpp"

#include "engine/views/LayeredViews.hpp"

namespace hv::engine {
namespace {

/// Seconds that the view stays after its last state, for the pieces that are still falling.
constexpr float Afterglow = 1;

}  // namespace

HV_BOARD_SYSTEM(CageFinalizationSystem);

void CageFinalizationSystem::OnLayersChanged(GameEntity& cage, int layers) {
    if (layers < 0) return DestroyElement(cage);
    Recover(cage);
    cage.Set<MovableComponent>(false);
    _sounds->Play(SoundName::ChainDamage);
    // The state number is one above the layers left: 1 left plays state 2, 0 left plays state 1.
    // State 0 is kept for the final break in DestroyElement.
    ViewOf(cage).SetAnimation(Numbered(States::DESTROY, layers + 1));
}

void CageFinalizationSystem::DestroyElement(GameEntity& cage) {
    _sounds->Play(SoundName::ChainDestroy);
    Score();
    CountGoal();
    auto& view = ViewOf<CageView>(cage);
    if (const auto* child = cage.Find<ChildComponent>()) {
        view.DetachPreviewElement();
        GameEntity* released = _factory->CreateElement(*child->Value, cage.Position(), {}, ElementCreateType::Cage);
        if (released) CarryOver(cage, *released);
    }
    view.SetAnimation(Numbered(States::DESTROY, 0));
    FreeCells(cage);
    PushAfterAnimation(cage, Afterglow);
}

void CageFinalizationSystem::CarryOver(const GameEntity& cage, GameEntity& released) {
    const auto [count, isChanged] = cage.Get<CageChildGradation>();
    if (!isChanged) return;
    if (released.Has<GradationComponent>()) {
        // Content with layers takes over the recorded count. Content without them is hit once if
        // the count fell below zero, and left alone at 0.
        released.Replace<GradationComponent>(count);
    } else if (count < 0) {
        Hit(released, TypeCollision::none);
    }
}

}  // namespace hv::engine
