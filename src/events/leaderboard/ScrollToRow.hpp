#pragma once

#include "platform/core/Tracked.hpp"
#include "platform/tween/Tween.hpp"

namespace hv {
class Component;
class SceneObject;
class ScrollView;
}  // namespace hv

// Brings the player's own row of a leaderboard into view once the list stands.
namespace hv::events {

/// Where a scroll view's vertical position brings a row: 1 at the top, 0 at the bottom; the top for the only row.
float VerticalPositionOf(int siblingIndex, int lastSiblingIndex);
/// After a delay, once the list has been laid out, scrolls so that `row`, a child of `content`, is in view. The
/// routine belongs to `owner`; nothing scrolls without a row.
Sequence ScrollToRowLater(Component& owner, Handle<ScrollView> scroll, Handle<SceneObject> content,
                          Handle<SceneObject> row, float delay);

}  // namespace hv::events
