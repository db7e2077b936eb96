/*
 * Centres an item in a vertical list by bringing item and content into the viewport's space,
 * turning the gap between the two middles into a share of the scrollable height, and moving the
 * vertical position by that share.
 */
#include "map/animations/ScrollExtensions.hpp"

#include <algorithm>
#include <limits>

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/controls/ScrollView.hpp"

namespace hv::map {

Rect ScrollExtensions::TransformBoundsTo(const RectTransform* source, const RectTransform& target) {
    if (!source) return {};
    constexpr float Max = std::numeric_limits<float>::max();
    // The box starts inside out, so the first corner sets both ends whatever its sign.
    Vec2 min{Max, Max};
    Vec2 max{-Max, -Max};
    for (const Vec3& corner : source->WorldCorners()) {
        const Vec3 local = target.Object().InverseTransformPoint(corner);
        min = glm::min(min, Vec2(local.x, local.y));
        max = glm::max(max, Vec2(local.x, local.y));
    }
    return Rect::FromMinMax(min, max);
}

float ScrollExtensions::NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance) {
    const RectTransform& view = scrollRect.Viewport();
    const Rect content = TransformBoundsTo(&scrollRect.Content(), view);
    const float room = content.Size()[axis] - view.LocalRect().Size()[axis];
    // Content exactly as large as the view leaves no room, and 0 avoids the division.
    return room != 0 ? distance / room : 0;
}

void ScrollExtensions::ScrollToCenter(ScrollView& scrollRect, const RectTransform& target) {
    const RectTransform& view = scrollRect.Viewport();
    const float distance = view.LocalRect().Center().y - TransformBoundsTo(&target, view).Center().y;
    // An item 100 below the middle, with 400 of room, moves the position from 0.75 to 0.5.
    const float position = scrollRect.VerticalPosition() - NormalizeScrollDistance(scrollRect, 1, distance);
    scrollRect.SetVerticalPosition(std::clamp(position, 0.f, 1.f));
}

}  // namespace hv::map
