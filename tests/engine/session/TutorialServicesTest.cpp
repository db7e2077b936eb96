/*
 * Checks which taps a tutorial lets through to the board, which cells it reports, and how it finds
 * elements by kind. SetPositionForClick both sets the allowed cells and turns the tutorial on;
 * from then on a tap passes only on a listed cell, until SetActiveTutorial(false). An accepted tap
 * shows in the move counter and in the cell sent through OnClikPosition.
 */
#include <gmock/gmock.h>

#include "engine/base/IGameBoardService.hpp"
#include "engine/session/TutorialServices.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using test::TestBoard;

TEST(TutorialServices, OnlyTheAllowedCellsTakeATapAndTellOfIt) {
    TestBoard board({"RRG", "BBG", "YYP"}, {.moves = 10});
    std::vector<Vec2i> told;
    board.Events().OnClikPosition.Add(&board, [&](Vec2i cell) { told.push_back(cell); });

    board.Events().SetPositionForClick({{0, 1}});
    EXPECT_TRUE(board.Events().IsActiveTutorial());
    board.Tap(0, 0);
    EXPECT_EQ(board.Moves(), 10) << "a cell that is not allowed";
    EXPECT_TRUE(told.empty());
    board.Tap(0, 1);
    EXPECT_EQ(board.Moves(), 9);
    EXPECT_THAT(told, testing::ElementsAre(Vec2i(0, 1)));

    board.Events().SetPositionForClick({});
    board.Tap(2, 0);
    EXPECT_EQ(board.Moves(), 9) << "an empty list takes no tap";

    board.Events().SetActiveTutorial(false);
    board.Tap(2, 0);
    EXPECT_EQ(board.Moves(), 8) << "off, the board takes taps as usual";
}

TEST(TutorialServices, BeyondTheBottomAndTheRightATapIsTakenOnlyWhereTheListNamesThatCell) {
    TestBoard board({"RRG", "BBG", "YYP"}, {.moves = 10});
    auto& tutorial = board.Service<TutorialServices>();
    const GameBoardComponent& field = board.Service<IGameBoardService>().GameBoard();
    std::vector<Vec2i> told;
    board.Events().OnClikPosition.Add(&board, [&](Vec2i cell) { told.push_back(cell); });
    // A tap at the middle of a cell, which may lie off the board.
    const auto tapAt = [&](Vec2i cell) {
        // ClickItemByPosition wants the touch entity as well as the point. The assertion below
        // leaves just this lambda, not the test.
        InputEntity* touch = Contexts::SharedInstance().input.TouchBeganEntity();
        ASSERT_TRUE(touch);
        // Rows count downwards while y grows upwards, hence the negative height. Cell {0, 3} lies
        // three item heights straight below the first cell.
        const Vec2 point = field.LeftUpPosField + Vec2(cell) * Vec2(field.WidthItem, -field.HeightItem);
        tutorial.ClickItemByPosition(point.x, point.y, touch);
    };
    // On this 3x3 board the cells are {0, 3}, {2, 4}, {3, 1}, {0, -1} and {-1, 1}. Past the bottom
    // or the right a listed cell is taken; above or to the left it is not, even when listed.
    const struct {
        Vec2i tapped;
        bool taken;
    } cases[] = {{{0, field.Rows}, true},
                 {{2, field.Rows + 1}, true},
                 {{field.Columns, 1}, true},
                 {{0, -1}, false},
                 {{-1, 1}, false}};
    for (const auto& [tapped, taken] : cases) {
        SCOPED_TRACE(testing::Message() << tapped.x << "," << tapped.y);
        told.clear();
        // With {0, 0} listed, a tap at {0, -1} would be reported here if it were pulled onto the
        // nearest cell.
        board.Events().SetPositionForClick({{0, 0}});
        tapAt(tapped);
        EXPECT_TRUE(told.empty()) << "not on the list";
        board.Events().SetPositionForClick({tapped});
        tapAt(tapped);
        EXPECT_EQ(told, taken ? std::vector{tapped} : std::vector<Vec2i>{});
    }
}

TEST(TutorialServices, FindsPowerUpsAndElementsByKind) {
    TestBoard board({"R*G", "-B@", "YYP"});
    const Zirur2Events& events = board.Events();
    EXPECT_THAT(events.GetAllMatrixPositionPowerUpByType(PowerUp::RadialBomb), testing::ElementsAre(Vec2i(1, 0)));
    EXPECT_THAT(events.GetAllMatrixPositionPowerUpByType(PowerUp::LinePowerUp), testing::ElementsAre(Vec2i(0, 1)));
    EXPECT_THAT(events.GetAllMatrixPositionPowerUpByType(PowerUp::ColorCompass), testing::ElementsAre(Vec2i(2, 1)));
    // None finds nothing, although six plain cubes carry no power-up.
    EXPECT_TRUE(events.GetAllMatrixPositionPowerUpByType(PowerUp::None).empty());
    // Nine cells less three power-ups: a power-up is not of type Cell.
    EXPECT_EQ(events.GetAllElementsPositionsOfType(ElementTypes::Cell).size(), 6u);
    EXPECT_TRUE(events.GetElementObjectByMatrixPos(0, 0));
}

}  // namespace
}  // namespace hv::engine
