/*
 * Builds a canvas from JSON, drives it with a simulated mouse and reads back its layout, hits and
 * colours. Callers give points from the middle of the screen; these methods add or subtract Middle
 * to get to and from the screen's own coordinates. Press and MoveTo leave the pointer's place in
 * `_pointer`, where the next MoveTo starts and Release lets go.
 */
#include "tests/support/platform/TestCanvas.hpp"

#include <fmt/format.h>

#include "platform/core/Application.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/events/EventSystem.hpp"

namespace hv::test {
namespace {

Vec2 Middle() { return Vec2(Screen::Size()) / 2.f; }

}  // namespace

TestCanvas::TestCanvas(std::string_view children) {
    Screen::SetSize(Canvas::ReferenceSize);
    Template::FromJson(R"({"name": "Camera", "position": [3, 2], "Camera": {"background": "#000000"}})").Instantiate();
    // Doubled braces are fmt's way to write a single one; only the `{}` within the brackets takes
    // the children.
    const std::string canvas = fmt::format(R"({{"name": "Canvas", "Canvas": {{}}, "children": [{}]}})", children);
    _canvas = Template::FromJson(canvas).Instantiate();
    run.RunFrames(2);
}

SceneObject& TestCanvas::Node(std::string_view path) const { return *Handle(_canvas->Resolve(path)); }

Rect TestCanvas::Area(std::string_view path) const {
    const Rect area = Canvas::ScreenRect(Node(path));
    // Both corners are rounded, not the size. On a screen 1080 wide, a left edge at 530.2 becomes
    // -10.
    return Rect::FromMinMax(glm::round(area.Min() - Middle()), glm::round(area.Max() - Middle()));
}

std::string TestCanvas::HitAt(Vec2 point) const {
    const SceneObject* hit = EventSystem::Raycast(point + Middle());
    return hit ? hit->Name() : std::string();
}

std::string TestCanvas::ColorsAt(std::initializer_list<Vec2i> points) const {
    const Bitmap picture = Graphics::Screenshot();
    const std::pair<Pixel, char> known[] = {{{255, 0, 0, 255}, 'r'},
                                            {{0, 255, 0, 255}, 'g'},
                                            {{0, 0, 255, 255}, 'b'},
                                            {{255, 255, 255, 255}, 'w'},
                                            {{0, 0, 0, 255}, 'k'}};
    std::string colors;
    for (const Vec2i point : points) {
        // Rows of the picture count from the top, so y is subtracted: on 1080 x 1920, the point
        // (0, 100) is column 540, row 860. The lowest y inside the picture is -959.
        const Pixel pixel = picture.At(picture.Width() / 2 + point.x, picture.Height() / 2 - point.y);
        // The match is exact, so a blended edge gives '~'.
        const auto* match = std::ranges::find(known, pixel, &std::pair<Pixel, char>::first);
        colors += match == std::end(known) ? '~' : match->second;
    }
    return colors;
}

void TestCanvas::Press(Vec2 point) {
    _pointer = point + Middle();
    InputFeed::MouseDown(_pointer);
    run.Step();
}

void TestCanvas::MoveTo(Vec2 point, int frames) {
    // `_pointer` takes the target at once while `from` keeps the old place. With 4 frames the
    // mouse goes a quarter of the way in each, and the last lands on the target itself.
    const Vec2 from = std::exchange(_pointer, point + Middle());
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::MouseMove(Lerp(from, _pointer, static_cast<float>(frame) / static_cast<float>(frames)));
        run.Step();
    }
}

void TestCanvas::Release() {
    InputFeed::MouseUp(_pointer);
    run.Step();
}

void TestCanvas::Tap(Vec2 point) {
    Press(point);
    Release();
}

}  // namespace hv::test
