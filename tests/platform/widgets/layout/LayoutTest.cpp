/*
 * Checks where layout groups, size fitters and aspect fitters put their rectangles, and how often
 * layouts are rebuilt. Sizes flow both ways here: a parent's width decides how text wraps, and the
 * wrapped height then travels back up through nested groups. The tests change a text, a size or an
 * active flag, run a frame or flush, and read the areas afterwards.
 */
#include "platform/widgets/layout/Layout.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/LayoutGroups.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv {
namespace {

using test::TestCanvas;

TEST(Layout, GroupsPlaceTheirChildren) {
    const struct {
        const char* group;
        const char* onB;
        Rect a;
        Rect b;
    } cases[] = {
        {R"("HorizontalLayout": {"spacing": 20})", "", {-110, -50, 100, 100}, {10, -50, 100, 100}},
        {R"("HorizontalLayout": {"reverse": true, "align": "BottomRight", "padding": [1, 2, 30, 40]})",
         "",
         {170, -160, 100, 100},
         {70, -160, 100, 100}},
        {R"("VerticalLayout": {"align": "Top", "childWidth": "Fill", "childHeight": "Fill", "padding": 10})",
         "",
         {-290, 0, 580, 190},
         {-290, -190, 580, 190}},
        {R"("HorizontalLayout": {})",
         R"("LayoutElement": {"flexibleWidth": 1, "minHeight": 160},)",
         {-300, -50, 100, 100},
         {-200, -80, 500, 160}},
        {R"("HorizontalLayout": {})",
         R"("LayoutElement": {"minWidth": 200, "width": 900},)",
         {-300, -50, 100, 100},
         {-200, -50, 500, 100}},
        {R"("VerticalLayout": {"align": "Left"})",
         R"("LayoutElement": {"ignore": true},)",
         {-300, -50, 100, 100},
         {-50, -50, 100, 100}},
        {R"("GridLayout": {"cell": [400, 50], "spacing": 10, "align": "TopLeft"})",
         "",
         {-300, 150, 400, 50},
         {-300, 90, 400, 50}},
        {R"("GridLayout": {"cell": [400, 50], "columns": 2})", "", {-400, -25, 400, 50}, {0, -25, 400, 50}},
    };
    for (const auto& [group, onB, a, b] : cases) {
        const TestCanvas ui(fmt::format(R"({{"Rect": {{"size": [600, 400]}}, {}, "children": [
            {{"name": "A", "Rect": {{"pivot": [0, 1]}}}}, {{"active": false, "Rect": {{}}}},
            {{"name": "B", {} "Rect": {{}}}}]}})",
                                        group, onB));
        EXPECT_EQ(ToJson(ui.Area("A")), ToJson(a)) << group << onB;
        EXPECT_EQ(ToJson(ui.Area("B")), ToJson(b)) << group << onB;
    }
}

// A bubble that grows with its text, above a plain child of 100, in a column whose height follows
// both.
constexpr const char* Chat = R"(
    {"name": "Chat", "Rect": {"size": [400, 0]}, "VerticalLayout": {"childWidth": "Fill"},
     "ContentSizeFitter": {"height": true}, "children": [
        {"name": "Bubble", "Rect": {}, "ContentSizeFitter": {"height": true},
         "VerticalLayout": {"padding": 10, "childWidth": "Fill", "childHeight": "Preferred"},
         "children": [{"name": "Line", "Rect": {}, "Text": {"text": "Hi"}}]},
        {"name": "Plain", "Rect": {}}]})";

TEST(Layout, WrappedTextSizesNestedGroupsWithinOneFrame) {
    TestCanvas ui(Chat);
    Text& line = ui.Get<Text>("Line");
    const float oneLine = ui.Area("Line").height;
    line.SetText("A message that is far too long to fit on one line of the bubble");
    ui.run.Step();
    EXPECT_GT(ui.Area("Line").height, 3 * oneLine - 3);
    // The 120 is the bubble's padding of 10 above and below plus the 100 of Plain.
    EXPECT_NEAR(ui.Area("Chat").height, ui.Area("Line").height + 120, 1);
    // The box has to grow around the text rather than the text shrink into the box.
    EXPECT_EQ(line.Block().FittedFontSize(), line.Style().fontSize);
    EXPECT_FALSE(line.Block().Overflows());
}

