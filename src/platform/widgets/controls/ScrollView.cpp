/*
 * Turns drags, flings, wheel notches and scroll bar moves into shifts of the content's anchored
 * position, applied by MoveBy. Drag events move the content at once; LateUpdate then measures the
 * speed of the drag or, without one, lets Glide play out the fling, the rest of the wheel's
 * request and the spring back. Report follows, and on a change it updates the bars silently and
 * raises onValueChanged. A bar moved by the player comes back through OnBarMoved and SetPosition,
 * which cancels other movement. Positions and overshoot are measured in the viewport's local
 * space.
 */
#include "platform/widgets/controls/ScrollView.hpp"

#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/controls/Slider.hpp"

namespace hv {
namespace {

/// Distances and speeds below these count as none.
constexpr float Negligible = 0.05f;
// Friction alone only ever shrinks a speed, so below this it is cut to zero and IsMoving can turn
// false.
constexpr float RestingSpeed = 8;
constexpr float WheelStep = 180;
// Rates, a second, at which something dies away.
constexpr float GlideFriction = 2;
constexpr float EdgeFriction = 30;
constexpr float SpringRate = 12;
constexpr float WheelRate = 20;
constexpr float VelocityMemory = 25;
/// How much of a pull past the end the content follows at first.
constexpr float Give = 0.55f;

// The share left after a time. Being exponential, it gives two short frames the same result as one
// long frame of the same total.
float Remainder(float rate, float seconds) { return std::exp(-rate * seconds); }

/// How far the content follows a pull past its ends: less and less, and never a whole view.
Vec2 Stretch(Vec2 pull, Vec2 view) { return pull * Give * view / (glm::abs(pull) * Give + view); }

// The inverse of Stretch: in a view of 1000 a pull of 200 shows as about 99, and 99 gives back
// about 200. The floor of 1 keeps the divisor positive when the stretch reaches the size of the
// view.
Vec2 PullFor(Vec2 stretch, Vec2 view) { return stretch * view / (Give * glm::max(view - glm::abs(stretch), 1.f)); }

Rect BoundsIn(const RectTransform& space, const RectTransform& item) {
    // Going up the tree keeps this exact while a window grows from a scale of nothing.
    Affine toSpace;
    const SceneObject* object = &item.Object();
    for (; object && object != &space.Object(); object = object->Parent())
        toSpace = Affine::Compose(object->LocalPosition(), object->LocalEulerAngles(), object->LocalScale()) * toSpace;
    // If the climb met the space, the product already leads there. If it ran off the root, it
    // leads to the world and still has to go through the inverse of the space's own transform.
    return (object ? toSpace : space.Object().LocalToWorld().Inverse() * toSpace).Bounds(item.LocalRect());
}

}  // namespace

HV_COMPONENT(ScrollView);

void ScrollView::SetContent(RectTransform& content) { _content = content; }

RectTransform& ScrollView::Viewport() const {
    return _viewport ? *_viewport : Content().Object().Parent()->GetRectTransform();
}

Rect ScrollView::ContentBounds() const {
    const Rect bounds = BoundsIn(Viewport(), Content());
    // Content smaller than the view is padded according to its pivot, so that it has nowhere to
    // scroll. At a height of 300 in a view of 500 with pivot y 1, all 200 go below it and it rests
    // at the top.
    const Vec2 missing = glm::max(Viewport().Size() - bounds.Size(), 0.f);
    return Rect::FromMinMax(bounds.Min() - missing * Content().Pivot(),
                            bounds.Max() + missing * (1.f - Content().Pivot()));
}

bool ScrollView::CanScroll(Axis axis) const {
    return Scrolls(axis) && (ContentBounds().Size() - Viewport().Size())[axis] > Negligible;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect content = ContentBounds();
    const Vec2 range = content.Size() - Viewport().Size();
    const Vec2 offset = Viewport().LocalRect().Min() - content.Min();
    // Without a range there is nothing to divide by, so content that fits reports the left and top
    // ends.
    return {range.x > Negligible ? offset.x / range.x : 0, range.y > Negligible ? offset.y / range.y : 1};
}

void ScrollView::SetPosition(Axis axis, float position) {
    // Sizes must be current before the bounds are read, or the position would be worked out from
    // an old range.
    Layout::Flush();
    StopMovement();
    const Rect content = ContentBounds();
    // Where the content's minimum corner has to lie. With content of 1000, a view of 400 and the
    // view's minimum at 0, position 1 puts it at -600, which brings the far end into view.
    const Vec2 wanted = Viewport().LocalRect().Min() - position * (content.Size() - Viewport().Size());
    Vec2 movement(0);
    movement[axis] = (wanted - content.Min())[axis];
    MoveBy(movement);
}

Vec2 ScrollView::PositionToCenter(RectTransform& item) const {
    Layout::Flush();
    const Rect content = ContentBounds();
    const Vec2 view = Viewport().Size();
    // How far the view's minimum edge must be from the content's to centre the item. With content
    // of 1000, a view of 400 and the item's centre at 700 this is 500 of 600, or 0.83; near an end
    // the clamp wins.
    const Vec2 offset = BoundsIn(Viewport(), item).Center() - content.Min() - view / 2.f;
    return glm::clamp(offset / glm::max(content.Size() - view, Negligible), 0.f, 1.f);
}

void ScrollView::ScrollToCenter(RectTransform& item) {
    const Vec2 position = PositionToCenter(item);
    for (const Axis axis : {AxisX, AxisY}) {
        if (Scrolls(axis)) SetPosition(axis, position[axis]);
    }
}

void ScrollView::StopMovement() {
    velocity = Vec2(0);
    _wheelRest = Vec2(0);
}

bool ScrollView::IsMoving() const { return velocity != Vec2(0) || _wheelRest != Vec2(0) || Overshoot() != Vec2(0); }

Vec2 ScrollView::Allowed(Vec2 movement) const { return {horizontal ? movement.x : 0, vertical ? movement.y : 0}; }

Vec2 ScrollView::Overshoot(Vec2 movement) const {
    const Rect content = ContentBounds();
    const Rect& view = Viewport().LocalRect();
    // Positive for a gap at the left or bottom, negative for one at the right or top.
    // ContentBounds is at least as large as the view, so the two terms don't cancel each other
    // out.
    Vec2 past =
        glm::max(content.Min() + movement - view.Min(), 0.f) + glm::min(content.Max() + movement - view.Max(), 0.f);
    for (const Axis axis : {AxisX, AxisY}) {
        if (!Scrolls(axis) || std::abs(past[axis]) < Negligible) past[axis] = 0;
    }
    return past;
}

void ScrollView::MoveBy(Vec2 movement) {
    // The sum is not finite if either part is not. One such value added to the position would stay
    // in it for good.
    if (!std::isfinite(movement.x + movement.y)) return;
    Content().SetAnchoredPosition(Content().AnchoredPosition() + movement);
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    if (Scrolls(way.x > way.y ? AxisX : AxisY)) return true;
    // The search starts at the parent, because from this object it would find this very view.
    return !Object().Parent() || !Object().Parent()->GetComponentInParent<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first finger keeps the drag; others are ignored until it ends.
    if (_drag) return;
    StopMovement();
    // Starts from where the pointer was before this event's movement, so that the first OnDrag
    // counts it too.
    const Vec2 pointer = Canvas::ScreenToLocal(Viewport().Object(), event.position - event.delta);
    // Content caught while past its end gets the pull that matches its present stretch, so it
    // doesn't jump under the finger.
    _drag = Drag{event.fingerId, pointer, PullFor(Overshoot(), Viewport().Size())};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_drag || _drag->fingerId != event.fingerId) return;
    const Vec2 pointer = Canvas::ScreenToLocal(Viewport().Object(), event.position);
    // The movement to where the content would be without resistance: the stretch shown now is
    // taken back and the full pull put in its place.
    const Vec2 free = Allowed(pointer - std::exchange(_drag->pointer, pointer)) + _drag->pull - Overshoot();
    const Vec2 past = Overshoot(free);
    _drag->pull = elastic ? past : Vec2(0);
    // Goes to the end, then past it by the stretched pull. From the end of a view of 1000,
    // dragging 200 outwards moves the content about 99, and dragging 200 back returns it exactly
    // to the end.
    const Vec2 movement = free - past + Stretch(_drag->pull, glm::max(Viewport().Size(), 1.f));
    _drag->movedThisFrame += movement;
    MoveBy(movement);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!_drag || _drag->fingerId != event.fingerId) return;
    _drag.reset();
    // The velocity gathered by LateUpdate is otherwise left for Glide to use as the fling. An
    // overshoot still springs back without inertia.
    if (!inertia) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // A view that doesn't scroll vertically takes both wheel directions as horizontal movement.
    const Vec2 notches = vertical ? -event.delta : Vec2(event.delta.y - event.delta.x, 0);
    velocity = Vec2(0);
    _wheelRest += Allowed(notches * WheelStep);
    // Cuts the request at the end of the content: with 100 left to scroll, a step of 180 leaves
    // 100, so the wheel doesn't pull past the end.
    _wheelRest -= Overshoot(_wheelRest);
}

