/*
 * Runs the single steps of a tutorial script, such as placing an arrow, dimming the screen,
 * showing a pop-up or waiting for a tap. A step's Do returns true when its work is finished at
 * once; it returns false when completion is reported through Complete, mostly from a later
 * callback. Steps find their targets by link key and skip those not registered. What they add to
 * the screen or switch off goes to the shared cleanup manager, and TutorialCleanupAction undoes
 * it. A step that waits on an event unsubscribes before it completes, and its Dispose unsubscribes
 * again in case it ends early.
 */
#include "tutorials/steps/TutorialSteps.hpp"

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/system/IFadeManager.hpp"
#include "contracts/tutorials/ITutorialCleanupManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/core/Time.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "shell/assets/ILoadPrefabHelpManager.hpp"
#include "shell/assets/PrefabResult.hpp"
#include "shell/layers/UILayers.hpp"
#include "tutorials/steps/BoardSteps.hpp"
#include "tutorials/steps/TutorialViews.hpp"
#include "ui/scene/Cameras.hpp"
#include "ui/widgets/Buttons.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::tutorials {
namespace {

/// Above the targets that the blocker lifts, which sort at 10 on the same layer.
constexpr int PopupSortingOrder = 11;

/// Ease-in-out from nothing to full size, through 1.3 at 60 %.
Curve Overshoot() { return Curve({{0, 0}, {0.6f, 1.3f, Ease::InOutSine}, {1, 1, Ease::InOutSine}}); }

}  // namespace

// The caption and the button's visibility are independent: without `caption` ButtonText stays
// empty even if the button is shown. The lesson's text and the caption come from different locale
// categories.
TutorialPopupEntity TutorialPopupEntity::Of(const game::IHVLocalizationManager& texts, std::string_view key,
                                            bool buttonShown, bool caption, PopupPosition position, PopupType type) {
    TutorialPopupEntity entity;
    entity.Text = texts.Localize(key, game::LocalesCategory::Tutorial);
    if (caption) entity.ButtonText = texts.Localize("BTN_CONTINUE", game::LocalesCategory::UI);
    entity.ButtonEnabled = buttonShown;
    entity.Position = position;
    entity.Type = type;
    return entity;
}

// The callback hangs on the fade alone, so it fires after 0.4 s whether or not the object swells.
// With `registerFade` false only the fade stays out of the cleanup; the two scale tweens are still
// registered.
void FadeInTutorialObject(ITutorialCleanupManager& cleanup, SceneObject& object, bool swells, bool registerFade,
                          Callback onShown) {
    constexpr float seconds = TutorialAction::TutorialElementsFadeInTime;
    object.GetOrAddComponent<CanvasGroup>().alpha = 0;
    Tween fade = Tweens::Fade(object, 1, seconds);
    if (onShown) fade.OnComplete(std::move(onShown));
    if (registerFade) cleanup.AddForCleanup(fade);
    // Without the swell the scale the caller has set stays as it is.
    if (!swells) return;
    // Only x and y grow. The curve peaks at 60 % of the time, so the object reaches 1.3 times its
    // size after 0.24 s and settles at 1 after 0.4 s.
    object.SetLocalScale(Vec3(0, 0, 1));
    cleanup.AddForCleanup(Tweens::ScaleX(object, 1, seconds).SetEase(Overshoot()));
    cleanup.AddForCleanup(Tweens::ScaleY(object, 1, seconds).SetEase(Overshoot()));
}

// Arrow

bool TutorialArrowAction::Do() {
    _loadPrefabHelpManager->LoadPrefab("TUTORIALARROWVIEW", {this, &TutorialArrowAction::OnArrowLoaded},
                                       shell::PrefabPriority::Normal);
    return false;
}

