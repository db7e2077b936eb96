/*
 * Finds, bursts and places bubbles by cell. A bubble keeps its cell in its BubbleComponent, apart
 * from the item that it lies over. Burst merely starts the animation and marks the bubble;
 * BubbleDestroySystem reacts to the mark, counts it and hands the entity back.
 */
#include "engine/elements/bubbles/BubbleService.hpp"

#include <algorithm>

#include "engine/match/GameBoardService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(BubbleService);

bool BubbleService::BurstsItsBubble(const GameEntity& entity) {
    // A power-up counts as firing once it also has a CollisionAnimationComponent; a cube with that
    // component alone does not burst its bubble.
    return entity.HasAny<DestroyComponent, ForceDestroyComponent>() ||
           entity.Has<PowerUpComponent, CollisionAnimationComponent>();
}

bool BubbleService::IsEntityAvailableForBubble(const GameEntity& entity) {
    using enum ElementTypes;
    constexpr ElementTypes Refusing[] = {Clay, ClayEmpty,         ClayAim, Cage,      Generator,       GeneratorBubble,
                                         Wall, ElementTypes::Log, Pump,    Billboard, PopcornGenerator};
    // An entity must have both a type and a cell, and one component of the second group is enough
    // to refuse it.
    return entity.Has<ElementTypeComponent, ItemPositionComponent>() &&
           !entity.HasAny<DestroyComponent, ForceDestroyComponent, Size, ParentComponent>() &&
           std::ranges::count(Refusing, entity.Type()) == 0;
}

bool BubbleService::IsPositionAvailableForBubble(Vec2i cell) const {
    if (GetBubble(cell) || _ivy->IsIvy(cell)) return false;
    if (const GameEntity* holder = _gameContext->GetEntityWithItemPosition(cell))
        return IsEntityAvailableForBubble(*holder);
    // Reached for an empty cell alone. Rows count from 0, so with 9 visible rows y may be 8 at
    // most.
    return _board->Contains(cell) && cell.y < _board->GameBoard().VisibleRows;
}

GameEntity* BubbleService::GetBubble(Vec2i cell) const {
    // A lookup by item position serves for the holder underneath, so the bubble is searched for by
    // its own stored cell.
    for (GameEntity* bubble : _gameContext->With<BubbleComponent>()) {
        if (bubble->Get<BubbleComponent>().position == cell) return bubble;
    }
    return nullptr;
}

void BubbleService::DestroyBubleByPosition(Vec2i cell) {
    if (_gameContext->Any<BubbleComponent>()) ExecuteTask(IDestroyBubleByPosition(cell));
}

TaskRoutine BubbleService::IDestroyBubleByPosition(Vec2i cell) {
    // These stars come on top of the Score call that BubbleDestroySystem makes for the same
    // bubble.
    if (Burst(cell)) _levelController->AddCountStars(ElementTypes::Bubble);
    co_return;
}

void BubbleService::CheckDestroyBubble(const Entities& entities) {
    for (const GameEntity* entity : entities) {
        const std::optional<Vec2i> cell = CellOf(*entity);
        if (cell && BurstsItsBubble(*entity)) Burst(*cell);
    }
}

bool BubbleService::Burst(Vec2i cell) {
    GameEntity* bubble = GetBubble(cell);
    if (!bubble) return false;
    _views->Pool().Get(bubble)->SetAnimation(ItemAnimationsConstants::DESTROY);
    bubble->Set<ForceDestroyComponent>(true);
    bubble->Replace<CollisionAnimationComponent>(TypeCollision::none);
    return true;
}

// Tries the most exact source first. An entity that has already given up its cell is placed by its
// local position, or else by its previous cell, so its bubble can still be found; with none of the
// three it is skipped.
std::optional<Vec2i> BubbleService::CellOf(const GameEntity& entity) const {
    if (entity.Has<ItemPositionComponent>()) return entity.Position();
    if (entity.Has<ItemLocalPositionComponent>()) return _board->ConvertToItemPosition(entity.LocalPosition());
    if (const auto* previous = entity.Find<ItemPreviousPosition>()) return previous->Value;
    return std::nullopt;
}

}  // namespace hv::engine
