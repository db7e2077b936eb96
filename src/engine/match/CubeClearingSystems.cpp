/*
 * Takes cubes off the board by three routes, each a system that reacts to a component being added.
 * A hit cube either flies to a goal or plays its destruction, and is marked for destruction in
 * both cases; that mark wakes the last system, which scores the cube and gives it back unless it
 * went to a goal. A cube that is forced off is handled completely by its own system. The filters
 * keep the routes apart, so a cube is not scored twice.
 */
#include <fmt/format.h>
#include "engine/base/BaseSystem.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/model/LogChannel.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"
#include "framework/log/Log.hpp"

namespace hv::engine {
namespace {

/// Of more cubes than this at once, only every second one bursts into particles.
constexpr size_t MostBurstsAtOnce = 20;

/// What the ways in which a cube leaves the board have in common.
class CubeClearingSystem : public BaseReactiveSystem {
protected:
    // The goal slot is looked up by the cube's colour, so callers check HasGoal for that colour
    // first.
    void FlyToGoal(GameEntity* cube) { _goals->GoalComplete(cube, _goals->FindSlot(cube->CubeColor())); }

    void Burst(const BaseItemView& view, ElementColors color) {
        _effects->PlayColorFx(view.Position(), TypeParticle::CubeDestroy, color);
    }

    void Score() { _levelController->AddCountStars(TypeStar::RegularElement, ElementTypes::Cell, false); }

    Inject<GoalService> _goals{this};
    Inject<ItemViewsService> _views{this};
    Inject<LevelControllerService> _levelController{this};

private:
    Inject<PowerUpFXService> _effects{this};
};

/// A cube that was hit flies to the goal that wants it, or bursts.
class CubeCollisionAnimationSystem final : public CubeClearingSystem {
    Triggers GetTrigger() const override { return {Added<CollisionAnimationComponent>()}; }

    // Power-ups get a CollisionAnimationComponent as well; asking for a colour limits this system
    // to coloured elements.
    bool Filter(const GameEntity& entity) const override {
        return entity.Has<CollisionAnimationComponent, ColorComponent>();
    }

    void Execute(const Entities& cubes) override {
        for (size_t i = 0; i < cubes.size(); ++i) {
            if (_goals->HasGoal(cubes[i]->CubeColor())) {
                Collect(*cubes[i]);
            } else {
                // The index runs over the whole batch, goal cubes included: of 24 cubes those at
                // even indexes may burst, 12 at most, while of 20 each one may.
                Destroy(*cubes[i], cubes.size() <= MostBurstsAtOnce || i % 2 == 0);
            }
        }
    }

    void Collect(GameEntity& cube) {
        _views->Pool().Get(&cube)->SetAnimation(ItemAnimationsConstants::IDLE);
        // Makes CubeDestroySystem's filter pass the cube over, as the goal takes care of it from
        // here.
        cube.Set<GoalComponent>(true);
        cube.Set<DestroyComponent>(true);
        // Gives up the cell at once, while the cube is still flying.
        cube.RemoveIfPresent<ItemPositionComponent>();
        FlyToGoal(&cube);
    }

    void Destroy(GameEntity& cube, bool withParticles) {
        BaseItemView& view = *_views->Pool().Get(&cube);
        view.SetAnimation(ItemAnimationsConstants::DESTROY);
        // Adding this is what triggers CubeDestroySystem, which scores the cube and gives it back.
        cube.Set<DestroyComponent>(true);
        if (!withParticles || cube.Get<ColorComponent>().PossiblePowerUpType != PossiblePowerUpTypes::None) return;
        Burst(view, cube.CubeColor());
        cube.RemoveIfPresent<MovableComponent, InteractiveComponent>();
    }
};

/// The same for a cube that is forced off the board. Whoever forced it gives it back to the pool.
class CubeOnlyDestroyAnimation final : public CubeClearingSystem {
    Triggers GetTrigger() const override { return {Added<ForceDestroyComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return entity.Has<ForceDestroyComponent, ColorComponent>(); }

    void Execute(const Entities& cubes) override {
        for (GameEntity* cube : cubes) {
            Log::Info(Channel::MechanicsSystem, LogLine(*cube));
            if (_goals->HasGoal(cube->CubeColor())) {
                FlyToGoal(cube);
            } else {
                Vanish(*cube);
            }
        }
    }

    // Scores on the spot, because CubeDestroySystem's filter leaves out cubes that are forced off.
    // The view is just hidden, since the entity is still in use by whoever forced it.
    void Vanish(const GameEntity& cube) {
        _levelController->MatchGoal(cube.CubeColor());
        Score();
        BaseItemView& view = *_views->Pool().Get(&cube);
        view.SetActiveView(false);
        Burst(view, cube.CubeColor());
    }

    static std::string LogLine(const GameEntity& cube) {
        const std::string color = EnumName(cube.CubeColor());
        // The position may be read only while the component is there, and a forced cube can
        // already have lost its cell.
        if (!cube.Has<ItemPositionComponent>()) return "CubeDestroySystem - > " + color;
        const Vec2i cell = cube.Position();
        return fmt::format("CubeDestroySystem  position -> ({}, {}) color {}", cell.x, cell.y, color);
    }
};

/// Scores the cubes that burst and gives them back, once the elements beside them have had their turn.
class CubeDestroySystem final : public CubeClearingSystem {
    Triggers GetTrigger() const override { return {Added<DestroyComponent>()}; }

    // Cubes with either of the excluded components are dealt with by the two systems above.
    bool Filter(const GameEntity& entity) const override {
        return entity.Has<DestroyComponent, ColorComponent>() && !entity.HasAny<ForceDestroyComponent, GoalComponent>();
    }

    void Execute(const Entities& cubes) override {
        for (GameEntity* cube : cubes) {
            Score();
            _levelController->MatchGoal(cube->CubeColor());
            // Comes last, since the colour is still needed for the goal match above.
            _factory->PushEntity(cube);
        }
    }

    Inject<ItemEntityService> _factory{this};
};

HV_BOARD_SYSTEM(CubeCollisionAnimationSystem);
HV_BOARD_SYSTEM(CubeOnlyDestroyAnimation);
HV_BOARD_SYSTEM(CubeDestroySystem);

}  // namespace

}  // namespace hv::engine
