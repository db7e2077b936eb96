/*
 * Shoots new elements from generators onto the board. A target cell is drawn and reserved, an
 * object flies to it, and a task checks on every tick that the cell can still be landed on,
 * redirecting the flight if another is available. On landing the reservation is released and the
 * element is created, replacing a cube if one is there, or else it flies on. The flight count
 * decides when the board's SpawningElements state is cleared, so each launch must be matched by
 * one landing.
 */
#include "engine/base/ElementTypesExtension.hpp"
#include "engine/elements/generators/GeneratorElementsCollisionSystem.hpp"
#include "engine/match/EmptyCellService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/TeleportService.hpp"
#include "engine/session/FlyService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/ParticleViews.hpp"
#include "engine/views/SpriteServices.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

/// Shoots a ball onto a random cube or empty cell. The board stands still until the last one has landed.
class PumpCollisionSystem : public GeneratorElementsCollisionSystem {
public:
    PumpCollisionSystem() : GeneratorElementsCollisionSystem(ElementTypes::Pump, ElementTypes::Ball) {}

protected:
    using GeneratorElementsCollisionSystem::GeneratorElementsCollisionSystem;

    // The state of one flight. The landing callback and the tracking task share ownership, so it
    // lasts until both are done with it.
    struct FlyingObject {
        Handle<ParticleItemView> flyingObject;
        /// What trails behind it, if anything does.
        Handle<ParticleItemView> tail;
        // The cell reserved for this flight; a redirect swaps it for another.
        Vec2i target;
        // Ends the tracking task.
        bool hasLanded = false;
    };

    using Flight = std::shared_ptr<FlyingObject>;

    /// Flies the object from where it is, and ends by calling `land`.
    virtual void StartFlyAnimation(FlyingObject& flight, Vec2 end, Callback land) {
        constexpr float Seconds = 0.65f;
        _fly->FlyTo(end, flight.flyingObject->Object(), Seconds, Ease::InSine, std::move(land));
    }

    Inject<ParticleViewsService> _particles{this};

private:
    void GenerateElement(const GameEntity& generator) final {
        const std::optional<Vec2i> cell = GetAvailablePosition();
        if (!cell) return;
        // Must come before AnimateSpawning, which lands at once when the pool has no flying object
        // and may then clear this state.
        _board->AddState(ActiveState::SpawningElements);
        ViewOf(generator).SetAnimation(States::ACTIVATE);
        AnimateSpawning(generator.LocalPosition(), *cell);
    }

    // Candidates are coloured cubes without ivy and empty cells. A returned cell is already
    // reserved, so the caller has to hand it to a flight, which releases it on landing or
    // redirect.
    std::optional<Vec2i> GetAvailablePosition() {
        std::vector<Vec2i> cells;
        for (const GameEntity* cube : _gameContext->With<ColorComponent, ItemPositionComponent>()) {
            if (!_ivy->IsIvy(*cube)) cells.push_back(cube->Position());
        }
        for (const Vec2i cell : _emptyCells->GetEmptyPositions()) cells.push_back(cell);
        std::erase_if(cells, [this](Vec2i cell) { return IsNotAvailableForLanding(cell); });
        return Reserve(std::move(cells));
    }

    bool IsNotAvailableForLanding(Vec2i cell) const {
        const GameEntity* holder = _gameContext->GetEntityWithItemPosition(cell);
        // A coloured cube without a CellComponent counts as in transition, and so does a mock. A
        // cell without a holder can only be ruled out by a teleport.
        const bool isInTransition = holder && (holder->Has<MockComponent>() ||
                                               (holder->Has<ColorComponent>() && !holder->Has<CellComponent>()));
        return isInTransition || _teleports->IsPositionBlockedByTeleport(cell);
    }

    void AnimateSpawning(Vec2 start, Vec2i cell) {
        const auto flight = std::make_shared<FlyingObject>();
        flight->flyingObject = _particles->Pool().Pop(TypeParticle::PumpBallFlyFX);
        flight->target = cell;
        // Counted before the early landing below, because RemoveFlyingObject takes it off again in
        // either case.
        ++_flights;
        if (!flight->flyingObject) return OnTargetIsReached(*flight);

        SceneObject& object = flight->flyingObject->Object();
        if (auto* load = object.GetComponentInChildren<SpriteRenderer>())
            load->sprite = _sprites->GetSprite(ToLower(ElementType()));
        object.SetPosition(Vec3(start, 0));
        flight->flyingObject->PlayAll();
        FlyToTarget(flight);
        ExecuteTask(TrackCorrectFlying(flight));
    }

    void FlyToTarget(const Flight& flight) {
        StartFlyAnimation(*flight, _board->ConvertToLocalPosition(flight->target),
                          {this, [this, flight] { OnTargetIsReached(*flight); }});
    }

