/*
 * Turns the hits on a fixed element into a number and shows a pooled object at its place, for the
 * systems that make something for each hit.
 */
#include "engine/elements/generators/GeneratorSystem.hpp"

#include "engine/base/CameraHelper.hpp"
#include "engine/views/StatefulViews.hpp"

namespace hv::engine {

void SwitchOff(BaseItemView& generator) {
    if (auto* view = dynamic_cast<GeneratorElementsView*>(&generator)) view->IsActive = false;
    generator.SetAnimation(ItemAnimationsConstants::DEACTIVATE);
}

Triggers GeneratorSystem::GetTrigger() const {
    return {Added<CollisionsComponent>(), Added<CollisionAnimationComponent>()};
}

bool GeneratorSystem::Filter(const GameEntity& entity) const {
    return entity.Is(Type()) && entity.Has<CollisionsComponent>() && !entity.Has<DestroyComponent>();
}

int GeneratorSystem::GetCollisionsCount(GameEntity& generator) {
    // The count is reset as it is read. With a count of 2 and an animated hit that Counts accepts,
    // the result is 3, and a second call gives 0.
    int count = std::exchange(generator.Get<CollisionsComponent>().count, 0);
    if (const auto* hit = generator.Find<CollisionAnimationComponent>()) {
        count += Counts(generator, hit->TypeCollision);
        generator.Remove<CollisionAnimationComponent>();
    }
    return count;
}

Entities GeneratorSystem::Generators() const {
    // Unlike Filter, this includes generators that are already being destroyed.
    return _gameContext->With<CollisionsComponent>([this](const GameEntity& entity) { return entity.Is(Type()); });
}

PrefabItemView* GeneratorSystem::Emit(const GameEntity& generator, std::string_view objectName) {
    BaseItemView& view = ViewOf(generator);
    // Played before the pool is asked, so the generator reacts even when null is returned.
    view.SetAnimation(States::ACTIVATE);
    PrefabItemView* object = _prefabViews->Pool().Pop(objectName);
    if (!object) return nullptr;
    object->SetPosition(CameraHelper::ConvertLocationObjectPosition(view.Position()));
    object->SetActive(true);
    object->SetAnimation(States::FLY);
    return object;
}

}  // namespace hv::engine
