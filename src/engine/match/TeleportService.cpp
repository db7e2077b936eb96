/*
 * Moves elements between paired ends that share an index. On each tick, an entrance with a settled
 * element and a free exit starts a transfer: the element gives up its cell and shrinks, a delayed
 * call queues its exit, and it then waits until the exit cell is free before it reappears and
 * takes a cell. The index stays in _activeEnters for that whole time, which keeps a second element
 * out of the pair and lets the queries report the exit as spoken for. The ends are read from the
 * board's entities, so the board must exist before they are paired.
 */
#include "engine/match/TeleportService.hpp"

#include <algorithm>
#include "engine/base/TimerService.hpp"
#include "engine/match/CellClaims.hpp"
#include "engine/match/FillBoardService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/IAbilityService.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

constexpr const char* ActivateAnimation = "TeleportIn_Activate";
/// How far beyond its cell an element vanishes and appears, and how small it is there.
constexpr Vec3 MouthOffset{0, 0.7f, 0};
constexpr float MouthScale = 0.3f;

/// One whole element that has come to rest and is not on its way anywhere else.
bool CanTravel(const GameEntity& element) {
    // Only elements with a CellComponent can be merging into a power-up; the others pass that test
    // by having none.
    const auto* cube = element.Find<CellComponent>();
    return element.Has<MovableComponent, ItemLocalPositionComponent>() && !element.Has<FallingComponent>() &&
           element.Extent() == Vec2i(1) && !(cube && cube->IsMergingToPowerUp);
}

}  // namespace

HV_BOARD_SERVICE(TeleportService);

void TeleportService::Initialize() {
    BaseService::Initialize();
    _events->ON_GAME_BOARD_CREATED.Add(this, &TeleportService::LateSettingsInitializing);
}

void TeleportService::Dispose() {
    BaseService::Dispose();
    _timer->TickManager.TICK.Remove(this, &TeleportService::OnUpdateGameBoardElement);
}

// Unsubscribes itself first, so pairing by event happens once; later changes to the ends need a
// direct call to InitSettingsTeleports.
void TeleportService::LateSettingsInitializing() {
    _events->ON_GAME_BOARD_CREATED.Remove(this, &TeleportService::LateSettingsInitializing);
    InitSettingsTeleports();
}

// Rebuilds both lists but leaves _activeEnters alone. Transfers under way carry an index, not a
// pointer to an End, because clearing the lists here would leave such a pointer dangling.
void TeleportService::InitSettingsTeleports() {
    _enters.clear();
    _exits.clear();
    for (GameEntity* entity : _gameContext->With<TeleportComponent>()) {
        const TeleportComponent& end = entity->Get<TeleportComponent>();
        (end.Type == TeleportType::Enter ? _enters : _exits).push_back({entity, end.TeleportIndex, end.Position});
    }
    if (HasTeleports()) _timer->TickManager.TICK.Add(this, &TeleportService::OnUpdateGameBoardElement);
}

bool TeleportService::IsActiveTelepotrs() const {
    if (_board->LockTeleportSystem) return false;
    for (const End& exit : _exits) {
        const End* enter = FindEnd(_enters, exit.index);
        if (!enter) return false;
        // A pair counts only while its exit is free, with an element inside or one ready on the
        // entrance. Abilities, power-ups and finalization are not asked here, so this can be true
        // before the tick is willing to start the transfer.
        if (IsFree(exit) && (_activeEnters.contains(exit.index) || ValidTeleportEnter(*enter))) return true;
    }
    return false;
}

bool TeleportService::IsPositionContainsTeleport(Vec2i cell) const {
    return std::ranges::find(_exits, cell, &End::cell) != _exits.end();
}

bool TeleportService::IsPositionBlockedByTeleport(Vec2i cell) const {
    const auto exit = std::ranges::find(_exits, cell, &End::cell);
    return exit != _exits.end() && _activeEnters.contains(exit->index);
}

// The first paired entrance in the same column, at the cell's row or a greater one, decides the
// answer. An entrance at (3, 5) answers for cell (3, 2), but not for (3, 6) or (4, 2).
bool TeleportService::ActiveTeleportForPosition(Vec2i cell) const {
    for (const End& enter : _enters) {
        const End* exit = FindEnd(_exits, enter.index);
        if (exit && enter.cell.x == cell.x && enter.cell.y >= cell.y)
            return _activeEnters.contains(enter.index) || IsFree(*exit);
    }
    return false;
}

// The result points into the vector, so it must not be kept across InitSettingsTeleports.
const TeleportService::End* TeleportService::FindEnd(const std::vector<End>& ends, int index) {
    const auto found = std::ranges::find(ends, index, &End::index);
    return found == ends.end() ? nullptr : &*found;
}

