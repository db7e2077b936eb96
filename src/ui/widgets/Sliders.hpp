#pragma once

#include "platform/tween/Tween.hpp"
#include "platform/widgets/controls/Slider.hpp"

namespace hv {
class Button;
}

namespace hv::ui {

class GroupSwitcher;

/// A slider or bar that can glide to a value.
class SliderOverride final : public Slider {
public:
    /// Raised with the shown value at every step of a glide, and by `SetValueInstant`.
    Event<float> onValueChangedByInertia;

    void SetValueByInertia(float value);
    /// Ends a glide without completing it.
    void SetValueInstant(float value);

private:
    void ShowValue(float value);

    Tween _sequence;
};

/// An on-off switch that is drawn as a slider.
class SliderToggleComponent final : public Component {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    bool SliderIsOn() const;
    void SetSliderIsOn(bool on);
    void Toggle();
    void SliderClickHandler();

    void Awake() override { _isOn = SliderIsOn(); }
    void OnEnable() override;
    void OnDisable() override;

    /// slider, button, switchSprite.
    static void Describe(Fields<SliderToggleComponent>& f);

private:
    Handle<Slider> _slider;
    Handle<Button> _button;
    Handle<GroupSwitcher> _switchSprite;
    bool _isOn = false;
};

}  // namespace hv::ui
