/*
 * Keeps a list of detonators per colour and works out which of them takes the next cube. An
 * entry's cubesToSend drops when GetTargetEntity hands out a target, while the component's
 * RemainingCubes drops in MatchCube; both pick through FirstHungryDetonator, which looks at
 * cubesToSend alone.
 */
#include "engine/elements/WallService.hpp"

#include "engine/host/ElementTypesExtension.hpp"
#include "engine/views/SpriteServices.hpp"
#include "engine/views/StatefulViews.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(WallService);

void WallService::Cleanup() {
    BaseService::Cleanup();
    // The entries hold bare entity pointers, so they must not outlive the entities.
    _detonators.clear();
    _detonatorChildren.clear();
}

void WallService::AddDetonator(GameEntity* detonator) {
    const DetonatorComponent& component = detonator->Get<DetonatorComponent>();
    _detonators[component.Color].push_back({detonator, component.Index, component.RemainingCubes});
}

void WallService::AddDetonatorChild(const Element& element, Vec2i gridPosition) {
    _detonatorChildren.emplace_back(gridPosition, element);
}

void WallService::SetDetonatorSprites(ElementColors elementColor, DetonatorView& view) {
    const std::string name = ToLower(ElementTypes::Detonator) + ToLower(elementColor);
    view.SetDetonatorSprite(_sprites->GetSprite(name));
    // Despite its name, HandleSpritePrefix goes on the end: the handle's sprite is the body's name
    // followed by "_handle".
    view.SetDetonatorHandleSprite(_sprites->GetSprite(name + HandleSpritePrefix));
}

GameEntity* WallService::GetTargetEntity(GameEntity* goalEntity) {
    Detonator* target = FirstHungryDetonator(goalEntity->CubeColor());
    if (!target) return nullptr;
    --target->cubesToSend;
    return target->entity;
}

void WallService::MatchCube(ElementColors color, bool withDecreaseCount) {
    Detonator* target = FirstHungryDetonator(color);
    if (!target) return;
    --target->entity->Get<DetonatorComponent>().RemainingCubes;
    if (withDecreaseCount) --target->cubesToSend;
}

WallService::Detonator* WallService::FirstHungryDetonator(ElementColors color) {
    const auto found = _detonators.find(color);
    if (found == _detonators.end()) return nullptr;

    Detonator* target = nullptr;
    for (Detonator& detonator : found->second) {
        // The strict comparison keeps the earlier created of two equal indices. With indices 2, 1
        // and 1, where the first 1 has nothing left to send, the second 1 wins.
        if (detonator.cubesToSend > 0 && (!target || detonator.index < target->index)) target = &detonator;
    }
    return target;
}

int WallService::RemainingCount(ElementColors color) const {
    const auto found = _detonators.find(color);
    if (found == _detonators.end()) return -1;

    int total = 0;
    // Entries with 3 and 0 left give 3.
    for (const Detonator& detonator : found->second) total += detonator.cubesToSend;
    return total;
}

}  // namespace hv::engine
