/*
 * Carries a rocket from tap to removal and turns idle rockets after a move. A collision fires the
 * rocket: it hits its own cell and creates two half entities whose callbacks pass further cells to
 * TryDestroyElement. When a half loses its MoveableComponent, or the rocket gets a destroy
 * component, both halves are destroyed and the rocket goes back to the factory. IsActive tells
 * flying rockets from idle ones, and _alreadyReplacedGradation limits repeated hits on certain
 * elements until the board is idle again.
 */
#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/elements/bubbles/BubbleService.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/powerups/BasePowerUpSystems.hpp"
#include "engine/session/LevelContinuousActivatedPowerUpsService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/PowerUpViews.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

// Also false for an entity without RocketComponent, so filters can ask it about whatever their
// trigger brings.
bool IsIdleRocket(const GameEntity& entity) {
    return entity.Has<RocketComponent>() && !entity.Get<RocketComponent>().IsActive;
}

/// Halves that outlived their rocket would go on moving parts of a view that is back in its pool.
void EndFlight(const GameEntity& rocket) {
    // A rocket that never fired has no ChildsComponent, so there is nothing to end.
    if (const auto* halves = rocket.Find<ChildsComponent>()) {
        for (GameEntity* half : halves->Childs) half->Destroy();
    }
}

class LinePowerUpMatchSystem final : public BasePowerUpMatchSystem {
    bool Filter(const GameEntity& entity) const override {
        return IsTapped(entity) && IsIdleRocket(entity) && !entity.HasAny<DestroyComponent, ForceDestroyComponent>();
    }
};
HV_BOARD_SYSTEM(LinePowerUpMatchSystem);

/// Fires a rocket that has been tapped or hit. Its halves fly apart and hit every cell that they enter.
class LinePowerUpFinalizationSystem final : public BaseReactiveSystem {
    static constexpr float StartSpeed = 15;
    static constexpr float Acceleration = 0;

    // Two kinds of entity arrive here: rockets that were hit, and the entity with the board state,
    // which the filter lets through when its state is None.
    Triggers GetTrigger() const override {
        return {Added<CollisionAnimationComponent>(), Added<GameBoardStateComponent>()};
    }

    bool Filter(const GameEntity& entity) const override {
        const auto* state = entity.Find<GameBoardStateComponent>();
        return IsIdleRocket(entity) || (state && state->State == ActiveState::None);
    }

    void Execute(const Entities& entities) override {
        Entities rockets = entities;
        // The filter passes nothing but idle rockets and an idle board state, so anything erased
        // for lack of a RocketComponent means that the board has come to rest.
        const bool isBoardIdle =
            std::erase_if(rockets, [](const GameEntity* it) { return !it->Has<RocketComponent>(); }) > 0;
        // Cleared before the loop below, so rockets of the same batch begin with an empty record
        // and what they hit is kept.
        if (isBoardIdle) _alreadyReplacedGradation.clear();
        if (!rockets.empty()) _activated->PlusActivatedPowerUpCount(static_cast<int>(rockets.size()));
        for (GameEntity* rocket : rockets) Fire(rocket);
    }

    void Fire(GameEntity* rocket) {
        const Combination combination = CombinationOf(*rocket);
        // A rocket of a TwoRocket merge is not reported here, although the batch count in Execute
        // includes it.
        if (combination != Combination::TwoRocket) _activated->TryPlusActivatedPowerUp(PowerUp::LinePowerUp, rocket);
        _board->AddState(ActiveState::PowerUp);
        _sounds->Play(SoundName::LinePUUse);
        _factory->DailyTaskEvent(*rocket, rocket->Get<CollisionAnimationComponent>().TypeCollision);
        // Stars are added for a rocket that holds a cell and belongs to no combination. LineHor is
        // passed for vertical rockets as well.
        if (rocket->Has<ItemPositionComponent>() && combination == Combination::None)
            _levelController->AddCountStars(ElementTypes::LineHor);

        rocket->Set<InteractiveComponent>(false);
        // From here on IsIdleRocket is false: another hit does not fire the rocket again, and Turn
        // passes it by.
        rocket->Get<RocketComponent>().IsActive = true;
        rocket->Replace<PowerUpComponent>(true);
        StartDestroyAnimation(rocket);
        // Hits the cell under the rocket straight away; the cells along the flight come from the
        // callbacks of the halves.
        TryDestroyElement(*rocket, OwnCell(*rocket));
    }

