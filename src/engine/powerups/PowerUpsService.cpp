/*
 * Plays compasses and merged power-ups as tasks that alternate waits for animation with changes to
 * the board. A compass merged with rockets or bombs runs in two stages: ConvertCubes turns the
 * cubes of its colour into power-ups and hits the compass, and DestroyCompass later fires what was
 * made. The combination marked on the compass picks the path in AnimateDestroyCompass. The compass
 * paths lock touches at their start and must release them at their end, or the board stays locked.
 */
#include "engine/powerups/PowerUpsService.hpp"

#include <algorithm>

#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/powerups/Lightning.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

using States = ItemAnimationsConstants;

// In seconds.
constexpr float CubeFlightTime = 0.2f;
constexpr float LargeCompassWindUp = 2.4f;
constexpr float RocketBombWindUp = 1.12f;
constexpr float ShortPause = 0.1f;
constexpr float BoltInterval = 0.01f;
constexpr float FiringInterval = 0.05f;
constexpr float PauseBeforeFiring = 0.7f;

bool IsLanterns(const GameEntity& entity) {
    return entity.Is(ElementTypes::ColoredLanterns) || entity.Is(ElementTypes::SameColoredLanterns);
}

}  // namespace

HV_BOARD_SERVICE(PowerUpsService, IPowerUpsService);

void PowerUpsService::MatchPowerUpCubesAnimation(BaseItemView& view, Vec3 target, Callback onDone) {
    tween.Move(view.Object(), target, CubeFlightTime).SetEase(Ease::InBack).OnComplete(std::move(onDone));
}

TaskRoutine PowerUpsService::ReplaceGraduationOfInteractiveEntities(Handle<BaseItemView> view,
                                                                    GameEntity* touchEntity) {
    // Copied before the layer changes, so that the old one can be put back after the animation.
    const std::string layer(view->Layer());
    view->SetAnimation(States::MERGE_DESTROY);
    view->SetLayer(LayerConstants::PowerUpEffect);
    co_yield view->AnimationLength();

    _events->OnMergeCubesForPowerUp(false);
    _board->IsSuperCubeMatching = true;
    touchEntity->Get<ColorCompassComponent>().IsActive = true;
    touchEntity->Get<PowerUpComponent>().IsActive = true;
    _events->OnPowerUp(true);
    view->SetLayer(layer);
    // Waits for the whole blast; the compass is retired and the locks below are released only
    // after it.
    co_yield DestroyInteractive(touchEntity);

    Retire(*touchEntity);
    _views->Pool().Push(touchEntity);
    _board->SetLockTouch(false);
    _board->IsSuperCubeMatching = false;
    _board->SuperCubeCountCombinationType = PowerUp::None;
    _board->LockTeleportSystem = false;
}

void PowerUpsService::DestroyCompass(GameEntity* colorBomb) { ExecuteTask(AnimateDestroyCompass(colorBomb)); }

// Fires two rockets from one cell, the head and a new one set across it: a horizontal head gets a
// vertical partner. Further rockets in the cluster add nothing.
void PowerUpsService::TwoRocket(GameEntity* head) {
    Hit(*head, TypeCollision::none);
    ViewOf(head).SetAnimation(States::MERGE_DESTROY);
    const bool isVertical = head->Get<RocketComponent>().orientation == Orientation::Vertical;
    GameEntity& across =
        *_factory->CreateLinePowerUp(head->Position(), isVertical ? Orientation::Horizontal : Orientation::Vertical);
    MarkAsMadeBy(across, Combination::TwoRocket);
    Hit(across, TypeCollision::none);
}

