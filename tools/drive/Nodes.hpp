#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/records/Value.hpp"

namespace hv {
class SceneObject;
}

namespace hv::drive {

/// Something on the screen that can be tapped or bears text.
struct Node {
    SceneObject* object = nullptr;
    /// For a control, that of its first label.
    std::string text;
    /// What is seen of it, in pixels from the bottom left.
    Rect area;
    /// Where a tap reaches it now.
    std::optional<Vec2> tapPoint;
};

/// Back to front, then the texts of the world.
std::vector<Node> VisibleNodes();

/// Like SceneObject::Path, with "[n]" after the names that several active siblings share.
std::string UniquePath(const SceneObject& object);
/// The one active object whose path ends so. Among several, those on the screen are preferred, and then those that
/// a tap reaches. Throws when there is none or no single one.
SceneObject& FindObject(std::string_view pathEnd);
/// A point where a tap reaches the object, or else its middle. Throws when it is not on the screen.
Vec2 AimAt(SceneObject& object);

/// [x, y, width, height] in whole pixels from the top left.
Value RectFromTopLeft(const Rect& area);
/// The object and its descendants with their components, a line each.
std::vector<std::string> DescribeTree(SceneObject& root);

}  // namespace hv::drive
