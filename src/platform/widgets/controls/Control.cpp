/*
 * Turns pointer events and the control's own switch into one of four states, and animates the
 * squash from the time of the last change. The events update _isHeld and _pointersInside,
 * RefreshState compares the state due with the current one, and ChangeLook works out the scale
 * anew whenever looks are computed, so no update per frame is needed.
 */
#include "platform/widgets/controls/Control.hpp"

#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"
#include "platform/widgets/graphics/Image.hpp"

namespace hv {
namespace {

constexpr float PressSeconds = 0.06f;
constexpr float SpringSeconds = 0.3f;
/// Even the shortest tap springs back from this far, so that it is seen.
constexpr float LeastDepth = 0.7f;

}  // namespace

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (IsActiveAndEnabled()) RefreshState();
}

bool Control::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::Allows(Object(), &CanvasGroup::interactable);
}

bool Control::IsRaycastTarget() const { return AcceptsPress() && !Object().GetComponent<Graphic>(); }

float Control::PressDepth() const {
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - _changeTime);
    if (_state == ControlState::Pressed) return Lerp(_depthAtChange, 1.f, elapsed / PressSeconds);
    const float t = elapsed / SpringSeconds;
    // The cosine makes it overshoot. From depth 1 it passes 0 after 0.1 s, is at about -0.33 after
    // 0.2 s and rests at 0.3 s. Before any press the elapsed time is infinite, which gives 0.
    return t < 1 ? _depthAtChange * (1 - t) * std::cos(t * 1.5f * Pi) : 0;
}

void Control::ChangeLook(Look& look) const {
    if (greyWhenDisabled && !_interactable) look.grey = 1;
    const float scale = LerpUnclamped(1.f, squash, PressDepth());
    if (scale == 1) return;
    const Vec2 center = Object().LocalToWorld().Point(LocalRect().Center());
    // Scales about the centre: with the centre at x = 100 and a scale of 0.92 the shift is 8, and
    // 92 + 8 is 100 again.
    look.warp = look.warp * Affine{{scale, 0}, {0, scale}, Vec3(center * (1 - scale), 0)};
}

void Control::OnEnable() {
    GetRectTransform();
    _state = DueState();
    OnStateChanged(_state);
}

// Forgets pointers and any running spring, so that nothing held carries over to the next time it
// is enabled.
void Control::OnDisable() {
    _isHeld = false;
    _pointersInside = 0;
    _depthAtChange = 0;
    _state = DueState();
}

void Control::OnPointerDown(const PointerEvent&) {
    _isHeld = IsInteractable();
    // Counts the pressing pointer as inside even if no enter event came before, without counting
    // it twice if one did.
    _pointersInside = std::max(_pointersInside, 1);
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent&) {
    _isHeld = false;
    RefreshState();
}

void Control::OnPointerEnter(const PointerEvent&) {
    ++_pointersInside;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent&) {
    _pointersInside = std::max(0, _pointersInside - 1);
    RefreshState();
}

ControlState Control::DueState() const {
    if (!_interactable) return ControlState::Disabled;
    // A held control shows Normal while the pointer is off it, and Pressed again when it returns.
    if (_pointersInside == 0) return ControlState::Normal;
    return _isHeld ? ControlState::Pressed : ControlState::Highlighted;
}

void Control::RefreshState() {
    const ControlState state = DueState();
    if (state == _state) return;
    if (state == ControlState::Pressed || _state == ControlState::Pressed) {
        // PressDepth reads the old state and time, so it must run before both are replaced. A tap
        // let go after 0.03 s is at depth 0.5 and springs from 0.7.
        _depthAtChange = state == ControlState::Pressed ? PressDepth() : std::max(PressDepth(), LeastDepth);
        _changeTime = Time::UnscaledNow();
    }
    _state = state;
    OnStateChanged(state);
}

void Control::OnStateChanged(ControlState state) {
    // In the order of ControlState, which is the index.
    const Sprite sprites[] = {{}, highlightedSprite, pressedSprite, disabledSprite};
    if (target) target->SetOverrideSprite(sprites[static_cast<int>(state)]);
}

void Control::Describe(Fields<Control>& f) {
    f("interactable", &Control::Interactable, &Control::SetInteractable);
    f("squash", &Control::squash);
    f("greyWhenDisabled", &Control::greyWhenDisabled);
    f("target", &Control::target);
    f("highlightedSprite", &Control::highlightedSprite);
    f("pressedSprite", &Control::pressedSprite);
    f("disabledSprite", &Control::disabledSprite);
}

}  // namespace hv