TaskRoutine PowerUpsService::RadialBombLineRocket(GameEntity* head) {
    // Keeps the centre by value, so all six rockets are placed around the cell that the head had
    // at the start, whatever happens during the wind-up.
    const auto create = [this, centre = head->Position()](Vec2i offset, Orientation orientation) {
        return _factory->CreateLinePowerUp(centre + offset, orientation, false);
    };
    GameEntity* first = create({0, 0}, Orientation::Vertical);
    BaseItemView& view = ViewOf(first);
    view.SetLayer(LayerConstants::PowerUp);
    view.SetMultiplyOrder(ForegroundOrder);
    view.SetAnimation(States::LINE_TO_BOMB_DESTROY);
    // The first rocket plays the animation for the whole merge, so the head is only hidden now and
    // marked for destruction at the end.
    ViewOf(head).Object().SetActive(false);
    co_yield RocketBombWindUp;

    // Three vertical and three horizontal rockets: around (4,4) they stand in columns 3 to 5 and
    // rows 3 to 5. The list is built in full before the loop starts, so all of them exist before
    // the first is hit.
    for (GameEntity* rocket : {first, create({0, 0}, Orientation::Horizontal), create({1, 0}, Orientation::Vertical),
                               create({-1, 0}, Orientation::Vertical), create({0, 1}, Orientation::Horizontal),
                               create({0, -1}, Orientation::Horizontal)}) {
        Hit(*rocket, TypeCollision::none);
        MarkAsMadeBy(*rocket, Combination::RadialBombLineRocket);
    }
    head->Set<DestroyComponent>(true);
}

// Both compass combinations share ConvertCubes, which tells them apart by the mark on the head.
// They stay separate virtual methods so that a subclass can replace either one.
TaskRoutine PowerUpsService::ColorCompassLineBomb(GameEntity* head) { return ConvertCubes(head); }

TaskRoutine PowerUpsService::ColorCompassRadialBomb(GameEntity* head) { return ConvertCubes(head); }

// Blasts call this once per cell, and the owner's position identifies a thing that covers several.
// For a log owned by (2,5), the first cell records (2,5) and takes a layer; its other cells find
// the record and return. The record lasts as long as the DestroyHead, so each blast needs a fresh
// one.
void PowerUpsService::ReplaceGradation(GameEntity& entity, DestroyHead& blast) {
    GameEntity& owner = *entity.Head();
    if (!entity.Has<ItemPositionComponent>() || !owner.Has<ItemPositionComponent>()) return;
    if (std::ranges::count(blast.NotReplaceGradation, owner.Position()) > 0) return;
    // A giant pinata loses its layer through the owner's own cell only; its other cells are passed
    // over.
    if (&owner != &entity && owner.Is(ElementTypes::GiantPinata)) return;
    if (IsLanterns(owner) || entity.Is(ElementTypes::Log)) blast.NotReplaceGradation.push_back(owner.Position());
    TakeLayer(owner);
}

void PowerUpsService::Cleanup() {
    BaseService::Cleanup();
    _colorLogicLogic.Cleanup();
}

void PowerUpsService::Dispose() {
    BaseService::Dispose();
    _colorLogicLogic.Dispose();
}

void PowerUpsService::Initialize() {
    BaseService::Initialize();
    // This helper is a plain member, not an injected service, so its set-up, Cleanup and Dispose
    // have to be forwarded by hand.
    _colorLogicLogic.SafeInitialize(*_contexts, *_services);
    _events->ON_GAME_BOARD_CREATED.Add(this, &PowerUpsService::SetPowerUpsToMergeState);
}

TaskRoutine PowerUpsService::DestroyInteractive(GameEntity*) {
    DestroyHead blast;
    for (GameEntity* entity : _gameContext->With<ElementTypeComponent>()) Hit(*entity, TypeCollision::ColorPowerUp);
    for (GameEntity* entity : _gameContext->With<GradationComponent>()) ReplaceGradation(*entity, blast);
    co_yield NextPass;
}

