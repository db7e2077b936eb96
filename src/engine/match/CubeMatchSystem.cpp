/*
 * Turns a tap on a cube into a cleared group or a new power-up. The group of connected cubes of
 * one colour is found first; a lone cube is refused without costing a move. Small groups are
 * handed to the collision animation at once. Larger ones become a Merge that outlives the call:
 * its cubes fly to the tapped one, the last arrival creates the power-up, and the cubes are then
 * cleared. Super cubes go on to a delayed activation. Touch lock and board states are taken at the
 * start of a merge and released on the path on which it ends.
 */
#include "engine/base/BaseSystem.hpp"
#include "engine/base/FeatureEvents.hpp"
#include "engine/base/Zirur2AnalyticsEvents.hpp"
#include "engine/config/GameBoardConfigService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/IPowerUpsService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/ItemView.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/SpriteServices.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

constexpr SoundName MatchSounds[] = {SoundName::CubeMatch1, SoundName::CubeZirur2, SoundName::CubeMatch3};
constexpr const char* MatchingAnimation = "Matching";

// How far above the tapped cube's order a merging group is drawn.
constexpr int TappedCubeLift = 200;
constexpr int FlyingCubeLift = 220;
constexpr int FlyingExtrasLift = 198;
constexpr int SuperCompassOrder = 10000;

/// Seconds until Super cubes turn into power-ups, and from then until these fire.
constexpr float SuperCubeTurnDelay = 0.2f;
constexpr float SuperCubeFireDelay = 0.7f;

/// Clears the group of a tapped cube. A large group first flies together and leaves a power-up.
class CubeMatchSystem final : public BaseReactiveSystem {
    /// A group on its way to becoming a power-up.
    struct Merge {
        // Merges of this colour turn into power-ups that fire by themselves, which is why their
        // locks last longer.
        bool IsSuper() const { return color == ElementColors::Super; }

        GameEntity* tapped;
        Entities cubes;
        ElementColors color;
        PowerUp powerUp;
        /// The cubes that have yet to reach the tapped one.
        size_t awaited;
    };

    Triggers GetTrigger() const override { return {Added<TouchItemComponent>()}; }
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& entities) override;

    Entities FindGroup(GameEntity& tapped) const;
    void RefuseLoneCube(GameEntity& cube);
    void EndMatchState();

    void AnimateMatchPowerUp(GameEntity& tapped, const Entities& group);
    void SendToTappedCube(const Merge& merge, GameEntity& cube, int tappedOrder, const Callback& onArrival);
    void FinishMerge(const Merge& merge);
    GameEntity* CreatePowerUp(PowerUp kind, Vec2i cell, ElementColors color);
    void ReportDailyTaskEvent(PowerUp kind, Vec2i cell) const;
    Entities CreatePowerUpsFromSuperCubes(const Merge& merge);
    void AnimateSuperCubeCompass(GameEntity* compass);
    void ActivatePowerUps(const Entities& powerUps, bool unlockTouch);
    void OnFinishPowerUp();

    BaseItemView& ViewOf(const GameEntity* entity) const { return *_views->Pool().Get(entity); }

    Inject<GameBoardConfigService> _boardConfig{this};
    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemEntityService> _factory{this};
    Inject<ItemViewsService> _views{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<MatchService> _match{this};
    Inject<PowerUpFXService> _effects{this};
    Inject<IPowerUpsService> _powerUps{this};
    Inject<SoundService> _sounds{this};
    Inject<SpriteServices> _sprites{this};
};

HV_BOARD_SYSTEM(CubeMatchSystem);

// The click flag matters as well as the component: RefuseLoneCube clears it while the component
// stays on the cube.
bool CubeMatchSystem::Filter(const GameEntity& entity) const {
    return entity.Has<TouchItemComponent, ColorComponent, InteractiveComponent>() &&
           entity.Get<TouchItemComponent>().IsClicked;
}

