/*
 * Wins boards with moves to spare and checks the bonus round, in which every move left scores 1500
 * and turns a cube, if there is one, into a power-up that is then fired. The round is started by
 * hand, so that a test can first attach listeners or disturb the board. The last tests cover
 * running out of moves, which is reported by one of two events after a delay that a win or extra
 * moves can forestall.
 */
#include <gmock/gmock.h>

#include "engine/base/Config.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "platform/core/Time.hpp"
#include "platform/ecs/Collector.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;
using namespace testing;
using tools::Outcome;

constexpr int BonusPerMove = 1500;

/// A board that has just been won with moves to spare, and waits for its bonus round.
struct WonBoard {
    // The bonus round is kept from starting by itself, so after settling the board is won, still,
    // and has all its moves left.
    WonBoard(const Rows& rows, int movesLeft) : board(rows, {.moves = movesLeft, .playsBonusRound = false}) {
        board.Events().CompleteLevel();
        board.Settle();
    }

    bool RunToFinish() {
        return board.run.RunUntil([&] { return finishes.Count() > 0; });
    }

    TestBoard board;
    // Must stay below the board, whose events it listens to: members are built in this order and
    // destroyed in reverse.
    Heard<> finishes{board.Events().OnFinishGame};
};

TEST(BonusRound, TheWinIsAnnouncedOnlyWhenTheBoardIsStill) {
    TestBoard board({"GB", "GY", "RR"}, {.goals = "R=2", .playsBonusRound = false});
    const Lifeline listening;
    int announcements = 0;
    board.Events().OnFinishedMoveField.Add(&listening, [&] {
        ++announcements;
        EXPECT_FALSE(board.Game().Any<FallingComponent>());
    });
    board.Tap(0, 2);
    EXPECT_EQ(announcements, 1);

    // After the fall two greens lie at (0,1) and (0,2), which would normally be a legal move. The
    // count stays at 19 because the level is already won.
    board.Tap(0, 1);
    EXPECT_EQ(board.Moves(), 19);
}

TEST(BonusRound, EveryMoveLeftScoresOnceAndTheFinalScoreNeverChanges) {
    WonBoard won({"R#G#B"}, 7);
    Zirur2Events& events = won.board.Events();
    std::vector<double> landings;
    const Lifeline listening;
    events.OnEditCountMoves.Add(&listening, [&] { landings.push_back(Time::Now()); });
    // Checked at every score update, the announced final score is the full 7 * 1500 = 10500 from
    // the start, however many moves have landed.
    events.OnUpdateCountStars.Add(&listening, [&] { EXPECT_EQ(events.FinalCountStars(), 7 * BonusPerMove); });

    events.ManualFinalization();
    won.board.run.RunUntil([&] { return landings.size() == 3; });
    // Seven moves meet only three cubes, so three power-ups are made; the other four moves just
    // score.
    EXPECT_EQ(won.board.Game().Count<PowerUpComponent>(), 3);
    EXPECT_NEAR(landings.at(2) - landings.at(0), 2 * 0.07, 0.04);

    ASSERT_TRUE(won.RunToFinish());
    won.board.Settle();
    EXPECT_FALSE(won.board.Game().Any<PowerUpComponent>());
    EXPECT_EQ(won.board.Score(), 7 * BonusPerMove);
    EXPECT_EQ(won.finishes.Count(), 1);
}

TEST(BonusRound, PowerUpsFireByRowAndThenByColumn) {
    WonBoard won({"###*###*", "########", "*#######"}, 1);
    // The bomb at (7,0) comes before the one at (0,2), as rows are compared first. The three stand
    // too far apart to set each other off, so the order collected is the order of firing.
    const Entities expected = {won.board.EntityAt(3, 0), won.board.EntityAt(7, 0), won.board.EntityAt(0, 2)};
    ecs::Collector fired;
    fired.Activate(won.board.Game(), {Added<CollisionAnimationComponent, PowerUpComponent>()});
    won.board.Events().ManualFinalization();
    ASSERT_TRUE(won.RunToFinish());
    EXPECT_THAT(fired.Collected(), ElementsAreArray(expected));
}

TEST(BonusRound, APowerUpBornWhileTheOthersFireIsFiredToo) {
    WonBoard won({"*........", ".........", ".........", "........R"}, 1);
    GameEntity* first = won.board.EntityAt(0, 0);
    won.board.Events().ManualFinalization();
    ASSERT_TRUE(won.board.run.RunUntil([&] { return first->Has<CollisionAnimationComponent>(); }));
    // Made once firing has begun, and four columns away from the first bomb, so that bomb's blast
    // cannot be what sets it off.
    GameEntity* late = won.board.Service<ItemEntityService>().CreateRadialBomb({4, 1});
    ecs::Collector fired;
    fired.Activate(won.board.Game(), {Added<CollisionAnimationComponent, PowerUpComponent>()});
    ASSERT_TRUE(won.RunToFinish());
    EXPECT_THAT(fired.Collected(), Contains(late));
    won.board.Settle();
    EXPECT_FALSE(won.board.Game().Any<PowerUpComponent>());
}

