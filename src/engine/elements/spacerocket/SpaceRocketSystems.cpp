/*
 * Fills space rockets with destroyed or delivered cubes, launches the full ones and clears them
 * away. The three systems are linked through components: filling to the target sets
 * DestroyComponent, which triggers the launch; the launch adds MoveableComponent, whose callback
 * hits the cells on the way; and the removal of that component triggers the clean-up.
 * ActiveState::SpaceRocket is added to the board when a rocket fills and removed when the clean-up
 * finds no rocket moving.
 */
#include <algorithm>

#include "engine/elements/ElementSystems.hpp"
#include "engine/elements/bubbles/BubbleService.hpp"
#include "engine/elements/cages/CageService.hpp"
#include "engine/elements/clay/ClayService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/views/StatefulViews.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::engine {
namespace {

/// Fuels the rockets with the cubes of their colour, lowest index first.
class SpaceRocketFillSystem final : public ElementSystem {
public:
    SpaceRocketFillSystem() : ElementSystem(ElementTypes::SpaceRocket) {}

private:
    void Initialize() override { _goals->OnFinishMovingCustomGoals.Add(this, &SpaceRocketFillSystem::OnArrival); }

    void Cleanup() override {
        ElementSystem::Cleanup();
        _goals->OnFinishMovingCustomGoals.RemoveAll(this);
    }

    Triggers GetTrigger() const override { return {Added<DestroyComponent>()}; }

    /// A cube that flies counts when it arrives.
    bool Filter(const GameEntity& entity) const override {
        return entity.Has<ColorComponent>() && !entity.Has<GoalComponent>();
    }

    void Execute(const Entities& cubes) override {
        // Cubes destroyed together are grouped by colour, so a rocket is filled and animated once
        // per batch and not once per cube.
        OrderedMap<ElementColors, int> counts;
        for (const GameEntity* cube : cubes) ++counts[cube->CubeColor()];
        for (const auto& [color, count] : counts) Distribute(color, count);
    }

    void OnArrival(ElementTypes type, ElementColors color) {
        if (type == ElementTypes::Cell) Distribute(color, 1);
    }

    void Distribute(ElementColors color, int cubesCount) {
        // Each pass fills one rocket and carries the surplus on. With 5 cubes, a rocket of index 0
        // at 8 of 10 takes 2 and returns 3; the next rocket of that colour, if it has room, takes
        // those 3 and returns 0, which ends the loop.
        while (cubesCount > 0) {
            const Entities waiting = _gameContext->With<SpaceRocketComponent>([color](const GameEntity& rocket) {
                // A full rocket has DestroyComponent, so the next pass skips it; without this test
                // the loop would pick the same rocket for ever.
                return rocket.Get<SpaceRocketComponent>().color == color && !rocket.Has<DestroyComponent>();
            });
            // Cubes that no rocket of the colour can take are dropped.
            if (waiting.empty()) return;
            const auto index = [](const GameEntity* rocket) { return rocket->Get<SpaceRocketComponent>().index; };
            cubesCount = FillSpaceRocket(*std::ranges::min(waiting, {}, index), cubesCount);
        }
    }

    /// Returns the cubes that it had no room for.
    int FillSpaceRocket(GameEntity& rocket, int cubesCount) {
        // These are copies, so before still holds the old value for the result after the component
        // is replaced.
        const auto [before, target] = rocket.Get<FillableComponent>();
        const int progress = std::min(before + cubesCount, target);
        const bool isFull = progress == target;
        if (isFull) {
            rocket.Set<DestroyComponent>(true);
            _board->AddState(ActiveState::SpaceRocket);
        }
        rocket.Replace<FillableComponent>(progress, target);

        auto& view = ViewOf<SpaceRocketView>(rocket);
        // A full rocket shows exactly 1, which also avoids dividing by a target of 0.
        view.SetProgressBarValue(isFull ? 1 : static_cast<float>(progress) / static_cast<float>(target));
        view.SetAnimation(States::CHARGE);
        return before + cubesCount - progress;
    }

    Inject<GoalService> _goals{this};
};
HV_BOARD_SYSTEM(SpaceRocketFillSystem);

/// Launches a full rocket, which finishes whatever it passes.
class SpaceRocketFinalizationSystem final : public ElementSystem {
public:
    SpaceRocketFinalizationSystem() : ElementSystem(ElementTypes::SpaceRocket) {}

private:
    static constexpr float StartSpeed = 0;
    static constexpr float Acceleration = 15;
    static constexpr float TargetDistance = 15;

    struct Course {
        Orientation orientation;
        float target;
        /// From the cell that the view enters to the one that is hit.
        Vec2i hitOffset;
    };

