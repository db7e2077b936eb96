#pragma once

#include "framework/events/OneListener.hpp"
#include "platform/widgets/controls/ScrollView.hpp"

namespace hv::ui {

/// A scroll view that also tells when a drag leaves it across one edge.
class ScrollRectWithExitEvent final : public ScrollView {
public:
    enum class ExitDirection { Up, Down, Left, Right };
    HV_NESTED_ENUM(ExitDirection, Up, Down, Left, Right)

    /// With the pointer's screen position, at most once a drag.
    OneListener<Vec3> ON_EXIT;
    OneListener<> ON_BEGIN_DRAG;
    OneListener<> ON_END_DRAG;

    void OnEnable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    static void Describe(Fields<ScrollRectWithExitEvent>& f);

private:
    bool IsBeyondEdge(Vec2 screenPoint) const;
    bool HasMovedOutwards(Vec2 screenPoint) const;

    ExitDirection _direction = ExitDirection::Up;
    /// The width of the band along the edges.
    float _offset = 110;
    bool _isDragging = false;
    Vec2 _startPointerPosition{0};
    bool _dragWasStartInAvailableArea = false;
};

/// Reports horizontal swipes over its element.
class SwipeComponent final : public Component, public IDragHandler {
public:
    /// The least movement in one drag event, in pixels, that counts.
    static constexpr float LeftDelta = 1;

    /// True for a movement to the right. Raised on every drag event that is fast enough.
    OneListener<bool> SWIPE;

    void OnDrag(const PointerEvent& event) override;
};

}  // namespace hv::ui
