/*
 * Moves ufos up by swapping cells with the element above, and takes collected ones off the board.
 * A collected ufo is passed to GoalService while its goal is open, and otherwise goes straight
 * back to the factory. IsMoveUpAnimation, set by a rise, keeps the landing animation from
 * replacing the rising one.
 */
#include "engine/elements/ufo/UfoService.hpp"

#include "engine/match/ItemEntityService.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(UfoService);

bool UfoService::TryMoveUp(GameEntity& ufo) {
    const Vec2i cell = ufo.Position();
    const Vec2i upperCell = cell - Vec2i(0, 1);
    GameEntity* above = _gameContext->GetEntityWithItemPosition(upperCell);
    if (!above || !above->IsCell(TypeCell::busy) || above->Has<Size>()) return false;

    _sounds->Play(SoundName::UFOFlight);
    // The ufo gives up its cell first, so that the two elements do not claim the same one at any
    // step of the swap.
    ufo.Remove<ItemPositionComponent>();
    above->Replace<ItemPositionComponent>(cell);
    ufo.Add<ItemPositionComponent>(upperCell);
    // With the new cell recorded as the previous position, the rise is not taken for a fall when
    // the next move is checked.
    ufo.Replace<ItemPreviousPosition>(upperCell);
    Play(ufo, ItemAnimationsConstants::MOVING);
    ufo.Get<UfoComponent>().IsMoveUpAnimation = true;
    return true;
}

void UfoService::StartDestroyUfo(GameEntity& ufo) {
    _levelController->AddCountStars(ElementTypes::Ufo);
    _sounds->Play(SoundName::UFODestroy);
    const GoalInfo* slot = _goals->FindSlot(ElementTypes::Ufo);
    if (slot && slot->LevelGoalInfo->CountGoal > 0) {
        _goals->GoalComplete(&ufo, slot);
    } else {
        Remove(ufo);
    }
}

TaskRoutine UfoService::DestroyUfo(GameEntity* ufo, float animationLength) {
    Play(*ufo, ItemAnimationsConstants::DESTROY);
    co_yield animationLength;
    Remove(*ufo);
}

void UfoService::PlayLandingAnimation(const GameEntity& ufo) {
    if (!ufo.Get<UfoComponent>().IsMoveUpAnimation) Play(ufo, ItemAnimationsConstants::LANDING);
}

void UfoService::Play(const GameEntity& ufo, std::string_view state) {
    if (BaseItemView* view = _views->Pool().Get(&ufo)) view->SetAnimation(state);
}

void UfoService::Remove(GameEntity& ufo) {
    ufo.Set<DestroyComponent>(true);
    _factory->PushEntity(&ufo);
}

}  // namespace hv::engine