void CubeMatchSystem::Execute(const Entities& entities) {
    // Taps made while a power-up plays are dropped without costing a move.
    if (_events->IsPlayPowerUp()) return;
    // One tap is handled per run; further touched cubes in the batch are ignored.
    GameEntity& tapped = *entities.front();
    const Entities group = FindGroup(tapped);
    if (group.empty()) return RefuseLoneCube(tapped);

    // Spent only now that a group is certain.
    _levelController->MinusMove();
    _board->AddState(ActiveState::Match);
    // The Match state lasts until the next systems update, when the handler removes both the state
    // and itself.
    _events->ON_SYSTEMS_UPDATED.Add(this, &CubeMatchSystem::EndMatchState);
    _gameContext->GameBoardEntity()->Replace<InputMatch>(TypeMatch::Regular, NameMatch::Cube, Vec2(tapped.Position()));

    // The elements around the group look for it here after its cubes have given up their cells.
    for (GameEntity* cube : group) {
        cube->Replace<ItemPreviousPosition>(cube->Position());
        // FindGroup asks for interactive cubes, so this keeps the group from being matched a
        // second time.
        cube->Set<InteractiveComponent>(false);
    }
    if (_boardConfig->CanCreateAnyPowerUp(static_cast<int>(group.size()))) return AnimateMatchPowerUp(tapped, group);

    _sounds->Play(Random::Stream().Pick(MatchSounds));
    // CubeCollisionAnimationSystem reacts to this and decides for each cube whether it flies to a
    // goal or bursts.
    for (GameEntity* cube : group) cube->Replace<CollisionAnimationComponent>(TypeCollision::none);
}

// The same test serves the tapped cube and its candidates: equal colour, at rest on a cell and not
// already leaving the board. MatchService then picks the connected ones. An empty result tells
// Execute to refuse the tap.
Entities CubeMatchSystem::FindGroup(GameEntity& tapped) const {
    const auto canJoin = [color = tapped.CubeColor()](const GameEntity& cube) {
        return cube.CubeColor() == color && cube.Has<InteractiveComponent, ItemPositionComponent>() &&
               !cube.HasAny<DestroyComponent, CollisionAnimationComponent, GoalComponent>();
    };
    return canJoin(tapped) ? _match->FindNeighbors(&tapped, _gameContext->With<ColorComponent>(canJoin)) : Entities();
}

void CubeMatchSystem::RefuseLoneCube(GameEntity& cube) {
    // Cleared before the early return, so the touch is used up even when the refusal is not shown.
    cube.Get<TouchItemComponent>().IsClicked = false;
    BaseItemView& view = ViewOf(&cube);
    // Repeated taps do not restart a running animation or pile up the sound.
    if (view.IsAnimationPlay()) return;
    view.SetAnimation(ItemAnimationsConstants::WRONG_TAP);
    _sounds->Play(SoundName::WrongMove);
}

void CubeMatchSystem::EndMatchState() {
    _events->ON_SYSTEMS_UPDATED.Remove(this, &CubeMatchSystem::EndMatchState);
    _board->RemoveState(ActiveState::Match);
}

// Starts the merge and returns; the rest happens in the arrival callbacks. Needs a group of at
// least two cubes, because FinishMerge is called by an arrival and the tapped cube itself does not
// travel.
void CubeMatchSystem::AnimateMatchPowerUp(GameEntity& tapped, const Entities& group) {
    _board->AddState(ActiveState::PowerUpMatch);
    _events->OnMergeCubesForPowerUp(true);
    _board->SetLockTouch(true);

    const PowerUp powerUp = _boardConfig->GetPowerUp(static_cast<int>(group.size()));
    // Shared by the callbacks, which keep it alive until the last one has run. A group of 5 awaits
    // 4 arrivals, as the tapped cube is already there.
    const auto merge = std::make_shared<Merge>(Merge{&tapped, group, tapped.CubeColor(), powerUp, group.size() - 1});
    // The type is recorded for the time the Super power-ups play. A compass holds back the
    // teleports, while other kinds raise IsSuperCubeMatching; OnFinishPowerUp resets the type and
    // that flag.
    if (merge->IsSuper()) {
        _board->SuperCubeCountCombinationType = powerUp;
        (powerUp == PowerUp::ColorCompass ? _board->LockTeleportSystem : _board->IsSuperCubeMatching) = true;
    }

    BaseItemView& tappedView = ViewOf(&tapped);
    // Read before the lift, so the flying cubes are ordered from the original value. With an order
    // of 50 the tapped cube goes to 250, the flying ones to 270 and their extra sprites to 248,
    // just below the tapped cube.
    const int tappedOrder = tappedView.Order();
    tappedView.SetAnimation(MatchingAnimation);
    tappedView.SetOrder(tappedOrder + TappedCubeLift);

    const Callback onArrival(this, [this, merge] {
        if (--merge->awaited == 0) FinishMerge(*merge);
    });
    for (GameEntity* cube : group) {
        cube->Get<CellComponent>().IsMergingToPowerUp = true;
        if (cube != &tapped) SendToTappedCube(*merge, *cube, tappedOrder, onArrival);
    }
}

