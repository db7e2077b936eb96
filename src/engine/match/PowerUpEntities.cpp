/*
 * Sorts board entities, reads what kind of power-up they are, and changes them by setting
 * components. No state is kept here: a hit, a lost layer or the end of a power-up exists only as a
 * component on the entity.
 */
#include "engine/match/PowerUpEntities.hpp"

#include <algorithm>

#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

template <class Key>
Entities OrderByCell(Entities entities, Key key) {
    // Entities without a cell have to go first, because the sort reads the position of each one
    // that is left.
    std::erase_if(entities, [](const GameEntity* entity) { return !entity->Has<ItemPositionComponent>(); });
    std::ranges::sort(entities, {}, [key](const GameEntity* entity) { return key(entity->Position()); });
    return entities;
}

}  // namespace

Entities OrderByRows(Entities entities) {
    return OrderByCell(std::move(entities), [](Vec2i cell) { return std::pair(cell.y, cell.x); });
}

Entities OrderByColumns(Entities entities) {
    return OrderByCell(std::move(entities), [](Vec2i cell) { return std::pair(cell.x, cell.y); });
}

// A second hit overwrites the kind of blast that the first one left.
void Hit(GameEntity& entity, TypeCollision by) { entity.Replace<CollisionAnimationComponent>(by); }

void TakeLayer(GameEntity& entity) {
    if (const auto* layers = entity.Find<GradationComponent>())
        entity.Replace<GradationComponent>(layers->RemainingCount - 1);
}

void Retire(GameEntity& powerUp) {
    if (!powerUp.Has<PowerUpComponent>()) return;
    // The power-up is made inactive and its type empty before DestroyComponent is set, so whatever
    // responds to the latter finds both done.
    powerUp.Replace<PowerUpComponent>(false);
    powerUp.Replace<GameBoardElementComponent>(TypeCell::empty);
    powerUp.Set<DestroyComponent>(true);
}

void MarkAsMadeBy(GameEntity& powerUp, Combination combination) {
    powerUp.Add<PowerUpAnimationComponent>(combination, false, false);
}

Combination CombinationOf(const GameEntity& powerUp) {
    const auto* part = powerUp.Find<PowerUpAnimationComponent>();
    return part ? part->Combination : Combination::None;
}

bool IsAnyPowerUpActive(GameContext& context) {
    return std::ranges::any_of(context.With<PowerUpComponent>(),
                               [](const GameEntity* powerUp) { return powerUp->Get<PowerUpComponent>().IsActive; });
}

NameMatch NameOf(const GameEntity& powerUp) {
    if (powerUp.Has<RocketComponent>()) return NameMatch::LineBomb;
    // ColorBomb is the answer for whatever has neither a rocket nor a bomb component, so the
    // caller must pass a power-up.
    return powerUp.Has<BombComponent>() ? NameMatch::RadialBomb : NameMatch::ColorBomb;
}

Orientation RandomOrientation() { return Random::Range(0, 2) == 1 ? Orientation::Vertical : Orientation::Horizontal; }

GameEntity* PickLeastUsefulCube(const Entities& cubes, const Entities& avoided) {
    Entities plain, grouped, lastResort;
    for (GameEntity* cube : cubes) {
        // Being avoided outweighs being plain: an avoided cube goes to the last resort even if its
        // group makes no power-up.
        const bool isPlain = cube->Get<ColorComponent>().PossiblePowerUpType == PossiblePowerUpTypes::None;
        (std::ranges::count(avoided, cube) > 0 ? lastResort : isPlain ? plain : grouped).push_back(cube);
    }
    for (const Entities* choice : {&plain, &grouped, &lastResort}) {
        if (!choice->empty()) return Random::Stream().Pick(*choice);
    }
    return nullptr;
}

}  // namespace hv::engine
