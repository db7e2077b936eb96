/*
 * Starts level 6 through the map, waits for its lesson and compares the boxes of the arrows in the
 * driver's tree with the boxes of the cells they belong to. CellOnScreen brings a board cell into
 * the tree's coordinates, where y grows downwards.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/base/CameraHelper.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "platform/core/Application.hpp"
#include "platform/render/Camera.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

// The arrows of a lesson point at the cells it is about and leave them in sight.
namespace hv::drive {
namespace {

/// A cell of the board as the screen shows it, from the top left.
Box CellOnScreen(int x, int y) {
    const engine::Zirur2Events& board = engine::Zirur2Events::Instance();
    const Camera& camera = *engine::CameraHelper::WorldCamera();
    const Vec2 centre = camera.WorldToScreenPoint(board.GetLocalPositionByMatrix(x, y));
    const Vec2 next = camera.WorldToScreenPoint(board.GetLocalPositionByMatrix(x + 1, y));
    // Cells are taken as square, sized by the distance to the next column's centre: centres at 100
    // and 160 give a half of 30 and a box from 70 to 130.
    const float half = std::abs(next.x - centre.x) / 2;
    // The camera counts y from the bottom: on a screen 1000 high, a centre at 700 becomes 300 from
    // the top.
    const float top = static_cast<float>(Screen::Height()) - centre.y;
    return {centre.x - half, top - half, centre.x + half, top + half};
}

TEST(LessonArrows, TheTulipLessonPointsAtEachTulipFromAboveWithoutCoveringIt) {
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until state Main");
    SettleOnTheMap(driver);
    driver.Do("reach 6");
    SettleOnTheMap(driver);
    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("tap LevelStartWindow/Frame/Content/Play");
    driver.Do("wait 6");

    const std::string tree = driver.Do("tree")["tree"].ToJson();
    const std::vector<Box> arrows = BoxesOf(tree, "TutorialArrowView: ");
    ASSERT_EQ(arrows.size(), 3u) << tree;
    for (size_t i = 0; i < arrows.size(); ++i) {
        // Arrows are paired with columns by their order in the tree, so the first one has to be
        // that of column 1.
        const int column = std::array{1, 4, 7}[i];
        const Box cell = CellOnScreen(column, 0);
        SCOPED_TRACE(testing::Message() << column << ": arrow " << arrows[i].top << ".." << arrows[i].bottom
                                        << ", cell " << cell.top << ".." << cell.bottom);
        EXPECT_FALSE(arrows[i].Overlaps(cell)) << "the arrow covers its tulip";
        // The gap may be one cell high at most: for a cell from 300 to 360, an arrow ending at 280
        // leaves 20 of the 60 allowed.
        EXPECT_LE(cell.top - arrows[i].bottom, cell.bottom - cell.top) << "the arrow stands off its tulip";
        EXPECT_NEAR((arrows[i].left + arrows[i].right) / 2, (cell.left + cell.right) / 2, 4) << "it points at it";
    }
}

}  // namespace
}  // namespace hv::drive
