#include "platform/render/WindowPlacement.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace hv::test {
namespace {

struct PlacingCase {
    const char* what;
    std::vector<DesktopArea> screens;
    DesktopArea kept;
    DesktopArea opened;
};

class PlaceOnScreensTest : public testing::TestWithParam<PlacingCase> {};

TEST_P(PlaceOnScreensTest, OpensWholeOnAScreen) {
    const PlacingCase& c = GetParam();
    const DesktopArea opened = PlaceOnScreens(c.screens, c.kept);
    EXPECT_EQ(opened.place, c.opened.place) << c.what;
    EXPECT_EQ(opened.size, c.opened.size) << c.what;
}

const DesktopArea Wide{{0, 0}, {1280, 720}};
const DesktopArea Tall{{0, 0}, {720, 1280}};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceOnScreensTest,
    testing::Values(
        PlacingCase{"fits where it was", {Wide}, {{454, 10}, {420, 700}}, {{454, 10}, {420, 700}}},
        PlacingCase{
            "the screen turned: moved left to its edge", {Tall}, {{454, 10}, {420, 700}}, {{300, 10}, {420, 700}}},
        PlacingCase{"above and left of the screen", {Wide}, {{-50, -30}, {420, 700}}, {{0, 0}, {420, 700}}},
        PlacingCase{"taller than the screen: shrunk in its proportions",
                    {Wide},
                    {{100, 100}, {600, 1000}},
                    {{100, 0}, {432, 720}}},
        PlacingCase{"on a second screen",
                    {Wide, {{1280, 0}, {1920, 1080}}},
                    {{1500, 200}, {420, 700}},
                    {{1500, 200}, {420, 700}}},
        PlacingCase{"across two screens: onto the one that showed most of it",
                    {Wide, {{1280, 0}, {1920, 1080}}},
                    {{1100, 100}, {420, 700}},
                    {{1280, 100}, {420, 700}}},
        PlacingCase{
            "on a screen that is gone: onto the main one", {Wide}, {{3000, 200}, {420, 700}}, {{860, 20}, {420, 700}}},
        PlacingCase{"the main screen need not be at the origin",
                    {{{0, 40}, {1280, 680}}},
                    {{20, 0}, {420, 700}},
                    {{20, 40}, {408, 680}}},
        PlacingCase{"no screen known: as kept", {}, {{3000, 200}, {420, 700}}, {{3000, 200}, {420, 700}}}));

}  // namespace
}  // namespace hv::test
