/*
 * Draws the cubes of one colour to the tapped cell in three waves, nearest first, and hits the
 * other elements of that colour in the same waves. LaunchAbility reads the colour from the tapped
 * entity, gathers and orders the targets and starts CollectCubesByMagnet. Pulled cubes keep their
 * entities until the last wave is over, and are then counted and handed back together. With or
 * without targets, the play ends in Finish, which calls Complete.
 */
#include "engine/powerups/boosters/ColorMagnetAbility.hpp"

#include <map>

#include "engine/elements/bubbles/BubbleService.hpp"
#include "engine/elements/walls/WallService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/model/Element.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/BaseItemView.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"

namespace hv::engine {
namespace {

// In seconds.
constexpr float WaveTime = 0.75f;
constexpr float WaveSoundDelay = 0.4f;
// Must stay below WaveTime: the cubes arrive after 0.48 seconds, and their destroy animation
// starts at 0.75.
constexpr float PullTime = 0.48f;

/// Null for an empty cage, and for anything else.
const Element* ContentOf(const GameEntity& cage) {
    return cage.Is(ElementTypes::Cage) && cage.Has<ChildComponent>() ? cage.Get<ChildComponent>().Value.get() : nullptr;
}

bool CageContainColorChild(const GameEntity& cage) {
    const Element* content = ContentOf(cage);
    return content && content->Color != ElementColors::None && content->Type != ElementTypes::ColorBomb &&
           content->Type != ElementTypes::Barrel;
}

// Half the sum of both distances, rounded down, is the key: the tapped cell and its direct
// neighbours get 0, while (1, 1) and (2, 1) both get 1. A multimap keeps items with equal keys in
// the order they came.
Entities OrderByDistance(const Entities& items, Vec2i origin) {
    std::multimap<int, GameEntity*> byDistance;
    for (GameEntity* item : items) {
        const Vec2i way = glm::abs(item->Position() - origin);
        byDistance.emplace((way.x + way.y) / 2, item);
    }
    Entities ordered;
    for (const auto& [distance, item] : byDistance) ordered.push_back(item);
    return ordered;
}

}  // namespace

bool ColorMagnetAbility::IsTapValid(const GameEntity& target) const {
    return target.Has<InteractiveComponent>() && !target.Has<Size>() &&
           (target.HasAny<ColorComponent, ElementColorComponent>() || CageContainColorChild(target));
}

// The list is taken by value because the routine outlives the call in LaunchAbility that builds
// it; a reference would dangle after the first wait.
TaskRoutine ColorMagnetAbility::CollectCubesByMagnet(Entities items, ElementColors color) {
    co_yield WaveTime;
    // Ten items make waves of 3, 3 and 4, and two items make 0, 0 and 2. Empty waves take their
    // time too, so the routine lasts 0.75 + 3 * 0.75 = 3 seconds.
    for (const Entities& wave : SplitIntoWaves(items)) {
        tween.DelayedCall(WaveSoundDelay, {this, [this] { _sounds->Play(SoundName::ColorMagnetUseIteration); }});
        for (GameEntity* item : wave) item->Has<ColorComponent>() ? PullCube(*item) : HitElement(*item);
        co_yield WaveTime;

        _effects->PlayColorFx(basicLocalPosition, TypeParticle::CubeDestroy, color);
        for (const GameEntity* item : wave) {
            if (!item->Has<ColorComponent>()) continue;
            ViewOf(item)->SetAnimation(ItemAnimationsConstants::DESTROY);
            ViewOf(item)->SetLayer(LayerConstants::Default);
        }
    }
    // Only cubes are left to finish here; the other elements had their hit during their wave.
    for (GameEntity* item : items) {
        if (item->Has<ColorComponent>()) DestroyCube(*item);
    }
    Finish();
}

void ColorMagnetAbility::HitElement(GameEntity& element) {
    element.Has<GradationComponent>() ? TakeLayer(element) : Hit(element, TypeCollision::none);
}

void ColorMagnetAbility::Finish() {
    PlayIcon(AbilityAnimationConstants::Destroy);
    _sounds->Play(SoundName::RadialPUUse);
    Complete();
}

void ColorMagnetAbility::LaunchAbility() {
    const ElementColors color = GetMagnetTargetColor(*selectedEntity);
    // Without anything to pull the booster must still end, or the board would stay locked.
    if (color == ElementColors::None || !selectedEntity->Has<ItemPositionComponent>()) return Finish();
    _sounds->Play(SoundName::ColorMagnetUseStart);
    PlayIcon(AbilityAnimationConstants::Active);
    ExecuteTask(CollectCubesByMagnet(OrderByDistance(GetMagnetColorItems(color), selectedEntity->Position()), color));
}

ElementColors ColorMagnetAbility::GetMagnetTargetColor(const GameEntity& entity) {
    // A cube's own colour comes first, then that of a coloured element, then that of a cage's
    // content. None tells LaunchAbility that there is nothing to pull.
    if (entity.Has<ColorComponent>()) return entity.CubeColor();
    if (const auto* color = entity.Find<ElementColorComponent>()) return color->Value;
    const Element* content = ContentOf(entity);
    return content ? content->Color : ElementColors::None;
}

Entities ColorMagnetAbility::GetMagnetColorItems(ElementColors color) const {
    Entities items = FreeCubes(color);
    for (GameEntity* element : _gameContext->With<ElementColorComponent, ItemPositionComponent>()) {
        if (element->Get<ElementColorComponent>().Value == color && !element->Has<Size>() && !_ivy->IsIvy(*element))
            items.push_back(element);
    }
    for (GameEntity* cage : _gameContext->With<CageComponent, ItemPositionComponent>()) {
        const Element* content = ContentOf(*cage);
        // Wider than CageContainColorChild, which turns down a ColorBomb: such a cage is still hit
        // when its colour is pulled.
        if (content && content->Color == color && content->Type != ElementTypes::Barrel && !_ivy->IsIvy(*cage))
            items.push_back(cage);
    }
    return items;
}

void ColorMagnetAbility::PullCube(GameEntity& cube) {
    _walls->MatchCube(cube.CubeColor(), true);
    BaseItemView& view = *ViewOf(&cube);
    view.SetLayer(LayerConstants::PowerUp);
    view.SetAnimation(ItemAnimationsConstants::MAGNET_EFFECT);
    tween.Move(view.Object(), basicLocalPosition, PullTime).SetEase(Ease::InQuint);
    // Only the view flies to the tapped point. The entity keeps its cell, so this is still the
    // place the cube was pulled from.
    _bubbles->DestroyBubleByPosition(cube.Position());
    _levelController->AddCountStars(ElementTypes::Cell);
}

/// The detonators have counted it when it was pulled.
void ColorMagnetAbility::DestroyCube(GameEntity& cube) {
    // The colour is read from the cube, so the goal is counted before the entity is handed back.
    _levelController->MatchGoal(cube.CubeColor());
    _factory->PushEntity(&cube);
}

}  // namespace hv::engine
