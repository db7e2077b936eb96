#include "engine/powerups/boosters/BaseAbilityLogic.hpp"

#include "engine/base/CameraHelper.hpp"
#include "engine/elements/bubbles/BubbleService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/render/Camera.hpp"
#include "platform/widgets/canvas/Canvas.hpp"

namespace hv::engine {
namespace {

/// Three quarters of the way along, the icon's flight sags by this much.
constexpr float FlightSag = 0.7f;

/// Where the icon must stand to be seen over the board's point. The icon lives on the canvas of the HUD that lent it,
/// whose camera is neither the board's nor the board's own UI camera: the point goes through the screen to that
/// canvas. An icon on no canvas stands in the board's UI space.
Vec3 OverBoardPoint(const SceneObject& icon, Vec3 boardPoint) {
    const Camera* board = CameraHelper::WorldCamera();
    if (!board || !Canvas::RootOf(icon)) return CameraHelper::ConvertLocationObjectPosition(boardPoint);
    return Vec3(Canvas::ScreenToWorld(icon, board->WorldToScreenPoint(Vec2(boardPoint))), icon.Position().z);
}

}  // namespace

void BaseAbilityLogic::Select(AbilityItemView& view) {
    _selectAbility = view;
    _isSelected = true;
}

void BaseAbilityLogic::Unselect() {
    _selectAbility = {};
    _isSelected = false;
}

void BaseAbilityLogic::Play(GameEntity* entity) {
    selectedEntity = entity;
    _sounds->Play(SoundName::AbilityGet);
    _events->OnPowerUp(true);
    _isActive = true;
    _selectAbility->Object().SetActive(true);

    const bool holdsCell = entity->Has<ItemPositionComponent>();
    basicLocalPosition =
        Vec3(holdsCell ? _board->ConvertToLocalPosition(entity->Position()) : entity->LocalPosition(), 0);
    StartFlyAnimation(basicLocalPosition);
    _board->AddState(ActiveState::Ability);
    _effects->PlayFx(basicLocalPosition, TypeParticle::AbilityTapEffect);
    tween.DelayedCall(AbilityLaunchTime(), {this, &BaseAbilityLogic::LaunchAbility});
}

void BaseAbilityLogic::Cleanup() {
    BaseService::Cleanup();
    if (_selectAbility) {
        tween.Kill(_selectAbility->Object());
        PlayIcon(AbilityAnimationConstants::Idle);
    }
    Unselect();
    _isActive = false;
    selectedEntity = nullptr;
    basicLocalPosition = Vec3(0);
}

void BaseAbilityLogic::Complete() {
    UpdateStatusPowerUp();
    selectedEntity = nullptr;
    Unselect();
    _isActive = false;
    Completed.Invoke(_id);
    // Only on the next beat, so that what the booster has set off does not count as a move.
    ExecuteTask({this, [this] { _board->RemoveState(ActiveState::Ability); }});
}

void BaseAbilityLogic::PlayIcon(std::string_view state) {
    if (_selectAbility) _selectAbility->SetAnimationWithoutRebind(state);
}

BaseItemView* BaseAbilityLogic::ViewOf(const GameEntity* entity) { return _views->Pool().Get(entity); }

Entities BaseAbilityLogic::FreeCubes(ElementColors color) const {
    return _gameContext->With<ColorComponent, ItemPositionComponent>(
        [&](const GameEntity& cube) { return cube.CubeColor() == color && !_ivy->IsIvy(cube); });
}

void BaseAbilityLogic::CollectCube(GameEntity& cube) {
    cube.Set<GoalComponent>(true);
    cube.Set<DestroyComponent>(true);
    cube.RemoveIfPresent<ItemPositionComponent>();
    _goals->GoalComplete(&cube, _goals->FindSlot(cube.CubeColor()));
}

bool BaseAbilityLogic::IsStrikable(const GameEntity& target) {
    const auto* diamond = target.Find<DiamondComponent>();
    return target.Has<InteractiveComponent>() && target.HasAny<ElementTypeComponent, PowerUpComponent>() &&
           !target.HasAny<DropDownComponent, UfoComponent, SpaceRocketComponent, DestroyComponent>() &&
           !target.Is(ElementTypes::Wall) && !target.Is(ElementTypes::Detonator) && (!diamond || diamond->IsOpen);
}

auto BaseAbilityLogic::SplitIntoWaves(const Entities& items) -> std::array<Entities, MaxGenerationCount> {
    const auto part = std::ssize(items) / MaxGenerationCount;
    const auto second = items.begin() + part;
    const auto third = second + part;
    return {Entities(items.begin(), second), Entities(second, third), Entities(third, items.end())};
}

void BaseAbilityLogic::StartFlyAnimation(Vec3 target) {
    SceneObject& icon = _selectAbility->Object();
    const Vec3 end = OverBoardPoint(icon, target);
    const Vec3 via = glm::mix(icon.Position(), end, 0.75f) - Vec3(0, FlightSag, 0);
    PlayIcon(AbilityAnimationConstants::Fly);
    tween.Path(icon, {via, end}, AbilityFlyTime());
    tween.Scale(icon, Vec3(1), AbilityFlyTime());
    tween.Rotate(icon, Vec3(0), AbilityFlyTime());
}

/// The boosters that leave rockets behind leave the end of the play to those.
void BaseAbilityLogic::UpdateStatusPowerUp() {
    if (_id == AbilityId::ColorMagnet || (_id == AbilityId::Hammer && !IsAnyPowerUpActive(*_gameContext)))
        _events->OnPowerUp(false);
}

}  // namespace hv::engine