// Both branches pass the arrival callback on exactly once per cube; the countdown in Merge depends
// on that.
void CubeMatchSystem::SendToTappedCube(const Merge& merge, GameEntity& cube, int tappedOrder,
                                       const Callback& onArrival) {
    BaseItemView& view = ViewOf(&cube);
    // A tween still running on the view would pull against the flight.
    tween.Kill(view.Object());
    if (merge.IsSuper() && merge.powerUp != PowerUp::ColorCompass) {
        ExecuteTask(onArrival, SuperCubeTurnDelay);  // These cubes turn into power-ups where they stand.
    } else {
        _powerUps->MatchPowerUpCubesAnimation(view, ViewOf(merge.tapped).Position(), onArrival);
    }

    view.SetAnimation(MatchingAnimation);
    view.SetOrder(tappedOrder + FlyingCubeLift);
    if (auto* itemView = dynamic_cast<ItemView*>(&view))
        itemView->SetAdditionalSpritesOrder(tappedOrder + FlyingExtrasLift);
    // Keeps the cube from being moved along with the board while it merges.
    cube.Set<MovableComponent>(false);
}

// Creates the power-ups first, while the cubes still have their cells, and clears the cubes
// afterwards. An ordinary merge ends here by releasing the touch lock and its state; a Super merge
// keeps both until its power-ups are activated.
void CubeMatchSystem::FinishMerge(const Merge& merge) {
    // Something else may have taken a cube off the board in the meantime.
    Entities powerUpsToFire;
    if (merge.IsSuper()) {
        powerUpsToFire = CreatePowerUpsFromSuperCubes(merge);
    } else if (merge.tapped->Has<ItemPositionComponent>()) {
        // Read once before the creation, so the report afterwards does not depend on the tapped
        // cube still holding its cell.
        const Vec2i cell = merge.tapped->Position();
        CreatePowerUp(merge.powerUp, cell, merge.color);
        ReportDailyTaskEvent(merge.powerUp, cell);
    }

    BoardSignals& facade = BoardSignals::Instance();
    facade.SetGeneratedPowerUps(facade.GeneratedPowerUps() + 1);
    Zirur2AnalyticsEvents::Instance().OnPowerUpCreate();
    _sounds->Play(SoundName::PowerUpCreate);

    for (GameEntity* cube : merge.cubes) {
        // Without a colour the entity is no longer a cube of this group and must be left alone.
        if (!cube->Has<ColorComponent>()) continue;
        // One that flies on to its goal no longer promises a power-up.
        ViewOf(cube).SetSprite(_sprites->GetSprite(cube->Get<AssetComponent>().ResourceId));
        cube->RemoveIfPresent<ItemPositionListenerComponent>();
        // Sends the cube down the same path as a small group: to its goal or into its destruction.
        cube->Replace<CollisionAnimationComponent>(TypeCollision::none);
        cube->Replace<GameBoardElementComponent>(TypeCell::empty);
        cube->Set<DestroyComponent>(true);
    }

    _events->OnMergeCubesForPowerUp(false);
    if (!merge.IsSuper()) {
        _board->SetLockTouch(false);
        _board->RemoveState(ActiveState::PowerUpMatch);
        return;
    }
    // The compass's wave releases the lock itself.
    const bool unlockTouch = merge.powerUp != PowerUp::ColorCompass;
    // The list is captured by value, as the merge may be gone when the delay has passed.
    ExecuteTask({this, [this, powerUpsToFire, unlockTouch] { ActivatePowerUps(powerUpsToFire, unlockTouch); }},
                SuperCubeFireDelay);
}

