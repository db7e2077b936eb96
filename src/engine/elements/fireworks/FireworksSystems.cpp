/*
 * Counts down a fireworks' layers and, when none is left, sends up to three rockets at chosen
 * targets. LaunchRocket is the main path: for each rocket it picks and reserves a target, builds
 * an arc, starts the flight and schedules DestroyItem for the landing. The reservations in
 * _busyList and _busyGradationList are shared by all fireworks on the board, so that rockets in
 * the air do not waste themselves on a target that is already spoken for. The touch lock and the
 * Fireworks state are lifted when no fireworks is active any more.
 */
#include "engine/elements/fireworks/FireworksSystems.hpp"

#include <algorithm>

#include "engine/base/ServicesContext.hpp"
#include "engine/elements/chocolate/ChocolateService.hpp"
#include "engine/elements/fireworks/FireworksRockets.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/PrefabServices.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

constexpr size_t MostRockets = 3;
/// The width of a rocket's arc for each column that it crosses.
constexpr float ViewGap = 1.3f;
// Highest point above the start, lowered by ArcDropPerColumn for each column crossed, so far
// targets get flatter arcs.
constexpr float HighestArc = 3.5f;
constexpr float ArcDropPerColumn = 0.2f;
/// Seconds from the last launch until the box leaves.
constexpr float BurnOutTime = 1.5f;

bool IsAnyOf(const GameEntity& entity, std::initializer_list<ElementTypes> types) {
    return std::ranges::count(types, entity.Type()) > 0;
}

// Leaves out elements that are already being hit or destroyed, or that have a parent.
bool IsIntact(const GameEntity& entity) {
    return entity.Has<InteractiveComponent>() &&
           !entity.HasAny<DestroyComponent, ForceDestroyComponent, ParentComponent, CollisionAnimationComponent>();
}

// Kinds that a rocket must not pick at all, whatever the goals are. Fireworks are among them, so
// one does not set off another.
bool ElementIsValidByType(const GameEntity& entity) {
    using enum ElementTypes;
    return entity.Has<ElementTypeComponent>() && !entity.Has<DropDownComponent>() &&
           !IsAnyOf(entity, {BigDropElement, DropElement, Teleport, Fireworks, Ufo, Detonator, DetonatorChild, Wall,
                             SpaceRocket});
}

class FireworksMatchSystem final : public NeighborMatchSystem {
public:
    FireworksMatchSystem() : NeighborMatchSystem(ElementTypes::Fireworks, OnlyAfterCubeTap) {}
};
HV_BOARD_SYSTEM(FireworksMatchSystem);

}  // namespace

HV_BOARD_SYSTEM(FireworksFinallizationSystem);

// The reservations hold bare entity pointers, which must not outlive the board.
void FireworksFinallizationSystem::Cleanup() {
    LayerSystem::Cleanup();
    _busyList.clear();
    _busyGradationList.clear();
}

bool FireworksFinallizationSystem::Filter(const GameEntity& entity) const {
    return LayerSystem::Filter(entity) && entity.Has<ItemPositionComponent>() &&
           !entity.Get<FireworksComponent>().IsActive;
}

// Once Finish reports true, hits take no more layers and no new launch begins.
void FireworksFinallizationSystem::Execute(const Entities& entities) {
    if (!_finalization->Finish()) LayerSystem::Execute(entities);
}

// Zero layers still leaves a standing box; only a count below zero launches. On launch the box
// stays without InteractiveComponent and MovableComponent, and its cell becomes notMovable, so it
// holds its place while the rockets leave.
void FireworksFinallizationSystem::OnLayersChanged(GameEntity& fireworks, int layers) {
    auto& view = ViewOf<FireworksView>(fireworks);
    fireworks.RemoveIfPresent<InteractiveComponent, MovableComponent>();
    if (layers >= 0) {
        _sounds->Play(GetGradationSound());
        fireworks.Set<MovableComponent>(true);
        Recover(fireworks);
        ValidateSkin(view, layers);
    } else {
        _board->SetLockTouch(true);
        _sounds->Play(SoundName::BoxDestroyFireworks);
        _board->AddState(ActiveState::Fireworks);
        fireworks.Replace<GameBoardElementComponent>(TypeCell::notMovable);
        // Set before LaunchRockets, because Filter and IsAnyLaunching both rely on it during the
        // launch.
        fireworks.Get<FireworksComponent>().IsActive = true;
        LaunchRockets(fireworks, view);
    }
    Score();
}

