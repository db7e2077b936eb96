/*
 * Steps that lead the player through a board move by greying or brightening cells, limiting taps,
 * placing a hand or arrows, and waiting. A step's Do returns true when it finishes on the spot;
 * otherwise it returns false, and a tick, click, scheduled task or prefab callback later calls
 * Complete(true). Waits that depend on the board's state share one loop: a Try that runs at once
 * and then on ticks. RestWatch lets such a Try succeed when its target stays out of reach. Greyed
 * renderers and objects put on the tutorial layer are registered with the cleanup manager.
 */
#include "tutorials/steps/BoardSteps.hpp"

#include <algorithm>
#include <cmath>

#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/tutorials/ITutorialCleanupManager.hpp"
#include "engine/base/CameraHelper.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/tasks/Task.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/layers/UILayers.hpp"
#include "tutorials/steps/TutorialSteps.hpp"
#include "tutorials/steps/TutorialViews.hpp"
#include "ui/scene/Cameras.hpp"

namespace hv::tutorials {
namespace {

using engine::Zirur2Events;

constexpr float FieldStopDelay = 0.6f;
constexpr std::string_view Shine = "shine";
/// In half cells from the centre of the cell that an arrow points at to its tip.
constexpr float ArrowTipClearance = 1.25f;

/// The cell's place on the tutorial layer, which the UI camera shows.
Vec3 CellOnTutorialLayer(Vec2i cell) {
    const Vec3 local(Zirur2Events::Instance().GetLocalPositionByMatrix(cell.x, cell.y), 0);
    const Camera* world = engine::CameraHelper::WorldCamera();
    const Camera* interface = ui::CameraHelper::UICamera();
    // With a camera missing, or one camera showing both, there is nothing to convert between, so
    // the board position is used as it is.
    if (!world || !interface || world == interface) return local;
    Vec3 onLayer = interface->ScreenToWorldPoint(world->WorldToScreenPoint(local));
    // The converted point carries a depth that comes from the world camera; dropping it keeps
    // hands and arrows on the plane z = 0.
    onLayer.z = 0;
    return onLayer;
}

/// Puts a hand or an arrow on the tutorial layer over the cell.
void PlaceOverCell(shell::IUILayers& layers, SceneObject& object, Vec2i cell, Vec2 offset, Vec3 rotation) {
    layers.GetLayer(shell::UILayer::TUTORIAL).Add(object);
    object.SetLocalScale(1);
    object.SetActive(true);
    // The rotation adds to the template's own angles: a template at 90 degrees given 45 more ends
    // at 135.
    object.SetLocalEulerAngles(object.LocalEulerAngles() + rotation);
    object.SetPosition(CellOnTutorialLayer(cell));
    // The offset is in the parent's local units and goes on after the cell's position is set; in
    // the reverse order SetPosition would overwrite it.
    object.SetLocalPosition(object.LocalPosition() + Vec3(offset, 0));
}

/// Stands an arrow back along the way it points, from the cell's centre to just outside the cell, so that its tip
/// points at the cell instead of covering it. The template points up from its tip.
void StandArrowOffCell(SceneObject& arrow, Vec2i cell) {
    const Vec3 centre = CellOnTutorialLayer(cell);
    // Half the distance to the next column's centre, measured on the tutorial layer so that the
    // scale between the two cameras is already in it.
    const float halfCell = glm::length(CellOnTutorialLayer(cell + Vec2i(1, 0)) - centre) / 2;
    const float turn = glm::radians(arrow.LocalEulerAngles().z);
    // Unit vector for the arrow's direction: a turn of 0 gives (0, 1), up, and 90 gives (-1, 0),
    // left. With a half cell of 0.5 an upward arrow moves down by 0.5 * 1.25 = 0.625, just past
    // the cell's edge. The angle is read from the arrow, so its rotation must be set before this
    // runs.
    const Vec3 pointing(-std::sin(turn), std::cos(turn), 0);
    arrow.SetPosition(arrow.Position() - pointing * (halfCell * ArrowTipClearance));
}

}  // namespace

void KeepCellBright(shell::IUILayers& layers, ITutorialCleanupManager& cleanup, Vec2i cell) {
    SceneObject* element = Zirur2Events::Instance().GetElementObjectByMatrixPos(cell.x, cell.y);
    if (!element) return;
    SceneObject& hole = SceneObject::Create("CellHole");
    layers.GetLayer(shell::UILayer::TUTORIAL).Add(hole);
    hole.AddComponent<TutorialCellHole>().SetElement(*element);
    // The hole belongs to the lesson, not to the element, so it has to be registered itself to go
    // away at cleanup.
    cleanup.AddForCleanup(hole);
}

void GreyCell(ITutorialCleanupManager& cleanup, int x, int y, bool keepShine) {
    const SceneObject* element = Zirur2Events::Instance().GetElementObjectByMatrixPos(x, y);
    if (!element) return;
    // Inactive children are included, so a part that is switched on later in the lesson shows up
    // grey too.
    for (SpriteRenderer* renderer : element->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        // The match is case-sensitive and by substring: "shine_top" keeps its colours, "Shine"
        // does not.
        if (keepShine && renderer->Object().Name().find(Shine) != std::string::npos) continue;
        // The current value is recorded before it is overwritten; the other way round, cleanup
        // would be given true and leave the renderer grey.
        cleanup.AddForCleanup(*renderer, renderer->grey);
        renderer->grey = true;
    }
}

// Timed checks

bool RestWatch::HasLasted(bool isOutOfReach) {
    // Works by being asked repeatedly. The first look at rest with the target out of reach stores
    // the time, and one look that finds the board busy or the target back resets it to -1. A run
    // that starts at 12.0 first returns true at 17.0, so a single call can't.
    const Zirur2Events& board = Zirur2Events::Instance();
    const bool busy = board.IsMovingItems() || board.IsMovingGoal() || board.IsPowerUpActive() ||
                      board.IsAbilityActive() || board.IsLevelAbilityFly() || board.IsPlayLevelAbility();
    if (busy || !isOutOfReach) {
        _since = -1;
        return false;
    }
    if (_since < 0) _since = Time::Now();
    return Time::Now() - _since >= GiveUpAfter;
}

bool PowerUpWatch::IsMissing() {
    return _rest.HasLasted(Zirur2Events::Instance().GetAllMatrixPositionPowerUpByType(_kind).empty());
}

// The result is meant to be returned from Do. On true no tick handler is added and Complete isn't
// called here; on false OnTick takes over and completes the step.
bool TutorialTimedAction::StartTrying() {
    if (Try()) return true;
    _startTime = Time::Now();
    _tick->TICK.Add(this, &TutorialTimedAction::OnTick);
    return false;
}

void TutorialTimedAction::OnTick() {
    if (Time::Now() - _startTime < TutorialRepeatActionDelay) return;
    if (!Try()) {
        // The pause restarts from the failed look, so looks are at least TutorialRepeatActionDelay
        // apart, however often the tick fires.
        _startTime = Time::Now();
        return;
    }
    // Unsubscribing comes before completing, so that no further tick can complete the step a
    // second time.
    _tick->TICK.Remove(this, &TutorialTimedAction::OnTick);
    Complete(true);
}

void TutorialTimedAction::Dispose() {
    TutorialAction::Dispose();
    // The timer is empty in a step that was never injected, and RemoveAll also covers a step
    // disposed in the middle of its wait.
    if (_tick) _tick->TICK.RemoveAll(this);
}

bool TutorialEnablePowerUpsOfTypeAction::Try() {
    CellList cells = Zirur2Events::Instance().GetAllMatrixPositionPowerUpByType(_powerUp);
    // No cells means either "look again" or, once the watch gives up, success without any change
    // to the clickable cells.
    if (cells.empty()) return _watch.IsMissing();
    Zirur2Events::Instance().SetPositionForClick(std::move(cells));
    return true;
}

bool TutorialHighlightPowerUpAction::Do() {
    // Greying happens once, ahead of the tries, because Try gives one cell its colours back and a
    // later greying would cover it again.
    _gameTutorialManager->DisableAllCells();
    return StartTrying();
}

bool TutorialHighlightPowerUpAction::Try() {
    const CellList cells = Zirur2Events::Instance().GetAllMatrixPositionPowerUpByType(_powerUp);
    if (cells.empty()) return _watch.IsMissing();
    // When several power-ups of the kind stand on the board, the first one listed is restored and
    // the others stay grey.
    _tutorialCleanupManager->CleanupItem(Vec2(cells.front()));
    KeepCellBright(*_uiLayers, *_tutorialCleanupManager, cells.front());
    return true;
}

bool TutorialWaitForAbilityEnd::Try() { return !Zirur2Events::Instance().IsAbilityActive(); }

// Cells

bool TutorialHighlightSpecificCellsAction::Do() {
    _zirur2Bridge->TutorialEnableClickCells({});
    if (!_isGrey) return true;
    // A working copy, shortened at each match so that later searches are quicker; _cells itself
    // stays whole. Cells outside the 9 by 9 area are never matched and have no effect.
    CellList left = _cells;
    for (int x = 0; x < Columns; ++x) {
        for (int y = 0; y < Rows; ++y) {
            if (const auto kept = std::ranges::find(left, Vec2i(x, y)); kept != left.end()) {
                left.erase(kept);
                KeepCellBright(*_uiLayers, *_tutorialCleanupManager, {x, y});
                continue;
            }
            GreyCell(*_tutorialCleanupManager, x, y, true);
        }
    }
    return true;
}

bool TutorialEnableSpecificCellsAction::Do() {
    _zirur2Bridge->TutorialEnableClickCells(_cells);
    return true;
}

bool TutorialDisableCellsAction::Do() {
    _zirur2Bridge->TutorialEnableClickCells({});
    for (int x = 0; x < Columns; ++x) {
        // Shines are greyed here as well, since keepShine is left at its default of false.
        for (int y = 0; y < Rows; ++y) GreyCell(*_tutorialCleanupManager, x, y);
    }
    return true;
}

bool TutorialSetBlockFieldStateAction::Do() {
    Zirur2Events::Instance().SetActiveTutorial(_isBlocked);
    return true;
}

bool TutorialEnableClickAction::Do() {
    Zirur2Events::Instance().SetActiveTutorial(_status);
    // The two flags are opposites: true turns the tutorial mode on and lifts the input block,
    // false turns the mode off and blocks input.
    Zirur2Events::Instance().IsInputBlock = !_status;
    return true;
}

// The hand

bool TutorialPointAction::Do() {
    _helpManager->LoadPrefab("TUTORIAL - HAND", {this, &TutorialPointAction::OnPointerLoadComplete},
                             shell::PrefabPriority::Normal);
    return false;
}

void TutorialPointAction::OnPointerLoadComplete(shell::PrefabResult& prefab) {
    if (prefab.IsError()) return;
    PlaceHand(prefab, _pointPosition, false);
    Complete(true);
}

void TutorialPointAction::PlaceHand(shell::PrefabResult& prefab, Vec2i cell, bool startsClear) {
    SceneObject& hand = prefab.Instantiate();
    PlaceOverCell(*_uiLayers, hand, cell, _offset, _rotation);
    FadeInTutorialObject(*_tutorialCleanupManager, hand, true);
    (void)startsClear;  // The fade starts from clear in either case.
    _tutorialCleanupManager->AddForCleanup(hand);
    // Set last, so PointedCell stays empty until the hand is really in place.
    _pointed = cell;
}

void TutorialPointCellOfTypeAction::OnPointerLoadComplete(shell::PrefabResult& prefab) {
    if (prefab.IsError()) return;
    if (Try(prefab)) {
        Complete(true);
        return;
    }
    // Kept with a use of its own until the power-up comes, so that unloading what is unused in between leaves it.
    _pointerPrefab = prefab.shared_from_this();
    _pointerPrefab->RetainAsset();
    _startTime = Time::Now();
    _tick->TICK.Add(this, &TutorialPointCellOfTypeAction::OnTick);
}

bool TutorialPointCellOfTypeAction::Try(shell::PrefabResult& prefab) {
    const CellList cells = Zirur2Events::Instance().GetAllMatrixPositionPowerUpByType(_powerUp);
    // If the watch gives up, the step succeeds without a hand and PointedCell stays empty.
    if (cells.empty()) return _watch.IsMissing();
    PlaceHand(prefab, cells.front(), true);
    return true;
}

void TutorialPointCellOfTypeAction::OnTick() {
    if (Time::Now() - _startTime < TutorialRepeatActionDelay) return;
    if (!Try(*_pointerPrefab)) {
        _startTime = Time::Now();
        return;
    }
    _tick->TICK.Remove(this, &TutorialPointCellOfTypeAction::OnTick);
    // The prefab is let go after Try, which may have just instantiated the hand from it.
    LetGoOfPointer();
    Complete(true);
}

void TutorialPointCellOfTypeAction::LetGoOfPointer() {
    // Emptying the member first makes a second call do nothing, so the one RetainAsset is matched
    // by one ReleaseAsset whether OnTick, Dispose or both get here. The local pointer keeps the
    // result alive during the call.
    if (const std::shared_ptr<shell::PrefabResult> prefab = std::exchange(_pointerPrefab, nullptr))
        prefab->ReleaseAsset();
}

void TutorialPointCellOfTypeAction::Dispose() {
    TutorialPointAction::Dispose();
    if (_tick) _tick->TICK.RemoveAll(this);
    LetGoOfPointer();
}

// Arrows over cells

bool TutorialArrowCellsAction::Do() {
    _startTime = Time::Now();
    _tick->TICK.Add(this, &TutorialArrowCellsAction::OnTick);
    return false;
}

void TutorialArrowCellsAction::OnTick() {
    if (Time::Now() - _startTime < _delay) return;
    // Without this, every tick until the prefab arrives would request another load.
    _tick->TICK.Remove(this, &TutorialArrowCellsAction::OnTick);
    _helpManager->LoadPrefab("TUTORIALARROWVIEW", {this, &TutorialArrowCellsAction::OnArrowLoaded},
                             shell::PrefabPriority::Normal);
}

void TutorialArrowCellsAction::OnArrowLoaded(shell::PrefabResult& prefab) {
    if (prefab.IsError()) return;
    // One loaded prefab serves all targets, one arrow each; with no targets the step simply
    // completes.
    for (const Vec2i cell : _targets) {
        SceneObject& arrow = prefab.Instantiate();
        PlaceOverCell(*_uiLayers, arrow, cell, _offset, _rotation);
        StandArrowOffCell(arrow, cell);
        FadeInTutorialObject(*_tutorialCleanupManager, arrow, false, false);
        _tutorialCleanupManager->AddForCleanup(arrow);
    }
    Complete(true);
}

void TutorialArrowCellsAction::Dispose() {
    TutorialAction::Dispose();
    if (_tick) _tick->TICK.RemoveAll(this);
}

// Waits

bool TutorialWaitForFieldStopAction::Do() {
    // A fixed pause: the board isn't asked whether it has come to rest.
    _manageableTaskScheduler->Execute(TaskAction(this, [this](Task&) { Complete(true); }), FieldStopDelay);
    return false;
}

bool TutorialWaitForSpawnAbilityAction::Do() {
    _startTime = Time::Now();
    _tick->TICK.Add(this, &TutorialWaitForSpawnAbilityAction::OnTick);
    return false;
}

void TutorialWaitForSpawnAbilityAction::OnTick() {
    // Time alone ends this wait; whether the power-up has appeared is not checked.
    if (Time::Now() - _startTime < TutorialLevelAbilitySpawnTIme) return;
    _tick->TICK.Remove(this, &TutorialWaitForSpawnAbilityAction::OnTick);
    Complete(true);
}

void TutorialWaitForSpawnAbilityAction::Dispose() {
    TutorialAction::Dispose();
    if (_tick) _tick->TICK.RemoveAll(this);
}

bool TutorialWaitForStep::Do() {
    Zirur2Events::Instance().OnClikPosition.Add(this, &TutorialWaitForStep::OnClick);
    // The first look only starts the watch, so the follow-up steps are never added from here.
    return StartTrying();
}

bool TutorialWaitForStep::Try() {
    const Zirur2Events& board = Zirur2Events::Instance();
    // Out of reach means that tutorial mode is on and its list of tappable cells is empty. With
    // the mode off, this check doesn't count taps as impossible.
    if (!_untappable.HasLasted(board.IsActiveTutorial() && board.TutorialCells().empty())) return false;
    Advance();
    return true;
}

void TutorialWaitForStep::OnClick(Vec2i) {
    // The looks stop first, so Try can't call Advance again and add the follow-up steps twice.
    _tick->TICK.RemoveAll(this);
    Advance();
    Complete(true);
}

void TutorialWaitForStep::Advance() {
    Zirur2Events::Instance().OnClikPosition.Remove(this, &TutorialWaitForStep::OnClick);
    // The order matters. Cleanup runs before the new greying, which it would otherwise undo; taps
    // are shut off before the pause, so no second move starts during it; and greying comes last,
    // so it covers the elements that stand in the cells after the move.
    AddAction(std::make_shared<TutorialCleanupAction>());
    AddAction(std::make_shared<TutorialBlockerAction>(false, std::vector<ui::UILinkKey>(), -1.f));
    AddAction(std::make_shared<TutorialEnableSpecificCellsAction>(CellList(), false));
    AddAction(std::make_shared<TutorialWaitForFieldStopAction>());
    AddAction(std::make_shared<TutorialDisableCellsAction>());
}

void TutorialWaitForStep::Dispose() {
    TutorialTimedAction::Dispose();
    // The board facade is a shared instance, so a handler left on it could call into a step that
    // is already gone.
    Zirur2Events::Instance().OnClikPosition.RemoveAll(this);
}

bool TutorialWaitForUsePowerUp::Do() {
    Zirur2Events::Instance().OnClikPosition.Add(this, &TutorialWaitForUsePowerUp::OnClick);
    return StartTrying();
}

bool TutorialWaitForUsePowerUp::Try() {
    if (!_watch.IsMissing()) return false;
    // The tick path completes the step after this returns true, so a later tap must not complete
    // it again.
    Zirur2Events::Instance().OnClikPosition.Remove(this, &TutorialWaitForUsePowerUp::OnClick);
    return true;
}

void TutorialWaitForUsePowerUp::OnClick(Vec2i cell) {
    const CellList cells = Zirur2Events::Instance().GetAllMatrixPositionPowerUpByType(_powerUp);
    // A tap elsewhere is ignored and the wait goes on.
    if (std::ranges::find(cells, cell) == cells.end()) return;
    Zirur2Events::Instance().OnClikPosition.Remove(this, &TutorialWaitForUsePowerUp::OnClick);
    // Once the tapped power-up is used up, further looks could find the kind missing and complete
    // the step again.
    _tick->TICK.RemoveAll(this);
    Complete(true);
}

void TutorialWaitForUsePowerUp::Dispose() {
    TutorialTimedAction::Dispose();
    Zirur2Events::Instance().OnClikPosition.RemoveAll(this);
}

}  // namespace hv::tutorials
