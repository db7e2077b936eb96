/*
 * Three reactive systems keep the play state, the merge glow and the ability points in step with
 * the power-ups on the board. Each wakes on component changes, and the first two then look at the
 * whole board instead of the changed entities. They share no fields and do not call one another.
 * PowerUpAnimationComponent, which marks the members of a merge, takes an entity out of both the
 * glow and the collision points.
 */
#include <algorithm>

#include "engine/base/BaseSystem.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "engine/powerups/LevelAbilityService.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/PowerUpViews.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

/// Keeps the board's play flag set while any power-up is active. During a booster, the booster sees to that.
class PowerUpControlSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override {
        return {AddedOrRemoved<PowerUpComponent>(), AddedOrRemoved<InputMatch>(),
                AddedOrRemoved<CollisionAnimationComponent>(), AddedOrRemoved<GameBoardStateComponent>()};
    }

    // Entities without a board state pass; one that has it passes only when its completed state is
    // Ability. That brings the check back after a booster, during which Execute does nothing.
    bool Filter(const GameEntity& entity) const override {
        const auto* state = entity.Find<GameBoardStateComponent>();
        return !state || state->CompletedState == ActiveState::Ability;
    }

    void Execute(const Entities&) override {
        if (_abilities->IsActive()) return;
        const bool isPlaying = IsAnyPowerUpActive(*_gameContext);
        _events->OnPowerUp(isPlaying);
        // Only removal happens here; MergePowerUp::MoveItem is one place that adds the state.
        if (!isPlaying) _board->RemoveState(ActiveState::PowerUp);
    }

    Inject<AbilityService> _abilities{this};
    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
};
HV_BOARD_SYSTEM(PowerUpControlSystem);

/// Makes the power-ups glow that would merge if one of them were tapped.
class UpdateAnimationPowerUpSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<ItemPositionComponent>()}; }
    void Initialize() override { Highlight(); }

    void Execute(const Entities&) override {
        if (!_finalization->Finish()) Highlight();
    }

    void Highlight() {
        const Entities waiting = _gameContext->With<PowerUpComponent, ItemPositionComponent>([](const GameEntity& it) {
            return !it.HasAny<DestroyComponent, CollisionAnimationComponent, PowerUpAnimationComponent>();
        });
        for (const Entities& group : _match->FindAllNeighbors(waiting)) {
            const bool canMerge = group.size() > 1;
            for (const GameEntity* member : group) {
                auto& view = *_views->Pool().Get<BasePowerUpView>(member);
                // A lone power-up is touched only if it still glows, for instance after its
                // neighbour moved away; it then goes back to the default layer.
                if (!canMerge && !view.ToMergeGlowVisible()) continue;
                view.SetToMergeGlowVisible(canMerge);
                view.SetLayer(canMerge ? LayerConstants::PowerUp : LayerConstants::Default);
            }
        }
    }

    Inject<ItemViewsService> _views{this};
    Inject<MatchService> _match{this};
    Inject<Zirur2FinalizationServices> _finalization{this};
};
HV_BOARD_SYSTEM(UpdateAnimationPowerUpSystem);

/// Charges the level ability for each power-up that another one has set off.
class LevelAbilityCollisionSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<PowerUpComponent>()}; }

    // Picks active power-ups that were not clicked themselves. Members of a merge are left out
    // because MergePowerUp::Merge credits them, and a position is required because Execute reads
    // it.
    bool Filter(const GameEntity& entity) const override {
        return entity.Has<PowerUpComponent, TouchItemComponent, ItemPositionComponent>() &&
               entity.Get<PowerUpComponent>().IsActive && !entity.Get<TouchItemComponent>().IsClicked &&
               !entity.Has<PowerUpAnimationComponent>();
    }

    void Execute(const Entities& powerUps) override {
        for (const GameEntity* powerUp : powerUps)
            _levelAbility->PlusPowerUpPoints(NameOf(*powerUp), powerUp->Position());
    }

    Inject<LevelAbilityService> _levelAbility{this};
};
HV_BOARD_SYSTEM(LevelAbilityCollisionSystem);

}  // namespace
}  // namespace hv::engine
