/*
 * Strikes one selected element after a short wait for the swing. LaunchAbility starts the timed
 * task, and the task chooses the outcome from the components that the element still has by then. A
 * bubble at its position goes first; then the element takes a hit, loses layers or is removed
 * outright.
 */
#include "engine/powerups/boosters/HammerAbility.hpp"

#include "engine/elements/bubbles/BubbleService.hpp"
#include "engine/elements/cages/CageService.hpp"
#include "engine/elements/clay/ClayService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"

namespace hv::engine {
namespace {

using enum ElementTypes;

constexpr float SwingSeconds = 0.65f;

/// Whether the element's own systems answer a hit.
bool ReactsToHit(const GameEntity& entity) {
    const ElementTypes type = entity.Type();
    return type == ElementTypes::Cell || type == Generator || type == GeneratorBubble || type == ColoredBall ||
           type == Soap || type == Pinata ||
           entity.HasAny<DiamondComponent, BillboardComponent, GeneratorElementsComponent, GeneratorGoalsComponent,
                         PowerUpComponent, AdditionalMovesComponent>();
}

}  // namespace

void HammerAbility::Play(GameEntity* entity) {
    BaseAbilityLogic::Play(entity);
    _sounds->Play(SoundName::HammerUse);
}

void HammerAbility::LaunchAbility() {
    PlayIcon(AbilityAnimationConstants::Destroy);
    ExecuteTask(DestroyItemByHammer(selectedEntity));
}

TaskRoutine HammerAbility::DestroyItemByHammer(GameEntity* entity) {
    co_yield SwingSeconds;
    // The element can lose its type during the 0.65 seconds of the swing. Then nothing is struck,
    // but the ability still completes.
    if (entity->Has<ElementTypeComponent>()) DestroyTargetObject(*entity);
    Complete();
}

// A bubble entity without an item position ends the call once its bubble is destroyed; an item is
// struck as well. The plain removal reports stars and goal before PushEntity, since both read the
// type from the entity that is handed over.
void HammerAbility::DestroyTargetObject(GameEntity& entity) {
    if (entity.Has<ItemPositionComponent>()) {
        _bubbles->DestroyBubleByPosition(entity.Position());
    } else if (const auto* bubble = entity.Find<BubbleComponent>()) {
        return _bubbles->DestroyBubleByPosition(bubble->position);
    }

    if (ReactsToHit(entity)) return Hit(entity, TypeCollision::Ability);
    if (entity.Has<GradationComponent>()) return BreakLayers(entity);
    _levelController->AddCountStars(entity.Type());
    _levelController->MatchGoal(entity.Type());
    _factory->PushEntity(&entity);
}

// Any layered type not named here has its gradation set to -1 in one step, whatever value it had.
void HammerAbility::BreakLayers(GameEntity& entity) {
    switch (entity.Type()) {
        case Clay:
        case ClayAim: return _clay->ForceDestroy(&entity);
        case Cage: return _cages->ForceDestroy(&entity);
        case BoxOfSweets:
        case ColoredLanterns:
        case SameColoredLanterns:
        case GiantPinata:
        case ElementTypes::Log: return TakeLayer(*entity.Head());
        default: entity.Replace<GradationComponent>(-1);
    }
}

}  // namespace hv::engine
