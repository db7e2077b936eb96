/*
 * Both queries start from the rockets of one colour and measure each by its fill target less its
 * progress, so choosing where a cube goes and counting what is still wanted rest on the same
 * figure.
 */
#include "engine/match/SpaceRocketCubesTarget.hpp"

#include <algorithm>
#include "engine/model/Contexts.hpp"

namespace hv::engine {
namespace {

// Target 10 with progress 7 gives 3; a rocket without a FillableComponent gives 0 and so counts as
// full.
int MissingCubes(const GameEntity& rocket) {
    const auto* fill = rocket.Find<FillableComponent>();
    return fill ? fill->target - fill->progress : 0;
}

Entities RocketsOf(const GameContext& context, ElementColors color) {
    return context.With<SpaceRocketComponent>(
        [color](const GameEntity& rocket) { return rocket.Get<SpaceRocketComponent>().color == color; });
}

}  // namespace

GameEntity* SpaceRocketCubesTarget::GetTargetEntity(GameEntity* goalEntity) {
    Entities rockets = RocketsOf(_context, goalEntity->CubeColor());
    std::erase_if(rockets, [](const GameEntity* rocket) { return MissingCubes(*rocket) <= 0; });
    if (rockets.empty()) return nullptr;
    return std::ranges::min(rockets, {},
                            [](const GameEntity* rocket) { return rocket->Get<SpaceRocketComponent>().index; });
}

int SpaceRocketCubesTarget::RemainingCount(ElementColors color) const {
    int missing = 0;
    for (const GameEntity* rocket : RocketsOf(_context, color)) missing += MissingCubes(*rocket);
    return missing;
}

}  // namespace hv::engine
