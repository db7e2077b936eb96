#pragma once

#include "engine/model/Contexts.hpp"

// What power-ups and boosters all do to entities.
namespace hv::engine {

/// Those that hold a cell, from the top row down and from the left.
Entities OrderByRows(Entities entities);
/// Those that hold a cell, from the left column on and from the top.
Entities OrderByColumns(Entities entities);

/// Hits the element as that kind of blast does. A power-up that is hit fires.
void Hit(GameEntity& entity, TypeCollision by);
/// Does nothing to an element without layers.
void TakeLayer(GameEntity& entity);

/// Ends a fired bomb or compass, so that its destroy system takes it.
void Retire(GameEntity& powerUp);
/// Marks a power-up that a combination or a booster has made.
void MarkAsMadeBy(GameEntity& powerUp, Combination combination);
/// None for a power-up that takes part in nothing.
Combination CombinationOf(const GameEntity& powerUp);
bool IsAnyPowerUpActive(GameContext& context);
/// LineBomb, RadialBomb or ColorBomb.
NameMatch NameOf(const GameEntity& powerUp);

Orientation RandomOrientation();
/// A random cube that makes no power-up with its group; else one that does; else one of the avoided. Null for none.
GameEntity* PickLeastUsefulCube(const Entities& cubes, const Entities& avoided = {});

}  // namespace hv::engine
