/*
 * Switches a pair of objects with an on/off state and keeps at most one toggle of a group on.
 * Clicks and code go through Switch, which applies the group's rules, while Apply changes, shows
 * and announces the state without asking. Toggles are in their group's list only while enabled.
 */
#include "platform/widgets/controls/Toggle.hpp"

#include <algorithm>

namespace hv {

HV_COMPONENT(Toggle);
HV_COMPONENT(ToggleGroup);

void Toggle::SetGroup(const Handle<ToggleGroup>& group) {
    // Must come before the assignment, which loses the old group.
    LeaveGroup();
    _group = group;
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnEnable() {
    Control::OnEnable();
    JoinGroup();
}

void Toggle::OnDisable() {
    Control::OnDisable();
    LeaveGroup();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Show() {
    if (_on) _on->SetActive(_isOn);
    if (_off) _off->SetActive(!_isOn);
}

void Toggle::Switch(bool on, bool notify) {
    const bool isGrouped = _group && IsActiveAndEnabled();
    // In a group that doesn't allow switching off, the chosen toggle goes off only when another
    // takes over.
    if (on == _isOn || (isGrouped && !on && !_group->allowSwitchOff)) return;
    if (isGrouped && on) {
        // Set first, so that those who hear of the old one's "off" find the group's new choice.
        _isOn = true;
        SwitchOthersOff(notify);
        // A listener may have switched this toggle off again or destroyed it, and then its "on"
        // must not be announced.
        if (!_isOn || !IsAlive()) return;
    }
    Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
    _isOn = on;
    Show();
    if (!notify) return;
    _boundChange.Invoke(on);
    onValueChanged.Invoke(on);
}

void Toggle::SwitchOthersOff(bool notify) {
    // Loops over a copy, since listeners may make toggles join or leave. Testing _isOn each time
    // stops the work once this toggle is off. Apply is used because Switch could refuse.
    for (const Handle<Toggle>& other : std::vector(_group->_toggles)) {
        if (_isOn && other && other.Get() != this && other->_isOn) other->Apply(false, notify);
    }
}

void Toggle::JoinGroup() {
    if (!_group) return;
    _group->_toggles.emplace_back(this);
    // A toggle that joins while on takes over from the one that was on.
    SwitchOthersOff(true);
}

void Toggle::LeaveGroup() {
    // Also clears out handles whose toggles are gone.
    if (_group) std::erase_if(_group->_toggles, [this](const auto& other) { return !other || other.Get() == this; });
}

void Toggle::Describe(Fields<Toggle>& f) {
    f.Base<Control>();
    f("on", &Toggle::_on);
    f("off", &Toggle::_off);
    f("isOn", &Toggle::_isOn);
    f("group", &Toggle::_group);
    f("onValueChanged", &Toggle::_boundChange);
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : found->Get();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Goes past allowSwitchOff, so the group can be left without a choice.
    if (Toggle* active = ActiveToggle()) active->Apply(false, notify);
}

void ToggleGroup::Describe(Fields<ToggleGroup>& f) { f("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

}  // namespace hv
