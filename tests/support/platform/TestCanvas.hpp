#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {

/// A run with a camera and a root canvas on a screen of 1080 x 1920, so that a UI unit is a pixel. Points are measured
/// from the middle of the screen, like a node's "at".
class TestCanvas {
public:
    /// `children` is the JSON of the canvas's child nodes, without the brackets.
    explicit TestCanvas(std::string_view children);

    SceneObject& Node(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return Node(path).RequireComponent<T>();
    }
    /// Where the node's rectangle lies, rounded to whole units.
    Rect Area(std::string_view path) const;
    /// The name of what a tap there would hit; empty for nothing.
    std::string HitAt(Vec2 point) const;
    /// For each point of a screenshot, "r", "g", "b", "w" (white), "k" (black) or "~" (anything else).
    std::string ColorsAt(std::initializer_list<Vec2i> points) const;

    // Each of these runs the frames that it takes.
    void Press(Vec2 point);
    void MoveTo(Vec2 point, int frames = 1);
    void Release();
    void Tap(Vec2 point);

    TestRun run;

private:
    Handle<SceneObject> _canvas;
    Vec2 _pointer{0};
};

}  // namespace hv::test
