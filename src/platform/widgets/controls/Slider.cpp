/*
 * Keeps a value within a range and shows it by anchoring a handle, and for a slider also a fill,
 * along the parent. Values set from code, and pointer presses and drags turned into a fraction of
 * the rail, end in Assign, which limits the value, stores it, redraws and only then notifies. Show
 * and the pointer code share HandleSpan: the handle travels over what its own length leaves free.
 */
#include "platform/widgets/controls/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/graphics/Image.hpp"

namespace hv {
namespace {

constexpr float SmallestScrollHandle = 0.06f;

}  // namespace

HV_COMPONENT(Slider);
HV_COMPONENT(Scrollbar);

void Track::SetDirection(SlideDirection direction) {
    _direction = direction;
    // An inactive track is not redrawn; OnEnable does it later.
    if (IsActiveAndEnabled()) Show();
}

void Track::OnEnable() {
    Control::OnEnable();
    // The range may have been set without going through Assign, so the value is limited again.
    // Assign returns early if nothing changes, hence the Show that follows.
    Assign(_value, false);
    Show();
}

void Track::Assign(float value, bool notify) {
    // NaN differs even from itself, so it would pass the check for a change every time.
    if (std::isnan(value)) value = _min;
    // Rounding comes first, so the range has the last word: 2.7 in 0 to 2.5 rounds to 3 and ends
    // at 2.5. The inner max keeps the bounds in order for std::clamp; with the greatest value
    // below the least, the least is used.
    value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, std::max(_min, _max));
    if (value == _value) return;
    _value = value;
    if (IsActiveAndEnabled()) Show();
    if (notify) onValueChanged.Invoke(value);
}

// Relies on the two horizontal directions coming first in the enum.
Axis Track::SlideAxis() const { return _direction <= SlideDirection::RightToLeft ? AxisX : AxisY; }

bool Track::IsReversed() const {
    return _direction == SlideDirection::RightToLeft || _direction == SlideDirection::TopToBottom;
}

void Track::Anchor(RectTransform& part, float from, float to) const {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    // Reversed directions mirror the part: 0.2 to 0.5 becomes 0.5 to 0.8.
    min[SlideAxis()] = IsReversed() ? 1 - to : from;
    max[SlideAxis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

void Track::Show() {
    // With a span of 0.4 and a value halfway, the handle covers 0.3 to 0.7.
    const float start = NormalizedValue() * (1 - HandleSpan());
    if (_handle) Anchor(*_handle, start, start + HandleSpan());
}

float Track::FractionAt(Vec2 screenPoint) const {
    SceneObject& rail = *_handle->Object().Parent();
    const Rect& area = rail.GetRectTransform().LocalRect();
    const float length = std::max(area.Size()[SlideAxis()], 1.f);
    const float fraction = (Canvas::ScreenToLocal(rail, screenPoint) - area.Min())[SlideAxis()] / length;
    return IsReversed() ? 1 - fraction : fraction;
}

void Track::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!_handle) return;
    const bool isOnHandle = Canvas::ScreenRect(_handle->Object()).Contains(event.position);
    // On the handle, the grip is where it was taken. Elsewhere it is half the handle, which OnDrag
    // then centres under the pointer at once.
    _grip = isOnHandle ? FractionAt(event.position) - NormalizedValue() * (1 - HandleSpan()) : HandleSpan() / 2;
    if (!isOnHandle) OnDrag(event);
}

void Track::OnDrag(const PointerEvent& event) {
    // AcceptsPress also guards the division: a scroll bar with a span of 1 doesn't accept presses.
    if (IsInteractable() && AcceptsPress())
        SetNormalizedValue((FractionAt(event.position) - _grip) / (1 - HandleSpan()));
}

void Track::Describe(Fields<Track>& f) {
    f.Base<Control>();
    f("handle", &Track::_handle);
    f("direction", &Track::Direction, &Track::SetDirection);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    Assign(GetValue(), true);
    // An unchanged value can still move: 5 is halfway in 0 to 10 but a quarter of the way in 0 to
    // 20.
    if (IsActiveAndEnabled()) Show();
}

void Slider::Show() {
    Track::Show();
    if (!_fill) return;
    auto* image = _fill->Object().GetComponent<Image>();
    // An image with a fill mode is cut by its amount; other parts are resized through their
    // anchors.
    if (image && image->fill != ImageFill::None) {
        image->fillAmount = NormalizedValue();
    } else {
        Anchor(*_fill, 0, NormalizedValue());
    }
}

void Slider::Describe(Fields<Slider>& f) {
    f.Base<Track>();
    f("fill", &Slider::_fill);
    f("min", &Slider::_min);
    f("max", &Slider::_max);
    f("wholeNumbers", &Slider::_wholeNumbers);
    f("value", &Slider::GetValue, &Slider::SetValueWithoutNotify);
}

void Scrollbar::SetSize(float size) {
    // Long content would make the handle too short to take: 0.02 becomes 0.06.
    _size = std::clamp(size, SmallestScrollHandle, 1.f);
    if (IsActiveAndEnabled()) Show();
}

void Scrollbar::ChangeLook(Look& look) const {
    Track::ChangeLook(look);
    if (_size >= 1) look.alpha = 0;
}

void Scrollbar::Describe(Fields<Scrollbar>& f) {
    f.Base<Track>();
    f("size", &Scrollbar::Size, &Scrollbar::SetSize);
    f("value", &Scrollbar::GetValue, &Scrollbar::SetValueWithoutNotify);
}

}  // namespace hv
