#pragma once

#include <optional>

#include "platform/core/Event.hpp"
#include "platform/widgets/Widget.hpp"
#include "platform/widgets/events/PointerEvents.hpp"
#include "platform/widgets/layout/Layout.hpp"

namespace hv {

class Scrollbar;

/// Moves its content behind a viewport, by dragging, flinging, the wheel and scroll bars.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
public:
    /// The normalised position, at the end of a frame in which the content moved or changed its size.
    Event<Vec2> onValueChanged;

    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled past its ends, and springs back.
    bool elastic = true;
    bool inertia = true;
    /// In units of the viewport a second.
    Vec2 velocity{0};

    RectTransform& Content() const { return *_content; }
    void SetContent(RectTransform& content);
    RectTransform& Viewport() const;
    /// The content in the viewport's space; content smaller than the viewport counts as filling it.
    Rect ContentBounds() const;
    /// Whether the content is larger than the viewport.
    bool CanScroll(Axis axis) const;

    /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    /// These bring the layout up to date first, and stop any movement.
    void SetHorizontalPosition(float position) { SetPosition(AxisX, position); }
    void SetVerticalPosition(float position) { SetPosition(AxisY, position); }
    /// The normalised position that brings a descendant of the content as near the middle as it can be.
    Vec2 PositionToCenter(RectTransform& item) const;
    void ScrollToCenter(RectTransform& item);
    void StopMovement();
    bool IsDragging() const { return _drag.has_value(); }
    bool IsMoving() const;

    Scrollbar* Bar(Axis axis) const;
    /// Null detaches it.
    void SetBar(Axis axis, Scrollbar* bar);

    bool IsRaycastTarget() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// A drag across the scrolling direction is left to a scroll view further up, if there is one.
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnPotentialDrag(const PointerEvent& event) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    static void Describe(Fields<ScrollView>& f);

private:
    struct Drag {
        int fingerId;
        Vec2 pointer;
        /// How far the content would be past its ends if it did not resist.
        Vec2 pull;
        Vec2 movedThisFrame{0};
    };

    bool Scrolls(Axis axis) const { return axis == AxisX ? horizontal : vertical; }
    Vec2 Allowed(Vec2 movement) const;
    /// How far the content would lie past its ends after a movement.
    Vec2 Overshoot(Vec2 movement = Vec2(0)) const;
    void MoveBy(Vec2 movement);
    void SetPosition(Axis axis, float position);
    void Glide(float seconds);
    void Report();
    void OnBarMoved(Axis axis);
    void ListenToBars(bool listen);

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    Handle<Scrollbar> _horizontalBar;
    Handle<Scrollbar> _verticalBar;
    std::optional<Drag> _drag;
    /// What the wheel has asked for and has not been scrolled yet.
    Vec2 _wheelRest{0};
    Rect _reportedContent;
    Rect _reportedView;
};

}  // namespace hv
