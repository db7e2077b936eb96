/*
 * Answers every question by scanning the entities that have an Ivy component and comparing the
 * cell stored in that component, so no index has to be kept up to date.
 */
#include "engine/match/IvyService.hpp"

#include <algorithm>

namespace hv::engine {

HV_BOARD_SERVICE(IvyService);

bool IvyService::IsIvy(Vec2i cell) const {
    return std::ranges::any_of(IvyList(), [&](const GameEntity* ivy) {
        return ivy->Get<Ivy>().position == cell && !ivy->Has<DestroyComponent>();
    });
}

bool IvyService::IsIvy(const GameEntity& entity) const {
    return entity.Has<ItemPositionComponent>() && IsIvy(entity.Position());
}

GameEntity* IvyService::GetIvy(Vec2i cell) const {
    for (GameEntity* ivy : IvyList()) {
        if (ivy->Get<Ivy>().position == cell) return ivy;
    }
    return nullptr;
}

bool IvyService::IsIvyValid(const GameEntity& element) const {
    return element.Has<Ivy, InteractiveComponent>() &&
           !element.HasAny<DestroyComponent, ForceDestroyComponent, CollisionAnimationComponent>();
}

// Without a game context the list is empty, so IsIvy answers false and GetIvy null.
Entities IvyService::IvyList() const { return _gameContext ? _gameContext->With<Ivy>() : Entities(); }

}  // namespace hv::engine