void FireworksFinallizationSystem::ValidateSkin(FireworksView& view, int layers) {
    view.Gradation = layers;
    // The animation number is one above the count, so 0 layers shows number 1, and number 0 is
    // left for the launch.
    view.SetAnimation(Numbered(States::DESTROY, layers + 1));
}

void FireworksFinallizationSystem::LaunchRockets(GameEntity& fireworks, FireworksView& view) {
    view.SetAnimation(Numbered(States::DESTROY, 0));
    ExecuteTask(LaunchRocket(&fireworks, view, fireworks.Position()));
}

FireworksRotationComponent& FireworksFinallizationSystem::CreateRocket(SpriteRenderer& marker) {
    auto* rocket = dynamic_cast<FireworksRotationComponent*>(_objects->Pool().Pop(TypePrefab::FireworksRocket));
    // The cast gives null both for an empty pop and for a view of another class, so either case
    // throws before the marker is hidden.
    if (!rocket) throw PrefabNotFoundException(TypePrefab::FireworksRocket);
    marker.SetEnabled(false);
    rocket->SetActive(true);
    rocket->SetPosition(marker.Object().Position());
    rocket->SetRotation(marker.Object().LocalEulerAngles());
    return *rocket;
}

Tween FireworksFinallizationSystem::Fly(FireworksRotationComponent& rocket, std::vector<Vec3> path) {
    // SetPath gets a copy here, as the tween below takes the path by move.
    rocket.SetPath(path);
    rocket.SetAnimation(States::FLY);
    // Taking the rocket back ends its tween, so that must not come first.
    _effects->PushPrefabItemView(&rocket, std::max(rocket.AnimationLength(), RocketFlyDuration + LaunchDelay));
    return tween.Path(rocket.Object(), std::move(path), RocketFlyDuration).SetEase(Ease::InQuint);
}

float FireworksFinallizationSystem::ArcHeight(Vec3 start, int columns) {
    return start.y + HighestArc - ArcDropPerColumn * static_cast<float>(columns);
}

Vec2i FireworksFinallizationSystem::GetTargetPosition(const GameEntity& target) {
    const auto* ivy = target.Find<Ivy>();
    return ivy ? ivy->position : target.Position();
}

// A closed diamond is no target, since a hit would not remove it.
bool FireworksFinallizationSystem::ElementIsValidByState(const GameEntity& entity) {
    const auto* diamond = entity.Find<DiamondComponent>();
    return IsIntact(entity) && entity.Has<ItemPositionComponent>() && (!diamond || diamond->IsOpen);
}

// The type is read first, because the entity is handed back to the factory at the end. The
// chocolate flag is set by hand as this path goes round the usual hit.
void FireworksFinallizationSystem::RemoveAtOnce(GameEntity& target) {
    const ElementTypes type = target.Type();
    if (type == ElementTypes::Chocolate) _services->Get<ChocolateService>().ChocolateWasDestroy = true;
    _levelController->AddCountStars(type);
    _levelController->MatchGoal(type);
    _factory->PushEntity(&target);
}

bool FireworksFinallizationSystem::IsAnyLaunching() const {
    return std::ranges::any_of(_gameContext->With<FireworksComponent>(),
                               [](const GameEntity* other) { return other->Get<FireworksComponent>().IsActive; });
}

