/*
 * Tests click listeners, the number badge, press gestures and sorting overrides by simulating
 * pointer input and measuring areas. The table tests build a new canvas for each case, so no
 * gesture or text size leaks into the next. The sorting tests overlap two objects of equal size
 * and ask which one is hit at their common centre.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestCanvas.hpp"
#include "ui/widgets/Buttons.hpp"
#include "ui/widgets/UIUtils.hpp"

namespace hv::ui {

namespace {

TEST(UIUtils, AListAddedTwiceIsRaisedTwiceAndRemovedAtOnce) {
    test::TestCanvas ui(R"({"name": "Go", "include": "kit/Button"})");
    auto& button = ui.Get<Button>("Go");
    OneListener<> clicked;
    int count = 0;
    clicked.Add([&] { ++count; });
    UIUtils::AddClickListener(button, &button, clicked);
    UIUtils::AddClickListener(button, &button, clicked);
    ui.Tap({0, 0});
    EXPECT_EQ(count, 2);
    // One removal has to undo both additions: a listener left behind would raise the count to 3 at
    // the next tap.
    UIUtils::RemoveClickListener(button, &button, clicked);
    ui.Tap({0, 0});
    EXPECT_EQ(count, 2);
}

// The number of a badge is never shrunk nor drawn past its disc: a longer one stretches the disc into a pill.
TEST(Badge, ItsNumberStaysInsideItsDiscWhichWidensForThreeDigits) {
    const struct {
        const char* text;
        bool isRound;
    } cases[] = {{"8", true}, {"24", true}, {"152", false}, {"1500", false}};
    for (const auto& [text, isRound] : cases) {
        // Doubled braces come out of the formatter as single ones; the lone pair inside the quotes
        // receives the number's text.
        const test::TestCanvas ui(fmt::format(R"({{"name": "Badge", "include": "kit/Badge", "with": {{"text": "{}"}},
                                                    "Rect": {{"anchor": "center", "at": [0, 0]}}}})",
                                              text));
        const Rect disc = ui.Area("Badge/Disc");
        const Rect count = ui.Area("Badge/Count");
        Text& label = ui.Get<Text>("Badge/Count");
        EXPECT_EQ(disc.height, 72) << text;
        // The height is fixed at 72, so the disc is round exactly when its width is 72 too; three
        // or more digits must make it wider.
        EXPECT_EQ(disc.width == 72, isRound) << text;
        // The far corner is drawn in by 1 in both directions, so a count that ends exactly on the
        // disc's edge still passes.
        EXPECT_TRUE(disc.Contains(count.Min()) && disc.Contains(count.Max() - Vec2(1))) << text;
        EXPECT_FALSE(label.Block().Overflows()) << text;
        // An equal size means that the text was not shrunk to fit, so the room must have come from
        // the wider disc.
        EXPECT_EQ(label.Block().FittedFontSize(), label.Style().fontSize) << text;
    }
}

TEST(DelayClickButton, TellsLongPressesAndUpwardSwipesFromOtherGestures) {
    // A hold of 1.2 s raises both events, the delayed one first and then the ordinary click. A
    // move of 200 up counts as an exit with 10 of sideways drift but not with 60, and a move of
    // 200 down raises nothing.
    const struct {
        double hold;
        Vec2 end;
        std::string events;
    } cases[] = {{0.1, {0, 0}, "click "},
                 {1.2, {0, 0}, "long click "},
                 {0.1, {10, 200}, "exit "},
                 {0.1, {60, 200}, ""},
                 {0.1, {0, -200}, ""}};
    for (const auto& [hold, end, expected] : cases) {
        test::TestCanvas ui(R"({"name": "Go", "Rect": {"size": [200, 200]}, "DelayClickButton": {}})");
        auto& button = ui.Get<DelayClickButton>("Go");
        std::string events;
        button.onClick.Add([&] { events += "click "; });
        button.CLICK_WITH_DELAY.Add([&] { events += "long "; });
        button.ON_EXIT.Add([&] { events += "exit "; });
        ui.Press({0, 0});
        ui.run.RunFor(hold);
        ui.MoveTo(end);
        ui.Release();
        // Goes on for longer than the longest hold, so that a delayed event fired by mistake after
        // the release would still be caught.
        ui.run.RunFor(1.5);
        EXPECT_EQ(events, expected) << hold << " s, to " << end.x << "," << end.y;
    }
}

TEST(SubLayerOverride, LiftsAPartAboveLaterSiblings) {
    test::TestCanvas ui(R"({"name": "Name", "Rect": {"size": [99, 99]}, "Image": {}, "Canvas": {},
                            "PopupSubLayerOverride": {"subLayer": "PopupWindowName"}},
        {"name": "Body", "Rect": {"size": [99, 99]}, "Image": {}, "Canvas": {}, "PopupSubLayerOverride": {}})");
    // Body comes later among the siblings and would otherwise lie on top, so a hit on Name shows
    // that the sublayer outweighs the order of siblings.
    EXPECT_EQ(ui.HitAt({0, 0}), "Name");
}

TEST(SubLayerOverride, PutsAHudInfoBubbleOnTheHudLayerAboveItsPanels) {
    test::TestCanvas ui(R"({"name": "Bubble", "Rect": {"size": [99, 99]}, "Image": {}, "Canvas": {},
                            "HudSubLayerOverride": {"subLayer": "InfoBubble"}},
        {"name": "Panel", "Rect": {"size": [99, 99]}, "Image": {}, "Canvas": {}, "HudSubLayerOverride": {}})");
    EXPECT_EQ(ui.HitAt({0, 0}), "Bubble");
    const auto& bubble = ui.Get<Canvas>("Bubble");
    EXPECT_EQ(bubble.GetSortingLayer(), SortingLayer("UI_HUD"));
    // The bubble's sublayer gives order 10, and the panel, which names none, stays at 0. The
    // higher number wins although the panel comes later.
    EXPECT_EQ(bubble.SortingOrder(), 10);
    EXPECT_EQ(ui.Get<Canvas>("Panel").SortingOrder(), 0);
}

}  // namespace

}  // namespace hv::ui
