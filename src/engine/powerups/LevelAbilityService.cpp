/*
 * Gathers points from power-ups and, when the target is reached and the board is quiet, turns a
 * cube into a colour compass. AddPoints plays a charge effect, and the end of that effect
 * registers OnItemsCompleteMove, which leads to TryStartLevelAbility. That method locks touch and
 * runs StartLevelAbility, whose flow ends in UnlockGameBoardAfterBornAnimation, where touch is
 * unlocked, the points are cleared and the listener is registered again. While _isLevelAbilityPlay
 * is set, no points are added and no second run begins.
 */
#include "engine/powerups/LevelAbilityService.hpp"

#include <numeric>

#include "engine/base/CameraHelper.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/match/DropDownService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/match/RandomService.hpp"
#include "engine/match/TeleportService.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/ParticleViews.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

constexpr float LinePowerUpPoints = 2;
constexpr float RadialPowerUpPoints = 3;
constexpr float ColorPowerUpPoints = 3;
/// The share of its points that a chained or merged power-up brings.
constexpr float MultiplyIndex = 0.5f;

// In seconds.
constexpr float ChargeEffectDuration = 0.3f;
constexpr float DelayBeforeAbilityFly = 0.5f;
constexpr float AbilityFlyDuration = 0.5f;

float GetPowerUpPoints(NameMatch name) {
    switch (name) {
        case NameMatch::LineBomb: return LinePowerUpPoints;
        case NameMatch::RadialBomb: return RadialPowerUpPoints;
        case NameMatch::ColorBomb: return ColorPowerUpPoints;
        default: return 0;
    }
}

}  // namespace

HV_BOARD_SERVICE(LevelAbilityService);

void LevelAbilityService::SetLevelAbilityComponent(const LevelAbilityComponent& component) {
    // Without an icon the call changes nothing, so a component that was set earlier stays in use.
    if (!component.ItemView) return;
    _abilityComponent = component;
    component.ItemView->Object().SetPosition(component.ContainerPosition);
    component.ItemView->Object().SetActive(false);
}

void LevelAbilityService::PlusPowerUpPointsByInput(const std::vector<NameMatch>& names, Vec2i cell) {
    if (names.empty()) return;
    const float points = std::transform_reduce(names.begin(), names.end(), 0.f, std::plus(), GetPowerUpPoints);
    // A RadialBomb tapped alone brings 3 points; a LineBomb merged with a RadialBomb brings (2 +
    // 3) * 0.5 = 2.5.
    AddPoints(names.size() > 1 ? points * MultiplyIndex : points, cell);
}

void LevelAbilityService::PlusPowerUpPoints(NameMatch name, Vec2i cell) {
    AddPoints(GetPowerUpPoints(name) * MultiplyIndex, cell);
}

void LevelAbilityService::TryStartLevelAbility() {
    if (!IsEnabled() || _totalPointsCount < _targetPointsCount || _isLevelAbilityPlay) return;
    // Giving up here keeps the ON_STOP_MOVING_ITEMS listener, which this method removes only after
    // a start, so the next time the items stop it tries again.
    if (_teleports->IsActiveTelepotrs() || _events->IsMovingItems() || _events->IsMergeCubesForPowerUp() ||
        _events->IsPlayPowerUp() || _dropDown->IsElementsStayInDropDownPoint()) {
        return;
    }
    if (BoardSignals::Instance().IsZirur2Block) {
        // The earlier wait is dropped first, so repeated calls during a block leave one waiting
        // task and one retry.
        AbortTask(_waitUntilUnBlocked);
        _waitUntilUnBlocked = ExecuteTask(WaitUntilUnBlocked());
        return;
    }
    _events->OnPlayLevelAbility(true);
    _isLevelAbilityPlay = true;
    // Touch stays locked until UnlockGameBoardAfterBornAnimation, so every way through
    // StartLevelAbility has to lead there.
    _board->SetLockTouch(true);
    ExecuteTask(StartLevelAbility());
    _events->ON_STOP_MOVING_ITEMS.Remove(this, &LevelAbilityService::OnItemsCompleteMove);
}

int LevelAbilityService::GetRandomValue(const std::vector<int>& weights) {
    const int total = std::reduce(weights.begin(), weights.end());
    const int last = static_cast<int>(weights.size()) - 1;
    if (total <= 0) return last;
    // With weights 20, 30 and 50 and a draw of 35, the first step leaves 15 and the second -15, so
    // index 1 is returned. Whatever is left after the loop belongs to the last index, which is why
    // its weight is not subtracted.
    int draw = Random::Range(0, total);
    for (int i = 0; i < last; ++i) {
        draw -= weights[i];
        if (draw < 0) return i;
    }
    return last;
}

