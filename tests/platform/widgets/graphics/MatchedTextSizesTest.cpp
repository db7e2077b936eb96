/*
 * Checks that labels in one group share the font size of the one that has to shrink most, and that
 * the shared size is worked out afresh when a text changes.
 */
#include <gmock/gmock.h>

#include "platform/widgets/graphics/MatchedTextSizes.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::test {
namespace {

TEST(MatchedTextSizes, TheLabelsOfARowShrinkTogetherAndGrowBackTogether) {
    TestCanvas canvas(R"(
        { "name": "Row", "Rect": { "size": [800, 100] }, "MatchedTextSizes": { "texts": ["Long", "Short"] },
          "children": [
            { "name": "Long", "Rect": { "at": [-200, 0], "size": [300, 100] },
              "Text": { "text": "Weiterspielen", "fontSize": 64, "wrap": false } },
            { "name": "Short", "Rect": { "at": [200, 0], "size": [300, 100] },
              "Text": { "text": "Beenden", "fontSize": 64, "wrap": false } }
          ] })");
    canvas.run.RunFrames(2);
    Text& longer = canvas.Get<Text>("Row/Long");
    Text& shorter = canvas.Get<Text>("Row/Short");
    // An assertion that stops the test, because two labels that both fit at 64 would match without
    // any help.
    ASSERT_LT(longer.Block().FittedFontSize(), 60) << "the long label must shrink for this to test anything";
    EXPECT_FLOAT_EQ(shorter.Block().FittedFontSize(), longer.Block().FittedFontSize());

    // Both words now fit at 64. If the shared size were fed back as a limit, the labels would hold
    // each other at the small size for good.
    longer.SetText("Spielen");
    canvas.run.RunFrames(2);
    EXPECT_FLOAT_EQ(longer.Block().FittedFontSize(), 64);
    EXPECT_FLOAT_EQ(shorter.Block().FittedFontSize(), 64) << "neither keeps a size that no label needs any more";
}

}  // namespace
}  // namespace hv::test