TEST(Layout, OnlyChangesCostALayoutAndPlainChildrenCountToo) {
    TestCanvas ui(Chat);
    const float height = ui.Area("Chat").height;
    const int rebuilds = Layout::RebuildCount();
    ui.run.RunFrames(20);
    EXPECT_EQ(Layout::RebuildCount(), rebuilds);

    ui.Node("Plain").GetRectTransform().SetSize({400, 300});
    // Applies the change at once, without waiting for a frame.
    Layout::Flush();
    EXPECT_EQ(ui.Area("Chat").height, height + 200);
    ui.Node("Plain").SetActive(false);
    ui.run.RunFrames(5);
    EXPECT_EQ(ui.Area("Chat").height, height - 100);
    // One rebuild for each of the two changes, even though the groups are nested and five frames
    // passed.
    EXPECT_EQ(Layout::RebuildCount(), rebuilds + 2);
}

TEST(Layout, AGroupThatIsSwitchedOffLeavesItsChildrenAlone) {
    TestCanvas ui(Chat);
    const Rect before = ui.Area("Plain");
    ui.Get<VerticalLayout>("Chat").SetEnabled(false);
    // Would move Plain above Bubble if the group were still at work.
    ui.Node("Plain").SetAsFirstSibling();
    ui.run.Step();
    EXPECT_EQ(ui.Area("Plain").Size(), before.Size());
    EXPECT_LT(ui.Area("Plain").y, ui.Area("Bubble").y);
    EXPECT_GT(ui.Area("Chat").height, 100) << "its fitter has nothing to go by, and must not collapse it";
}

// The first width of 72 is the least the pill may have, so one digit leaves the label 72 - 20 =
// 52. Longer text widens it, and the short text must bring back exactly 72: the least is the first
// size, not the largest so far.
TEST(Layout, AFitterThatGrowsKeepsItsFirstSizeAsTheLeast) {
    TestCanvas ui(R"({"name": "Pill", "Rect": {"size": [72, 72]}, "ContentSizeFitter": {"width": true, "grow": true},
        "HorizontalLayout": {"padding": [10, 0, 10, 0], "childHeight": "Fill"},
        "children": [{"name": "Label", "Rect": {}, "LayoutElement": {"flexibleWidth": 1},
                      "Text": {"text": "8", "fontSize": 40, "wrap": false}}]})");
    Text& label = ui.Get<Text>("Label");
    EXPECT_EQ(ui.Area("Pill").Size(), Vec2(72, 72));
    EXPECT_EQ(ui.Area("Label").width, 52);
    label.SetText("88888");
    ui.run.Step();
    EXPECT_GT(ui.Area("Pill").width, 72);
    EXPECT_EQ(ui.Area("Label").width, ui.Area("Pill").width - 20);
    EXPECT_FALSE(label.Block().Overflows());
    label.SetText("8");
    ui.run.Step();
    EXPECT_EQ(ui.Area("Pill").Size(), Vec2(72, 72));
}

TEST(Layout, AnAspectFitterFollowsItsParent) {
    TestCanvas ui(R"({"name": "Frame", "Rect": {"size": [400, 400]}, "children": [
        {"name": "Inside", "Rect": {}, "AspectFitter": {"ratio": 2}},
        {"name": "Over", "Rect": {}, "AspectFitter": {"ratio": 2, "cover": true}}]})");
    // In 600x100 a ratio of 2 fits inside as 200x100, limited by the height, and covers as
    // 600x300, led by the width.
    ui.Node("Frame").GetRectTransform().SetSize({600, 100});
    ui.run.Step();
    EXPECT_EQ(ui.Area("Inside").Size(), Vec2(200, 100));
    EXPECT_EQ(ui.Area("Over").Size(), Vec2(600, 300));
}

}  // namespace
}  // namespace hv