TEST(BonusRound, EndsAlsoWithoutACubeToLandOn) {
    WonBoard won({"#"}, 4);
    won.board.Events().ManualFinalization();
    ASSERT_TRUE(won.RunToFinish());
    EXPECT_EQ(won.board.Score(), 4 * BonusPerMove);
}

TEST(BonusRound, WaitsForThePowerUpThatWonEvenWhenNothingFallsAfterIt) {
    WonBoard won({"RGBY", "GBYR"}, 2);
    auto& events = won.board.Service<GameBoardEventsServices>();
    // Marks a power-up as playing without putting one on the board. Nothing falls when the mark is
    // taken off, so the round has to start from that change alone.
    events.OnPowerUp(true);
    won.board.Events().ManualFinalization();
    won.board.run.RunFor(2);
    EXPECT_FALSE(won.board.Game().Any<PowerUpComponent>()) << "the bonus round began under a playing power-up";
    events.OnPowerUp(false);
    EXPECT_TRUE(won.RunToFinish());
    EXPECT_EQ(won.board.Score(), 2 * BonusPerMove);
}

TEST(BonusRound, ASkipAtAnyMomentGivesTheSameScore) {
    for (const bool isFast : {true, false}) {
        // The skip comes at once or at three later points of the round, each of which leaves a
        // different share of the eight moves already scored.
        for (const double moment : {0.0, 0.2, 1.1, 2.5}) {
            WonBoard won({"RGBY", "GBYR", "BYRG"}, 8);
            Config::Instance().IsFastCompleteZirur2Finalization = isFast;
            won.board.Events().ManualFinalization();
            won.board.run.RunFor(moment);
            won.board.Events().ForceDestroy();
            // With the fast setting the finish is raised within the call itself; otherwise the
            // board has to run on until it comes.
            EXPECT_TRUE(isFast ? won.finishes.Count() == 1 : won.RunToFinish()) << moment;

            // Ten more seconds let leftover flights land, which must neither add to the 8 * 1500 =
            // 12000 points nor finish the game again.
            won.board.run.RunFor(10);
            EXPECT_EQ(won.board.Score(), 8 * BonusPerMove) << isFast << " " << moment;
            EXPECT_EQ(won.finishes.Count(), 1) << isFast << " " << moment;
        }
    }
}

TEST(BonusRound, AFlightWhoseCubeHasGoneScoresButMakesNoPowerUp) {
    WonBoard won({"R"}, 1);
    won.board.Events().ManualFinalization();
    won.board.run.RunFor(0.5);
    // Takes the cube away while the move is still flying towards it. The move must score and be
    // used up all the same, and the round must still end.
    won.board.Service<ItemEntityService>().PushEntity(won.board.EntityAt(0, 0));
    won.board.run.RunFor(0.7);
    EXPECT_EQ(std::pair(won.board.Score(), won.board.Moves()), std::pair(BonusPerMove, 0));
    EXPECT_FALSE(won.board.Game().Any<PowerUpComponent>());
    EXPECT_TRUE(won.RunToFinish());
}

TEST(OutOfMoves, IsReportedAfterTheGoalsHaveLandedAndSaysWhetherAMoveWasLeft) {
    for (const bool hasMoveLeft : {true, false}) {
        TestBoard board({hasMoveLeft ? "RGG" : "RGB", "R##"}, {.moves = 1, .goals = "R=3", .refill = "Y"});
        // The two cubes that fall in would be a move of their own.
        const Lifeline listening;
        // Recolouring one of the two yellow cubes breaks up their pair, so this board has no match
        // left. The other board keeps its two greens.
        if (!hasMoveLeft)
            board.Events().OnUpdateLevelGoal.Add(
                &listening, [&] { board.EntityAt(0, 1)->Replace<ColorComponent>(ElementColors::Red); });
        const Heard ended(board.Events().OnEndedMoves);
        const Heard stuck(board.Events().OnEndedPossibleMoves);

        const double start = Time::Now();
        board.Click({0, 0});
        board.run.RunUntil([&] { return board.GetOutcome() == Outcome::lost; });
        EXPECT_GE(Time::Now() - start, 1.2);
        EXPECT_EQ(board.GoalLeft(), 1);
        // Exactly one of the two events comes: this one if a match was still possible, the other
        // if not. The flag compares as 1 or 0.
        EXPECT_EQ(ended.Count(), hasMoveLeft);
        EXPECT_EQ(stuck.Count(), !hasMoveLeft);
    }
}

TEST(OutOfMoves, IsNotReportedWhenTheLastMoveWinsOrExtraMovesArrive) {
    for (const bool wins : {true, false}) {
        TestBoard board({"RRG"}, {.moves = 1, .goals = wins ? "R=2" : "R=3"});
        const Heard ended(board.Events().OnEndedMoves);
        board.Click({0, 0});
        // One second is less than the 1.2 s that the report takes at the least, so the extra moves
        // arrive in time to prevent it.
        board.run.RunFor(1);
        if (!wins) board.Events().AddMove(5);
        board.run.RunFor(5);
        EXPECT_EQ(ended.Count(), 0);
        EXPECT_EQ(board.GetOutcome(), wins ? Outcome::won : Outcome::playing);
    }
}

}  // namespace
}  // namespace hv::engine