    // The sign of the target gives the way along the axis, and the offset picks the cell to hit.
    // On entering (3, 4), a rocket flying Right hits (4, 4) and one flying Down hits (3, 3), while
    // the other directions hit (3, 4) itself.
    static Course CourseOf(Direction direction) {
        switch (direction) {
            case Direction::Right: return {Orientation::Horizontal, TargetDistance, {1, 0}};
            case Direction::Down: return {Orientation::Vertical, -TargetDistance, {0, -1}};
            case Direction::Left: return {Orientation::Horizontal, -TargetDistance, {0, 0}};
            default: return {Orientation::Vertical, TargetDistance, {0, 0}};
        }
    }

    void Initialize() override {
        // A change of the move count starts a new round, in which each log can lose a layer to the
        // rockets again.
        _levelController->OnEditCountMoves.Add(this, [this](int) { _triggeredLogs.clear(); });
    }

    void Cleanup() override {
        ElementSystem::Cleanup();
        _levelController->OnEditCountMoves.RemoveAll(this);
    }

    Triggers GetTrigger() const override { return {Added<DestroyComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return entity.Has<SpaceRocketComponent>(); }

    void Execute(const Entities& rockets) override {
        for (GameEntity* rocket : rockets) TakeOff(*rocket);
    }

    void TakeOff(GameEntity& rocket) {
        BaseItemView& view = ViewOf(rocket);
        view.SetLayer(LayerConstants::PowerUp);
        view.SetAnimation(States::DESTROY);

        const Direction direction = rocket.Get<SpaceRocketComponent>().direction;
        const Course course = CourseOf(direction);
        // The callback is used after this method has returned, so it holds its own copy of the
        // course.
        const auto hit = [this, course](Vec2i cell) { TryDestroyElement(cell + course.hitOffset); };
        rocket.Replace<MoveableComponent>(MoveableComponent{
            .transform = view.Object(),
            .onItemPositionChangeCallback = {this, hit},
            .orientation = course.orientation,
            .direction = direction,
            .startSpeed = StartSpeed,
            .acceleration = Acceleration,
            .startPosition = course.orientation == Orientation::Vertical ? view.Position().y : view.Position().x,
            .targetPosition = course.target,
        });
    }

    void TryDestroyElement(Vec2i cell) {
        // Bubbles and ivy are handled by cell, apart from the item, so they are dealt with even
        // when the cell holds no item.
        _bubbles->DestroyBubleByPosition(cell);
        if (GameEntity* ivy = _ivy->GetIvy(cell)) ivy->Set<DestroyComponent>(true);
        GameEntity* entity = _gameContext->GetEntityWithItemPosition(cell);
        if (!entity) return;

        switch (entity->Type()) {
            case ElementTypes::SpaceRocket: return;
            case ElementTypes::Cage: return _cages->ForceDestroy(entity);
            case ElementTypes::Clay:
            case ElementTypes::ClayAim: return _clay->ForceDestroy(entity);
            case ElementTypes::Diamond: entity->Replace<DiamondComponent>(true); break;
            default: break;
        }
        if (entity->Has<GradationComponent>()) {
            // The change is made on the head and not on the part that was met, so that an element
            // of several cells loses its layers as one.
            StripLayers(*entity->Head());
        } else {
            Hit(*entity, TypeCollision::SpaceRocket);
        }
    }

    /// A log loses one layer a move, however many rockets cross it.
    void StripLayers(GameEntity& element) {
        if (!element.Has<GradationComponent>()) return;
        if (!element.Has<LogComponent>()) {
            // A count of -1 lies past the last layer, both for the giant pinata, which goes below
            // 0, and for the box of sweets, which goes at 0, so such an element is finished in one
            // stroke.
            element.Replace<GradationComponent>(-1);
        } else if (std::ranges::count(_triggeredLogs, &element) == 0) {
            _triggeredLogs.push_back(&element);
            TakeLayer(element);
        }
    }

    Inject<BubbleService> _bubbles{this};
    Inject<CageService> _cages{this};
    Inject<ClayService> _clay{this};
    Inject<IvyService> _ivy{this};
    Entities _triggeredLogs;
};
HV_BOARD_SYSTEM(SpaceRocketFinalizationSystem);

/// Frees the cells of a rocket that has left the board.
class SpaceRocketDestroySystem final : public ElementSystem {
public:
    SpaceRocketDestroySystem() : ElementSystem(ElementTypes::SpaceRocket) {}

private:
    Triggers GetTrigger() const override { return {Removed<MoveableComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return entity.Has<SpaceRocketComponent>(); }

    void Execute(const Entities& rockets) override {
        for (GameEntity* rocket : rockets) {
            // The parts are reached through the rocket, so their cells are freed before it is
            // pushed back.
            for (GameEntity* part : PartsOf(*rocket)) FreeCell(*part);
            _factory->PushEntity(rocket);
        }
        // While another rocket still moves the state stays; the last one to leave removes it.
        if (_gameContext->With<SpaceRocketComponent, MoveableComponent>().empty())
            _board->RemoveState(ActiveState::SpaceRocket);
    }
};
HV_BOARD_SYSTEM(SpaceRocketDestroySystem);

}  // namespace
}  // namespace hv::engine