TaskRoutine PowerUpsService::DestroySingleCompass(GameEntity* compass) {
    const Entities elements = OrderByRows(_gameContext->With<ElementTypeComponent>());
    Bolts bolts;
    for (const GameEntity* element : elements) {
        // The wait comes before the test, so elements that get no bolt take time too: 80 elements
        // make 0.8 seconds.
        co_yield BoltInterval;
        if (!element->Has<CollisionAnimationComponent>() && _colorLogicLogic.IsCompassTarget(*compass, *element))
            CreateLightning(*compass, *element, bolts);
    }
    co_yield ShortPause;
    ViewOf(compass).SetAnimation(States::DESTROY);
    co_yield ShortPause;
    // Goes through the whole list, not just the elements with bolts; one without a view gets no
    // bolt but is still handed on.
    HitTargets(*compass, elements);
    PushBolts(bolts);
    FinishCompass(*compass);
}

void PowerUpsService::CreateLightning(const GameEntity& compass, const GameEntity& target, Bolts& bolts) {
    const BaseItemView* targetView = _views->Pool().Get(&target);
    if (!targetView) return;
    // The cast gives null both for an empty pop and for a view of another type, so one test covers
    // the two.
    auto* bolt = dynamic_cast<Lightning*>(_prefabViews->Pool().Pop(TypePrefab::Lightning));
    if (!bolt) return;
    bolt->Init(ViewOf(&compass), *targetView);
    bolt->SetActive(true);
    bolts.emplace_back(bolt);
}

void PowerUpsService::PushBolts(const Bolts& bolts) {
    for (const Handle<Lightning>& bolt : bolts) _prefabViews->Pool().Push(bolt.Get());
}

void PowerUpsService::HitTargets(const GameEntity& compass, const Entities& candidates) {
    for (GameEntity* candidate : candidates) _colorLogicLogic.DestroyOrReplaceGradation(compass, *candidate);
}

// The common end of the three compass paths below; it releases the lock that AnimateDestroyCompass
// took.
void PowerUpsService::FinishCompass(GameEntity& compass) {
    Retire(compass);
    _board->SetLockTouch(false);
}

// Dereferences at once, so it is only for entities that surely have a view. CreateLightning asks
// the pool itself for its target, which may have none.
BaseItemView& PowerUpsService::ViewOf(const GameEntity* entity) { return *_views->Pool().Get<BaseItemView>(entity); }

void PowerUpsService::SetPowerUpsToMergeState() {
    // Unsubscribes first, so the merge pose is set once, for the first board created.
    _events->ON_GAME_BOARD_CREATED.Remove(this, &PowerUpsService::SetPowerUpsToMergeState);
    const Entities waiting = _gameContext->With<PowerUpComponent>(
        [](const GameEntity& entity) { return !entity.HasAny<DestroyComponent, CollisionAnimationComponent>(); });
    for (const Entities& group : _match->FindAllNeighbors(waiting)) {
        if (group.size() < 2) continue;
        for (const GameEntity* member : group) {
            ViewOf(member).SetAnimation(States::TO_MERGE);
            ViewOf(member).SetLayer(LayerConstants::PowerUp);
        }
    }
}

TaskRoutine PowerUpsService::AnimateDestroyCompass(GameEntity* compass) {
    _board->SetLockTouch(true);
    switch (CombinationOf(*compass)) {
        case Combination::BigColorCompass: co_yield DestroyLargeCompass(compass); break;
        // Only a lone compass earns its stars here; for a cluster, MergePowerUp::Merge has counted
        // every member.
        case Combination::None:
            _levelController->AddCountStars(ElementTypes::ColorBomb);
            co_yield DestroySingleCompass(compass);
            break;
        default: co_yield FireConvertedPowerUps(compass);
    }
}

TaskRoutine PowerUpsService::DestroyLargeCompass(GameEntity* compass) {
    const std::string layer(ViewOf(compass).Layer());
    ViewOf(compass).SetAnimation(States::MERGE_DESTROY);
    ViewOf(compass).SetLayer(LayerConstants::PowerUpEffect);
    co_yield LargeCompassWindUp;
    co_yield DestroyInteractive(compass);
    ViewOf(compass).SetLayer(layer);
    FinishCompass(*compass);
}

