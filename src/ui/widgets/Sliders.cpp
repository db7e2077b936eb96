/*
 * Glides a slider to a value with a tween, and runs an on-off switch from a button, a slider or
 * code. The glide and the instant change both go through ShowValue, so listeners hear of either.
 * The switch keeps its own flag, and listens to its controls only while enabled.
 */
#include "ui/widgets/Sliders.hpp"

#include "platform/tween/Tweens.hpp"
#include "ui/widgets/Switchers.hpp"
#include "ui/widgets/UIUtils.hpp"

namespace hv::ui {

constexpr float InertiaSeconds = 0.4f;

HV_COMPONENT(SliderOverride);
HV_COMPONENT(SliderToggleComponent);

void SliderOverride::SetValueByInertia(float value) {
    // Ends the running glide, so that two tweens never write the value together; the new one
    // starts from the current value.
    _sequence.Kill();
    _sequence = Tweens::Float(GetValue(), value, InertiaSeconds, {this, &SliderOverride::ShowValue});
}

void SliderOverride::SetValueInstant(float value) {
    _sequence.Kill();
    ShowValue(value);
}

void SliderOverride::ShowValue(float value) {
    SetValue(value);
    onValueChangedByInertia.Invoke(value);
}

void SliderToggleComponent::SetIsOn(bool on) {
    SetSliderIsOn(on);
    // Set after the slider, so that `on` has the last word even if the slider's change reaches
    // SliderClickHandler.
    _isOn = on;
    if (_switchSprite) _switchSprite->Switch(false);
}

bool SliderToggleComponent::SliderIsOn() const { return _slider && _slider->GetValue() >= 1; }

void SliderToggleComponent::SetSliderIsOn(bool on) {
    if (_slider) _slider->SetValue(on ? 1 : 0);
}

void SliderToggleComponent::Toggle() {
    SetIsOn(!_isOn);
    if (_switchSprite) _switchSprite->Switch(!_isOn);
}

// OnEnable adds this listener only when there is a slider; a direct call needs one too.
void SliderToggleComponent::SliderClickHandler() { _isOn = _slider->GetValue() != 0; }

void SliderToggleComponent::OnEnable() {
    UIUtils::AddClickListener(_button, {this, &SliderToggleComponent::Toggle});
    if (_slider) _slider->onValueChanged.Add(this, &SliderToggleComponent::SliderClickHandler);
}

void SliderToggleComponent::OnDisable() {
    UIUtils::RemoveClickListener(_button, {this, &SliderToggleComponent::Toggle});
    if (_slider) _slider->onValueChanged.RemoveAll(this);
}

void SliderToggleComponent::Describe(Fields<SliderToggleComponent>& f) {
    f("slider", &SliderToggleComponent::_slider);
    f("button", &SliderToggleComponent::_button);
    f("switchSprite", &SliderToggleComponent::_switchSprite);
}

}  // namespace hv::ui
