/*
 * Plays small boards written as rows of letters and checks what a tap on a group does to moves,
 * score, power-ups and hints. The tap tests run the board for a stated time or until it settles,
 * then compare its picture and counters. The later tests put their questions directly to the board
 * and match services: which cell a point belongs to, how overlapping activities count as a move,
 * and which elements are neighbours. Cells are given as column, then row, with row 0 at the top.
 */
#include <gmock/gmock.h>

#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Strings.hpp"
#include "platform/input/Input.hpp"
#include "tests/support/board/TestBoard.hpp"
#include "tools/board/BoardWatcher.hpp"

namespace hv::engine {
namespace {

using namespace test;

// Dereferences what the pool returns, so the cell must hold an element that has a view.
BaseItemView& ViewAt(const TestBoard& board, int x, int y) {
    return *board.Service<ItemViewsService>().Pool().Get(board.EntityAt(x, y));
}

TEST(GroupMatch, ASmallGroupCostsOneMoveAndScoresTwentyACube) {
    TestBoard board({"GRB", "RRY", "BGR"});
    // The tap takes the three reds joined by their sides, at (1,0), (0,1) and (1,1), for 3 * 20 =
    // 60 points. What stood above them falls, and purple cubes from the default refill close the
    // gaps at the top.
    board.Tap(1, 1);

    EXPECT_EQ(board.Picture(), (Rows{"PPB", "GPY", "BGR"})) << "the diagonal red stays";
    EXPECT_EQ(board.Moves(), 19);
    EXPECT_EQ(board.Score(), 60);
    EXPECT_TRUE(board.Service<GameBoardService>().MoveWasMade());
}

TEST(GroupMatch, ATapThatClearsNothingOnlyWobbles) {
    // Three ways to have no group: no equal neighbour, an equal one covered by ivy, and a tapped
    // element that is not a cube.
    for (const std::string row : {"R G", "R Ivy>R", "Ball R"}) {
        TestBoard board({row});
        board.Settle();
        board.Click({0, 0});
        EXPECT_EQ(ViewAt(board, 0, 0).Animation(), "WrongTap") << row;
        board.Settle();
        EXPECT_EQ(board.Picture().front(), row == "R G" ? "RG" : row);
        EXPECT_EQ(board.Moves(), 20) << row;
    }
}

TEST(GroupMatch, GroupSizeDecidesTheHintAndThePowerUp) {
    const struct {
        int cubes;
        std::string_view sprite;
        PowerUp leaves;
    } cases[] = {{4, "cellred", PowerUp::None},
                 {5, "linecellred", PowerUp::LinePowerUp},
                 {7, "rangecellred", PowerUp::RadialBomb},
                 {9, "colorcellred", PowerUp::ColorCompass}};
    for (const auto& [cubes, sprite, leaves] : cases) {
        TestBoard board({std::string(cubes, 'R')});
        // Before the tap the cube already wears the sprite that announces the power-up, so the
        // sprite and what the tap leaves have to change at the same group sizes. Only the end of
        // the path is compared, in lower case.
        EXPECT_THAT(ToLowerAscii(ViewAt(board, 0, 0).GetSprite().Name()), testing::EndsWith("/" + std::string(sprite)));
        board.Tap(2, 0);
        EXPECT_EQ(board.PowerUpAt(2, 0), leaves) << cubes << " cubes";
        EXPECT_EQ(board.Score(), 20 * cubes);
        EXPECT_EQ(board.Events().GeneratedPowerUps(), leaves == PowerUp::None ? 0 : 1);
    }
}

TEST(GroupMatch, ALargeGroupFliesTogetherForAFifthOfASecondWhileTapsAreRefused) {
    TestBoard board({"RRRRRGG"});
    board.Click({0, 0});
    // This tap lands on a valid pair while the first group is still flying. Had it been taken, the
    // moves at the end would be 18 and not 19.
    board.Click({5, 0});
    board.run.RunFor(0.1);
    EXPECT_EQ(board.PowerUpAt(0, 0), PowerUp::None);
    board.run.RunFor(0.12);
    EXPECT_EQ(board.PowerUpAt(0, 0), PowerUp::LinePowerUp);
    board.Settle();
    EXPECT_EQ(board.Moves(), 19);
}

TEST(GroupMatch, HintsFollowTheGroupsAfterAMove) {
    TestBoard board({"RRRRR", "GGBYB"});
    // Taking the two greens drops the reds of columns 0 and 1 to the bottom row. The reds left at
    // the top, in columns 2 to 4, are a group of three, so the cube at (4,0) must lose its hint
    // although it never moved.
    board.Tap(0, 1);
    EXPECT_EQ(board.EntityAt(4, 0)->Get<ColorComponent>().PossiblePowerUpType, PossiblePowerUpTypes::None);
}

TEST(GroupMatch, FiveSuperCubesBecomeFiveRocketsThatFireAfterAPause) {
    TestBoard board({"SSSSS", "GBGBG"});
    board.Click({2, 0});
    // After 0.8 seconds the rockets stand on the board unfired; by 1.0 the power-up state is on,
    // and all five have cost one move.
    board.run.RunFor(0.8);
    EXPECT_EQ(board.Count(ElementTypes::LineHor) + board.Count(ElementTypes::LineVert), 5);
    EXPECT_FALSE(board.Game().Any<CollisionAnimationComponent>());
    board.run.RunFor(0.2);
    EXPECT_TRUE(HasFlag(board.Game().GameBoardState().State, ActiveState::PowerUp));
    EXPECT_EQ(board.Moves(), 19);
}

TEST(GroupMatch, NineSuperCubesBecomeOneCompassAndTheMergeEnds) {
    TestBoard board({"SSSSSSSSS", "GBGBGBGBG"});
    board.Click({4, 0});
    ASSERT_TRUE(board.run.RunUntil([&] { return board.Game().Any<ColorCompassComponent>(); }, 0.3));
    EXPECT_EQ(board.Game().Count<PowerUpComponent>(), 1);
    EXPECT_TRUE(board.Service<GameBoardService>().LockTeleportSystem);
    EXPECT_FALSE(board.Service<GameBoardEventsServices>().IsMergeCubesForPowerUp()) << "the level's end waits for it";
}

TEST(TapInput, IsIgnoredWhileAnythingBlocksIt) {
    const std::function<void(TestBoard&)> blocks[] = {
        [](TestBoard& board) { board.Events().IsInputBlock = true; },
        [](TestBoard& board) { board.Events().IsPopupOpen = true; },
        [](TestBoard& board) { board.Events().SetRetryState(); },
        [](TestBoard& board) { board.Service<GameBoardService>().SetLockTouch(true); },
        [](TestBoard&) { InputFeed::TouchDown(7, {1, 1}); },
    };
    // Taken by reference, so that subtracting the start of the array gives the index of the
    // failing case.
    for (const auto& block : blocks) {
        TestBoard board({"RR"});
        block(board);
        // RR is a valid pair, so a tap that got through would show as 19 moves. In the last case
        // finger 7 is already down and this is a second finger.
        InputFeed::TouchDown(8, tools::ScreenPointOf({0, 0}));
        board.run.RunFor(0.5);
        EXPECT_EQ(board.Moves(), 20) << &block - blocks;
    }
}

TEST(BoardState, APointBelongsToTheCellAroundIt) {
    const TestBoard board({"R"});
    const auto& service = board.Service<GameBoardService>();
    const auto near = [&](Vec2i cell, Vec2 offset) { return service.ConvertToLocalPosition(cell) + offset; };

    // An offset of 0.6 from the centre stays inside the cell and 0.7 leaves it. Local y falls as
    // the row number grows, so (+0.7, -0.7) from (3,7) lands in (4,8).
    EXPECT_EQ(service.ConvertToItemPosition(near({3, 7}, {0.6f, -0.6f})), Vec2i(3, 7));
    EXPECT_EQ(service.CellUnder(near({3, 7}, {-0.6f, 0.6f})), Vec2i(3, 7));
    EXPECT_EQ(service.CellUnder(near({3, 7}, {0.7f, -0.7f})), Vec2i(4, 8));
    // One point past each edge. Columns end at 8 and rows at 11 even though the level here is a
    // single cube.
    for (const Vec2 outside :
         {near({0, 0}, {-0.7f, 0}), near({0, 0}, {0, 0.7f}), near({8, 0}, {0.7f, 0}), near({0, 11}, {0, -0.7f})})
        EXPECT_EQ(service.CellUnder(outside), Vec2i(-1));
}

TEST(BoardState, ABoosterThatSetsOffAPowerUpIsNoMove) {
    const TestBoard board({"R"});
    auto& service = board.Service<GameBoardService>();
    // The two activities overlap, so how the turn counts is settled only when the last state is
    // removed, and the ability that began it decides.
    service.AddState(ActiveState::Ability);
    service.AddState(ActiveState::PowerUp);
    service.RemoveState(ActiveState::Ability);
    EXPECT_FALSE(service.AbilityWasUsed()) << "the power-up still plays";
    service.RemoveState(ActiveState::PowerUp);
    EXPECT_TRUE(service.AbilityWasUsed());
    EXPECT_FALSE(service.MoveWasMade());

    service.AddState(ActiveState::Match);
    service.RemoveState(ActiveState::Match);
    EXPECT_TRUE(service.MoveWasMade()) << "a new activity on an idle board forgets the old ones";
}

TEST(Neighbours, ALargeElementCountsEverySideThatTouchesAndIvyShieldsASmallOne) {
    const TestBoard board({"R BoxOfSweets:2x2 _", "R _ _", "Ivy>Ball R G"});
    const auto& match = board.Service<MatchService>();
    const Entities reds = {board.EntityAt(0, 0), board.EntityAt(0, 1), board.EntityAt(1, 2)};
    // The box covers (1,0) to (2,1). The reds at (0,0) and (0,1) touch its left side and the one
    // at (1,2) its bottom, which makes 3.
    EXPECT_EQ(match.NeighborCount(*board.EntityAt(1, 0), reds), 3);
    EXPECT_FALSE(match.IsNeighbor(*board.EntityAt(0, 2), reds));
}

TEST(Neighbours, ChocolateFindsCubesAndFreeCellsOnly) {
    const TestBoard board({"Chocolate R", ". Ball"});
    const auto found =
        board.Service<MatchService>().FindChocolateSurroundingItems({board.EntityAt(0, 0), board.EntityAt(1, 0)});
    // The red cube is passed in as well but adds nothing, since it borders only the chocolate and
    // the ball. The checks below rely on the right side being reported before the bottom.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(std::pair(found[0].Border, found[0].EntityChield),
              std::pair(std::string("AppearRight"), board.EntityAt(1, 0)));
    EXPECT_EQ(found[1].Border, "AppearBottom");
    // A free cell has no cube to hand over, so the entity reported for it carries the cell in
    // ItemPreviousPosition.
    EXPECT_EQ(found[1].EntityChield->Get<ItemPreviousPosition>().Value, Vec2i(0, 1));
}

}  // namespace
}  // namespace hv::engine
