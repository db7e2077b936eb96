#include "platform/render/WindowPlacement.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace hv::test {
namespace {

TEST(PlaceOnScreens, AKeptWindowOpensWhereItWasOnlyWhereItFitsWholeAndIsOtherwiseMovedInside) {
    const DesktopArea wide{{0, 0}, {1280, 720}};
    const DesktopArea tall{{0, 0}, {720, 1280}};
    const DesktopArea second{{1280, 0}, {1920, 1080}};
    const struct {
        const char* what;
        std::vector<DesktopArea> screens;
        DesktopArea kept;
        DesktopArea opened;
    } cases[] = {
        {"fits where it was", {wide}, {{454, 10}, {420, 700}}, {{454, 10}, {420, 700}}},
        {"the screen turned: moved left to its edge", {tall}, {{454, 10}, {420, 700}}, {{300, 10}, {420, 700}}},
        {"above and left of the screen", {wide}, {{-50, -30}, {420, 700}}, {{0, 0}, {420, 700}}},
        {"taller than the screen: shrunk in its proportions",
         {wide},
         {{100, 100}, {600, 1000}},
         {{100, 0}, {432, 720}}},
        {"on a second screen", {wide, second}, {{1500, 200}, {420, 700}}, {{1500, 200}, {420, 700}}},
        {"across two screens: onto the one that showed most of it",
         {wide, second},
         {{1100, 100}, {420, 700}},
         {{1280, 100}, {420, 700}}},
        {"on a screen that is gone: onto the main one", {wide}, {{3000, 200}, {420, 700}}, {{860, 20}, {420, 700}}},
        {"the main screen need not be at the origin",
         {{{0, 40}, {1280, 680}}},
         {{20, 0}, {420, 700}},
         {{20, 40}, {408, 680}}},
        {"no screen known: as kept", {}, {{3000, 200}, {420, 700}}, {{3000, 200}, {420, 700}}},
    };
    for (const auto& c : cases) {
        const DesktopArea opened = PlaceOnScreens(c.screens, c.kept);
        EXPECT_EQ(opened.place, c.opened.place) << c.what;
        EXPECT_EQ(opened.size, c.opened.size) << c.what;
    }
}

}  // namespace
}  // namespace hv::test
