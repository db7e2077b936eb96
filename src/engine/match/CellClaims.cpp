/*
 * Keeps a cell to one entity: another holder gives up its position before the new one is set.
 */
#include "engine/match/CellClaims.hpp"

#include "engine/model/Contexts.hpp"

namespace hv::engine {

void TakeCell(GameContext& context, GameEntity& entity, Vec2i cell) {
    GameEntity* holder = context.GetEntityWithItemPosition(cell);
    if (holder && holder != &entity) holder->Remove<ItemPositionComponent>();
    entity.Replace<ItemPositionComponent>(cell);
}

}  // namespace hv::engine
