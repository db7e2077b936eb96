/*
 * Fires two rockets from the tapped cell once the icon's landing animation has run, then hits a
 * tapped power-up or clears a tapped cube, and completes the booster.
 */
#include "engine/powerups/boosters/CrossFireworksAbility.hpp"

#include "engine/elements/bubbles/BubbleService.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"

namespace hv::engine {

bool CrossFireworksAbility::IsTapValid(const GameEntity& target) const {
    return IsStrikable(target) &&
           !target.HasAny<WallComponent, DetonatorComponent, BubbleComponent, CollisionAnimationComponent>();
}

void CrossFireworksAbility::AnimateLanding() { PlayIcon(AbilityAnimationConstants::Active); }

void CrossFireworksAbility::LaunchAbility() {
    AnimateLanding();
    // The length is that of the animator's current state, so the landing must be started before it
    // is read.
    tween.DelayedCall(_selectAbility->AnimationLength(), {this, &CrossFireworksAbility::CreateTwoRockets});
}

void CrossFireworksAbility::CreateTwoRockets() {
    _sounds->Play(SoundName::CrossFireworksUse);
    // Worked out from the stored point, because the tapped entity need not hold a cell of its own.
    const Vec2i cell = _board->ConvertToItemPosition(Vec2(basicLocalPosition));
    _factory->CreateCrossFireworkCreateLinePowerUp(cell);
    if (selectedEntity->Has<PowerUpComponent>()) {
        Hit(*selectedEntity, TypeCollision::Ability);
    } else if (selectedEntity->Has<ColorComponent>()) {
        _bubbles->DestroyBubleByPosition(cell);
        ClearCube(*selectedEntity);
    }
    // Comes last because it resets selectedEntity, which the steps above still use.
    Complete();
}

void CrossFireworksAbility::ClearCube(GameEntity& cube) {
    const ElementColors color = cube.CubeColor();
    // A cube whose colour is a goal goes to CollectCube; any other is counted and handed back at
    // once.
    if (_goals->HasGoal(color)) return CollectCube(cube);
    _levelController->MatchGoal(color);
    _factory->PushEntity(&cube);
}

}  // namespace hv::engine