void ScrollView::Glide(float seconds) {
    const Vec2 past = Overshoot();
    Vec2 movement(0);
    for (const Axis axis : {AxisX, AxisY}) {
        velocity[axis] *= Remainder(past[axis] == 0 ? GlideFriction : EdgeFriction, seconds);
        if (std::abs(velocity[axis]) < RestingSpeed) velocity[axis] = 0;
        const auto partOf = [&](float distance, float rate) {
            // A share of a distance never uses it up, so the last unit is taken whole. At 60
            // frames a second the wheel's rate covers about 51 of 180 in the first frame.
            return std::abs(distance) < 1 ? distance : distance * (1 - Remainder(rate, seconds));
        };
        const float wheeled = partOf(_wheelRest[axis], WheelRate);
        _wheelRest[axis] -= wheeled;
        movement[axis] = velocity[axis] * seconds + wheeled - partOf(past[axis], SpringRate);
    }
    movement = Allowed(movement);
    // Inelastic content lands exactly on its end, and the fling is over.
    const Vec2 blocked = elastic ? Vec2(0) : Overshoot(movement);
    if (blocked != Vec2(0)) velocity = Vec2(0);
    MoveBy(movement - blocked);
}

void ScrollView::LateUpdate() {
    if (!_content) return;
    const float seconds = Time::UnscaledDeltaTime();
    if (_drag && seconds > 0) {
        // Waiting for a frame with a duration avoids dividing by zero, and the movement gathered
        // so far is kept until then.
        const Vec2 speed = std::exchange(_drag->movedThisFrame, Vec2(0)) / seconds;
        // Smooths over frames: at 60 a second about a third comes from the newest speed. A finger
        // held still feeds in zeros, so releasing it later doesn't fling.
        velocity = Lerp(speed, velocity, Remainder(VelocityMemory, seconds));
    } else if (!_drag && IsMoving()) {
        Glide(seconds);
    }
    Report();
}

