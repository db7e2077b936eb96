/*
 * Turns a test screen and checks how far a safe area panel draws in its sides for the notch and
 * the home bar. The pixels lost are scaled to canvas units, rounded up and compared with the
 * panel's two offsets. The second test gives the panel debug values of its own in place of the
 * screen's insets.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "backoffice/overlay/ui/Widgets.hpp"
#include "platform/core/Application.hpp"
#include "platform/scene/RectTransform.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST(OverlaySafeArea, TheSidesFollowTheNotchOnlyOnTheLandscapeSideThatTheTemplateAllows) {
    TestCanvas ui(R"({"name": "Safe", "Rect": {"anchor": "fill"}, "SafeAreaPanel": {}},
                     {"name": "Careful", "Rect": {"anchor": "fill"}, "SafeAreaPanel": {"conformLeftLsl": false}})");
    // A notch of 132 pixels at the device's top, and a home bar of 40 at its bottom.
    Screen::SetSafeInsets(132, 40);
    // The notch follows the device's top: LandscapeLeft puts its 132 on the left, LandscapeRight
    // on the right, and the bar's 40 go to the opposite side. Careful has conformLeftLsl off, so
    // its left side stays at 0 in LandscapeLeft; in the other two cases it loses the same as Safe.
    const struct {
        DeviceOrientation held;
        // Screen pixels that each side loses: left, bottom, right, top.
        Vec4 lost;
        Vec4 lostByCareful;
    } cases[] = {
        {DeviceOrientation::Portrait, {0, 40, 0, 132}, {0, 40, 0, 132}},
        {DeviceOrientation::LandscapeLeft, {132, 0, 40, 0}, {0, 0, 40, 0}},
        {DeviceOrientation::LandscapeRight, {40, 0, 132, 0}, {40, 0, 132, 0}},
    };
    for (const auto& [held, lost, lostByCareful] : cases) {
        // Set upright again for each case, so that none depends on the size the one before left
        // behind.
        Screen::SetSize({1080, 2400});
        Screen::SetRotation(held);
        ui.run.Step();
        ui.run.Step();
        // Both sizes are read after the turn, because their ratio is the scale from pixels to
        // canvas units.
        const Vec2 canvas = ui.Node(".").GetRectTransform().Size();
        const Vec2 screen = Screen::Size();
        for (const auto& [path, expected] : {std::pair("Safe", lost), std::pair("Careful", lostByCareful)}) {
            const RectTransform& rect = ui.Node(path).GetRectTransform();
            EXPECT_EQ(rect.OffsetMin(),
                      Vec2(std::ceil(expected.x * canvas.x / screen.x), std::ceil(expected.y * canvas.y / screen.y)))
                << path << " held " << static_cast<int>(held);
            // The upper offsets are negative and the rounding comes after the sign, so they round
            // toward zero: a scaled loss of 10.4 gives 11 on the left but -10 on the right.
            EXPECT_EQ(rect.OffsetMax(),
                      Vec2(std::ceil(-expected.z * canvas.x / screen.x), std::ceil(-expected.w * canvas.y / screen.y)))
                << path << " held " << static_cast<int>(held);
        }
    }
}

TEST(OverlaySafeArea, ALeftMarginCountsOnlyInLandscape) {
    for (const char* held : {"LandscapeLeft", "Portrait"}) {
        // Doubled braces are fmt's way to write one brace; the single pair takes the orientation.
        TestCanvas ui(fmt::format(R"({{"name": "Safe", "Rect": {{"anchor": "fill"}},
                      "SafeAreaPanel": {{"debugSafeArea": [132, 0, 2268, 1080], "debugWidth": 2400,
                                         "debugHeight": 1080, "debugOrientation": "{}"}}}})",
                                  held));
        ui.run.Step();
        ui.Get<SafeAreaPanel>("Safe").ApplyDebugValues();
        const float canvasWidth = ui.Node(".").GetRectTransform().Size().x;
        // The debug area starts at 132 and is 2268 wide, which reaches the full 2400, so only the
        // left side has a margin, and Portrait must ignore it. The std::string makes this a
        // comparison of texts; two plain pointers would compare addresses.
        EXPECT_EQ(ui.Node("Safe").GetRectTransform().OffsetMin().x,
                  held == std::string("Portrait") ? 0 : std::ceil(132 * canvasWidth / 2400))
            << held;
    }
}

}  // namespace
}  // namespace hv::test