// Clears the charge and the flags but keeps the icon and _targetPointsCount; it is Dispose that
// lets go of the icon.
void LevelAbilityService::Cleanup() {
    BaseService::Cleanup();
    ResetLevelAbilityPosition();
    _totalPointsCount = 0;
    _levelAbilityProgress = 0;
    _isChargeEffectActive = false;
    _isLevelAbilityPlay = false;
}

void LevelAbilityService::Dispose() {
    BaseService::Dispose();
    _abilityComponent = {};
    _events->ON_STOP_MOVING_ITEMS.Remove(this, &LevelAbilityService::OnItemsCompleteMove);
    BoardSignals::Instance().OnEditCountMoves.Remove(this, &LevelAbilityService::OnEditCountMoves);
    BoardSignals::Instance().IsZirur2Block = false;
}

void LevelAbilityService::Initialize() {
    BaseService::Initialize();
    _events->ON_STOP_MOVING_ITEMS.Add(this, &LevelAbilityService::OnItemsCompleteMove);
    // A target of 0 switches the ability off through IsEnabled.
    _targetPointsCount = _levelConfig->GetLevelAbilityTargetPoints();
}

TaskRoutine LevelAbilityService::GenerateAnimateApplyLevelAbilityTask(Handle<AbilityItemView> icon,
                                                                      Handle<BaseItemView> target) {
    // The tween runs by itself, so the second wait is what holds the caller back until the icon
    // has landed, 0.5 + 0.5 = 1 second after the start.
    co_yield DelayBeforeAbilityFly;
    tween.Jump(icon->Object(), target->Position(), 1, 1, AbilityFlyDuration).SetEase(Ease::InSine);
    co_yield AbilityFlyDuration;
}

TaskRoutine LevelAbilityService::GetFinalizeAnimateLevelAbilityTask() { co_yield NextPass; }

void LevelAbilityService::AddPoints(float points, Vec2i cell) {
    if (!IsEnabled() || _isLevelAbilityPlay) return;
    // The total is compared before the new points go in, so the addition that fills the charge
    // still plays its effect and later ones do not.
    if (_totalPointsCount < _targetPointsCount) PlayChargeEffect(cell);
    _totalPointsCount += points;
}

void LevelAbilityService::PlayChargeEffect(Vec2i cell) {
    _isChargeEffectActive = true;
    ParticleItemView* effect = _particles->Pool().Pop(TypeParticle::LevelAbilityChargeFX);
    if (effect) {
        SceneObject& object = effect->Object();
        object.SetPosition(CameraHelper::ConvertLocationObjectPosition(Vec3(_board->ConvertToLocalPosition(cell), 0)));
        effect->PlayAll();
        tween.Move(object, _abilityComponent.ContainerPosition, ChargeEffectDuration);
    }
    // Runs even when the pool gave no effect, because this task also sends the progress, clears
    // _isChargeEffectActive and registers the listener that can start the ability.
    ExecuteTask(OnChargeAnimationEnd(effect));
}

TaskRoutine LevelAbilityService::OnChargeAnimationEnd(Handle<ParticleItemView> effect) {
    co_yield ChargeEffectDuration;
    _sounds->Play(SoundName::LevelAbilityCharge);
    SendChargeProgressEvent();
    _isChargeEffectActive = false;
    _events->ON_STOP_MOVING_ITEMS.Add(this, &LevelAbilityService::OnItemsCompleteMove);
    if (effect) co_yield effect->Duration();
    _particles->Pool().Push(effect.Get());
}

void LevelAbilityService::SendChargeProgressEvent() {
    // Both callers are started from behind an IsEnabled check, which demands a target above 0.
    // With a target of 6, 4.5 points give 0.75 and 7 points give 1.
    _levelAbilityProgress = std::min(_totalPointsCount, _targetPointsCount) / _targetPointsCount;
    LevelAbilityProgressChange.Invoke(_levelAbilityProgress);
}

void LevelAbilityService::OnItemsCompleteMove() {
    if (_finalization->Finish() || _isChargeEffectActive) return;
    if (_levelController->CountMove() > 0) return TryStartLevelAbility();
    // With no moves left the start is put off until the player has some again. OnEditCountMoves
    // stays registered while the count is 0 or less, then tries once and removes itself.
    BoardSignals::Instance().OnEditCountMoves.Add(this, &LevelAbilityService::OnEditCountMoves);
}

