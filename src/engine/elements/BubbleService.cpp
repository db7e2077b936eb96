/*
 * Bursts a bubble by starting its animation and marking its entity for forced destruction. The
 * work runs as a task, started only when some bubble exists; a cell without one ends it with no
 * effect.
 */
#include "engine/elements/BubbleService.hpp"

#include "engine/host/Constants.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/BaseItemView.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(BubbleService);

void BubbleService::DestroyBubleByPosition(Vec2i cell) {
    if (_gameContext->Any<BubbleComponent>()) ExecuteTask(IDestroyBubleByPosition(cell));
}

TaskRoutine BubbleService::IDestroyBubleByPosition(Vec2i cell) {
    const Entities found = _gameContext->With<BubbleComponent>(
        [cell](const GameEntity& bubble) { return bubble.Get<BubbleComponent>().position == cell; });
    if (found.empty()) co_return;

    // Of several bubbles on the cell, only the first is burst.
    GameEntity& bubble = *found.front();
    _views->Pool().Get(&bubble)->SetAnimation(ItemAnimationsConstants::DESTROY);
    bubble.Set<ForceDestroyComponent>(true);
    bubble.Replace<CollisionAnimationComponent>(TypeCollision::none);
    _levelController->AddCountStars(ElementTypes::Bubble);
}

}  // namespace hv::engine
