/*
 * Changes how objects look by an on-off flag. GroupSwitcher shows one list of objects and hides
 * another, while the kinds of LookSwitcher store the flag in SetIsOn and apply it in their own
 * Set. Each of those also describes the base's flag along with its own fields.
 */
#include "ui/widgets/Switchers.hpp"

#include "platform/records/Codecs.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "ui/widgets/UIUtils.hpp"

namespace hv::ui {

HV_COMPONENT(GroupSwitcher);
HV_COMPONENT(AlphaSwitcher);
HV_COMPONENT(ColorSwitcher);
HV_COMPONENT(BubbleCounter);

void GroupSwitcher::Switch(bool flag) {
    for (const Handle<SceneObject>& object : GroupActive) UIUtils::SetActive(object, flag);
    // Runs last, so an object in both lists ends up active only when the flag is off.
    for (const Handle<SceneObject>& object : GroupDeactive) UIUtils::SetActive(object, !flag);
}

void GroupSwitcher::Describe(Fields<GroupSwitcher>& f) {
    f("whenOn", &GroupSwitcher::GroupActive);
    f("whenOff", &GroupSwitcher::GroupDeactive);
}

void LookSwitcher::SetIsOn(bool on) {
    _isOn = on;
    // Runs even when the flag has not changed, so a repeated call applies the look again.
    Set(on);
}

void LookSwitcher::Describe(Fields<LookSwitcher>& f) { f("isOn", &LookSwitcher::_isOn); }

void AlphaSwitcher::Set(bool value) {
    const float alpha = value ? _enabledValue : _disabledValue;
    for (SceneObject* child : Object().Children()) {
        if (std::ranges::count(_except, child, &Handle<SceneObject>::Get) > 0) continue;
        // A child with both a CanvasGroup and a Graphic changes only the group's alpha; one with
        // neither keeps its look.
        if (auto* group = child->GetComponent<CanvasGroup>()) {
            group->alpha = alpha;
        } else if (auto* graphic = child->GetComponent<Graphic>()) {
            graphic->SetAlpha(alpha);
        }
    }
}

void AlphaSwitcher::Describe(Fields<AlphaSwitcher>& f) {
    f.Base<LookSwitcher>();
    f("except", &AlphaSwitcher::_except);
    f("enabledValue", &AlphaSwitcher::_enabledValue);
    f("disabledValue", &AlphaSwitcher::_disabledValue);
}

void ColorSwitcher::Set(bool value) {
    for (const Handle<Text>& label : _text) {
        // Empty handles in the list are skipped.
        if (label) label->color = value ? _enabledValue : _disabledValue;
    }
}

void ColorSwitcher::Describe(Fields<ColorSwitcher>& f) {
    f.Base<LookSwitcher>();
    f("labels", &ColorSwitcher::_text);
    f("enabledValue", &ColorSwitcher::_enabledValue);
    f("disabledValue", &ColorSwitcher::_disabledValue);
}

std::string BubbleCounter::GetText() const { return UIUtils::GetText(_text); }

void BubbleCounter::SetText(std::string text) { UIUtils::SetText(_text, std::move(text)); }

void BubbleCounter::Describe(Fields<BubbleCounter>& f) { f("label", &BubbleCounter::_text); }

}  // namespace hv::ui
