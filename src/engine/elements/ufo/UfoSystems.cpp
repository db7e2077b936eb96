/*
 * Makes ufos rise after moves, collects those that rest on an exit and keeps hits from harming
 * them. A match subscribes a handler to the end of movement, which compares each ufo's position
 * with its ItemPreviousPosition to tell a fall from standing still. When a ufo becomes interactive
 * it is either listed for collection or plays its landing, and collection is put off while a
 * power-up plays.
 */
#include <algorithm>

#include "engine/elements/ElementSystems.hpp"
#include "engine/elements/ufo/UfoService.hpp"
#include "engine/match/DropDownService.hpp"
#include "engine/match/IAbilityService.hpp"

namespace hv::engine {
namespace {

/// Collects a ufo that has come to rest on an exit, once no power-up plays.
class UfoFinalizationSystem final : public ElementSystem {
public:
    UfoFinalizationSystem() : ElementSystem(ElementTypes::Ufo) {}

private:
    Triggers GetTrigger() const override { return {Added<InteractiveComponent>()}; }

    bool Filter(const GameEntity& entity) const override {
        return entity.Has<UfoComponent, ItemPositionComponent, InteractiveComponent>();
    }

    void Execute(const Entities& ufos) override {
        for (GameEntity* ufo : ufos) {
            if (!_exits->IsDropDownPoint(ufo->Position())) {
                _ufos->PlayLandingAnimation(*ufo);
            } else if (std::ranges::count(_entitiesToDestroy, ufo) == 0) {
                // A ufo can become interactive more than once before a power-up ends, and is still
                // listed only once.
                _entitiesToDestroy.push_back(ufo);
            }
            // The flag is cleared after PlayLandingAnimation, which reads it to tell a landing
            // from a rise.
            ufo->Get<UfoComponent>().IsMoveUpAnimation = false;
        }
        if (_events->IsPlayPowerUp()) {
            _events->ON_FINISH_PLAY_POWER_UP.Add(this, &UfoFinalizationSystem::DestroyUfo);
        } else {
            DestroyUfo();
        }
    }

    void DestroyUfo() {
        _events->ON_FINISH_PLAY_POWER_UP.Remove(this, &UfoFinalizationSystem::DestroyUfo);
        for (GameEntity* ufo : std::exchange(_entitiesToDestroy, {})) {
            if (ufo->Has<UfoComponent>()) _ufos->StartDestroyUfo(*ufo);
        }
    }

    void Cleanup() override {
        ElementSystem::Cleanup();
        _entitiesToDestroy.clear();
    }

    Inject<DropDownService> _exits{this};
    Inject<UfoService> _ufos{this};
    Entities _entitiesToDestroy;
};
HV_BOARD_SYSTEM(UfoFinalizationSystem);

/// After each move, when the board has stopped, every ufo that did not fall rises by one cell.
class UfoMatchSystem final : public ElementSystem {
public:
    UfoMatchSystem() : ElementSystem(ElementTypes::Ufo) {}

private:
    void Initialize() override { _abilities->StartAbility.Add(this, &UfoMatchSystem::OnAbilityStart); }

    void Cleanup() override {
        ElementSystem::Cleanup();
        _matchesCount = 0;
        _events->ON_STOP_MOVING_ITEMS.RemoveAll(this);
        _abilities->StartAbility.RemoveAll(this);
    }

    Triggers GetTrigger() const override { return {Added<InputMatch>()}; }

    void Execute(const Entities&) override {
        ++_matchesCount;
        _ufos->ResetIdleTimer();
        _events->ON_STOP_MOVING_ITEMS.Add(this, &UfoMatchSystem::OnCompleteMove);
    }

    void OnCompleteMove() {
        if (_board->IsSuperCubeMatching) return;
        bool hasRisen = false;
        for (GameEntity* ufo : OrderByRows(_gameContext->With<UfoComponent>())) {
            // Equal positions mean that the ufo has not moved since the last record, so it may
            // rise. One that fell only has its new cell recorded, and can rise at a later check.
            if (ufo->Position() == ufo->Get<ItemPreviousPosition>().Value) {
                // The |= has no short circuit, so each ufo that stands still gets its try even
                // after another has risen.
                hasRisen |= _ufos->TryMoveUp(*ufo);
            } else {
                ufo->Replace<ItemPreviousPosition>(ufo->Position());
            }
        }
        // Two moves made before the board stops give a count of 2: a rise at the first stop leaves
        // 1, and the handler stays for another stop. If nothing rises, the count drops to 0 at
        // once and the handler is removed.
        _matchesCount = hasRisen ? _matchesCount - 1 : 0;
        if (_matchesCount == 0) _events->ON_STOP_MOVING_ITEMS.Remove(this, &UfoMatchSystem::OnCompleteMove);
    }

    /// A fall that a booster causes does not cost the next rise.
    void OnAbilityStart(AbilityId) {
        _events->ON_STOP_MOVING_ITEMS.Add(this, &UfoMatchSystem::ResetItemPreviousPositions);
    }

    void ResetItemPreviousPositions() {
        // Runs for one stop only, and makes the ufos on the board look unmoved to the next
        // comparison.
        _events->ON_STOP_MOVING_ITEMS.Remove(this, &UfoMatchSystem::ResetItemPreviousPositions);
        for (GameEntity* ufo : _gameContext->With<UfoComponent, ItemPositionComponent>())
            ufo->Replace<ItemPreviousPosition>(ufo->Position());
    }

    Inject<IAbilityService> _abilities{this};
    Inject<UfoService> _ufos{this};
    /// The moves that no rise has answered yet.
    int _matchesCount = 0;
};
HV_BOARD_SYSTEM(UfoMatchSystem);

/// Nothing harms a ufo.
class UfoCollisionSystem final : public HitSystem {
public:
    UfoCollisionSystem() : HitSystem(ElementTypes::Ufo) {}

private:
    void OnHit(GameEntity& ufo) override {
        // The hit leaves no mark: the collision animation is dropped and the ufo is made movable
        // again.
        ufo.Remove<CollisionAnimationComponent>();
        ufo.Set<MovableComponent>(true);
    }
};
HV_BOARD_SYSTEM(UfoCollisionSystem);

}  // namespace
}  // namespace hv::engine