void TeleportService::OnUpdateGameBoardElement() {
    for (const End& enter : _enters) {
        if (IsValidTeleportEnter(enter)) StartEnterToTeleport(enter);
    }
}

bool TeleportService::IsFree(const End& exit) const { return !_gameContext->GetEntityWithItemPosition(exit.cell); }

bool TeleportService::ValidTeleportEnter(const End& enter) const {
    const GameEntity* element = _gameContext->GetEntityWithItemPosition(enter.cell);
    // The exact match with the cell's own point keeps out an element that holds the cell but is
    // still sliding into it.
    return element && CanTravel(*element) && element->LocalPosition() == _board->ConvertToLocalPosition(enter.cell) &&
           !_activeEnters.contains(enter.index) && !_board->LockTeleportSystem;
}

bool TeleportService::IsValidTeleportEnter(const End& enter) const {
    const End* exit = FindEnd(_exits, enter.index);
    return exit && IsFree(*exit) && ValidTeleportEnter(enter) && !_abilities->IsActive() && !_events->IsPlayPowerUp() &&
           !_finalization->IsActiveFinalization();
}

void TeleportService::StartEnterToTeleport(const End& enter) {
    GameEntity* element = _gameContext->GetEntityWithItemPosition(enter.cell);
    BaseItemView* view = _views->Pool().Get(element);
    // Checked before anything changes, so an element without a view keeps its cell and is tried
    // again on the next tick.
    if (!view) return;

    _views->Pool().Get(enter.entity)->SetAnimation(ActivateAnimation);
    _activeEnters.insert(enter.index);

    element->Replace<GameBoardElementComponent>(TypeCell::empty);
    // Without a position the element is no longer found on the entrance, so another may settle
    // there while this one is inside. Without MovableComponent it also fails CanTravel.
    element->RemoveIfPresent<ItemPositionComponent, ItemLocalPositionComponent, MovableComponent>();
    element->Set<TeleportingComponent>(true);

    SceneObject& object = view->Object();
    tween.Kill(object);
    tween.ScaleX(object, MouthScale, AnimationDuration);
    tween.ScaleY(object, MouthScale, AnimationDuration);
    tween.Move(object, view->Position() - MouthOffset, AnimationDuration);
    // Not the move's own completion: whatever becomes of the view, the pair must be freed again.
    tween.DelayedCall(AnimationDuration, {this, [this, element, index = enter.index] { QueueExit(element, index); }},
                      false);
}

// An occupied exit sends the element back through here, so it keeps asking until the cell is free,
// with the pair still marked active.
void TeleportService::QueueExit(GameEntity* element, int teleportIndex) {
    ExecuteTask({this, [this, element, teleportIndex] { StartExitFromTeleport(element, teleportIndex); }});
}

void TeleportService::StartExitFromTeleport(GameEntity* element, int teleportIndex) {
    BaseItemView* view = _views->Pool().Get(element);
    if (!view) {
        _activeEnters.erase(teleportIndex);
        return;
    }

    // The exit was found before the transfer started and must still be in _exits now, even if the
    // lists were rebuilt in between.
    const End& exit = *FindEnd(_exits, teleportIndex);
    if (!IsFree(exit)) return QueueExit(element, teleportIndex);
    _activeEnters.erase(teleportIndex);
    _sounds->Play(SoundName::TeleportOut);

    BaseItemView& exitView = *_views->Pool().Get(exit.entity);
    exitView.SetAnimation(ActivateAnimation);
    if (auto* clay = dynamic_cast<ClayView*>(view)) clay->DisableTile();
    SceneObject& object = view->Object();
    // Ends what is left of the shrinking and moving, which would otherwise pull against the new
    // position and scale.
    tween.Kill(object);
    view->SetPosition(exitView.Position() + MouthOffset);
    tween.ScaleX(object, 1, AnimationDuration);
    tween.ScaleY(object, 1, AnimationDuration);

    // The exit settles only the column. The row is asked for before the element takes a cell, and
    // may differ from the exit's own.
    const int row = _fillBoard->GetNextEmptyPosition(exit.cell, 1, 1);
    // Records where the view is now, at the mouth, rather than the point of the cell it takes.
    element->Replace<ItemLocalPositionComponent>(Vec2(view->Position()));
    TakeCell(*_gameContext, *element, {exit.cell.x, row});
    element->Replace<GameBoardElementComponent>(TypeCell::busy);
    element->Set<MovableComponent>(true);
    // Cleared after the cell is taken, so that whoever waits for the teleport to end, as
    // ShuffleSystem does, finds the element back on the board.
    element->Set<TeleportingComponent>(false);
    view->SetOrder(-row);
}

}  // namespace hv::engine
