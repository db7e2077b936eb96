/*
 * Shows the charge of the level ability on the HUD and supplies the board with the ability's item.
 * The view moves its progress images and passes on clicks and animation ends; LevelAbilityMediator
 * connects these with the board's events, sound, analytics and hints.
 * LevelAbilityProjectileMediator loads the item, places it at the view's pivot and installs it in
 * the board's singleton. Mediate subscribes and starts the load, UnMediate undoes both, and a
 * restart installs the loaded item again.
 */
#include "level/hud/LevelAbilityHud.hpp"

#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/assets/IPrefabManager.hpp"

namespace hv::level {

using engine::Zirur2Events;

HV_COMPONENT(LevelAbilityView);

// Closes a share of the remaining gap each frame, so the bar slows down towards its target. With a
// speed of 5 and a frame of 0.1 seconds the share is half: from 0 to 1 it passes 0.5, then 0.75.
void LevelAbilityView::Update() {
    // Such an approach never quite arrives, so a gap this small counts as done and spares the
    // images further updates.
    if (std::abs(_progress - _targetProgress) <= 0.001f) return;
    // The cap at 1 keeps a long frame from carrying the bar past its target.
    SetProgressValue(std::lerp(_progress, _targetProgress, std::min(1.f, Time::DeltaTime() * _progressUpdateSpeed)));
}

// With animation just the target changes, and Update moves the bar there. Without it the value is
// set at once, which leaves Update no gap to close.
void LevelAbilityView::UpdateProgress(float value, bool isAnimate) {
    _targetProgress = value;
    if (isAnimate) {
        Play("Charge");
    } else {
        SetProgressValue(value);
    }
}

void LevelAbilityView::SetProgressValue(float value) {
    _progress = value;
    for (const Handle<Image>& image : _progressImages) {
        if (image) image->fillAmount = value;
    }
    if (_progressCornerHighlightTransform) {
        // The highlight follows the end of the fill: a value of 0.25 turns it by -90 degrees. The
        // angle is held within one full turn.
        _progressCornerHighlightTransform->SetLocalRotation(-std::clamp(value * 360, 0.f, 360.f));
    }
}

void LevelAbilityView::SetIsLocked(bool locked) {
    if (_lockObject && _lockObject->ActiveSelf() != locked) _lockObject->SetActive(locked);
}

void LevelAbilityView::Play(std::string_view state) {
    // Remembered even when the animator is missing or inactive and nothing plays.
    _animation = state;
    if (_animator && _animator->Object().ActiveInHierarchy()) _animator->Play(state);
}

void LevelAbilityView::OnEnable() {
    if (_handleButton) _handleButton->onClick.Add(this, &LevelAbilityView::Clicked);
}

void LevelAbilityView::OnDisable() {
    if (_handleButton) _handleButton->onClick.Remove(this, &LevelAbilityView::Clicked);
}

void LevelAbilityView::Describe(Fields<LevelAbilityView>& f) {
    f("animator", &LevelAbilityView::_animator);
    f("progressImages", &LevelAbilityView::_progressImages);
    f("progressCornerHighlight", &LevelAbilityView::_progressCornerHighlightTransform);
    f("lockObject", &LevelAbilityView::_lockObject);
    f("handleButton", &LevelAbilityView::_handleButton);
    f("progressUpdateSpeed", &LevelAbilityView::_progressUpdateSpeed);
    f.Method("OnAnimationEnd", &LevelAbilityView::OnAnimationEnd);
}

// Requests the prefab and waits for it; OnLoaded then asks for it a second time and uses the
// result at once.
void LevelAbilityProjectileMediator::Load() {
    _taskScheduler->Execute({this, [this] {
                                 _prefabManager->Get("LEVELABILITY", false, shell::PrefabPriority::Normal)
                                     ->WhenDone({this, [this](shell::PrefabResult&) { OnLoaded(); }});
                             }});
}

void LevelAbilityProjectileMediator::OnLoaded() {
    const shell::PrefabResultPtr prefab = _prefabManager->Get("LEVELABILITY", true);
    if (!prefab->Asset<Template>()) {
        Console::Error("The level ability's item cannot be loaded: {}", prefab->Error());
        return;
    }
    SceneObject& object = prefab->Instantiate();
    // Inactive objects are included because the item is not activated until the end of this
    // method.
    auto* item = object.GetComponentInChildren<engine::AbilityItemView>(Inactive::Include);
    if (!item) {
        Console::Error("The level ability's item lacks its view");
        return;
    }
    _item = object;
    _levelAbility = *item;
    // Read now rather than at Load, so the item takes the place that the view has when loading
    // ends.
    const Vec3 pivot = _getPivot ? _getPivot() : Vec3(0);
    _levelAbilityComponent = {.ItemView = *item, .ContainerPosition = pivot};
    // Positioned before it is activated, so that it does not appear elsewhere first.
    object.SetPosition(pivot);
    object.SetActive(true);
    _taskScheduler->Execute({this, &LevelAbilityProjectileMediator::Install});
}

// Runs later through the scheduler, and again on each restart. If UnLoad came in between, or
// nothing is loaded yet, the item view is empty and the board is left alone.
void LevelAbilityProjectileMediator::Install() {
    if (_levelAbilityComponent.ItemView) Zirur2Events::Instance().SetLevelAbilityComponent(_levelAbilityComponent);
}

void LevelAbilityProjectileMediator::UnLoad() {
    _levelAbility = {};
    _levelAbilityComponent = {};
    // The handle is emptied as it is read, so a second call releases nothing.
    if (const Handle<SceneObject> item = std::exchange(_item, {})) _prefabManager->Release(*item);
}

// Above the start level the ability is available on any level; at exactly the start level the
// selected index must have reached that number too. If the start were 10, a player at level 10
// would have it from index 10 on, but not when replaying index 9.
bool LevelAbilityMediator::IsAvailableByLevel() const {
    const int level = _playerManager->Level();
    if (level > LEVEL_ABILITY_START) return true;
    return level == LEVEL_ABILITY_START && _bridge->Zirur2SelectedIndex() >= LEVEL_ABILITY_START;
}

void LevelAbilityMediator::Mediate() {
    HudMediator::Mediate();
    const Handle<LevelAbilityView> view = Target();
    view->OnClickedEvent.Add(this, &LevelAbilityMediator::OnViewClickedCallback);
    view->OnAnimationEndEvent.Add(this, &LevelAbilityMediator::OnViewAnimationEndCallback);
    Zirur2Events::Instance().OnUpdateLevelAbilityProgress.Add(this, &LevelAbilityMediator::UpdateProgress);
    Zirur2Events::Instance().OnLevelAbilityStart.Add(this, &LevelAbilityMediator::OnAbilityStartCallback);
    _windowsManager->CLOSE.Add(this, &LevelAbilityMediator::OnCloseWindow);
    _zirur2Manager->OnLevelRestart.Add(this, &LevelAbilityMediator::OnRestart);

    _levelAbilityProjectileMediator = _injector->Make<LevelAbilityProjectileMediator>();
    // Holds a handle instead of the view itself, because the load may end after the view is gone;
    // the pivot is then zero.
    _levelAbilityProjectileMediator->SetPivotCallback([handle = view] { return handle ? handle->Pivot() : Vec3(0); });
    _levelAbilityProjectileMediator->Load();
    UpdateView();
}

void LevelAbilityMediator::UnMediate() {
    HudMediator::UnMediate();
    // The view may already be destroyed, but the subscriptions to the shared objects below must be
    // removed regardless.
    if (const Handle<LevelAbilityView> view = Target()) {
        view->OnClickedEvent.RemoveAll(this);
        view->OnAnimationEndEvent.RemoveAll(this);
    }
    Zirur2Events::Instance().OnUpdateLevelAbilityProgress.RemoveAll(this);
    Zirur2Events::Instance().OnLevelAbilityStart.RemoveAll(this);
    _windowsManager->CLOSE.RemoveAll(this);
    _zirur2Manager->OnLevelRestart.RemoveAll(this);
    // The flying item goes with the level, and a load still under way with the projectile's mediator.
    if (const auto projectile = std::exchange(_levelAbilityProjectileMediator, nullptr)) projectile->UnLoad();
}

void LevelAbilityMediator::UpdateView() {
    const Handle<LevelAbilityView> view = Target();
    if (!view) return;
    view->SetIsLocked(!IsAvailableByLevel());
    view->UpdateProgress(Zirur2Events::Instance().LevelAbilityProgress(), false);
}

void LevelAbilityMediator::UpdateProgress(float value) {
    const Handle<LevelAbilityView> view = Target();
    // A zero from the board is ignored, so the bar stays full while the activation plays.
    // OnViewAnimationEndCallback empties it afterwards.
    if (!view || value == 0 || !IsAvailableByLevel()) return;
    view->UpdateProgress(value, true);
}

void LevelAbilityMediator::OnAbilityStartCallback() {
    _analyticsManager->Counters.LevelAbilitiesCollected += 1;
    _soundManager->Play(game::AudioNames::LevelAbilityChargeSound, 1, false);
    if (const Handle<LevelAbilityView> view = Target()) view->AnimateActivate();
}

// Empties the bar when the activation has played out, letting it run down gradually. The ends of
// other animations, such as the charge, change nothing.
void LevelAbilityMediator::OnViewAnimationEndCallback(const std::string& name) {
    if (name != "Activate") return;
    if (const Handle<LevelAbilityView> view = Target()) view->UpdateProgress(0, true);
}

// A click gives a hint and does not start the ability: how to charge it where it is available, or
// which level unlocks it.
void LevelAbilityMediator::OnViewClickedCallback() {
    if (!Zirur2Events::Instance().IsSevectAbilityValid()) return;
    _hintManager->Notify({.type = tutorials::HintType::Bubble,
                          .messageKey = IsAvailableByLevel() ? "TXT_CHARGE_COMPASS" : "TXT_BEATLEVEL_13"});
}

void LevelAbilityMediator::OnRestart() {
    // If the load is still under way, this installs nothing, and OnLoaded schedules the
    // installation later.
    if (_levelAbilityProjectileMediator) _levelAbilityProjectileMediator->Install();
    UpdateView();
    if (IsAvailableByLevel()) {
        if (const Handle<LevelAbilityView> view = Target()) view->AnimateRestoreOnRestart();
    }
}

}  // namespace hv::level
