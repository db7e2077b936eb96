#pragma once

#include "platform/core/Math.hpp"

namespace hv {
class RectTransform;
class ScrollView;
}  // namespace hv

namespace hv::map {

/// Brings an item of a scrolling list to the middle of its view.
struct ScrollExtensions {
    /// The box, in the target's local space, around the source's four world corners; empty without a source.
    static Rect TransformBoundsTo(const RectTransform* source, const RectTransform& target);
    /// A distance along an axis (0 across, 1 down the list) as a share of how far the content can scroll.
    static float NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance);
    /// Scrolls so that the target's middle meets the view's, never past either end.
    static void ScrollToCenter(ScrollView& scrollRect, const RectTransform& target);
};

}  // namespace hv::map
