/*
 * Probes a few points of a picture to see which parts are drawn, for partial fills and for a
 * texture window that is moved or mirrored.
 */
#include "platform/widgets/graphics/Image.hpp"

#include <gtest/gtest.h>

#include "tests/support/platform/TestCanvas.hpp"

namespace hv {
namespace {

using test::TestCanvas;

TEST(Image, FillsGrowTheWayTheyAreNamed) {
    TestCanvas ui(R"({"name": "Gauge", "Rect": {}, "Image": {}})");
    const struct {
        ImageFill fill;
        float amount;
        float startAngle;
        /// The four quarters, clockwise from the top right.
        const char* quarters;
    } cases[] = {{ImageFill::Right, 0.5f, 0, "kkww"},          {ImageFill::Down, 0.5f, 0, "wkkw"},
                 {ImageFill::Clockwise, 0.75f, 0, "wwwk"},     {ImageFill::Clockwise, 0.25f, 180, "kkwk"},
                 {ImageFill::Anticlockwise, 0.5f, 90, "wkkw"}, {ImageFill::Clockwise, 0, 0, "kkkk"}};
    Image& image = ui.Get<Image>("Gauge");
    for (const auto& [fill, amount, startAngle, quarters] : cases) {
        image.fill = fill;
        image.fillAmount = amount;
        image.startAngle = startAngle;
        EXPECT_EQ(ui.ColorsAt({{45, 40}, {45, -40}, {-45, -40}, {-45, 40}}), quarters)
            << EnumName(fill) << " " << amount;
    }
}

TEST(RawImage, ItsWindowMovesAndMirrorsAndRepeatsTheEdge) {
    TestCanvas ui(R"({"name": "Picture", "Rect": {"size": [400, 100]}, "RawImage": {}})");
    Bitmap picture(64, 64, {255, 0, 0, 255});
    picture.Paste(Bitmap(32, 64, {0, 0, 255, 255}), 32, 0);
    RawImage& image = ui.Get<RawImage>("Picture");
    image.SetTexture(Texture::FromBitmap(std::move(picture)));

    // The probes sit at 1/8, 3/8, 5/8 and 7/8 of the width. The last window maps them to -0.75,
    // -0.25, 0.25 and 0.75; the two below 0 take the red left edge, where wrapping round would
    // make the second one blue.
    const std::pair<Rect, const char*> cases[] = {
        {{0, 0, 1, 1}, "rrbb"}, {{1, 0, -1, 1}, "bbrr"}, {{-1, 0, 2, 1}, "rrrb"}};
    for (const auto& [uv, colors] : cases) {
        image.uv = uv;
        EXPECT_EQ(ui.ColorsAt({{-150, 0}, {-50, 0}, {50, 0}, {150, 0}}), colors);
    }
}

}  // namespace
}  // namespace hv