void LevelAbilityService::OnEditCountMoves(int moves) {
    if (moves <= 0) return;
    TryStartLevelAbility();
    BoardSignals::Instance().OnEditCountMoves.Remove(this, &LevelAbilityService::OnEditCountMoves);
}

TaskRoutine LevelAbilityService::WaitUntilUnBlocked() {
    while (BoardSignals::Instance().IsZirur2Block) co_yield NextPass;
    TryStartLevelAbility();
}

TaskRoutine LevelAbilityService::StartLevelAbility() {
    LevelAbilityStart.Invoke();
    _sounds->Play(SoundName::LevelAbilityUse);
    GameEntity* target = GetReplaceableCube();
    if (!target) {
        // No cube qualifies, so the run ends at once, but still through the unlock: touch is freed
        // and the points are spent all the same.
        co_yield UnlockGameBoardAfterBornAnimation(0, nullptr);
        co_return;
    }
    // Nothing may move, match or hit the cube while the icon is on its way.
    target->Replace<GameBoardElementComponent>(TypeCell::notMovable);
    // Keeps the type before the next line takes ElementTypeComponent away.
    target->Add<MockComponent>(target->Type());
    target->RemoveIfPresent<InteractiveComponent, MovableComponent, ElementTypeComponent, ColorComponent>();

    const Handle<AbilityItemView> icon = _abilityComponent.ItemView;
    icon->Object().SetActive(true);
    icon->SetAnimation(AbilityAnimationConstants::Active);
    co_yield GenerateAnimateApplyLevelAbilityTask(icon, _views->Pool().Get(target));
    CreateColorCompass(target);
    co_yield GetFinalizeAnimateLevelAbilityTask();
    ResetLevelAbilityPosition();
}

GameEntity* LevelAbilityService::GetReplaceableCube() const {
    return PickLeastUsefulCube(
        _gameContext->With<ColorComponent, ItemPositionComponent, InteractiveComponent>([this](const GameEntity& cube) {
            // Leaves out cubes held by ivy and those that have already been hit or are on their
            // way out.
            return !_ivy->IsIvy(cube) &&
                   !cube.HasAny<DestroyComponent, ForceDestroyComponent, CollisionAnimationComponent>();
        }));
}

void LevelAbilityService::CreateColorCompass(GameEntity* target) {
    GameEntity* compass = _factory->CreateColorPowerUp(target->Position(), GetColor());
    // The cube goes only after the compass has been made, since its position is read for that.
    _factory->PushEntity(target);
    BaseItemView& view = *_views->Pool().Get(compass);
    view.SetAnimation(ItemAnimationsConstants::BORN);
    // Runs beside StartLevelAbility, so the reset of the icon and the unlocking of the board do
    // not wait for each other.
    ExecuteTask(UnlockGameBoardAfterBornAnimation(view.AnimationLength(), compass));
}

ElementColors LevelAbilityService::GetColor() const {
    const std::vector<PercentColor>& colors = _levelConfig->GetLevelAbilityPercentColor();
    if (colors.empty()) return _random->GetElementColor();
    std::vector<int> weights;
    weights.reserve(colors.size());
    for (const PercentColor& entry : colors) weights.push_back(entry.percent);
    // The weights keep the order of the colours, so the drawn index fits both lists, and it cannot
    // be -1 because an empty list has returned above.
    return colors[GetRandomValue(weights)].color;
}

TaskRoutine LevelAbilityService::UnlockGameBoardAfterBornAnimation(float duration, GameEntity* compass) {
    co_yield duration;
    if (compass && compass->Has<PowerUpComponent>()) compass->Set<SpawnElementComponent>(true);
    _events->OnPlayLevelAbility(false);
    _board->SetLockTouch(false);
    _events->ON_STOP_MOVING_ITEMS.Add(this, &LevelAbilityService::OnItemsCompleteMove);
    // A surplus is not carried over: with a target of 6, 7.5 points also end at 0. This has to
    // come before the progress event, which then reports 0.
    _totalPointsCount = 0;
    _isLevelAbilityPlay = false;
    SendChargeProgressEvent();
}

// Cleanup calls this too, so LevelAbilityCreated is also invoked there when an icon is set.
void LevelAbilityService::ResetLevelAbilityPosition() {
    const Handle<AbilityItemView> icon = _abilityComponent.ItemView;
    if (!icon) return;
    icon->Object().SetPosition(_abilityComponent.ContainerPosition);
    icon->SetAnimation(AbilityAnimationConstants::Idle);
    icon->Object().SetActive(false);
    LevelAbilityCreated.Invoke();
}

}  // namespace hv::engine
