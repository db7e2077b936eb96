/*
 * Carries an element from its new cell to a finished landing. A new cell gives it
 * MoveableComponent and FallingComponent; each tick then moves the view until the target is
 * reached and MoveableComponent is taken off. That removal lets the element land and clears
 * FallingComponent, and once no entity has that one, the end of movement is announced. The systems
 * never call one another: these components are the hand-over. Movers without FallingComponent use
 * the same tick but skip the landing.
 */
#include <algorithm>
#include "engine/base/BaseSystem.hpp"
#include "engine/base/TimerService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/TeleportService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Time.hpp"

namespace hv::engine {
namespace {

bool Approximately(float a, float b) {
    constexpr float Tolerance = 1e-5f;
    return std::abs(a - b) < Tolerance;
}

/// Starts the view of an element towards each new cell that the element is given.
class ElementsFallStartSystem final : public BaseReactiveSystem, public IItemPositionListener {
    /// In units a second, and a second squared.
    static constexpr float StartSpeed = 12.5f;
    static constexpr float Acceleration = 25;

    Triggers GetTrigger() const override { return {Added<ItemPositionComponent>()}; }

    bool Filter(const GameEntity& entity) const override {
        // The listener component marks an entity that is already hooked up. Its later cells arrive
        // through OnItemPosition directly, so the trigger has to catch it only once.
        return entity.IsCell(TypeCell::busy) && entity.Has<ItemPositionComponent>() &&
               !entity.HasAny<ItemPositionListenerComponent, DestroyComponent>();
    }

    void Execute(const Entities& entities) override {
        for (GameEntity* entity : entities) {
            entity->AddItemPositionListener(this);
            // The listener is added after the cell was set, so the cell that led here has to be
            // passed on by hand.
            OnItemPosition(entity, entity->Position());
        }
    }

    void OnItemPosition(GameEntity* entity, Vec2i cell) override {
        BaseItemView* view = _views->Pool().Get(entity);
        if (!view || !entity->Has<ItemPositionComponent>()) return;
        const float target = _board->ConvertToLocalPosition(cell).y;
        // Only heights are compared. A view that is already at the height of its cell starts no
        // fall and stays interactive.
        if (Approximately(view->Position().y, target)) return;

        // A fall under way keeps its start, time and direction and just gets a new end, so an
        // element that is sent on cell by cell does not slow down to its start speed again.
        if (auto* move = entity->Find<MoveableComponent>()) {
            move->targetPosition = target;
        } else {
            StartFall(*entity, *view, target);
        }
        // Stays off until LandingSystem turns it on again.
        entity->Set<InteractiveComponent>(false);
        // Row 0 gets order 0 and row 5 gets -5, so the order falls from row to row down the
        // screen.
        view->SetOrder(-cell.y);
    }

    void StartFall(GameEntity& entity, const BaseItemView& view, float target) {
        // Has to be read before FallingComponent is set below. Otherwise this element would itself
        // count as falling, and the start of movement would never be announced.
        const bool wasAtRest = !_gameContext->Any<FallingComponent>();
        const float start = view.Position().y;
        entity.Add<MoveableComponent>(MoveableComponent{
            .transform = view.Object(),
            .onItemPositionChangeCallback = {&*_events, &GameBoardEventsServices::OnItemPositionChanged},
            .orientation = Orientation::Vertical,
            .direction = target < start ? Direction::Down : Direction::Up,
            .startSpeed = StartSpeed,
            .acceleration = Acceleration,
            .startPosition = start,
            .targetPosition = target,
        });
        entity.Set<FallingComponent>(true);
        if (wasAtRest) _events->OnStartMoving();
    }

    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};
};

/// Moves views along their straight paths: falling elements, and the rockets of other systems.
class MoveSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {AddedOrRemoved<MoveableComponent>()}; }
    void Execute(const Entities&) override { _timer->TickManager.TICK.Add(this, &MoveSystem::OnTick); }

    // The subscription made in Execute is kept between moves, when OnTick finds nothing to do, and
    // is given up here.
    void Cleanup() override {
        BaseReactiveSystem::Cleanup();
        _timer->TickManager.TICK.Remove(this, &MoveSystem::OnTick);
    }

    void OnTick() {
        for (GameEntity* entity : _gameContext->With<MoveableComponent>()) {
            // The callback of an earlier one may have ended this move.
            auto* move = entity->Find<MoveableComponent>();
            // A callback run by Advance may already have taken the component off, so the removal
            // has to cope with its absence.
            if (move && Advance(*move)) entity->RemoveIfPresent<MoveableComponent>();
        }
    }

    /// Returns whether the move is over.
    bool Advance(MoveableComponent& move) {
        // A move without a transform counts as over. Its component goes, and a falling element can
        // still land.
        if (!move.transform) return true;
        move.time += Time::DeltaTime();
        const float coordinate = CoordinateOf(move);

        const Vec2 from = move.transform->Position();
        const Vec2 to = move.orientation == Orientation::Vertical ? Vec2(from.x, coordinate) : Vec2(coordinate, from.y);
        move.transform->SetPosition(Vec3(to, 0));
        // The view is moved first, so that the callbacks find it at its new place.
        if (move.onItemPositionChangeCallback) ReportCellsEntered(move, from, to);
        // CoordinateOf stops at the target, so even a long frame that would overshoot ends exactly
        // there and passes this test.
        return Approximately(coordinate, move.targetPosition);
    }

    /// The speed stands where the textbook has the acceleration. The feel of the game is tuned to this law.
    static float CoordinateOf(const MoveableComponent& move) {
        // With the constants of a fall, a time of 0.2 gives speed 17.5 and distance 0.5 * 17.5 *
        // 0.04 + 12.5 * 0.2 = 2.85. A fall from 10 to 8 would then be at 7.15 and is held at 8.
        const float speed = move.startSpeed + move.acceleration * move.time;
        const float distance = 0.5f * speed * move.time * move.time + move.startSpeed * move.time;
        // Up and Right raise the coordinate, which makes the target an upper limit; for the other
        // two it is the lower one.
        const bool isRising = move.direction == Direction::Up || move.direction == Direction::Right;
        return isRising ? std::min(move.startPosition + distance, move.targetPosition)
                        : std::max(move.startPosition - distance, move.targetPosition);
    }

    /// Takes a copy of the move, which the callback is free to replace.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    void ReportCellsEntered(const MoveableComponent move, Vec2 from, Vec2 to) const {
        const int axis = move.orientation == Orientation::Vertical ? 1 : 0;
        // Rows grow downwards while the y coordinate grows upwards, so a falling view enters rows
        // of rising number as its coordinate shrinks.
        const int step = move.direction == Direction::Down || move.direction == Direction::Right ? 1 : -1;
        const Vec2i last = _board->ConvertToItemPosition(to);
        // Each cell on the way is reported in order, even when one frame crosses several: a step
        // from row 2 to row 5 reports 3, 4 and 5. The cell it starts from is left out, and a step
        // within one cell reports nothing.
        for (Vec2i cell = _board->ConvertToItemPosition(from); (last[axis] - cell[axis]) * step > 0;) {
            cell[axis] += step;
            move.onItemPositionChangeCallback(cell);
        }
    }

    Inject<GameBoardService> _board{this};
    Inject<TimerService> _timer{this};
};