    void StartDestroyAnimation(GameEntity* rocket) {
        auto& view = *_views->Pool().Get<LineBombView>(rocket);
        view.SetAnimation(ItemAnimationsConstants::DESTROY);
        const float far = view.FlyingDistance();
        const Vec3 start = view.Position();
        // With a flying distance of 12 the targets are -12 and 12 on x for a horizontal rocket,
        // and 12 and -12 on y for a vertical one. The start is passed separately and is not added
        // to them.
        if (rocket->Get<RocketComponent>().orientation == Orientation::Horizontal) {
            rocket->Add<ChildsComponent>(Entities{AddMovable(rocket, view.PartOne(), Direction::Left, start.x, -far),
                                                  AddMovable(rocket, view.PartTwo(), Direction::Right, start.x, far)});
        } else {
            rocket->Add<ChildsComponent>(Entities{AddMovable(rocket, view.PartOne(), Direction::Up, start.y, far),
                                                  AddMovable(rocket, view.PartTwo(), Direction::Down, start.y, -far)});
        }
    }

    // The half keeps a raw pointer to the rocket, both as its parent and in its callback. It must
    // therefore not outlive the rocket's flight, which is why EndFlight comes before each
    // PushEntity.
    GameEntity* AddMovable(GameEntity* rocket, SceneObject& part, Direction direction, float start, float target) {
        GameEntity* half = _gameContext->CreateEntity();
        half->Add<ParentComponent>(rocket);
        half->Add<MoveableComponent>(MoveableComponent{
            .transform = part,
            .onItemPositionChangeCallback = {this, [this, rocket](Vec2i cell) { TryDestroyElement(*rocket, cell); }},
            .orientation = rocket->Get<RocketComponent>().orientation,
            .direction = direction,
            .startSpeed = StartSpeed,
            .acceleration = Acceleration,
            .startPosition = start,
            .targetPosition = target});
        return half;
    }

    // Worked out from the local position and not from ItemPositionComponent, which a rocket may
    // lack, as the check in Fire shows.
    Vec2i OwnCell(const GameEntity& rocket) const { return _board->ConvertToItemPosition(rocket.LocalPosition()); }

    void TryDestroyElement(const GameEntity& rocket, Vec2i cell) {
        // A rocket that has lost this component hits nothing more; MayHit reads the orientation
        // from it.
        if (!rocket.Has<RocketComponent>()) return;
        GameEntity* entity = _gameContext->GetEntityWithItemPosition(cell);
        // Hits are recorded on the head, so several cells of one large element share one record.
        // An empty cell gives null.
        GameEntity* owner = entity ? entity->Head() : nullptr;

        // Both rockets of the cross booster start on one cell, which is to be hit once.
        const bool isCentreOfCross =
            CombinationOf(rocket) == Combination::CrossFireworksAbility && OwnCell(rocket) == cell;
        if (isCentreOfCross && _alreadyReplacedGradation.contains(owner)) return;

        // Ivy takes the hit in place of what it covers. Ivy that already has DestroyComponent no
        // longer shields the cell.
        if (GameEntity* ivy = _ivy->GetIvy(cell); ivy && !ivy->Has<DestroyComponent>()) {
            // The twin of the cross finds this ivy already marked and would go on to the element
            // beneath; the record makes it stop above instead.
            if (isCentreOfCross && owner) Register(owner);
            ivy->Set<DestroyComponent>(true);
            return;
        }
        if (!entity || !MayHit(rocket, *entity)) return;
        if (entity->Is(ElementTypes::Cell)) _bubbles->DestroyBubleByPosition(cell);
        // Has to follow MayHit, which registers the same head itself for some types and would
        // refuse even the first hit if the record were already there.
        if (isCentreOfCross && owner->HasAny<GradationComponent, GeneratorGoalsComponent>()) Register(owner);

        // The order decides: a GradationComponent loses a layer on the owner, otherwise a
        // collision count goes up by one, say from 2 to 3, unless the entity has
        // GeneratorElementsComponent. The rest take a plain hit.
        if (entity->Has<GradationComponent>()) {
            TakeLayer(*owner);
        } else if (entity->Has<CollisionsComponent>() && !entity->Has<GeneratorElementsComponent>()) {
            entity->Replace<CollisionsComponent>(entity->Get<CollisionsComponent>().count + 1);
        } else {
            Hit(*entity, TypeCollision::LinePowerUp);
        }
    }

