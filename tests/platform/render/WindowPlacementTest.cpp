/*
 * Checks with plain numbers where PlaceOnScreens puts a remembered window, so no display is
 * needed. Both tests run a table of cases, the first without a frame, the second with one that
 * takes room on the screen. Each case names the kept area and the area expected to open, place
 * first and size second.
 */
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
        // The first screen in the list is the main one, which takes a window that no screen shows.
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
    // Worked cases: a window at x 1100, 420 wide, shows 180 columns on the first screen and 240 on
    // the second, so it moves to the second's edge at 1280. One of 600 by 1000 on a height of 720
    // shrinks by 0.72 to 432 by 720.
    for (const auto& c : cases) {
        const DesktopArea opened = PlaceOnScreens(c.screens, c.kept);
        EXPECT_EQ(opened.place, c.opened.place) << c.what;
        EXPECT_EQ(opened.size, c.opened.size) << c.what;
    }
}

// The place is the frame's top left corner, the size the inside's: the title bar and the edges count where the window
// manager says that it draws them (here 1, 1, 22 and 5 pixels, as a common one does).
TEST(PlaceOnScreens, TheFrameThatTheWindowManagerDrawsStandsOnTheScreenWithTheInside) {
    // The frame adds 2 to the width and 27 to the height of the inside.
    const WindowFrame frame{.left = 1, .right = 1, .top = 22, .bottom = 5};
    const DesktopArea small{{0, 0}, {400, 600}};
    const DesktopArea wide{{0, 0}, {1280, 720}};
    const struct {
        const char* what;
        DesktopArea screen;
        DesktopArea kept;
        DesktopArea opened;
    } cases[] = {
        {"fits with its frame", wide, {{454, 3}, {420, 690}}, {{454, 3}, {420, 690}}},
        {"its inside fits, its frame's bottom does not: moved up",
         small,
         {{45, 24}, {310, 552}},
         {{45, 21}, {310, 552}}},
        {"taller than the screen with its frame: shrunk until the title bar and all fit",
         small,
         {{0, 0}, {540, 960}},
         {{0, 0}, {322, 573}}},
        {"moved right and down past the edges", wide, {{1000, 40}, {420, 690}}, {{858, 3}, {420, 690}}},
        {"a frame larger than the screen keeps its top left corner on it",
         {{0, 0}, {20, 20}},
         {{-5, -5}, {420, 690}},
         {{0, 0}, {1, 1}}},
    };
    // On the small screen 600 - 27 leaves 573 for the inside, so 540 by 960 shrinks to 322 by 573.
    // The window at y 24 would end at 24 + 552 + 27 = 603 and moves up by 3. On a screen of 20 by
    // 20 the frame alone is too tall, and the inside stops at 1 by 1 rather than going to zero or
    // below.
    for (const auto& c : cases) {
        const DesktopArea opened = PlaceOnScreens(std::span(&c.screen, 1), c.kept, frame);
        EXPECT_EQ(opened.place, c.opened.place) << c.what;
        EXPECT_EQ(opened.size, c.opened.size) << c.what;
    }
}

}  // namespace
}  // namespace hv::test
