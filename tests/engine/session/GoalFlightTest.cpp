/*
 * Checks how collected elements travel to their goals, and when the counters, the tap lock and the
 * sorting layers change on the way. The instant count drops when cubes are matched and the plain
 * count when they land, so the tests stop between these two moments and look again after landing.
 * Flights start from a tap, from GoalService or, near the end, from FlyService itself. Views,
 * slots and listeners are taken before a flight begins, because the cell no longer leads to its
 * cube afterwards.
 */
#include <gmock/gmock.h>

#include "engine/match/GameBoardService.hpp"
#include "engine/session/FlyService.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/views/BaseItemView.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;
using namespace testing;

TEST(GoalFlight, CubesCountAtOnceForTheBoardAndOnLandingForThePlayer) {
    // No blue cube is on the board, so the three reds cannot win the level and nothing of a win
    // mixes into the counts or the score.
    TestBoard board({"RRRG"}, {.goals = "R=3 B=1"});
    const LevelGoalInfo& goal = *board.Events().LevelGoal().front();
    const SceneObject& view = board.Service<ItemViewsService>().Pool().Get(board.EntityAt(0, 0))->Object();
    const Renderer& sprite = *view.GetComponentInChildren<SpriteRenderer>();
    const Vec2 slot = board.Service<GoalService>().FindSlot(ElementColors::Red)->obj->Position();

    board.Click({0, 0});
    board.run.RunFrames(3);
    EXPECT_EQ(std::pair(goal.CountGoalInstant, goal.CountGoal), std::pair(0, 3));
    // HasGoal goes by the instant count: three cubes are still in the air, yet red is no longer
    // wanted.
    EXPECT_FALSE(board.Service<GoalService>().HasGoal(ElementColors::Red));
    EXPECT_EQ(sprite.GetSortingLayer(), SortingLayer("UI"));

    float nearest = 100;
    board.run.RunUntil([&] {
        // Keeps the smallest distance of the whole flight, since the view need not stay at the
        // slot once it has landed.
        nearest = std::min(nearest, glm::distance(Vec2(sprite.Object().Position()), slot));
        return !board.Events().IsMovingGoal();
    });
    EXPECT_LT(nearest, 1);
    EXPECT_EQ(goal.CountGoal, 0);
    EXPECT_EQ(board.Score(), 60);
    EXPECT_EQ(sprite.GetSortingLayer(), SortingLayer("Default"));
}

TEST(GoalFlight, TheLastElementOfAGoalLocksTapsUntilItLands) {
    TestBoard board({"RG"}, {.goals = "R=1 B=1"});
    auto& goals = board.Service<GoalService>();
    // Calls the service directly, without a tap. Blue stays open, so the level goes on and the
    // lock must be lifted again after the landing.
    goals.GoalComplete(board.EntityAt(0, 0), goals.FindSlot(ElementColors::Red));
    board.run.RunFrames(2);
    EXPECT_TRUE(board.Service<GameBoardService>().LockTouch());
    board.Settle();
    EXPECT_FALSE(board.Service<GameBoardService>().LockTouch());
}

TEST(GoalFlight, AFlightThatIsOnlyRequestedKeepsTheBoardWaiting) {
    TestBoard board({"RGR"}, {.goals = "R=5"});
    auto& goals = board.Service<GoalService>();
    const Heard allLanded(goals.OnFinishMovingGoals);
    const auto collect = [&](int x) { goals.GoalComplete(board.EntityAt(x, 0), goals.FindSlot(ElementColors::Red)); };
    const Lifeline listening;
    board.Events().OnUpdateLevelGoal.Add(&listening, [&] {
        // Asks for the second flight from inside the landing of the first, when 5 has just become
        // 4. At that moment one flight is over and the next is merely requested; if requests did
        // not count as flying, OnFinishMovingGoals would fire twice. The second landing gives 3,
        // so the handler asks for no third.
        if (board.GoalLeft() == 4) collect(2);
    });

    collect(0);
    board.run.RunUntil([&] { return board.GoalLeft() == 4; });
    EXPECT_TRUE(goals.HasFlyingObjects());
    EXPECT_EQ(allLanded.Count(), 0);
    board.Settle();
    EXPECT_EQ(board.GoalLeft(), 3);
    EXPECT_EQ(allLanded.Count(), 1);
}

