/*
 * Drives the fade overlay and raises chosen targets above it. Settings are put in first, then Fade
 * or UnFade passes them to the view, and a click or the end of an animation puts them back to
 * rest. Fade records the lifted keys and the canvases it adds, and UnFade uses those records to
 * undo the work.
 */
#include "system/fade/FadeManager.hpp"

#include <algorithm>

#include "platform/widgets/canvas/Canvas.hpp"
#include "ui/scene/Cameras.hpp"
#include "ui/scene/FadeView.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::system {

void FadeManager::Init() {
    ResetSettings();
    ui::FadeView& view = _fadeComponent->FadeView();
    view.OnClickedEvent.Add(this, &FadeManager::OnClickedCallback);
    view.OnAnimationCompleteEvent.Add(this, &FadeManager::OnAnimationCompleteCallback);
}

void FadeManager::ResetSettings() {
    _isBlockInput = false;
    _isForce = false;
    _overrideTransparency = Rest;
    _overrideDuration = Rest;
}

// May be called again before UnFade: keys are added to those already lifted, and a target that got
// its canvas earlier is passed over, so it never gets a second one.
void FadeManager::Fade(const std::vector<ui::UILinkKey>& keys) {
    _tutorialCameraComponent->SetIsActive(true);
    for (const ui::UILinkKey key : keys) {
        // The key is recorded before its target is looked up, so IsLifted is true even for a key
        // with no component.
        if (!IsLifted(key)) _liftedKeys.push_back(key);
        const Handle<Component> target = _uiLinkStorageManager->GetComponent(key);
        // A target that has a canvas of its own already sorts itself.
        if (!target || target->Object().GetComponent<Canvas>()) continue;
        Canvas& canvas = target->Object().AddComponent<Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingLayer("UI_NOTIFICATIONS");
        canvas.SetSortingOrder(10);
        canvas.raycasts = true;
        _fadeCanvases.emplace_back(canvas);
    }
    ui::FadeView& view = _fadeComponent->FadeView();
    view.IsBlockInput = _isBlockInput;
    // The view's end of animation may reset the settings, so they are read before.
    const bool force = _isForce;
    view.FadeIn(force, _overrideDuration, _overrideTransparency);
}

void FadeManager::UnFade() {
    _liftedKeys.clear();
    // The list is emptied before the first canvas is destroyed. A handle may be null by now if its
    // target has gone in the meantime.
    for (const Handle<Canvas>& canvas : std::exchange(_fadeCanvases, {})) {
        if (canvas) canvas->Destroy();
    }
    _tutorialCameraComponent->SetIsActive(false);
    ui::FadeView& view = _fadeComponent->FadeView();
    view.IsBlockInput = false;
    view.FadeOut(_isForce, _overrideDuration, _overrideTransparency);
}

bool FadeManager::IsLifted(ui::UILinkKey key) const { return std::ranges::find(_liftedKeys, key) != _liftedKeys.end(); }

void FadeManager::OnClickedCallback() {
    // The reset comes before the event, so that settings made by a handler for the next fade are
    // kept.
    ResetSettings();
    OnClickedEvent.Invoke();
}

void FadeManager::OnAnimationCompleteCallback() {
    ResetSettings();
    OnAnimationCompleteEvent.Invoke();
}

}  // namespace hv::system