TaskRoutine PowerUpsService::FireConvertedPowerUps(GameEntity* compass) {
    // Collected before the targets are hit, so that power-ups set off by those hits still get
    // their stars below.
    const Entities powerUps = OrderByRows(_gameContext->With<PowerUpAnimationComponent>());
    const Entities elements = _gameContext->With<ElementTypeComponent>();
    co_yield ShortPause;
    HitTargets(*compass, elements);

    const bool areRockets = CombinationOf(*compass) == Combination::ColorCompassLineBomb;
    for (GameEntity* powerUp : powerUps) {
        // Tested again at each turn, because a power-up fired earlier may have reached this one
        // during the waits. Only a real hit costs a pause: 20 of them take 1 second.
        if (powerUp->Has<PowerUpComponent>() && !powerUp->Has<CollisionAnimationComponent>()) {
            Hit(*powerUp, TypeCollision::ColorPowerUp);
            co_yield FiringInterval;
        }
        if (powerUp != compass && powerUp->Has<ElementTypeComponent>())
            _levelController->AddCountStars(areRockets ? TypeStar::Rocket : TypeStar::Bomb, powerUp->Type());
    }
    FinishCompass(*compass);
}

// Replaces the cubes one by one, then draws bolts to the compass's other targets, and ends by
// hitting the compass. The firing itself is left to FireConvertedPowerUps.
TaskRoutine PowerUpsService::ConvertCubes(GameEntity* head) {
    _board->SetLockTouch(true);
    const Combination combination = CombinationOf(*head);
    const bool toRockets = combination == Combination::ColorCompassLineBomb;
    const ElementColors color = head->Get<ColorCompassComponent>().Value;
    const Entities cubes = _gameContext->With<ColorComponent, ItemPositionComponent>(
        [&](const GameEntity& cube) { return cube.CubeColor() == color && !_ivy->IsIvy(cube); });
    // Done for all cubes before the first wait, since the loop below reaches the last of them much
    // later: 12 cubes take 1.2 seconds.
    for (GameEntity* cube : cubes) cube->Set<InteractiveComponent>(false);

    Bolts bolts;
    for (GameEntity* cube : cubes) {
        // A cube can lose its position while earlier ones are being converted; it then yields no
        // power-up.
        if (!cube->Has<ItemPositionComponent>()) continue;
        const Vec2i cell = cube->Position();  // A cube that a goal wants has lost it after the wait.
        cube->Set<ForceDestroyComponent>(true);
        CreateLightning(*head, *cube, bolts);
        co_yield ShortPause;
        MarkAsMadeBy(*(toRockets ? _factory->CreateLinePowerUpRandomDirection(cell) : _factory->CreateRadialBomb(cell)),
                     combination);
        ReportDailyTaskEvent(toRockets ? DailyTaskTypeEvent::CreateRocket : DailyTaskTypeEvent::CreateBomb, cell);
    }
    // Handed back only after the loop, which still needs the pointers across its waits. Skipped
    // cubes are included.
    for (GameEntity* cube : cubes) _factory->PushEntity(cube);

    for (const GameEntity* element : _gameContext->With<ElementTypeComponent>()) {
        if (element->Has<CollisionAnimationComponent>() || !_colorLogicLogic.IsCompassTarget(*head, *element)) continue;
        CreateLightning(*head, *element, bolts);
        co_yield toRockets ? BoltInterval : ShortPause;
    }
    co_yield PauseBeforeFiring;

    ViewOf(head).SetAnimation(States::DESTROY);
    PushBolts(bolts);
    // The combination is still marked on the head, so its destruction leads to the firing stage.
    // The lock taken above ends here, and AnimateDestroyCompass takes its own.
    Hit(*head, TypeCollision::none);
    _board->SetLockTouch(false);
}

// Runs once for each power-up made, so 12 converted cubes report 12 steps.
void PowerUpsService::ReportDailyTaskEvent(DailyTaskTypeEvent type, Vec2i cell) {
    Zirur2DailyTasksEvents::Instance().TaskProgressChange(type);
    Zirur2DailyTasksEvents::Instance().TaskShowEffect(type, _board->ConvertToLocalPosition(cell));
}

}  // namespace hv::engine