    /// Large elements take only so many hits from the rockets of one move; this records the one that it allows.
    bool MayHit(const GameEntity& rocket, GameEntity& entity) {
        const Combination combination = CombinationOf(rocket);
        const bool isThreeWide = combination == Combination::RadialBombLineRocket;
        switch (entity.Type()) {
            case ElementTypes::SpaceRocket: return false;
            // Recorded on the entity itself, not on its head, and limited to one hit just for
            // rockets of a RadialBombLineRocket.
            case ElementTypes::BoxOfSweets: return !isThreeWide || Register(&entity);
            // One hit until the board is idle, whatever the combination.
            case ElementTypes::Log: return Register(entity.Head());
            case ElementTypes::ColoredLanterns:
            case ElementTypes::SameColoredLanterns:
            case ElementTypes::GiantPinata:
                // Allows one hit for each orientation: three horizontal and three vertical rockets
                // that cross one GiantPinata make 2 hits, not 6.
                if (isThreeWide)
                    return _alreadyReplacedGradation[entity.Head()]
                        .insert(rocket.Get<RocketComponent>().orientation)
                        .second;
                // These are refused once the head has a record of any kind, whatever orientation
                // is stored in it.
                if (combination == Combination::None || combination == Combination::CrossFireworksAbility)
                    return Register(entity.Head());
                return true;
            default: return true;
        }
    }

    /// False when it has been registered before.
    bool Register(const GameEntity* entity) { return _alreadyReplacedGradation.try_emplace(entity).second; }

    Inject<BubbleService> _bubbles{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemEntityService> _factory{this};
    Inject<ItemViewsService> _views{this};
    Inject<IvyService> _ivy{this};
    Inject<LevelContinuousActivatedPowerUpsService> _activated{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<SoundService> _sounds{this};

    /// What rockets have hit since the board was last idle. Only looked up, never walked.
    std::unordered_map<const GameEntity*, std::set<Orientation>> _alreadyReplacedGradation;
};
HV_BOARD_SYSTEM(LinePowerUpFinalizationSystem);

/// A rocket ends as soon as either half has arrived.
class LinePowerUpDestroySystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Removed<MoveableComponent>()}; }

    bool Filter(const GameEntity& entity) const override {
        return entity.Has<ParentComponent>() && entity.Get<ParentComponent>().Value->Has<RocketComponent>();
    }

    void Execute(const Entities& halves) override {
        for (GameEntity* arrived : halves) {
            if (!Filter(*arrived)) continue;  // Its twin arrived in the same frame.
            GameEntity* rocket = arrived->Head();
            EndFlight(*rocket);
            _factory->PushEntity(rocket);
        }
    }

    Inject<ItemEntityService> _factory{this};
};
HV_BOARD_SYSTEM(LinePowerUpDestroySystem);

/// Takes away a rocket that goes without flying, as the members of a merge do.
class LinePowerUpForceDestroySystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<DestroyComponent>(), Added<ForceDestroyComponent>()}; }
    // Flying rockets pass too, so one that is destroyed in mid-flight loses its halves here.
    bool Filter(const GameEntity& entity) const override { return entity.Has<RocketComponent>(); }

    void Execute(const Entities& rockets) override {
        for (GameEntity* rocket : rockets) {
            EndFlight(*rocket);
            _factory->PushEntity(rocket);
        }
    }

    Inject<ItemEntityService> _factory{this};
};
HV_BOARD_SYSTEM(LinePowerUpForceDestroySystem);

/// Turns the rockets that have stood through a move by a quarter.
class LinePowerUpRotationSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<GameBoardStateComponent>()}; }
    // Rockets that stand on the board at the start make up the first list, before any change of
    // state has been seen.
    void Initialize() override { _spawnedRockets = _gameContext->With<RocketComponent>(); }

    void Execute(const Entities&) override {
        const GameBoardStateComponent& state = _gameContext->GameBoardState();
        // The board has just left rest, so the rockets that stand now are noted. One that is
        // created later in the move is not in the list and keeps its orientation.
        if (state.State != ActiveState::None && state.CompletedState == ActiveState::None) {
            _spawnedRockets = _gameContext->With<RocketComponent>();
        } else if (_board->MoveWasMade()) {
            // The exchange empties the list, so further state changes within the same move do not
            // turn the rockets again.
            for (GameEntity* rocket : std::exchange(_spawnedRockets, {})) Turn(*rocket);
        }
    }

    void Turn(GameEntity& rocket) {
        // A rocket may have fired or been marked for destruction since it was noted.
        if (!IsIdleRocket(rocket) || rocket.Has<DestroyComponent>()) return;
        // A reference into the component, so the assignment below changes the rocket itself; the
        // view has to be told separately.
        Orientation& orientation = rocket.Get<RocketComponent>().orientation;
        orientation = orientation == Orientation::Horizontal ? Orientation::Vertical : Orientation::Horizontal;
        _views->Pool().Get<LineBombView>(&rocket)->SetDirection(orientation);
    }

    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};

    Entities _spawnedRockets;
};
HV_BOARD_SYSTEM(LinePowerUpRotationSystem);

}  // namespace
}  // namespace hv::engine