// With three rockets the launches fall at 0, 0.2 and 0.4 seconds and the landings at 1, 1.2 and
// 1.4. The cell is freed at 0.6 and the box leaves at 2.1, after the last landing. Running out of
// targets ends the launches early, but the rest still runs, so the lock is lifted even when no
// rocket flew.
TaskRoutine FireworksFinallizationSystem::LaunchRocket(GameEntity* fireworks, Handle<FireworksView> view, Vec2i cell) {
    for (size_t index = 0; index < std::min(MostRockets, view->RocketsStartPositions().size()); ++index) {
        GameEntity* target = GetTargetPoint();
        if (!target) break;
        _sounds->Play(SoundName::LinePUUse);
        Fly(CreateRocket(*view->RocketsStartPositions()[index]), GetWayPoint(cell, *target, *view));
        ExecuteTask({this, [this, target] { DestroyItem(*target); }}, RocketFlyDuration);
        co_yield LaunchDelay;
    }
    FreeCell(*fireworks);
    co_yield BurnOutTime;

    _sounds->Play(SoundName::BoxDestroyFireworks);
    _factory->PushEntity(fireworks);
    // Comes after PushEntity, since this fireworks' own IsActive would otherwise count as a
    // launch. While another is active, the lock and the layer budgets must stay for it.
    if (IsAnyLaunching()) co_return;
    _busyGradationList.clear();
    _board->SetLockTouch(false);
    _board->RemoveState(ActiveState::Fireworks);
}

// A target in the same column counts as one column to the right. For a target three columns to the
// left, reach is -(0.5 + 1.3 * 3) = -4.4, so the arc passes 1.1 and about 3.4 to the left at a
// height of 3.5 - 0.6 = 2.9 above the start, then ends at the target's view.
std::vector<Vec3> FireworksFinallizationSystem::GetWayPoint(Vec2i start, const GameEntity& target,
                                                            const FireworksView& view) const {
    const int offset = GetTargetPosition(target).x - start.x;
    const int columns = std::max(std::abs(offset), 1);
    const float reach = (offset < 0 ? -1.f : 1.f) * (0.5f + ViewGap * static_cast<float>(columns));
    const Vec3 from = view.Position();
    const float height = ArcHeight(from, columns);
    return {
        {from.x + reach / 4, height, from.z}, {from.x + reach / ViewGap, height, from.z}, ViewOf(target).Position()};
}

// The reservation goes first, so that a target which survives the hit can be picked again. The
// order of the branches matters: listed types and power-ups get a real hit even if they have
// layers, and RemoveAtOnce is left for elements that fit nothing above it.
void FireworksFinallizationSystem::DestroyItem(GameEntity& target) {
    using enum ElementTypes;
    _sounds->Play(SoundName::RadialPUUse);
    std::erase(_busyList, &target);
    if (IsAnyOf(target, {Cell, Generator, GeneratorBubble, Pump, Soap, Ivy, Birdhouse, PopcornGenerator}) ||
        target.HasAny<PowerUpComponent, BillboardComponent>()) {
        Hit(target, TypeCollision::Ability);
    } else if (target.Has<GradationComponent>()) {
        TakeLayer(target);
        // The budget is dropped only when the last layer is gone; until then other rockets may
        // still be on their way.
        if (LayersOf(target) < 0) _busyGradationList.erase(&target);
    } else if (const auto* moves = target.Find<AdditionalMovesComponent>()) {
        BoardSignals::Instance().AddMove(moves->MovesCount);
        _factory->PushEntity(&target);
    } else if (target.Has<ElementTypeComponent>()) {
        RemoveAtOnce(target);
    }
}

// Reserves the target before returning it, so the next rocket already sees it as taken. Returns
// null when nothing is left to hit.
GameEntity* FireworksFinallizationSystem::GetTargetPoint() {
    const Entities candidates = FindCandidates();
    if (candidates.empty()) return nullptr;
    GameEntity* target = Random::Stream().Pick(candidates);
    Reserve(*target);
    return target;
}

