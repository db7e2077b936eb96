/*
 * Feeds matches, moves and stars straight to the level controller and checks the goals, the tap
 * lock and the events that follow. The controller is a shared instance, so each test first makes
 * the TestBoard that sets up its level. Listeners are attached before the first change and thus
 * hear the whole sequence.
 */
#include <gmock/gmock.h>

#include "engine/base/FeatureEvents.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;
using namespace testing;
using enum ElementTypes;

LevelControllerService& Level() { return LevelControllerService::Instance(); }

TEST(LevelController, BothSizesOfDropElementShareAGoal) {
    TestBoard board({"RG"}, {.goals = "R=10 DropElement=3 BigDropElement=2"});
    ASSERT_THAT(Level().LevelGoal(), SizeIs(2));
    const LevelGoalInfo& drops = *Level().FindGoal(DropElement);
    // 3 + 2 = 5: both sizes are added into one goal, which with red makes two goals in the list.
    EXPECT_THAT((std::array{drops.CountGoal, drops.CountGoalInstant, drops.CountGoalTotal, drops.TargetGoal}), Each(5));
}

TEST(LevelController, TheLastMoveLocksTapsAndExtraMovesUnlockThem) {
    TestBoard board({"RRGG"}, {.moves = 1});
    const Heard moves(board.Events().OnEditCountMoves);
    Level().MinusMove();
    Level().MinusMove();
    EXPECT_TRUE(board.Service<GameBoardService>().LockTouch());

    board.Events().AddMove(5);
    // The second MinusMove finds 0 moves, changes nothing and tells nobody, so adding 5 gives 5
    // and not 4.
    EXPECT_THAT(moves.values, ElementsAre(0, 5));
    board.Tap(0, 0);
    EXPECT_EQ(board.Moves(), 4);
}

TEST(LevelController, InstantCompletionComesOnceAndBeforeTheWin) {
    TestBoard board({"RG"}, {.goals = "R=1 Ball=1", .playsBonusRound = false});
    const Heard instant(board.Events().OnAllInstantGoalsComplete);
    const Heard complete(board.Events().OnAllGoalsComplete);
    Level().MatchGoal(Ball);
    Level().MatchInstantGoal(ElementColors::Red);
    // Ball is complete through MatchGoal alone, and only the landing of the red is still awaited.
    EXPECT_EQ(std::pair(instant.Count(), complete.Count()), std::pair(1, 0));
    Level().MatchGoal(ElementColors::Red);
    EXPECT_EQ(std::pair(instant.Count(), complete.Count()), std::pair(1, 1));

    Level().AddCountStars(Chocolate);
    EXPECT_EQ(board.Score(), 0);
    Level().AddCountStars(TypeStar::FinishLevel, None, true);
    EXPECT_EQ(board.Score(), 1500);
}

TEST(LevelController, SoapHoldsTheWinBackAndReopensTheBubbleGoal) {
    TestBoard board({"RG"}, {.goals = "Soap=1 Bubble=0 Chocolate=0", .playsBonusRound = false});
    const Heard beaten(Zirur2DailyTasksEvents::Instance().OnTaskProgressChange);
    auto& goals = board.Service<GoalService>();
    // Nothing is left of the bubble goal, yet it is not complete while soap is still to be
    // collected.
    EXPECT_FALSE(Level().IsGoalComplete(*Level().FindGoal(Bubble)));

    goals.SoapProcessing(true);
    Level().MatchGoal(Soap);
    Level().AddGoal(Bubble);
    Level().AddGoal(Chocolate);
    // AddGoal reopens the bubble goal but leaves chocolate at 0.
    EXPECT_EQ(std::pair(board.GoalLeft(1), board.GoalLeft(2)), std::pair(1, 0));
    Level().MatchGoal(Bubble);
    EXPECT_FALSE(Level().IsAllGoalsComplete());

    // The first false lets the win through; going on and off again must not count the level twice,
    // so BeatLevels is heard once.
    for (const bool isProcessing : {false, true, false}) goals.SoapProcessing(isProcessing);
    EXPECT_TRUE(Level().IsAllGoalsComplete());
    EXPECT_THAT(beaten.values, ElementsAre(DailyTaskTypeEvent::BeatLevels));
}

}  // namespace
}  // namespace hv::engine
