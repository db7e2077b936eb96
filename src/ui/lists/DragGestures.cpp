/*
 * Recognises two gestures from pointer events: a drag that leaves a scroll view in a chosen
 * direction, and a quick sideways swipe. The scroll view still scrolls as usual, since each
 * handler calls its base first. A flag set when the drag begins and cleared on leaving or ending
 * limits the exit event to one per drag.
 */
#include "ui/lists/DragGestures.hpp"

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::ui {

HV_COMPONENT(ScrollRectWithExitEvent);
HV_COMPONENT(SwipeComponent);

void ScrollRectWithExitEvent::Describe(Fields<ScrollRectWithExitEvent>& f) {
    f.Base<ScrollView>();
    f("direction", &ScrollRectWithExitEvent::_direction);
    f("offset", &ScrollRectWithExitEvent::_offset);
}

void ScrollRectWithExitEvent::OnEnable() {
    ScrollView::OnEnable();
    // Forgets a drag that was under way when the component was disabled.
    _isDragging = false;
}

void ScrollRectWithExitEvent::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    _isDragging = true;
    _startPointerPosition = event.position;
    // With the top edge at 100 and an offset of 20, a drag must start below 80 to count as inside.
    _dragWasStartInAvailableArea = ScreenToLocal(event.position).y < GetRectTransform().LocalRect().Max().y - _offset;
    ON_BEGIN_DRAG.Invoke();
}

void ScrollRectWithExitEvent::OnDrag(const PointerEvent& event) {
    ScrollView::OnDrag(event);
    const bool hasLeft =
        _dragWasStartInAvailableArea ? IsBeyondEdge(event.position) : event.position.y > _startPointerPosition.y;
    if (!_isDragging || !hasLeft) return;
    // Cleared even if the next test fails, so leaving without having moved outwards uses up this
    // drag's exit.
    _isDragging = false;
    if (HasMovedOutwards(event.position)) ON_EXIT.Invoke(Vec3(event.position, 0));
}

void ScrollRectWithExitEvent::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    _isDragging = false;
    ON_END_DRAG.Invoke();
}

bool ScrollRectWithExitEvent::IsBeyondEdge(Vec2 screenPoint) const {
    const Vec2 point = ScreenToLocal(screenPoint) + _offset;
    const Rect& rect = GetRectTransform().LocalRect();
    switch (_direction) {
        case ExitDirection::Up: return point.y > rect.Max().y;
        case ExitDirection::Down: return point.y < rect.Min().y;
        case ExitDirection::Left: return point.x < rect.Min().x;
        default: return point.x > rect.Max().x;
    }
}

bool ScrollRectWithExitEvent::HasMovedOutwards(Vec2 screenPoint) const {
    // Indexed by the value of ExitDirection, so the vectors must keep the order of its members.
    constexpr Vec2 Outwards[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return glm::dot(screenPoint - _startPointerPosition, Outwards[static_cast<int>(_direction)]) > 0;
}

void SwipeComponent::OnDrag(const PointerEvent& event) {
    // Tests the movement of a single event, not the whole distance: a slow drag raises nothing,
    // while a fast one may raise several. The argument is true for movement towards positive x.
    if (std::abs(event.delta.x) > LeftDelta) SWIPE.Invoke(event.delta.x > 0);
}

}  // namespace hv::ui
