/*
 * Drives three small controls: a button with a long press, a lock and a named toggle. Pointer or
 * toggle input is turned into a signal for listeners, while a state set from code changes the
 * display and raises none. The press is timed across frames, from the pointer's down event through
 * `Update` to its release.
 */
#include "editor/base/widgets/Controls.hpp"

#include "platform/core/Time.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::editor {

HV_COMPONENT(HUDSelectableView);
HV_COMPONENT(HUDLockView);
HV_COMPONENT(PropertyToggleView);

void HUDSelectableView::Describe(Fields<HUDSelectableView>& f) {
    f.Base<EditorView>();
    f("selection", &HUDSelectableView::_selection);
    f("holdDelay", &HUDSelectableView::_holdDelay);
}

// The highlight image itself is the state. Without a `_selection` the view never counts as
// selected and `SetSelected` does nothing.
bool HUDSelectableView::IsSelected() const { return _selection && _selection->IsEnabled(); }

void HUDSelectableView::SetSelected(bool selected) {
    if (_selection && _selection->IsEnabled() != selected) _selection->SetEnabled(selected);
}

void HUDSelectableView::Update() {
    // With a delay of 1 and a press at 10.0, an update at exactly 11.0 still waits and the next
    // later one fires. `_isHold` then blocks repeats until a new press.
    if (!_isInteract || _isHold || Time::Now() <= _timer) return;
    _isHold = true;
    OnHoldSignal.Invoke(*this);
}

// The hold state is not consulted: a click that arrives after a long press raises `SelectSignal`
// too.
void HUDSelectableView::OnPointerClick(const PointerEvent& /*event*/) { SelectSignal.Invoke(*this); }

void HUDSelectableView::OnPointerDown(const PointerEvent& /*event*/) {
    _isInteract = true;
    _isHold = false;
    _timer = Time::Now() + _holdDelay;
}

void HUDSelectableView::OnPointerUp(const PointerEvent& /*event*/) {
    _isInteract = false;
    _isHold = false;
}

// --- HUDLockView ------------------------------------------------------------------------------------------------

void HUDLockView::Describe(Fields<HUDLockView>& f) {
    f.Base<EditorView>();
    f("image", &HUDLockView::_image);
    f("lockSprite", &HUDLockView::_lockSprite);
    f("unlockSprite", &HUDLockView::_unlockSprite);
    f("enabledByDefault", &HUDLockView::_enabledByDefault);
}

void HUDLockView::Awake() {
    if (!_image) _image = Object().GetComponent<Image>();
    // Goes through the setter so that the sprite matches the default, which is why the image is
    // looked up first. No signal is raised for this starting state.
    SetEnabled(_enabledByDefault);
    EditorView::Awake();
}

void HUDLockView::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_image) _image->SetSprite(enabled ? _lockSprite : _unlockSprite);
}

void HUDLockView::OnPointerClick(const PointerEvent& /*event*/) {
    SetEnabled(!_enabled);
    StateChangedSignal.Invoke(_enabled);
}

// --- PropertyToggleView -----------------------------------------------------------------------------------------

void PropertyToggleView::Describe(Fields<PropertyToggleView>& f) {
    f.Base<EditorView>();
    f("titleText", &PropertyToggleView::_titleText);
    f("toggle", &PropertyToggleView::_toggle);
}

void PropertyToggleView::Awake() {
    if (!_titleText) _titleText = Object().GetComponentInChildren<Text>(Inactive::Include);
    if (!_toggle) _toggle = Object().GetComponentInChildren<Toggle>(Inactive::Include);
    EditorView::Awake();
}

void PropertyToggleView::OnEnable() { Listen(); }
void PropertyToggleView::OnDisable() { Unlisten(); }

void PropertyToggleView::Listen() {
    if (_toggle) {
        // Removing first keeps a single handler, however often `OnEnable` and `UpdateValue` call
        // this.
        _toggle->onValueChanged.RemoveAll(this);
        // The property id is read when the change happens, so a later `UpdateView` can bind
        // another property under the same handler.
        _toggle->onValueChanged.Add(this, [this](bool value) { ChangeSignal.Invoke(_bindedPropertyId, value); });
    }
}

void PropertyToggleView::Unlisten() {
    if (_toggle) _toggle->onValueChanged.RemoveAll(this);
}

void PropertyToggleView::UpdateView(const std::string& propertyId, bool value) {
    _bindedPropertyId = propertyId;
    if (_titleText) _titleText->SetText(propertyId);
    UpdateValue(value);
}

void PropertyToggleView::UpdateValue(bool value) {
    // The handler is off while the value is written and comes back only on an active, enabled
    // view; otherwise the next `OnEnable` adds it.
    Unlisten();
    if (_toggle) _toggle->SetIsOnWithoutNotify(value);
    if (Object().ActiveInHierarchy() && IsEnabled()) Listen();
}

}  // namespace hv::editor