/// Lets an element whose fall has ended take part in the game again.
class LandingSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Removed<MoveableComponent>()}; }

    /// One that has been sent on again in the meantime lands later.
    bool Filter(const GameEntity& entity) const override {
        return entity.Has<FallingComponent>() && !entity.Has<MoveableComponent>();
    }

    void Execute(const Entities& entities) override {
        for (GameEntity* entity : entities) {
            // Cleared even for an element that no longer holds a cell. If it stayed, some entity
            // would always count as falling and the end of movement would not be announced.
            entity->Set<FallingComponent>(false);
            if (entity->Has<ItemPositionComponent>()) Land(*entity);
        }
    }

    void Land(GameEntity& entity) {
        entity.Set<InteractiveComponent>(true);
        entity.Set<MovableComponent>(true);
        // Taken from the cell and not from the view, so the stored position is exact whatever the
        // path of the fall was.
        entity.Replace<ItemLocalPositionComponent>(_board->ConvertToLocalPosition(entity.Position()));

        BaseItemView* view = _views->Pool().Get(&entity);
        if (view && MayBounce(entity) && !IsVanishing(*view)) view->SetAnimation(ItemAnimationsConstants::LANDING);
    }

    // An element that has been hit or takes part in a combination does not bounce. Neither does a
    // cube on a cell with an active teleport, though other elements there do.
    bool MayBounce(const GameEntity& entity) const {
        const auto* merge = entity.Find<PowerUpAnimationComponent>();
        if (entity.Has<CollisionAnimationComponent>() || (merge && merge->Combination != Combination::None))
            return false;
        return !entity.Has<ColorComponent>() || !_teleports->ActiveTeleportForPosition(entity.Position());
    }

    // LANDING would take the place of an animation with which the element is disappearing, so
    // these are left to play on.
    static bool IsVanishing(const BaseItemView& view) {
        const std::string& animation = view.Animation();
        return animation == ItemAnimationsConstants::DESTROY || animation == ItemAnimationsConstants::MERGE_DESTROY ||
               animation == ItemAnimationsConstants::LINE_TO_BOMB_DESTROY;
    }

    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};
    Inject<TeleportService> _teleports{this};
};

/// Announces the rest of the board when the last element has landed, or when an activity ends with none falling.
class ElementsFallEndSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Removed<FallingComponent>(), Added<GameBoardStateComponent>()}; }

    bool Filter(const GameEntity& entity) const override {
        const auto* board = entity.Find<GameBoardStateComponent>();
        // An entity without the state component comes from the other trigger and passes; the
        // board's own entity passes only once its state is None.
        return !board || board->State == ActiveState::None;
    }

    void Execute(const Entities&) override {
        // Asks the whole context and not just the entities at hand: when three elements land one
        // after another, the first two find another still falling and stay silent.
        if (!_gameContext->Any<FallingComponent>()) _events->OnStopMoving();
    }

    Inject<GameBoardEventsServices> _events{this};
};

HV_BOARD_SYSTEM(ElementsFallStartSystem);
HV_BOARD_SYSTEM(MoveSystem);
HV_BOARD_SYSTEM(LandingSystem);
HV_BOARD_SYSTEM(ElementsFallEndSystem);

}  // namespace

}  // namespace hv::engine
