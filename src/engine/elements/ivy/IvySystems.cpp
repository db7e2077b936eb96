/*
 * Removes ivy in two steps: a tapped group cleared beside it marks it with DestroyComponent, and
 * the destroy system answers that mark, or another kind of hit, with the goal, the score and the
 * animation.
 */
#include <algorithm>

#include "engine/elements/ElementSystems.hpp"

namespace hv::engine {
namespace {

/// Ivy goes when a tapped group is cleared beside it.
class IvyMatchSystem final : public NeighborMatchSystem {
public:
    IvyMatchSystem() : NeighborMatchSystem(ElementTypes::Ivy, OnlyAfterCubeTap) {}

private:
    Entities Elements() const override { return _gameContext->With<Ivy>(); }

    bool IsReached(const GameEntity& ivy, const Entities& cubes) const override {
        return std::ranges::any_of(cubes, [&](const GameEntity* cube) {
            // Only a step along a row or column counts. From (3, 4) to (3, 5) the sum is 1; a
            // diagonal neighbour gives 2 and the ivy's own cell gives 0, and neither reaches it.
            const Vec2i away = glm::abs(CellOf(*cube) - ivy.Get<Ivy>().position);
            return away.x + away.y == 1;
        });
    }

    void React(GameEntity& ivy, const Entities&) override { ivy.Set<DestroyComponent>(true); }

    Vec2i CellOf(const GameEntity& cube) const {
        // A recorded previous cell takes precedence over the current one, and the drawn position
        // is the last resort.
        if (const auto* previous = cube.Find<ItemPreviousPosition>()) return previous->Value;
        return cube.Has<ItemPositionComponent>() ? cube.Position()
                                                 : _board->ConvertToItemPosition(cube.LocalPosition());
    }
};

class IvyDestroySystem final : public ElementSystem {
public:
    IvyDestroySystem() : ElementSystem(ElementTypes::Ivy) {}

private:
    Triggers GetTrigger() const override { return AnyDestruction(); }

    bool Filter(const GameEntity& entity) const override {
        return entity.Has<Ivy>() &&
               entity.HasAny<DestroyComponent, ForceDestroyComponent, CollisionAnimationComponent>();
    }

    void Execute(const Entities& ivies) override {
        _sounds->Play(SoundName::IvyDestroy);
        for (GameEntity* ivy : ivies) {
            // Filter requires the Ivy component, so removing it keeps further hits during the clip
            // from counting and scoring again.
            ivy->RemoveIfPresent<InteractiveComponent, Ivy>();
            ViewOf(*ivy).SetAnimation(States::DESTROY);
            CountGoal();
            Score();
            PushAfterAnimation(*ivy);
        }
    }
};

}  // namespace

HV_BOARD_SYSTEM(IvyMatchSystem);
HV_BOARD_SYSTEM(IvyDestroySystem);

}  // namespace hv::engine