    // The flight is taken by value, so that the coroutine keeps its own share of it between ticks.
    TaskRoutine TrackCorrectFlying(Flight flight) {
        while (!flight->hasLanded) {
            // When no other cell is available, the flight keeps its course and the search is
            // repeated on the next tick.
            const auto other = IsNotAvailableForLanding(flight->target) ? GetAvailablePosition() : std::nullopt;
            if (other) {
                // The new cell is reserved before the old one is released. Going from (2, 3) to
                // (5, 1), target becomes (5, 1) and (2, 3) can be drawn again.
                Release(std::exchange(flight->target, *other));
                ResetFlyAnimation(flight->flyingObject->Object());
                FlyToTarget(flight);
            }
            co_yield TaskNextTick();
        }
    }

    // Stops both kinds of movement, since an override of StartFlyAnimation may use a tween in
    // place of the fly service.
    void ResetFlyAnimation(SceneObject& object) {
        _fly->Abort(object);
        tween.Kill(object);
    }

    // The flight leaves the count before TryCreateElement, which may launch another. If the last
    // one has to fly on, the count goes from 1 to 0 and back to 1, and the board stays held.
    void OnTargetIsReached(FlyingObject& flight) {
        RemoveFlyingObject(flight);
        if (!TryCreateElement(flight.target)) return;
        _effects->PlayFx(Vec3(_board->ConvertToLocalPosition(flight.target), 0), TypeParticle::PumpBallLandFX);
        if (_flights > 0) return;
        _board->RemoveState(ActiveState::SpawningElements);
        if (IsElementsEnoughToCompleteGoal()) DeactivateGenerators();
    }

    void RemoveFlyingObject(FlyingObject& flight) {
        flight.hasLanded = true;
        --_flights;
        Release(flight.target);
        // The tail hangs under the flying object, so it is detached first and the two return to
        // the pool separately.
        if (flight.tail) flight.tail->Object().SetParent(&_particles->Pool().GetParentForViews());
        _effects->PushParticle(flight.tail.Get());
        _particles->Pool().Push(flight.flyingObject.Get());
    }

    /// False when the cell is taken and the element flies on to another.
    bool TryCreateElement(Vec2i cell) {
        GameEntity* holder = _gameContext->GetEntityWithItemPosition(cell);
        const auto* cube = holder && holder->Has<ColorComponent>() ? holder->Find<CellComponent>() : nullptr;
        // A cube that is merging into a power-up is left alone, and the element looks for another
        // cell.
        if (cube && !cube->IsMergingToPowerUp) {
            _views->Pool().Push(holder);
        } else if (holder || _teleports->IsPositionBlockedByTeleport(cell)) {
            const std::optional<Vec2i> other = GetAvailablePosition();
            if (other) AnimateSpawning(_board->ConvertToLocalPosition(cell), *other);
            // With no cell left the element is given up. True lets the caller go on to clear the
            // board state.
            return !other;
        }
        _factory->CreateElement(Element::Of(ElementType()), cell)->Set<UpdateFieldOnAddComponent>(true);
        return true;
    }

    Inject<EmptyCellService> _emptyCells{this};
    Inject<FlyService> _fly{this};
    Inject<IvyService> _ivy{this};
    Inject<SpriteServices> _sprites{this};
    Inject<TeleportService> _teleports{this};

    // Flights in the air, counted over all generators of this system.
    int _flights = 0;
};

/// Popcorn jumps to its cell, with a trail.
class PopcornCollisionSystem final : public PumpCollisionSystem {
public:
    PopcornCollisionSystem() : PumpCollisionSystem(ElementTypes::PopcornGenerator, ElementTypes::PopCorn) {}

private:
    static constexpr float Seconds = 1;
    static constexpr float JumpPower = 1;
    static constexpr Vec3 Lift{0, 0.25f, 0};

    void StartFlyAnimation(FlyingObject& flight, Vec2 end, Callback land) override {
        SceneObject& object = flight.flyingObject->Object();
        object.SetPosition(object.Position() + Lift);
        // A redirect calls this method again, and the tail from the first call is then reused.
        if (!flight.tail) flight.tail = _particles->Pool().Pop(TypeParticle::PumpBallFlyTailFX);
        if (flight.tail) {
            PlaceUnder(flight.tail->Object(), object);
            flight.tail->PlayAll();
        }
        // The target has only x and y, so the object keeps its own depth.
        tween.Jump(object, Vec3(end, object.Position().z), JumpPower, 1, Seconds)
            .SetEase(Ease::OutQuad)
            .OnComplete(std::move(land));
    }
};

}  // namespace

HV_BOARD_SYSTEM(PumpCollisionSystem);
HV_BOARD_SYSTEM(PopcornCollisionSystem);

}  // namespace hv::engine