void ScrollView::Report() {
    const Rect content = ContentBounds();
    const Rect view = Viewport().LocalRect();
    if (content == _reportedContent && view == _reportedView) return;
    _reportedContent = content;
    _reportedView = view;

    const Vec2 position = NormalizedPosition();
    for (const Axis axis : {AxisX, AxisY}) {
        Scrollbar* bar = Bar(axis);
        if (!bar) continue;
        bar->SetSize(CanScroll(axis) ? view.Size()[axis] / content.Size()[axis] : 1);
        // Notifying here would lead through OnBarMoved to StopMovement and end a glide in its
        // first frame.
        bar->SetValueWithoutNotify(position[axis]);
    }
    onValueChanged.Invoke(position);
}

Scrollbar* ScrollView::Bar(Axis axis) const { return (axis == AxisX ? _horizontalBar : _verticalBar).Get(); }

void ScrollView::SetBar(Axis axis, Scrollbar* bar) {
    // The old bar must be let go before it is replaced, or it would go on scrolling this view.
    ListenToBars(false);
    (axis == AxisX ? _horizontalBar : _verticalBar) = bar;
    ListenToBars(IsActiveAndEnabled());
}

// A scroll bar keeps the default range of 0 to 1, so its value is already a normalised position.
void ScrollView::OnBarMoved(Axis axis) { SetPosition(axis, Bar(axis)->GetValue()); }

void ScrollView::ListenToBars(bool listen) {
    // Forgets the last report, so that the next one reaches newly attached bars even if the
    // content stood still.
    _reportedView = {};
    for (const Axis axis : {AxisX, AxisY}) {
        if (!Bar(axis)) continue;
        // Removing first keeps a repeated call from subscribing twice.
        Bar(axis)->onValueChanged.RemoveAll(this);
        if (listen) Bar(axis)->onValueChanged.Add(this, [this, axis] { OnBarMoved(axis); });
    }
}

void ScrollView::OnEnable() { ListenToBars(true); }

void ScrollView::OnDisable() {
    ListenToBars(false);
    _drag.reset();
    StopMovement();
}

void ScrollView::Describe(Fields<ScrollView>& f) {
    f("content", &ScrollView::_content).Required();
    f("viewport", &ScrollView::_viewport);
    f("horizontal", &ScrollView::horizontal);
    f("vertical", &ScrollView::vertical);
    f("elastic", &ScrollView::elastic);
    f("inertia", &ScrollView::inertia);
    f("horizontalBar", &ScrollView::_horizontalBar);
    f("verticalBar", &ScrollView::_verticalBar);
}

}  // namespace hv
