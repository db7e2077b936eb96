/*
 * Two coroutines fly views across the screen: an element to its goal, and an ability's icon to the
 * item it will act on. Both work out their times from the tuning, build one tween sequence and
 * yield until it has played, so whoever runs them can wait for the arrival. The goal flight
 * depends on distance and on how many views are flying, while the icon's flight has one duration
 * for near and one for far.
 */
#include "level/board/KestruneFlights.hpp"

#include "engine/base/CameraHelper.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "engine/views/BaseItemView.hpp"
#include "engine/views/OverlayService.hpp"

namespace hv::level {
namespace {

using namespace engine;

/// The dip of a flight grows as it gets shorter; below this length it grows no more.
constexpr float ShortestDippingFlight = 1;
/// The share of the icon's flight in which it grows.
constexpr float GrowingShare = 0.6f;
// In seconds, the last change of scale after the icon has reached its target.
constexpr float ArrivalSeconds = 0.1f;

// The middle point lies below the start: from (0, 5) to (10, 9) with origin 0.3 and height 2 it is
// (3, 3).
std::vector<Vec3> GenerateFlyPathByMiddlePointHeight(Vec3 initial, Vec3 target, float origin, float height) {
    return {Vec3(glm::mix(initial.x, target.x, origin), initial.y - height, target.z), target};
}

}  // namespace

TaskRoutine KestruneGoalService::GenerateMoveViewToGoalAnimation(Handle<BaseItemView> view, ElementTypes goalType,
                                                                 Vec3 targetPosition, Vec3 targetScale, bool) {
    const AnimationPreferencesData& style = _preferences.Get(goalType);
    SceneObject& object = GetObjectToMove(*view);
    // The start takes the target's depth, so the distance is measured in the plane and the path
    // stays in it.
    const Vec3 start(Vec2(object.Position()), targetPosition.z);
    const float distance = glm::distance(start, targetPosition);
    // At least 1, because it divides the additional speed below. With speeds 4 and 2, a distance
    // of 12 takes 2 seconds for a lone view and 2.4 when two are flying.
    const int inFlight = std::max(FlyingViewsCount(), 1);
    const float duration =
        distance / (style.basicElementSpeed + style.additionalElementSpeed / static_cast<float>(inFlight));
    // A basic height of 3 gives a dip of 0.5 over a distance of 6, and of 3 for any distance up to
    // 1, zero included.
    const float dip = style.basicMiddlePointHeight / std::max(distance, ShortestDippingFlight);
    const auto path = GenerateFlyPathByMiddlePointHeight(start, targetPosition, style.middlePointOrigin, dip);
    _overlay->SortViewOnOverlay(*view, inFlight);

    // Both deltas are shares of the duration and must stay within 0 and 1, or the second halves
    // below would get a negative length.
    const float growing = duration * style.scaleTimeDelta;
    const float tilting = duration * style.rotateTimeDelta;
    const float tilt = targetPosition.x > start.x ? style.elementMiddleCcwRotation : style.elementMiddleCwRotation;
    const Vec3 middleScale(Vec2(targetScale) * style.elementMiddleScaleFactor, targetScale.z);
    // Path, scale and tilt start together and end together at the full duration. With 2 seconds
    // and a scale share of 0.25, the view goes to its middle scale for 0.5 seconds and to the
    // pre-target scale for 1.5; the final scale follows after arrival.
    const Sequence flight =
        tween.Sequence()
            .Insert(0, tween.Path(object, path, duration).SetEase(style.elementMoveEase))
            .Insert(0, tween.Scale(object, middleScale, growing))
            .Insert(0, tween.LocalRotate(object, {0, 0, tilt}, tilting))
            .Insert(growing, tween.Scale(object, targetScale * style.elementPreTargetScaleFactor, duration - growing))
            .Insert(tilting, tween.LocalRotate(object, Vec3(0), duration - tilting))
            .Append(tween.Scale(object, targetScale, style.elementTargetScaleDuration));
    while (flight.IsPlaying()) co_yield NextPass;
}

TaskRoutine KestruneLevelAbilityService::GenerateAnimateApplyLevelAbilityTask(Handle<AbilityItemView> icon,
                                                                              Handle<BaseItemView> target) {
    const LevelAbilityAnimationPreferences& style = _preferences;
    // Set before the wait, so that the icon already has this scale while it stands still.
    icon->Object().SetLocalScale(style.jumpInitialScale);
    co_yield style.jumpInitialDelay;

    SceneObject& object = icon->Object();
    // Read after the delay, so a target that moved in the meantime is still met.
    const Vec3 end = CameraHelper::ConvertLocationObjectPosition(target->Position());
    const bool isNear = glm::distance(object.Position(), end) < style.jumpDistanceLimit;
    const float duration = isNear ? style.jumpNearDuration : style.jumpFarDuration;
    const Ease ease = isNear ? style.jumpNearEase : style.jumpFarEase;
    const Sequence flight =
        tween.Sequence()
            .Append(tween.Move(object, end + style.jumpTargetPositionOffset, duration).SetEase(ease))
            .Join(tween.Scale(object, style.jumpFlyScale, duration * GrowingShare).SetEase(ease))
            .Append(tween.Scale(object, style.jumpInitialScale, duration * (1 - GrowingShare)).SetEase(ease))
            .Append(tween.Scale(object, style.jumpTargetScale, ArrivalSeconds));
    while (flight.IsPlaying()) co_yield NextPass;

    co_yield style.jumpBeforeDownDelay;
    icon->SetAnimation("LevelAbilityDown");
}

TaskRoutine KestruneLevelAbilityService::GetFinalizeAnimateLevelAbilityTask() {
    co_yield _preferences.jumpFinalizeDelay;
}

}  // namespace hv::level