// Goals, blockers, elements under goal bubbles and valid ivies come first. Coloured cubes and
// power-ups outside the goals are considered only when that list is empty.
Entities FireworksFinallizationSystem::FindCandidates() const {
    Entities candidates;
    // An element can qualify both by itself and through its bubble; listing it twice would double
    // its chance of being picked.
    const auto add = [&](GameEntity* entity) {
        if (!IsBusy(entity) && !IsIvyAndChildValid(*entity) && std::ranges::count(candidates, entity) == 0)
            candidates.push_back(entity);
    };
    const Entities elements = _gameContext->With<ElementTypeComponent>();
    for (GameEntity* element : elements) {
        if (ElementIsGoalOrBlocker(*element)) add(element);
    }
    for (const GameEntity* bubble : _gameContext->With<BubbleComponent>()) {
        if (!_levelController->IsGoal(bubble->Type()) || !IsIntact(*bubble)) continue;
        GameEntity* covered = _gameContext->GetEntityWithItemPosition(bubble->Get<BubbleComponent>().position);
        if (covered && IsValidTarget(*covered)) add(covered);
    }
    for (GameEntity* ivy : _ivy->IvyList()) {
        if (_ivy->IsIvyValid(*ivy)) add(ivy);
    }
    if (!candidates.empty()) return candidates;

    for (GameEntity* element : elements) {
        if (element->HasAny<ColorComponent, PowerUpComponent>() && ElementIsValidByState(*element)) add(element);
    }
    return candidates;
}

// The budget is filled in on the first pick only, and each pick takes one off. With 2 layers and
// no cage it goes 1, 0, -1, so three rockets may come, as many as it takes to bring the layers
// below zero. A cage adds its Count plus one.
void FireworksFinallizationSystem::Reserve(GameEntity& target) {
    if (!target.Has<GradationComponent>()) return _busyList.push_back(&target);
    const auto* caged = target.Find<CageChildGradation>();
    const int budget =
        --_busyGradationList.try_emplace(&target, LayersOf(target) + (caged ? caged->Count + 1 : 0)).first->second;
    if (caged) target.Replace<CageChildGradation>(budget, true);
}

bool FireworksFinallizationSystem::IsBusy(const GameEntity* entity) const {
    return std::ranges::count(_busyList, entity) > 0;
}

// While a valid ivy on the cell is not yet targeted, the rocket should take the ivy, not the
// element in its cell. Once the ivy is reserved, that element may be picked too.
bool FireworksFinallizationSystem::IsIvyAndChildValid(const GameEntity& entity) const {
    const GameEntity* ivy = entity.Has<ItemPositionComponent>() ? _ivy->GetIvy(entity.Position()) : nullptr;
    return ivy && _ivy->IsIvyValid(*ivy) && !IsBusy(ivy);
}

// No entry means that no rocket has been sent yet, so only the layers or the cage decide.
bool FireworksFinallizationSystem::ValidByGradation(const GameEntity& entity) const {
    if (!entity.Has<GradationComponent>()) return true;
    const auto* caged = entity.Find<CageChildGradation>();
    const auto budget = _busyGradationList.find(&entity);
    return (LayersOf(entity) >= 0 || (caged && caged->Count >= 0)) &&
           (budget == _busyGradationList.end() || budget->second >= 0);
}

bool FireworksFinallizationSystem::IsValidTarget(const GameEntity& entity) const {
    return ElementIsValidByType(entity) && ElementIsValidByState(entity) && ValidByGradation(entity);
}

// Cubes and power-ups pass only if they are a goal; any other valid element counts as a blocker.
bool FireworksFinallizationSystem::ElementIsGoalOrBlocker(const GameEntity& entity) const {
    return IsValidTarget(entity) &&
           (_levelController->IsGoal(&entity) || !entity.HasAny<ColorComponent, PowerUpComponent>());
}

}  // namespace hv::engine
