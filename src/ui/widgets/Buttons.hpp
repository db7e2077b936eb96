#pragma once

#include <optional>

#include "framework/events/OneListener.hpp"
#include "platform/widgets/controls/Button.hpp"

namespace hv {
class Animator;
class Text;
}  // namespace hv

namespace hv::ui {

/// A button with more looks than the plain one, which is all that most templates need.
class ButtonBehaviour : public Button {
public:
    /// Those of Button; animator, which plays the states "Normal", "Highlighted", "Pressed" and "Disabled" where it
    /// has them; and disabledObject, which is shown while the button is disabled.
    static void Describe(Fields<ButtonBehaviour>& f);

protected:
    void OnStateChanged(ControlState state) override;

private:
    Handle<Animator> _animator;
    Handle<SceneObject> _goDisabledObject;
};

/// A button that owns its caption.
class ButtonLabel : public ButtonBehaviour {
public:
    std::string GetText() const;
    void SetText(std::string text);

    /// Those of ButtonBehaviour, and label, subLabels, pressedColor, disabledColor.
    static void Describe(Fields<ButtonLabel>& f);

protected:
    void OnStateChanged(ControlState state) override;

private:
    Handle<Text> _text;
    std::vector<Handle<Text>> _subTexts;
    std::optional<Color> _pressedTextColor;
    std::optional<Color> _disabledTextColor;
    std::optional<Color> _enabledTextColor;
};

/// A button that also tells of a long press, and of a swipe that leaves it straight upwards.
class DelayClickButton final : public ButtonBehaviour {
public:
    OneListener<> ON_PRESS;
    OneListener<> CLICK;
    OneListener<> CLICK_WITH_DELAY;
    /// With the pointer's place on the screen.
    OneListener<Vec2> ON_EXIT;

    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Those of ButtonBehaviour, and delay: the seconds of a long press.
    static void Describe(Fields<DelayClickButton>& f);

private:
    float _delay = 1;
    bool _pressedForExit = false;
    bool _pressedForDelay = false;
    double _timeWithDelay = 0;
    Vec2 _downPosition{0};
};

/// Lets an object do without the click sound that taps on buttons and toggles make.
class UISoundSettings final : public Component {
public:
    bool PreventDefaultSoundEffect = false;

    static void Describe(Fields<UISoundSettings>& f);
};

/// Opens the address of a link in a label when it is tapped. The label must be a raycast target.
class TextHyperlinksComponent final : public Component, public IClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    /// text.
    static void Describe(Fields<TextHyperlinksComponent>& f);

private:
    Handle<Text> _text;
};

}  // namespace hv::ui