void TutorialArrowAction::OnArrowLoaded(shell::PrefabResult& prefab) {
    if (prefab.IsError()) return;  // The step waits, as it would for a template that never comes.
    // One loaded template serves all targets, with a fresh instance for each that is found. The
    // step completes after the loop even if none was there.
    for (const ui::UILinkKey key : _targets) {
        const Handle<Component> target = _uiLinkStorageManager->GetComponent(key);
        if (!target) continue;
        SceneObject& arrow = prefab.Instantiate();
        // The target is the parent only while the pose is set, so that offset and rotation count
        // in its space. Moving the arrow to the tutorial layer before this would give them another
        // meaning.
        arrow.SetParent(&target->Object(), Keep::Local);
        arrow.SetLocalPosition(Vec3(_offset, 0));
        // The rotation is added to the template's own angles: a template at 90 degrees with a
        // rotation of 45 ends at 135.
        arrow.SetLocalEulerAngles(arrow.LocalEulerAngles() + _rotation);
        _uiLayers->GetLayer(shell::UILayer::TUTORIAL).Add(arrow, true);
        arrow.SetLocalScale(1);
        FadeInTutorialObject(*_tutorialCleanupManager, arrow, false);
        _tutorialCleanupManager->AddForCleanup(arrow);
    }
    Complete(true);
}

// Blocker

bool TutorialBlockerAction::Do() {
    // Taking the dimming away does not hold up the script: the step is done as soon as UnFade has
    // been called, whereas dimming waits for the animation's end.
    if (!_enable) {
        if (_tutorialCameraComponent) _tutorialCameraComponent->SetIsActive(false);
        _fadeManager->UnFade();
        return true;
    }
    if (_tutorialCameraComponent) _tutorialCameraComponent->SetIsActive(true);
    _fadeManager->SetIsBlockInput(true);
    // A power outside 0 to 1, such as -1, means no override and leaves the transparency to the
    // fade manager.
    if (_power >= 0 && _power <= 1) _fadeManager->SetOverrideTransparency(_power);
    _fadeManager->Fade(_keys);
    _fadeManager->OnAnimationCompleteEvent.Add(this, &TutorialBlockerAction::OnFadedIn);
    return false;
}

// Unsubscribing first keeps a later animation of the shared fade manager, such as the one that
// takes the dimming away, from completing this step again.
void TutorialBlockerAction::OnFadedIn() {
    _fadeManager->OnAnimationCompleteEvent.Remove(this, &TutorialBlockerAction::OnFadedIn);
    Complete(true);
}

void TutorialBlockerAction::Dispose() {
    TutorialAction::Dispose();
    if (_fadeManager) _fadeManager->OnAnimationCompleteEvent.RemoveAll(this);
}

// Cleanup, completion, back

bool TutorialCleanupAction::Do() {
    _tutorialCleanupManager->CleanUp();
    return true;
}

// Queues the closing steps instead of doing their work here. The -1 has no effect, since a
// disabled blocker never reads its power. Completion has already been reported by Complete, hence
// the false.
bool TutorialCompleteAction::Do() {
    AddAction(std::make_shared<TutorialCleanupAction>());
    AddAction(std::make_shared<TutorialSetBlockFieldStateAction>(false));
    AddAction(std::make_shared<TutorialBlockerAction>(false, std::vector<ui::UILinkKey>(), -1.f));
    Complete(true);
    return false;
}

bool TutorialDIsableBack::Do() {
    _windowsManager->BackDisabled = _disable;
    return true;
}

// Buttons

bool TutorialEnableButtonAction::Do() {
    // Buttons on inactive objects are included, so one that is shown later in the lesson is
    // covered too.
    for (const ui::UILinkKey key : _keys) {
        const Handle<Component> target = _uiLinkStorageManager->GetComponent(key);
        if (!target) continue;
        for (Button* button : target->Object().GetComponentsInChildren<Button>(Inactive::Include)) {
            if (_enable) {
                // Runs the cleanup of this one button now, which restores the state recorded when
                // it was switched off; a button that was not interactable before does not become
                // so here.
                _tutorialCleanupManager->CleanupItem(*button);
            } else {
                // The state has to be read before the next line changes it, or the cleanup would
                // restore false.
                _tutorialCleanupManager->AddForCleanup(*button, button->Interactable());
                button->SetInteractable(false);
            }
        }
    }
    return true;
}

// Waiting for a key

bool TutorialWaitForExistKey::Do() {
    // A key that is registered already needs no subscription: the hook runs inside Do and the step
    // ends at once. Otherwise OnLinkAdded takes the same path later.
    if (const Handle<Component> target = _uiLinkStorageManager->GetComponent(Key)) {
        OnLinkExisted(*target);
        return true;
    }
    _uiLinkStorageManager->LINK_ADDED.Add(this, &TutorialWaitForExistKey::OnLinkAdded);
    return false;
}

