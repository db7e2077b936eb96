#pragma once

#include <vector>

#include "platform/core/Math.hpp"

namespace hv {

class SceneObject;

/// Turns the frame's input into the events of PointerEvents.hpp, before any component's Update.
class EventSystem {
public:
    /// Makes it run from now on; every canvas asks for that.
    static void Start();

    /// While it is off, widgets hear nothing, and presses under way end without a click.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    /// Whether UI lies under the finger, or under the mouse when that finger is not down. For a finger it answers
    /// as things stood before this frame's clicks, so a tap that closes a window does not fall through it.
    static bool IsPointerOverUI(int fingerId = 0);

    /// The topmost UI object that catches taps at a screen point, or null.
    static SceneObject* Raycast(Vec2 screenPoint);
    /// All of them, topmost first.
    static std::vector<SceneObject*> RaycastAll(Vec2 screenPoint);

    static SceneObject* Selected();
    static void Select(SceneObject* object);

    /// How many pixels a press must move to become a drag.
    static float DragThreshold();
};

}  // namespace hv
