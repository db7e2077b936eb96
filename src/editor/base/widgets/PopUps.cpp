/*
 * Shows and hides pop-ups by switching their scene objects on and off. A plain pop-up switches at
 * once, while an animated one lets its animator play first and goes inactive when the hide ends.
 * An activator stands in front of a pop-up or a container and flips it on a click or a long press,
 * listening only while it is enabled. `_shown` links Show and Start: once Show has set it, Start
 * leaves the pop-up open.
 */
#include "editor/base/widgets/PopUps.hpp"

#include "platform/records/Codecs.hpp"
#include "platform/widgets/controls/Button.hpp"

namespace hv::editor {

HV_ENUM(HUDPopUpActivatorView::ActivationMode, Click, Hold)

HV_COMPONENT(UIPopUpView);
HV_COMPONENT(UIAnimatedPopUpView);
HV_COMPONENT(HUDPopUpActivatorView);

void UIPopUpView::Describe(Fields<UIPopUpView>& f) {
    f.Base<EditorView>();
    f("closeButton", &UIPopUpView::_closeButton);
    f("hiddenAtStart", &UIPopUpView::_hiddenAtStart);
    f("replacesOthers", &UIPopUpView::_replacesOthers);
}

void UIPopUpView::Start() {
    if (_hiddenAtStart && !_shown) Object().SetActive(false);
}

void UIPopUpView::OnEnable() {
    if (_closeButton) _closeButton->onClick.Add(this, [this] { OnCloseClickedCallback(); });
}

void UIPopUpView::OnDisable() {
    if (_closeButton) _closeButton->onClick.RemoveAll(this);
}

// Listeners of the signal run while the pop-up is still active, because it hides after them. Hide
// is virtual, so an animated pop-up plays its way out here too.
void UIPopUpView::OnCloseClickedCallback() {
    CloseClickedSignal.Invoke();
    Hide();
}

// Both pop-ups need `_replacesOthers`: one without it neither hides its siblings nor is hidden by
// them. An animated sibling may still be playing its hide when this returns.
void UIPopUpView::HideReplacedSiblings() {
    SceneObject* parent = _replacesOthers ? Object().Parent() : nullptr;
    if (!parent) return;
    for (SceneObject* sibling : parent->Children()) {
        auto* other = sibling == &Object() ? nullptr : sibling->GetComponent<UIPopUpView>();
        if (other && other->_replacesOthers && sibling->ActiveSelf()) other->Hide();
    }
}

void UIPopUpView::Show() {
    HideReplacedSiblings();
    // Set before the object is activated, so that a Start that runs later finds the flag and does
    // not hide the pop-up again.
    _shown = true;
    Object().SetActive(true);
}
void UIPopUpView::Hide() { Object().SetActive(false); }

void UIAnimatedPopUpView::Describe(Fields<UIAnimatedPopUpView>& f) {
    f.Base<UIPopUpView>();
    f("animator", &UIAnimatedPopUpView::_animator);
    f("showStateName", &UIAnimatedPopUpView::_showStateName);
    f("hideStateName", &UIAnimatedPopUpView::_hideStateName);
}

void UIAnimatedPopUpView::Show() {
    HideReplacedSiblings();
    _shown = true;
    Object().SetActive(true);
    EditorAnimator* animator = _animator ? _animator.Get() : Object().GetComponent<EditorAnimator>();
    if (!animator) return OnShowEnd();
    animator->Play(_showStateName, [this, life = Life()] {
        if (life.IsAlive()) OnShowEnd();
    });
}

void UIAnimatedPopUpView::Hide() {
    EditorAnimator* animator = _animator ? _animator.Get() : Object().GetComponent<EditorAnimator>();
    // An object that is inactive in the scene skips the animation. OnHideEnd still clears its own
    // active flag, so it stays hidden when its parent comes back.
    if (!animator || !Object().ActiveInHierarchy()) return OnHideEnd();
    animator->Play(_hideStateName, [this, life = Life()] {
        if (life.IsAlive()) OnHideEnd();
    });
}

void UIAnimatedPopUpView::OnHideEnd() { Object().SetActive(false); }

// --- HUDPopUpActivatorView --------------------------------------------------------------------------------------

void HUDPopUpActivatorView::Describe(Fields<HUDPopUpActivatorView>& f) {
    f.Base<EditorView>();
    f("activeArea", &HUDPopUpActivatorView::_activeArea);
    f("selectableView", &HUDPopUpActivatorView::_selectableView);
    f("container", &HUDPopUpActivatorView::_container);
    f("popUpView", &HUDPopUpActivatorView::_uiPopUpView);
    f("activeByDefault", &HUDPopUpActivatorView::_activeByDefault);
    f("activationMode", &HUDPopUpActivatorView::_activationMode);
}

void HUDPopUpActivatorView::Awake() {
    SetActive(_activeByDefault);
    EditorView::Awake();
}

bool HUDPopUpActivatorView::IsActive() const {
    if (_container) return _container->ActiveSelf();
    if (_uiPopUpView) return _uiPopUpView->Object().ActiveSelf();
    return false;
}

void HUDPopUpActivatorView::SetActive(bool active) {
    // A container takes precedence: with both set, the pop-up is left alone, which matches the
    // order in IsActive.
    if (!_container && _uiPopUpView) {
        if (_uiPopUpView->Object().ActiveSelf() == active) return;
        if (active)
            _uiPopUpView->Show();
        else
            _uiPopUpView->Hide();
    } else if (_container && _container->ActiveSelf() != active) {
        _container->SetActive(active);
    }
}

void HUDPopUpActivatorView::OnEnable() {
    if (_activationMode == ActivationMode::Click && _activeArea)
        _activeArea->onClick.Add(this, [this] { SetActive(!IsActive()); });
    if (_activationMode == ActivationMode::Hold && _selectableView)
        _selectableView->OnHoldSignal.Add(this, [this](HUDSelectableView&) { SetActive(!IsActive()); });
}

// Unhooks from both sources whatever the mode, so nothing stays wired if the mode changed while
// enabled.
void HUDPopUpActivatorView::OnDisable() {
    if (_activeArea) _activeArea->onClick.RemoveAll(this);
    if (_selectableView) _selectableView->OnHoldSignal.RemoveAll(this);
}

}  // namespace hv::editor