// LINK_ADDED reports all keys, so others are ignored. The handler goes before the hook runs, and a
// second registration of the key cannot complete the step twice.
void TutorialWaitForExistKey::OnLinkAdded(ui::UILinkKey key, Component& target) {
    if (key != Key) return;
    _uiLinkStorageManager->LINK_ADDED.Remove(this, &TutorialWaitForExistKey::OnLinkAdded);
    OnLinkExisted(target);
    Complete(true);
}

void TutorialWaitForExistKey::Dispose() {
    TutorialAction::Dispose();
    if (_uiLinkStorageManager) _uiLinkStorageManager->LINK_ADDED.RemoveAll(this);
}

// Windows

bool TutorialOpenWindowAction::Do() {
    // If the window is the current pop-up the step ends here, even without `sync`: it then does
    // not wait for the window to hide.
    if (_windowsManager->CurrentPopupId() == _windowId) return true;
    // Subscribed before Open, so that a hide raised while the window opens is not missed.
    if (!_sync) _windowsManager->HIDE.Add(this, &TutorialOpenWindowAction::OnHide);
    _windowsManager->Open(_windowId, _data);
    return _sync;
}

void TutorialOpenWindowAction::OnHide(ui::WindowId id) {
    if (id != _windowId) return;
    _windowsManager->HIDE.Remove(this, &TutorialOpenWindowAction::OnHide);
    Complete(true);
}

void TutorialOpenWindowAction::Dispose() {
    TutorialAction::Dispose();
    if (_windowsManager) _windowsManager->HIDE.RemoveAll(this);
}

// With nothing open the step ends at once; otherwise OnTick takes over, and the first recount
// comes one full delay later.
bool TutorialWaitForAllWindowsClose::Do() {
    if (_windowsManager->TotalOpened() < 1) return true;
    _startTime = Time::Now();
    _tick->TICK.Add(this, &TutorialWaitForAllWindowsClose::OnTick);
    return false;
}

// Runs on every tick but counts windows only when the delay has passed, then starts a new delay if
// any is open. A window that closes and is replaced between two counts therefore goes unnoticed,
// and the wait goes on.
void TutorialWaitForAllWindowsClose::OnTick() {
    if (Time::Now() - _startTime < TutorialRepeatActionDelay) return;
    if (_windowsManager->TotalOpened() > 0) {
        _startTime = Time::Now();
        return;
    }
    _tick->TICK.Remove(this, &TutorialWaitForAllWindowsClose::OnTick);
    Complete(true);
}

void TutorialWaitForAllWindowsClose::Dispose() {
    TutorialAction::Dispose();
    if (_tick) _tick->TICK.RemoveAll(this);
}

// Does not ask whether the window is open now: only a CLOSE for this id raised after the step has
// started completes it.
bool TutorialWaitForWindowClose::Do() {
    _windowsManager->CLOSE.Add(this, &TutorialWaitForWindowClose::OnClose);
    return false;
}

void TutorialWaitForWindowClose::OnClose(ui::WindowId id) {
    if (id != _windowId) return;
    _windowsManager->CLOSE.Remove(this, &TutorialWaitForWindowClose::OnClose);
    Complete(true);
}

void TutorialWaitForWindowClose::Dispose() {
    TutorialAction::Dispose();
    if (_windowsManager) _windowsManager->CLOSE.RemoveAll(this);
}

// Pop-up

std::string TutorialShowPopupAction::TemplateOf(PopupType type) {
    switch (type) {
        case PopupType::Small: return "TUTORIAL - POPUP - SMALL";
        case PopupType::Big: return "TUTORIAL - POPUP - BIG";
        case PopupType::Clan: return "TUTORIAL - POPUP - TEAMS";
        default: return "TUTORIAL - POPUP";
    }
}

bool TutorialShowPopupAction::Do() {
    _loadPrefabHelpManager->LoadPrefab(TemplateOf(_popupEntity.Type), {this, &TutorialShowPopupAction::OnPopupLoaded},
                                       shell::PrefabPriority::Normal);
    return false;
}

