#pragma once

#include "engine/model/GameEntity.hpp"

namespace hv::engine {

class GameContext;

/// Puts the entity on the cell. Whatever held the cell until now loses it.
void TakeCell(GameContext& context, GameEntity& entity, Vec2i cell);

}  // namespace hv::engine
