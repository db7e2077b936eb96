/*
 * Exercises right-to-left support in three places: the mirroring of a panel's layout, the breaking
 * of text into lines and the shaping of Arabic strings. The layout test needs a canvas and frames
 * to run between a switch and its effect, while the two text tests compare plain strings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestCanvas.hpp"
#include "ui/language/RtlLayout.hpp"
#include "ui/language/RtlText.hpp"
#include "ui/language/StringProviders.hpp"

namespace hv::ui {
namespace {

TEST(RtlLayout, MirrorsAPanelWithReadableTextAndPutsEverythingBack) {
    test::TestCanvas canvas(
        R"({"name": "Panel", "Rect": {"size": [800, 400]}, "RtlLayout": {"enabled": false}, "children": [
        {"name": "Icon", "Rect": {"anchor": "left", "at": [100, 0], "size": [100, 100]}, "Image": {}},
        {"name": "Label", "Rect": {"anchor": "right", "pivot": [1, 0.5], "at": [-20, 0], "size": [300, 100]},
         "Text": {"text": "Lives", "align": "Left"}}]})");
    // Takes anchors, pivot, offsets and scale together, so that the comparison at the end catches
    // any of them that mirroring has left changed.
    const auto layoutOf = [&](std::string_view node) {
        const auto& rect = canvas.Get<RectTransform>(node);
        return std::tuple(rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.OffsetMin(), rect.OffsetMax(),
                          canvas.Node(node).LocalScale());
    };
    const auto before = std::array{layoutOf("Panel"), layoutOf("Icon"), layoutOf("Label")};
    const float iconX = canvas.Area("Icon").Center().x;
    const float labelX = canvas.Area("Label").Center().x;

    canvas.Get<RtlLayout>("Panel").SetEnabled(true);
    canvas.run.RunFrames(2);
    EXPECT_FLOAT_EQ(canvas.Area("Icon").Center().x, -iconX);
    // The label's right edge is 20 inside the panel's and its half width is 150, so its centre
    // starts 400 - 170 = 230 right of the panel's middle and must end 230 left of it.
    EXPECT_FLOAT_EQ(canvas.Area("Label").Center().x, -labelX);
    // Two flips cancel out: a negative scale on the panel needs a negative one on the label, and
    // only then is the product positive.
    EXPECT_GT(canvas.Node("Panel").LocalScale().x * canvas.Node("Label").LocalScale().x, 0)
        << "the text is not mirrored";
    EXPECT_EQ(canvas.Get<Text>("Label").Style().align, TextAlign::Right);

    canvas.Get<RtlLayout>("Panel").SetEnabled(false);
    canvas.run.RunFrames(2);
    EXPECT_EQ((std::array{layoutOf("Panel"), layoutOf("Icon"), layoutOf("Label")}), before);
    EXPECT_EQ(canvas.Get<Text>("Label").Style().align, TextAlign::Left);
}

TEST(RtlText, FillsLinesFromTheEndOfTheText) {
    // A line fits with at most one space, that is two words. Filling from the end leaves the odd
    // one of the five words, the first, alone on the last line.
    const auto holdsTwoWords = [](const std::string& line) { return std::ranges::count(line, ' ') < 2; };
    EXPECT_EQ(rtl::InsertLineBreaks("ا ب ت ث ج", holdsTwoWords), "ث ج\nب ت\nا");
}

TEST(ArabicStringProvider, ShapesOnlyArabicAndKeepsTagsInOrder) {
    const ArabicLocalizationStringProvider provider;
    EXPECT_EQ(provider.Get("1,250 coins"), "1250 coins");
    EXPECT_EQ(provider.Get("نعم/لا"), "نعم/لا");
    const std::string shaped = provider.Get("مرحبا <b>بك</b> هنا");
    EXPECT_EQ(shaped.find("مرحبا"), std::string::npos);
    EXPECT_LT(shaped.find("<b>"), shaped.find("</b>"));
}

}  // namespace
}  // namespace hv::ui
