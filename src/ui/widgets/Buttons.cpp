/*
 * Adds looks, captions and further events to the platform's Button. A state change passes through
 * the chain of overrides, so a ButtonLabel first gets the clip and disabled object of
 * ButtonBehaviour and then its text colours. DelayClickButton sets two flags on pointer down:
 * Update uses one to time the long press, and the pointer's exit uses the other to detect a swipe.
 */
#include "ui/widgets/Buttons.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/records/Codecs.hpp"
#include "ui/widgets/UIUtils.hpp"

namespace hv::ui {

namespace {

/// In the order of ControlState.
constexpr std::string_view StateClips[] = {"Normal", "Highlighted", "Pressed", "Disabled"};
/// How many pixels sideways a swipe may stray.
constexpr float SwipeWidth = 20;

}  // namespace

HV_COMPONENT(ButtonBehaviour);
HV_COMPONENT(ButtonLabel);
HV_COMPONENT(DelayClickButton);
HV_COMPONENT(UISoundSettings);
HV_COMPONENT(TextHyperlinksComponent);

void ButtonBehaviour::OnStateChanged(ControlState state) {
    Button::OnStateChanged(state);
    UIUtils::SetActive(_goDisabledObject, state == ControlState::Disabled);
    // A new ControlState needs its own entry in StateClips, or this index runs past the end.
    const std::string_view clip = StateClips[static_cast<int>(state)];
    if (_animator && _animator->HasState(clip)) _animator->Play(clip);
}

void ButtonBehaviour::Describe(Fields<ButtonBehaviour>& f) {
    f.Base<Button>();
    f("animator", &ButtonBehaviour::_animator);
    f("disabledObject", &ButtonBehaviour::_goDisabledObject);
}

std::string ButtonLabel::GetText() const { return UIUtils::GetText(_text); }

void ButtonLabel::SetText(std::string text) { UIUtils::SetText(_text, std::move(text)); }

void ButtonLabel::OnStateChanged(ControlState state) {
    ButtonBehaviour::OnStateChanged(state);
    // With neither colour set, the label is left alone and other code may colour it.
    if (!_text || (!_pressedTextColor && !_disabledTextColor)) return;
    // The normal colour is read once, before the first change below overwrites it. A colour given
    // to the label later is replaced at the next state change.
    if (!_enabledTextColor) _enabledTextColor = _text->color;
    Color color = *_enabledTextColor;
    if (state == ControlState::Pressed) color = _pressedTextColor.value_or(color);
    if (state == ControlState::Disabled) color = _disabledTextColor.value_or(color);
    _text->color = color;
    for (const Handle<Text>& label : _subTexts) {
        if (label) label->color = color;
    }
}

void ButtonLabel::Describe(Fields<ButtonLabel>& f) {
    f.Base<ButtonBehaviour>();
    f("label", &ButtonLabel::_text);
    f("subLabels", &ButtonLabel::_subTexts);
    f("pressedColor", &ButtonLabel::_pressedTextColor);
    f("disabledColor", &ButtonLabel::_disabledTextColor);
}

void DelayClickButton::OnPointerDown(const PointerEvent& event) {
    ButtonBehaviour::OnPointerDown(event);
    ON_PRESS.Invoke();
    _downPosition = event.position;
    _pressedForExit = true;
    _pressedForDelay = true;
    // Unscaled time keeps the wait the same when game time is slowed or paused. Pressed at 12.0
    // with a delay of 1, the long press is told at the first Update from 13.0 on.
    _timeWithDelay = Time::UnscaledNow() + _delay;
}

void DelayClickButton::Update() {
    if (!_pressedForDelay || Time::UnscaledNow() < _timeWithDelay) return;
    // Both flags are cleared before the event, so one press gives one long press and cannot end as
    // a swipe too.
    _pressedForDelay = false;
    _pressedForExit = false;
    CLICK_WITH_DELAY.Invoke();
}

void DelayClickButton::OnPointerUp(const PointerEvent& event) {
    ButtonBehaviour::OnPointerUp(event);
    // A drag keeps the flag, so that an exit after the release can still count as a swipe.
    if (!event.isDragging) _pressedForExit = false;
    _pressedForDelay = false;
}

void DelayClickButton::OnPointerExit(const PointerEvent& event) {
    ButtonBehaviour::OnPointerExit(event);
    const Vec2 moved = event.position - _downPosition;
    // Any exit uses up the flag. A move of (12, 40) raises ON_EXIT, while (25, 40) strays too far
    // sideways and (5, -30) goes down.
    if (std::exchange(_pressedForExit, false) && moved.y > 0 && std::abs(moved.x) < SwipeWidth)
        ON_EXIT.Invoke(event.position);
}

void DelayClickButton::OnPointerClick(const PointerEvent& event) {
    ButtonBehaviour::OnPointerClick(event);
    CLICK.Invoke();
}

void DelayClickButton::Describe(Fields<DelayClickButton>& f) {
    f.Base<ButtonBehaviour>();
    f("delay", &DelayClickButton::_delay);
}

void UISoundSettings::Describe(Fields<UISoundSettings>& f) {
    f("preventDefaultSoundEffect", &UISoundSettings::PreventDefaultSoundEffect);
}

void TextHyperlinksComponent::OnPointerClick(const PointerEvent& event) {
    // The label is declared Required in Describe, so it is used without a check.
    if (const std::optional<std::string> link = _text->LinkAt(event.position)) Device::OpenUrl(*link);
}

void TextHyperlinksComponent::Describe(Fields<TextHyperlinksComponent>& f) {
    f("text", &TextHyperlinksComponent::_text).Required();
}

}  // namespace hv::ui