// After a failed load, or with a template that lacks the view, the step does not complete; in the
// second case the useless instance is destroyed first.
void TutorialShowPopupAction::OnPopupLoaded(shell::PrefabResult& prefab) {
    if (prefab.IsError()) return;
    SceneObject& popup = prefab.Instantiate();
    TutorialPopupView* view = popup.GetComponent<TutorialPopupView>();
    if (!view) {
        popup.Destroy();
        return;
    }
    Canvas& canvas = popup.GetOrAddComponent<Canvas>();
    canvas.raycasts = true;
    _canvas = canvas;
    // The sorting is left to POST_TICK, by which time the mediator below has put the pop-up on its
    // layer.
    _tick->POST_TICK.Add(this, &TutorialShowPopupAction::OnPostTick);

    _mediator = _inject->Make<TutorialPopupMediator>();
    // The order matters: Mediate reads the target set here and puts the view on the tutorial
    // layer, and SetData then writes a local position that counts within that layer.
    _mediator->SetTarget(Handle<Component>(*view));
    _mediator->Mediate();
    _mediator->Show();
    _mediator->SetData(_popupEntity);
    if (_callback) _mediator->CLICK.Add(this, &TutorialShowPopupAction::OnClick);

    _tutorialCleanupManager->AddForCleanup(popup);
    // The closure holds its own share of the mediator, so it can still be unmediated when the
    // cleanup comes after this step is gone.
    _tutorialCleanupManager->AddForCleanup(Callback([mediator = _mediator] { mediator->UnMediate(); }));
    // The step completes when the pop-up has faded in, not when it is tapped; a script that wants
    // the tap needs a waiting step after this one.
    FadeInTutorialObject(*_tutorialCleanupManager, popup, true, true, {this, [this] { Complete(true); }});
}

// Runs once. The pop-up may have been cleaned up between loading and this call, so the canvas
// handle is tested.
void TutorialShowPopupAction::OnPostTick() {
    _tick->POST_TICK.Remove(this, &TutorialShowPopupAction::OnPostTick);
    if (!_canvas) return;
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingOrder(PopupSortingOrder);
    _canvas->SetSortingLayer("UI_NOTIFICATIONS");
}

// Only the first tap reaches the callback, because the handler removes itself before calling it.
void TutorialShowPopupAction::OnClick() {
    if (_mediator) _mediator->CLICK.Remove(this, &TutorialShowPopupAction::OnClick);
    if (_callback) _callback();
}

void TutorialShowPopupAction::Dispose() {
    TutorialAction::Dispose();
    if (_tick) _tick->POST_TICK.RemoveAll(this);
}

// Taps

bool TutorialButtonsClickAction::Do() {
    for (const ui::UILinkKey key : _keys) {
        const Handle<Component> target = _uiLinkStorageManager->GetComponent(key);
        if (!target) continue;
        std::vector<Button*> buttons = ButtonsOf(target->Object());
        // The added button is registered for cleanup alone; buttons that the target had already
        // are only listened to.
        if (buttons.empty()) {
            Button& added = target->Object().AddComponent<ui::ButtonBehaviour>();
            _tutorialCleanupManager->AddForCleanup(added);
            buttons.push_back(&added);
        }
        for (Button* button : buttons) {
            button->onClick.Add(this, &TutorialButtonsClickAction::OnClick);
            _buttons.emplace_back(*button);
        }
    }
    return false;
}

// All buttons are released before completion, so a tap on a second one cannot complete the step
// again.
void TutorialButtonsClickAction::OnClick() {
    Unsubscribe();
    Complete(true);
}

void TutorialButtonsClickAction::Unsubscribe() {
    // The list is emptied before the loop, so the call from Dispose after a tap finds nothing to
    // do. Buttons destroyed in the meantime have dead handles and are skipped.
    for (const Handle<Button>& button : std::exchange(_buttons, {})) {
        if (button) button->onClick.RemoveAll(this);
    }
}

// Returns one button at most: the target's own comes before one found in its children.
std::vector<Button*> TutorialWaitForTargetClickAction::ButtonsOf(SceneObject& target) const {
    // An icon's view often holds its button one level down; a button added over it would never be tapped.
    Button* button = target.GetComponent<Button>();
    if (!button) button = target.GetComponentInChildren<Button>();
    if (!button) return {};
    return {button};
}

// The sound comes first, since the base handler completes the step.
void TutorialWaitForTargetClickAction::OnClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    TutorialButtonsClickAction::OnClick();
}

// Inactive buttons are listened to as well, so one that appears while the step waits still counts.
std::vector<Button*> TutorialWaitForAnyObjectsButtonClickAction::ButtonsOf(SceneObject& target) const {
    return target.GetComponentsInChildren<Button>(Inactive::Include);
}

}  // namespace hv::tutorials