// Kinds other than the line and the compass become a radial bomb. The effect is played at the new
// entity's view, so the entity has to be created first.
GameEntity* CubeMatchSystem::CreatePowerUp(PowerUp kind, Vec2i cell, ElementColors color) {
    GameEntity* powerUp = nullptr;
    switch (kind) {
        case PowerUp::LinePowerUp: powerUp = _factory->CreateLinePowerUpRandomDirection(cell); break;
        case PowerUp::ColorCompass: powerUp = _factory->CreateColorPowerUp(cell, color); break;
        default: powerUp = _factory->CreateRadialBomb(cell); break;
    }
    _effects->PlayFx(ViewOf(powerUp).Position(), TypeParticle::PowerUpBornEffect);
    return powerUp;
}

void CubeMatchSystem::ReportDailyTaskEvent(PowerUp kind, Vec2i cell) const {
    // Bomb is the fallback here too, in step with CreatePowerUp; a new kind needs a case in both.
    DailyTaskTypeEvent type = DailyTaskTypeEvent::CreateBomb;
    if (kind == PowerUp::LinePowerUp) type = DailyTaskTypeEvent::CreateRocket;
    if (kind == PowerUp::ColorCompass) type = DailyTaskTypeEvent::CreateCompass;
    Zirur2DailyTasksEvents::Instance().TaskProgressChange(type);
    Zirur2DailyTasksEvents::Instance().TaskShowEffect(type, _board->ConvertToLocalPosition(cell));
}

// For a compass only the tapped cube is replaced and its wave starts right here, so the returned
// list is empty. For other kinds each cube still on a cell becomes a power-up of its own: 9 Super
// cubes give up to 9, returned so that they can be fired together later.
Entities CubeMatchSystem::CreatePowerUpsFromSuperCubes(const Merge& merge) {
    Entities created;
    const bool isCompass = merge.powerUp == PowerUp::ColorCompass;
    const Combination combination =
        merge.powerUp == PowerUp::LinePowerUp ? Combination::ColorCompassLineBomb : Combination::ColorCompassRadialBomb;
    for (const GameEntity* cube : isCompass ? Entities{merge.tapped} : merge.cubes) {
        if (!cube->Has<ItemPositionComponent>()) continue;
        if (isCompass) {
            AnimateSuperCubeCompass(_factory->CreateColorPowerUp(cube->Position(), merge.color, SuperCompassOrder));
        } else {
            GameEntity* powerUp = created.emplace_back(CreatePowerUp(merge.powerUp, cube->Position(), merge.color));
            // Tells the power-up that it belongs to a compass combination, with a line or a radial
            // bomb according to the merged kind.
            powerUp->Add<PowerUpAnimationComponent>(combination, false, false);
        }
    }
    return created;
}

void CubeMatchSystem::AnimateSuperCubeCompass(GameEntity* compass) {
    _sounds->Play(SoundName::ColorPUMergeColorPU);
    ExecuteTask(_powerUps->ReplaceGraduationOfInteractiveEntities(ViewOf(compass), compass));
}

void CubeMatchSystem::ActivatePowerUps(const Entities& powerUps, bool unlockTouch) {
    for (GameEntity* powerUp : powerUps) {
        // A power-up may have gone off or been removed during the delay; adding the component to
        // it then would hit the wrong entity.
        if (powerUp->Has<PowerUpComponent>()) powerUp->Replace<CollisionAnimationComponent>(TypeCollision::none);
    }
    if (unlockTouch) _board->SetLockTouch(false);
    // Added before PowerUpMatch is removed, so there is no moment at which the board has neither
    // state.
    _board->AddState(ActiveState::PowerUp);
    _board->RemoveState(ActiveState::PowerUpMatch);
    // Super state is needed until the last power-up has played, so clearing it waits for that
    // event.
    if (_events->IsPlayPowerUp()) _events->ON_FINISH_PLAY_POWER_UP.Add(this, &CubeMatchSystem::OnFinishPowerUp);
}

void CubeMatchSystem::OnFinishPowerUp() {
    // Subscribed anew for each Super merge, so it must remove itself or it would also answer to
    // later power-ups.
    _events->ON_FINISH_PLAY_POWER_UP.Remove(this, &CubeMatchSystem::OnFinishPowerUp);
    _board->IsSuperCubeMatching = false;
    _board->SuperCubeCountCombinationType = PowerUp::None;
}

}  // namespace

}  // namespace hv::engine