TEST(GoalFlight, ACubeGoesToTheElementThatCollectsItsColour) {
    // Sends reds to the cube in column 2 and keeps wanting two of them. It is declared before the
    // board and so outlives it, as the service is given its address.
    struct Collector final : ICustomGoalTarget {
        GameEntity* GetTargetEntity(GameEntity*) override {
            return TestBoard::Game().GetEntityWithItemPosition({2, 0});
        }
        int RemainingCount(ElementColors) const override { return 2; }
    } collector;
    TestBoard board({"RRG"});
    auto& goals = board.Service<GoalService>();
    goals.SetCustomGoal(ElementColors::Red, {&collector});
    std::vector<std::pair<ElementTypes, ElementColors>> arrivals;
    goals.OnFinishMovingCustomGoals.Add(
        [&](ElementTypes type, ElementColors color) { arrivals.emplace_back(type, color); });

    board.Tap(0, 0);
    EXPECT_THAT(arrivals, AllOf(SizeIs(2), Each(Pair(ElementTypes::Cell, ElementColors::Red))));
    // The reds have left and P stands in their cells, while the green target is untouched.
    EXPECT_EQ(board.Picture(), Rows{"PPG"});
}

TEST(GoalFlight, AnElementFlownToAPointIsBackAfterHalfTheTime) {
    TestBoard board({"RG"});
    const SceneObject& sprite = board.Service<ItemViewsService>()
                                    .Pool()
                                    .Get(board.EntityAt(0, 0))
                                    ->Object()
                                    .GetComponentInChildren<SpriteRenderer>()
                                    ->Object();
    const Vec2 start = sprite.Position();
    bool hasEnded = false;
    board.Service<GoalService>().FlyTo({3, 8}, board.EntityAt(0, 0), 2, [&] { hasEnded = true; });

    // The flight is given 2, but the element is back after 1: at 0.9 it is still well away, and at
    // 0.9 + 0.2 = 1.1 it has ended.
    board.run.RunFor(0.9);
    EXPECT_TRUE(board.Events().IsMovingGoal());
    EXPECT_GT(glm::distance(Vec2(sprite.Position()), start), 3);
    board.run.RunFor(0.2);
    EXPECT_TRUE(hasEnded);
    EXPECT_FALSE(board.Events().IsMovingGoal());
    EXPECT_NEAR(glm::distance(Vec2(sprite.Position()), start), 0, 1e-4);
}

TEST(Fly, TheCurveBulgesTheOtherWayFromTheLowerRows) {
    TestBoard board({"RG"});
    const auto bulgeFrom = [&](int row) {
        const Vec3 start(0, board.Service<GameBoardService>().ConvertToLocalPosition({0, row}).y, 0);
        // Both ends have x = 0, so the x of the path's second point is the sideways bulge alone.
        // The side changes between rows 5 and 6, counted from the top.
        return board.Service<FlyService>().GeneratePath(start, {0, 9, 0})[1].x;
    };
    EXPECT_FLOAT_EQ(bulgeFrom(5), -3.5f);
    EXPECT_FLOAT_EQ(bulgeFrom(6), 3.5f);
}

TEST(Fly, AnAbortedFlightCallsNobodyButStillLeavesTheOverlay) {
    TestBoard board({"RG"});
    auto& fly = board.Service<FlyService>();
    // Aborts once before any frame has run and once in mid-flight.
    for (const int framesBeforeAbort : {0, 10}) {
        auto& sprite = SceneObject::Create("Flyer").AddComponent<SpriteRenderer>();
        fly.FlyTo({3, 8}, sprite.Object(), 1, Ease::Linear, [] { ADD_FAILURE() << "called back"; });
        EXPECT_EQ(sprite.Object().Layer(), UILayerIndex);
        board.run.RunFrames(framesBeforeAbort);
        fly.Abort(sprite.Object());
        // Runs past the flight's full length of 1, so a callback that survived the abort would be
        // heard.
        board.run.RunFor(1.2);
        EXPECT_EQ(sprite.Object().Layer(), DefaultLayer) << framesBeforeAbort;
        EXPECT_EQ(sprite.GetSortingLayer(), SortingLayer("Default")) << framesBeforeAbort;
    }
}

}  // namespace
}  // namespace hv::engine
