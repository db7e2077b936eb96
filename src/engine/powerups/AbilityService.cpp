/*
 * Owns the booster logics of a level and leads each from button to tap to completion. Initialize
 * fills the collection, SelectAbility makes one logic wait in _selectAbility, and TryPlayAbility
 * hands it the tapped element and announces the start. When a logic reports Completed, the service
 * passes that on as CompleteAbility. _selectAbility only points into the collection and owns
 * nothing.
 */
#include "engine/powerups/AbilityService.hpp"

#include <algorithm>

#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "engine/powerups/boosters/ColorMagnetAbility.hpp"
#include "engine/powerups/boosters/CrossFireworksAbility.hpp"
#include "engine/powerups/boosters/HammerAbility.hpp"
#include "engine/powerups/boosters/RocketMakerAbility.hpp"
#include "engine/session/GoalService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(AbilityService, IAbilityService);

AbilityService::AbilityService() = default;
AbilityService::~AbilityService() = default;

bool AbilityService::IsActive() const { return std::ranges::any_of(_collection, &BaseAbilityLogic::IsActive); }

bool AbilityService::IsSelected() const { return std::ranges::any_of(_collection, &BaseAbilityLogic::IsSelected); }

bool AbilityService::TryPlayAbility(GameEntity* selected) {
    // The head of a large element decides whether the tap is valid, so a tap on any of its parts
    // is judged alike; Play still receives the entity that was tapped.
    if (IsActive() || !_selectAbility || !_selectAbility->IsTapValid(*selected->Head()) || _events->IsMovingItems())
        return false;
    // The selection is cleared before Play, so code that Play calls finds no booster waiting and
    // cannot start the same one again through this method.
    BaseAbilityLogic& logic = *std::exchange(_selectAbility, nullptr);
    logic.Play(selected);
    StartAbility.Invoke(logic.Id());
    return true;
}

bool AbilityService::IsSelectAbilityValid() const {
    return !IsBoardBusy() && !_goals->HasFlyingObjects() &&
           _gameContext->With<SpaceRocketComponent, DestroyComponent>().empty();
}

void AbilityService::SelectAbility(AbilityItemView* view, Vec3 startPosition, Vec3 startScale) {
    // A second press on the same button unselects. This stands before the busy check, so a
    // selection can be taken back even while items move or a power-up plays.
    if (_selectAbility && _selectAbility->Id() == view->Id) {
        std::exchange(_selectAbility, nullptr)->Unselect();
        return OnAbilityUnSelected.Invoke();
    }
    if (IsBoardBusy() || IsActive()) return;

    view->Object().SetPosition(startPosition);
    view->Object().SetLocalScale(startScale);
    // Another waiting booster is unselected first, which keeps at most one logic waiting for a
    // tap.
    if (_selectAbility) _selectAbility->Unselect();
    // The button's id must belong to a logic that MapAbilities has made, since the lookup expects
    // a match.
    _selectAbility = std::ranges::find(_collection, view->Id, &BaseAbilityLogic::Id)->get();
    _selectAbility->Select(*view);
}

bool AbilityService::IsItemValidForAbility(Vec2i cell) const {
    const GameEntity* entity = _gameContext->GetEntityWithItemPosition(cell);
    // An empty cell or no selected booster gives false.
    return entity && _selectAbility && _selectAbility->IsTapValid(*entity) && !_events->IsMovingItems();
}

void AbilityService::Cleanup() {
    BaseService::Cleanup();
    for (const auto& logic : _collection) logic->Cleanup();
    // The logics stay in the collection after a cleanup; only the selection is forgotten.
    _selectAbility = nullptr;
}

void AbilityService::Dispose() {
    BaseService::Dispose();
    for (const auto& logic : _collection) logic->Dispose();
}

void AbilityService::Initialize() {
    BaseService::Initialize();
    // Called here and not in the constructor, so that an override in a derived class takes effect.
    MapAbilities(_collection);
    for (const auto& logic : _collection) {
        logic->SafeInitialize(*_contexts, *_services);
        logic->Completed.Add(this, [this](AbilityId id) { CompleteAbility.Invoke(id); });
    }
}

void AbilityService::MapAbilities(Abilities& collection) const {
    collection.push_back(std::make_unique<HammerAbility>());
    collection.push_back(std::make_unique<ColorMagnetAbility>());
    collection.push_back(std::make_unique<CrossFireworksAbility>());
    collection.push_back(std::make_unique<RocketMakerAbility>());
}

bool AbilityService::IsBoardBusy() const { return _events->IsMovingItems() || _events->IsPlayPowerUp(); }

}  // namespace hv::engine
