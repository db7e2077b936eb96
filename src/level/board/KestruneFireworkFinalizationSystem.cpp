/*
 * Each marker on a firework's view sends off one rocket, spaced by LaunchDelay. A rocket picks its
 * target at launch and takes one use from that target's budget in _rocketsTargets, so later
 * rockets pass over a target whose budget is spent. On landing it acts through the target's
 * component, and the last rocket launched hands the firework back to the factory. Touch is
 * unlocked and the budgets are dropped once no firework is launching.
 */
#include "level/board/KestruneFireworkFinalizationSystem.hpp"

#include <algorithm>

#include "engine/base/Config.hpp"
#include "engine/elements/fireworks/FireworksRockets.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/views/LayeredViews.hpp"
#include "platform/core/Random.hpp"

namespace hv::level {

using namespace engine;

HV_BOARD_SYSTEM(KestruneFireworkFinalizationSystem);

namespace {

/// The type of the goal that an element's hits work towards.
ElementTypes OutputOf(ElementTypes type) {
    switch (type) {
        case ElementTypes::PopcornGenerator: return ElementTypes::PopCorn;
        case ElementTypes::Pump: return ElementTypes::Ball;
        case ElementTypes::GeneratorBubble: return ElementTypes::Bubble;
        default: return type;
    }
}

}  // namespace

void KestruneFireworkFinalizationSystem::Cleanup() {
    FireworksFinallizationSystem::Cleanup();
    // The keys are raw entity pointers, so they must not outlive the board that is being cleaned
    // up.
    _rocketsTargets.clear();
}

/// They go off in the bonus round too, which is all that the parent's own Execute holds back.
void KestruneFireworkFinalizationSystem::Execute(const Entities& entities) {
    LayerSystem::Execute(entities);  // NOLINT(bugprone-parent-virtual-call): skips the parent's bonus-round check.
}

void KestruneFireworkFinalizationSystem::ValidateSkin(FireworksView& view, int layers) {
    view.SetAnimation(States::DESTROY);
    view.Gradation = layers;
}

void KestruneFireworkFinalizationSystem::LaunchRockets(GameEntity& fireworks, FireworksView& view) {
    ValidateSkin(view, 0);
    const Parts<SpriteRenderer>& markers = view.RocketsStartPositions();
    // Without markers there is no landing to wait for, so the firework is finished here; otherwise
    // nothing would hand it back or try to unlock touch.
    if (markers.empty()) return Finish(fireworks);

    const Vec2i cell = fireworks.Position();
    for (size_t index = 0; index < markers.size(); ++index) {
        // With four markers the launches come at 0, 1, 2 and 3 times LaunchDelay, and only index 3
        // carries isLast. The cell is read beforehand because the firework may have lost its
        // position by the time a later rocket leaves.
        const auto launch = [this, &fireworks, cell, marker = markers[index], isLast = index + 1 == markers.size()] {
            LaunchRocket(fireworks, *marker, cell, isLast);
        };
        ExecuteTask({this, launch}, static_cast<float>(index) * LaunchDelay);
    }
}

void KestruneFireworkFinalizationSystem::LaunchRocket(GameEntity& fireworks, SpriteRenderer& marker, Vec2i launchCell,
                                                      bool isLast) {
    // The choice lowers the target's budget at once, so rockets launched while this one is in the
    // air already see the smaller number.
    GameEntity* target = GetTarget();
    FireworksRotationComponent& rocket = CreateRocket(marker);
    const Vec2i targetCell = target ? GetTargetPosition(*target) : GetRandomCell();
    const Vec2i startCell = fireworks.Has<ItemPositionComponent>() ? fireworks.Position() : launchCell;
    // The target cell is fixed at launch and stands in for a null target on landing. The firework
    // is held by reference, so it must stay out of the factory until the last rocket has landed.
    const auto land = [=, this, &fireworks] {
        DestroyTarget(targetCell, target);
        if (isLast) Finish(fireworks);
    };
    Fly(rocket, GetPath(rocket.Position(), startCell, targetCell)).OnComplete({this, land});
}

std::vector<Vec3> KestruneFireworkFinalizationSystem::GetPath(Vec3 start, Vec2i startCell, Vec2i targetCell) const {
    // At least one column, so that a rocket bound for its own column still swings out, to the
    // right because side is then 1.
    const int columns = std::max(std::abs(targetCell.x - startCell.x), 1);
    const float side = targetCell.x < startCell.x ? -1 : 1;
    const float width = Config::Instance().WidthCell;
    const float span = static_cast<float>(columns);
    const float height = ArcHeight(start, columns);
    return {{start.x + side * (width / 2 + span * width) / 4, height, start.z},
            {start.x + side * (span + width / 2), height, start.z},
            Vec3(_board->ConvertToLocalPosition(targetCell), 0)};
}

Vec2i KestruneFireworkFinalizationSystem::GetRandomCell() const {
    // Cells without an entity count too; just those typed fly or none are left out. If no cell
    // remains, the answer is (0, 0).
    std::vector<Vec2i> cells;
    for (int y = 0; y < Config::Instance().VisibleRows; ++y) {
        for (int x = 0; x < Config::Instance().Columns; ++x) {
            const GameEntity* holder = _gameContext->GetEntityWithItemPosition({x, y});
            if (!holder || !(holder->IsCell(TypeCell::fly) || holder->IsCell(TypeCell::none))) cells.emplace_back(x, y);
        }
    }
    return cells.empty() ? Vec2i(0) : Random::Stream().Pick(cells);
}

void KestruneFireworkFinalizationSystem::DestroyTarget(Vec2i cell, GameEntity* target) {
    _sounds->Play(SoundName::RadialPUUse);
    // A spent entry goes when a rocket lands, so a later choice works the budget out again, unless
    // another generator of the type still holds the shared one.
    if (const Budget* budget = _rocketsTargets.Find(target); budget && (*budget)->count < 0)
        _rocketsTargets.erase(target);
    // A target that lost its component during the flight gives way to whatever now stands in the
    // cell. If that has no component either, the rocket has no effect beyond its sound.
    if (!target || !target->Has<FireworkTargetComponent>()) target = _gameContext->GetEntityWithItemPosition(cell);
    if (!target || !target->Has<FireworkTargetComponent>()) return;

    switch (target->Get<FireworkTargetComponent>().type) {
        case InteractionType::Default: RemoveAtOnce(*target); break;
        case InteractionType::Collisions:
            target->Replace<CollisionsComponent>(target->Get<CollisionsComponent>().count + 1);
            break;
        case InteractionType::CollisionAnimation: Hit(*target, TypeCollision::Ability); break;
        case InteractionType::GradationDecrease: TakeLayer(*target); break;
        case InteractionType::None: break;
    }
}

void KestruneFireworkFinalizationSystem::Finish(GameEntity& fireworks) {
    _factory->PushEntity(&fireworks);
    TryUnblockTouch();
}

void KestruneFireworkFinalizationSystem::TryUnblockTouch() {
    // Another firework that is still launching needs both the touch lock and the budgets.
    if (IsAnyLaunching()) return;
    _rocketsTargets.clear();
    _board->SetLockTouch(false);
    // The state goes in a separate task, which asks again because a new launch may have begun in
    // the meantime.
    ExecuteTask({this, [this] {
                     if (!IsAnyLaunching()) _board->RemoveState(ActiveState::Fireworks);
                 }});
}

GameEntity* KestruneFireworkFinalizationSystem::GetTarget() {
    Entities candidates = _gameContext->With<ElementTypeComponent>(
        [this](const GameEntity& entity) { return IsAvailableToBeTarget(entity); });
    // The filter turns ivy down and this list adds it, so ivy is a candidate once and skips the
    // filter's other tests.
    std::ranges::copy(_ivy->IvyList(), std::back_inserter(candidates));

    Entities obstacles;
    Entities others;
    for (GameEntity* candidate : candidates) {
        // A count of 0 still admits one rocket; below zero the target is full.
        if (GetPossibleCollisions(candidate)->count < 0) continue;
        const bool isObstacle = !candidate->HasAny<ColorComponent, PowerUpComponent>() || ContainsBubble(*candidate);
        (isObstacle ? obstacles : others).push_back(candidate);
    }
    // Coloured elements and power-ups are chosen only when no obstacle is left, though one that
    // holds a bubble counts as an obstacle itself.
    const Entities& choice = obstacles.empty() ? others : obstacles;
    if (choice.empty()) return nullptr;

    GameEntity* target = Random::Stream().Pick(choice);
    const Budget budget = GetPossibleCollisions(target);
    // The budget is shared, so this lowers it for all generators that hold it. Recording it below
    // is what makes a newly made budget last until the next choice.
    --budget->count;
    _rocketsTargets[target] = budget;
    return target;
}

bool KestruneFireworkFinalizationSystem::IsAvailableToBeTarget(const GameEntity& entity) const {
    const auto* generator = entity.Find<GeneratorElementsComponent>();
    return entity.Has<FireworkTargetComponent>() && ElementIsValidByState(entity) &&
           (!generator || generator->IsActive) && !_ivy->IsIvy(entity);
}

bool KestruneFireworkFinalizationSystem::ContainsBubble(const GameEntity& entity) const {
    return std::ranges::any_of(_gameContext->With<BubbleComponent>(), [&](const GameEntity* bubble) {
        return bubble->Get<BubbleComponent>().position == entity.Position();
    });
}

KestruneFireworkFinalizationSystem::Budget KestruneFireworkFinalizationSystem::GetPossibleCollisions(
    const GameEntity* entity) const {
    // A recorded budget comes before a fresh count, because the rockets already sent are taken off
    // it.
    if (const Budget* recorded = _rocketsTargets.Find(entity)) return *recorded;
    int count = 0;
    if (entity->Has<CollisionsComponent>()) {
        for (const auto& [other, budget] : _rocketsTargets) {
            if (other->Is(entity->Type())) return budget;
        }
        // A goal of 3 gives 2, and three choices bring that to 1, 0 and -1. Without a goal the
        // count starts at -1, so the element is not chosen.
        count = GetGoalsCount(entity->Type()) - 1;
    } else if (entity->Has<GradationComponent>()) {
        const auto* caged = entity->Find<ChildGradationComponent>();
        // Two layers give 2, which admits three rockets. A child count of 1 adds 2 more, which
        // makes five. An entity with neither component keeps 0 and gets one rocket.
        count = LayersOf(*entity) + (caged ? caged->count + 1 : 0);
    }
    return std::make_shared<PossibleCollisions>(count);
}

int KestruneFireworkFinalizationSystem::GetGoalsCount(ElementTypes type) const {
    const LevelGoalInfo* goal = _levelController->FindGoal(OutputOf(type));
    if (!goal) return 0;
    // A CountGoal of 8 with a CountGoalInstant of 3 gives 3; with a CountGoalInstant of 0 it gives
    // 8.
    return goal->CountGoalInstant == 0 ? goal->CountGoal : std::min(goal->CountGoal, goal->CountGoalInstant);
}

}  // namespace hv::level
