/*
 * Checks that the spinner's angle depends on the clock alone, first through AngleAt and then on
 * two instances created 0.3 seconds apart that must agree in each of 50 frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "events/goldenticket/UITimeAlert.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::events {
namespace {

TEST(LoadingSpinner, TurnsClockwiseOnceASecondAndStartsAgainAtEachWholeSecond) {
    const struct {
        double seconds;
        // Clockwise is negative, and only the fraction of the second counts: 61.5 leaves 0.5, and
        // 0.5 * -360 is -180; a whole second gives 0, not -360.
        float degrees;
    } cases[] = {{0, 0}, {0.25, -90}, {0.5, -180}, {0.75, -270}, {1, 0}, {1.25, -90}, {61.5, -180}};
    for (const auto& one : cases) EXPECT_FLOAT_EQ(UITimeAlert::AngleAt(one.seconds), one.degrees) << one.seconds;
}

TEST(LoadingSpinner, TwoShownAtDifferentMomentsStandAtOneAngleAndAreWhiteAndHalfSeen) {
    test::TestCanvas canvas{R"({"name": "Holder", "Rect": {"anchor": "fill"}})"};
    const Template& spinner = Template::Load("Windows/GoldenTicketWindows/GTLeaderboardWindow/TimeAlert");
    SceneObject& first = spinner.Instantiate(&canvas.Node("Holder"));
    // An angle counted from each spinner's own start would leave the two 0.3 * 360 = 108 degrees
    // apart.
    canvas.run.RunFor(0.3);
    SceneObject& second = spinner.Instantiate(&canvas.Node("Holder"));
    EXPECT_EQ(second.GetComponent<Image>()->color, Color(1, 1, 1, 0.6f));
    EXPECT_FLOAT_EQ(second.LocalRotation(), UITimeAlert::AngleAt(Time::Now())) << "turned from its first moment";
    std::vector<float> angles;
    for (int frame = 0; frame < 50; ++frame) {
        canvas.run.RunFrames(1);
        ASSERT_FLOAT_EQ(first.LocalRotation(), second.LocalRotation()) << "frame " << frame;
        angles.push_back(first.LocalRotation());
    }
    // Equal angles must be neighbours for unique to drop them, hence the sort.
    std::ranges::sort(angles);
    EXPECT_GT(std::ranges::unique(angles).begin() - angles.begin(), 40) << "it turns with each frame";
}

}  // namespace
}  // namespace hv::events
