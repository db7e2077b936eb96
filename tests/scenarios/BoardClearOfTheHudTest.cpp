#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "engine/base/LetterBox.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/board/BoardWatcher.hpp"

// The board, the booster row and the banner never overlap, whatever the window's shape: every cell of the board,
// half a cell around it included, lies below the level's head and above the booster row, which stands on the
// banner's strip.
namespace hv::drive {
namespace {

class BoardClearOfTheHud : public testing::TestWithParam<Vec2i> {};

TEST_P(BoardClearOfTheHud, TheBoardLiesBetweenTheHeadAndTheBoosterRowAboveTheBanner) {
    const Vec2i size = GetParam();
    Driver driver(DriverOptions{.size = size});
    const DrivenGame game(driver);
    for (const char* line : {"until state Main", "until idle", "reach 20", "until idle"}) Step(driver, line);
    IntoTheLevel(driver);

    const std::string tree = driver.Do("tree")["tree"].ToJson();
    const std::vector<Box> heads = BoxesOf(tree, "Head: ");
    const std::vector<Box> footers = BoxesOf(tree, "Footer: ");
    const std::vector<Box> banners = BoxesOf(tree, "Banner: Image");
    ASSERT_EQ(heads.size(), 1U);
    ASSERT_EQ(footers.size(), 1U);
    ASSERT_EQ(banners.size(), 1U) << "the stand-in banner shows";

    // The cells' centres, from the top left, and the spacing between two neighbours.
    Box cells{1e9F, 1e9F, -1e9F, -1e9F};
    const Value board = driver.Do("board");
    for (const Value& cell : board["cells"].Items()) {
        const Vec2 point = tools::ScreenPointOf({cell["x"].AsInt(), cell["y"].AsInt()});
        const float top = static_cast<float>(size.y) - point.y;
        cells = {std::min(cells.left, point.x), std::min(cells.top, top), std::max(cells.right, point.x),
                 std::max(cells.bottom, top)};
    }
    const float spacing = tools::ScreenPointOf({1, 0}).x - tools::ScreenPointOf({0, 0}).x;
    ASSERT_GT(spacing, 0);
    const Box boardBox{cells.left - spacing / 2, cells.top - spacing / 2, cells.right + spacing / 2,
                       cells.bottom + spacing / 2};

    EXPECT_GE(boardBox.top, heads[0].bottom) << "the board runs under the head";
    EXPECT_LE(boardBox.bottom, footers[0].top) << "the booster row covers the board";
    EXPECT_LE(footers[0].bottom, banners[0].top + 1) << "the banner covers the booster row";
    EXPECT_GE(boardBox.left, 0);
    EXPECT_LE(boardBox.right, static_cast<float>(size.x));

    // A window over the HUD hides the banner; the board stays where it was.
    const float shift = engine::LetterBox::BannerCameraShift();
    Step(driver, "tap Footer/Settings");
    Step(driver, "until idle");
    EXPECT_FALSE(driver.Do("state")["windows"].Items().empty());
    EXPECT_FLOAT_EQ(engine::LetterBox::BannerCameraShift(), shift);
}

INSTANTIATE_TEST_SUITE_P(Windows, BoardClearOfTheHud,
                         testing::Values(Vec2i{1920, 1080}, Vec2i{720, 1280}, Vec2i{1080, 1920}, Vec2i{1280, 720},
                                         Vec2i{540, 960}),
                         [](const testing::TestParamInfo<Vec2i>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace hv::drive
