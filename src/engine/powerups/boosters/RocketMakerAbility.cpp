/*
 * Flies a rocket to each free cube of the tapped colour and fires them together once the last one
 * has landed. PlaceRocketGroups starts the flights in waves, SendRocket animates one of them, and
 * a delayed call brings it to Land. _rockets gathers the rockets while _notLanded counts the
 * flights still to end; the landing that brings the count to zero launches the whole list.
 */
#include "engine/powerups/boosters/RocketMakerAbility.hpp"

#include "engine/elements/walls/WallService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/powerups/PowerUpsService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/PowerUpViews.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

using Icon = AbilityAnimationConstants;

/// How far a flight swings out for each column that it crosses.
constexpr float ViewGap = 1.3f;
constexpr float StartScale = 0.4f;
// In seconds.
constexpr float WaveInterval = 0.5f;
constexpr float ShortestFlight = 0.7f;
constexpr float LongestFlight = 1.2f;

}  // namespace

// Folds the direction into half a turn: horizontal results stay within -90 to 90, vertical ones
// within -89 to 90. For way (-1, 1) atan2 gives 135 degrees, so a horizontal rocket gets -45 and a
// vertical one 45. Way (0, 0), the tapped cell itself, gives 0 and 90.
int RocketMakerAbility::GetAngle(Vec2i way, Orientation orientation) {
    const int angle = static_cast<int>(glm::degrees(std::atan2(way.y, way.x)));
    if (orientation == Orientation::Vertical) return angle < 1 ? angle + 90 : angle - 90;
    if (angle > 90) return angle - 180;
    return angle < -90 ? angle + 180 : angle;
}

GameEntity* RocketMakerAbility::CreateRocket(Vec2i cell, Orientation orientation) {
    GameEntity* rocket = _factory->CreateLinePowerUp(cell, orientation);
    MarkAsMadeBy(*rocket, Combination::RocketMakerAbility);
    return rocket;
}

void RocketMakerAbility::LaunchRockets(const Entities& rockets) {
    for (GameEntity* rocket : rockets) Hit(*rocket, TypeCollision::Ability);
    Complete();
}

void RocketMakerAbility::LaunchAbility() {
    Entities cubes = FreeCubes(selectedEntity->CubeColor());
    if (cubes.empty()) return Complete();
    // Moves the tapped cube to the end of the list. If it is not among the free cubes, it is not
    // added and gets no rocket.
    if (std::erase(cubes, selectedEntity) > 0) cubes.push_back(selectedEntity);
    ExecuteTask(PlaceRocketGroups(std::move(cubes), selectedEntity->Position()));
}

TaskRoutine RocketMakerAbility::PlaceRocketGroups(Entities sameColor, Vec2i touchPosition) {
    // The full count is set before the first wave. A flight can take only 0.7 seconds while a
    // third wave leaves after about 1.0, so a count kept per wave could reach zero too early.
    _notLanded = sameColor.size();
    bool isLeft = true;
    for (const Entities& wave : SplitIntoWaves(sameColor)) {
        PlayIcon(isLeft ? Icon::RocketMakerActiveLeft : Icon::RocketMakerActiveRight);
        isLeft = !isLeft;
        if (!wave.empty()) _sounds->Play(SoundName::PowerUpFlight);
        for (GameEntity* cube : wave) SendRocket(cube, touchPosition);
        co_yield WaveInterval;
    }
}

void RocketMakerAbility::SendRocket(GameEntity* cube, Vec2i touchPosition) {
    const Vec2i cell = cube->Position();
    const Orientation orientation = RandomOrientation();
    cube->Replace<ItemPreviousPosition>(cell);
    GameEntity* rocket = _rockets.emplace_back(CreateRocket(cell, orientation));

    auto& view = dynamic_cast<LineBombView&>(*ViewOf(rocket));
    view.SetMultiplyOrder(PowerUpsService::ForegroundOrder);
    view.SetLayer(LayerConstants::UI);
    view.SetPosition(basicLocalPosition);
    view.SetScale(Vec3(StartScale));
    view.SetRotation(Vec3(0, 0, GetAngle(cell - touchPosition, orientation)));
    view.TailActive(true);

    // The three tweens and the delayed call share this duration, so path, turn and growth are due
    // to end when Land runs.
    const float duration = Random::Range(ShortestFlight, LongestFlight);
    SceneObject& object = view.Object();
    tween.Path(object, GetWayPoint(cell.x - touchPosition.x, ViewOf(cube)->Position()), duration)
        .SetEase(Ease::InOutCirc);
    tween.LocalRotate(object, Vec3(0), duration).SetEase(Ease::InOutCirc);
    tween.Scale(object, Vec3(1), duration).SetEase(Ease::InOutCirc);
    tween.DelayedCall(duration, {this, [this, rocket, cube] { Land(rocket, cube); }});
}

// For columns = -2 the width is -(0.5 + 2 * 1.3) = -3.1 and the height 3.5 - 0.4 = 3.1, so the
// path rises to the left before it bends to the target. Zero columns count as one to the right:
// width 1.8, height 3.3.
std::vector<Vec3> RocketMakerAbility::GetWayPoint(int columns, Vec3 target) const {
    const float distance = static_cast<float>(std::max(std::abs(columns), 1));
    const float width = (0.5f + distance * ViewGap) * (columns < 0 ? -1.f : 1.f);
    const float height = 3.5f - 0.2f * distance;
    const Vec3 start = basicLocalPosition;
    return {start + Vec3(width / 4, height, 0), start + Vec3(width / ViewGap, height, 0),
            Vec3(start.x + width, (target.y + start.y + height) / 2, start.z), target};
}

void RocketMakerAbility::Land(GameEntity* rocket, GameEntity* cube) {
    if (cube == selectedEntity) PlayIcon(Icon::Destroy);
    auto& view = dynamic_cast<LineBombView&>(*ViewOf(rocket));
    _effects->PlayFx(view.Position(), TypeParticle::RocketMakerAbilityDestroyFX);
    view.TailActive(false);
    view.SetLayer(LayerConstants::Default);

    _walls->MatchCube(cube->CubeColor(), true);
    const LevelGoalInfo* goal = _levelController->FindGoal(cube->CubeColor());
    goal && goal->CountGoal > 0 ? CollectCube(*cube) : Hit(*cube, TypeCollision::Ability);
    // The exchange empties _rockets before the launch, so the next use starts with a fresh list.
    if (--_notLanded == 0) LaunchRockets(std::exchange(_rockets, {}));
}

}  // namespace hv::engine
