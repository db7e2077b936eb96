/*
 * Tests the map's counting and flying animations and the rules for where the player's token and
 * the crates stand beside a point. The timed tests advance a test clock in small steps and call
 * the tick themselves, so the values seen at a given moment are repeatable. The placement tests
 * are pure geometry: they ask MapStands for a position and check that the picture there, taken as
 * a box, stays out of discs around the numbers that must remain visible.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "framework/context/TimerManager.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "map/animations/AchieveRewardTaskBase.hpp"
#include "map/animations/IconProgressTasks.hpp"
#include "map/animations/MapAnimationTasks.hpp"
#include "map/graph/MapStands.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::map {
namespace {

struct Clocked : testing::Test {
    /// Runs ticks of 0.05 s for that long.
    void RunFor(double seconds, const std::function<void()>& everyTick) {
        // Rounds up to whole ticks: 0.25 s gives 5, and 0.12 s gives 3. The small subtraction
        // keeps a quotient that floating point leaves just above a whole number from adding a
        // tick.
        for (auto step = std::lround(std::ceil(seconds / 0.05 - 1e-6)); step > 0; --step) {
            // The clock moves before the callback, so the callback already sees the new time.
            run.Step(0.05);
            everyTick();
        }
    }

    test::TestRun run;
};

// The starting value itself is not reported: from 10 to 0 the list begins with 9, and from 0 to 1
// it holds just 1.
TEST_F(Clocked, ACountReportsEachNewWholeValueAndEndsOnItsTarget) {
    const struct {
        int from, to;
        std::vector<int> reported;
    } cases[] = {{10, 0, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}}, {0, 1, {1}}};
    for (const auto& [from, to, expected] : cases) {
        ChangeValueAnimator animator;
        std::vector<int> reported;
        bool done = false;
        animator.SetCallbacks([&](int value) { reported.push_back(value); }, [&] { done = true; });
        animator.Animate(from, to, 1);
        // Runs 0.2 s longer than the count takes, so a value reported after the end would make the
        // lists differ.
        RunFor(1.2, [&] { animator.OnTick(); });
        EXPECT_EQ(reported, expected) << from << " to " << to;
        EXPECT_TRUE(done);
        EXPECT_EQ(animator.State(), ChangeValueAnimator::AnimatorState::Finish);
    }
}

TEST_F(Clocked, ANewValueDuringACountFirstShowsTheOldTargetThenCountsOnFromIt) {
    std::vector<std::string> shown;
    // The two callbacks mark their values differently: "=20" was set at once and "20" came from a
    // running count.
    ViewUpdateController controller([&](int value) { shown.push_back("=" + std::to_string(value)); },
                                    [&](int value) { shown.push_back(std::to_string(value)); });
    controller.SetValue(10, ViewUpdateController::UpdateMode::Instant);
    controller.SetValue(20, ViewUpdateController::UpdateMode::Incremental, 1);
    // A quarter of the one-second count, so it is still on its way from 10 to 20 when the next
    // value arrives.
    RunFor(0.25, [&] { controller.OnTick(); });
    shown.clear();
    controller.SetValue(30, ViewUpdateController::UpdateMode::Incremental, 1);
    // No tick has run since the clear, so whatever is shown here was reported by SetValue itself.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "20") << "the running count jumps to its target";
    RunFor(1.1, [&] { controller.OnTick(); });
    EXPECT_EQ(shown.back(), "30");
    EXPECT_EQ(controller.Value(), 30);
    // Setting the value it already has is still reported, once for each instant call.
    shown.clear();
    controller.SetValue(30, ViewUpdateController::UpdateMode::Instant);
    controller.SetValue(30, ViewUpdateController::UpdateMode::Instant);
    EXPECT_EQ(shown, (std::vector<std::string>{"=30", "=30"}));
}

// Two slots stand 4 apart and three stand 3 apart, in both cases balanced around 0. A total of 0
// must give the middle as well and not a division by zero.
TEST(ScreenAnimationUtils, SlotsSpreadEvenlyOverARowCentredOnZero) {
    const struct {
        int slot, total;
        float x;
    } cases[] = {{0, 1, 0}, {0, 0, 0}, {0, 2, -2}, {1, 2, 2}, {0, 3, -3}, {1, 3, 0}, {2, 3, 3}};
    for (const auto& [slot, total, x] : cases) {
        const Vec2 at = ScreenAnimationUtils::CalculateScreenContainerPosition(slot, total);
        EXPECT_FLOAT_EQ(at.x, x) << slot << " of " << total;
        EXPECT_FLOAT_EQ(at.y, 0);
    }
    // Width and height are multiplied by the matching scale: 100 * 0.01 = 1 and 50 * 0.02 = 1.
    EXPECT_EQ(ScreenAnimationUtils::ConvertCanvasToWorldScale({100, 50}, {0.01f, 0.02f, 1}), Vec3(1, 1, 50));
}

TEST(DailyTaskIcon, TheFillClimbsOneUnitAStepWithASmallestFillForLongTasks) {
    const struct {
        int total, progress, accumulated;
        std::vector<float> fills;
    } cases[] = {{20, 2, 2, {0.14f}}, {20, 5, 3, {0.14f, 0.15f, 0.2f, 0.25f}}, {10, 1, 1, {0, 0.1f}}};
    for (const auto& [total, progress, accumulated, fills] : cases) {
        const std::vector<float> steps = AnimateDailyTaskProgressOnIconTask::FillSteps(progress, accumulated, total);
        // Stops here on a different length, because the loop below indexes both lists.
        ASSERT_EQ(steps.size(), fills.size()) << total << " " << progress << " " << accumulated;
        for (size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(steps[i], fills[i], 1e-6);
    }
}

TEST(MapPlayerHop, RisesInTheMiddleAndLandsLevel) {
    const Curve hop = MapAnimatePlayerPositionChangeTask::HopCurve();
    EXPECT_FLOAT_EQ(hop.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(hop.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(hop.Evaluate(1), 0);
}

/// Whether a box of half size `half` at `middle` reaches into a disc.
bool BoxCovers(Vec2 middle, Vec2 half, Vec3 centre, float radius) {
    // Clamping the disc's centre into the box gives the box's nearest point, which is the centre
    // itself when it lies inside, at distance 0. The comparison is strict, so a box that merely
    // touches the disc does not cover it. Depth is ignored.
    const Vec2 nearest = glm::clamp(Vec2(centre), middle - half, middle + half);
    return glm::distance(nearest, Vec2(centre)) < radius;
}

/// Whether the token's picture, as its template lifts it over where the token stands, reaches into a disc.
bool PictureCovers(Vec3 stand, Vec3 centre, float radius) {
    // The picture reaches from 0.4 to 2.3 above the stand and 0.85 to either side. A token
    // standing right on its point therefore just touches a disc of radius 0.4 around it.
    return BoxCovers(Vec2(stand) + Vec2(0, 1.35f), Vec2(0.85f, 0.95f), centre, radius);
}

/// A treasure crate of the map, as large as its template.
constexpr Vec2 CrateSize{1.4f, 1.4f};

// Unlike the token's picture, the crate is centred on its stand and reaches 0.7 each way.
bool CrateCovers(Vec3 stand, Vec3 centre, float radius) {
    return BoxCovers(Vec2(stand), 0.5f * CrateSize, centre, radius);
}

TEST(MapPlayerStand, NeitherTheTokenNorACrateCoversItsPointsNumberOrTheNeighboursPointsOnAWayInAnyDirection) {
    // Points of the way are 2.3 apart, and it bends at a point by up to 45 degrees.
    const Vec3 point(1, 4, 0);
    // 24 directions with 5 bends each, 120 ways in all. The largest bend, 0.8 radians, is about 46
    // degrees.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        for (const float bend : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}) {
            const float angle = glm::radians(static_cast<float>(degrees));
            const Vec3 next = point + 2.3f * Vec3(std::cos(angle), std::sin(angle), 0);
            // The point before lies backwards along the turned direction, so a bend of 0 puts all
            // three points on one straight line.
            const Vec3 before = point - 2.3f * Vec3(std::cos(angle + bend), std::sin(angle + bend), 0);
            const std::vector<Vec3> neighbours = {before, next};
            // The last argument is the x of the middle, which decides the side when both are free.
            const Vec3 stand = MapStands::TokenBeside(point, neighbours, 0);
            SCOPED_TRACE(testing::Message() << "the way leaves at " << degrees << " degrees and bends by " << bend
                                            << ", the token stands at " << stand.x << " " << stand.y);
            // The token's own number gets the smaller radius of 0.4, because the token may stand
            // on its point with the picture rising above it; the neighbours get 0.65.
            EXPECT_FALSE(PictureCovers(stand, point, 0.4f)) << "its own number";
            EXPECT_FALSE(PictureCovers(stand, next, 0.65f)) << "the next point";
            EXPECT_FALSE(PictureCovers(stand, before, 0.65f)) << "the point before";
            EXPECT_LT(glm::distance(stand, point), 2.0f) << "it stays by its point";
            const Vec3 crate = MapStands::CrateBeside(point, neighbours, 0, CrateSize);
            EXPECT_FALSE(CrateCovers(crate, point, 0.65f)) << "the crate covers its own number";
            EXPECT_FALSE(CrateCovers(crate, next, 0.65f)) << "the crate covers the next point";
            EXPECT_FALSE(CrateCovers(crate, before, 0.65f)) << "the crate covers the point before";
            // A tighter limit than the token's 2.0.
            EXPECT_LT(glm::distance(crate, point), 1.6f) << "the crate stays by its point";
        }
    }
}

TEST(MapPlayerStand, ACrateStandsBesideItsPointOnTheSideOfTheMiddleWhereTheWayLeavesRoom) {
    const Vec3 point(2, 0, 0);
    // The way runs straight up, so left and right are both free and the middle alone decides: at x
    // = 0 it lies left of the point, at x = 5 right of it.
    const std::vector<Vec3> upright = {point - Vec3(0, 2.3f, 0), point + Vec3(0, 2.3f, 0)};
    EXPECT_LT(MapStands::CrateBeside(point, upright, 0, CrateSize).x, point.x) << "the middle is left";
    EXPECT_GT(MapStands::CrateBeside(point, upright, 5, CrateSize).x, point.x) << "the middle is right";
    const Vec3 nearer(1, 0, 0);
    // One neighbour lies to the left and one above. The left is also where the middle is, so the
    // crate has to go right.
    const std::vector<Vec3> toTheMiddle = {nearer - Vec3(2.3f, 0, 0), nearer + Vec3(0, 2.3f, 0)};
    EXPECT_GT(MapStands::CrateBeside(nearer, toTheMiddle, 0, CrateSize).x, nearer.x)
        << "the way towards the middle sends it to the other side";
    const Vec3 edge(2.5f, 0, 0);
    // The same shape of way as before, but the point stands at 2.5 instead of 1. The right side is
    // now too far out, and the crate goes straight below with its x unchanged.
    const std::vector<Vec3> blocked = {edge - Vec3(2.3f, 0, 0), edge + Vec3(0, 2.3f, 0)};
    const Vec3 under = MapStands::CrateBeside(edge, blocked, 0, CrateSize);
    EXPECT_EQ(under.x, edge.x) << "not out under the buttons of the screen's side";
    EXPECT_LT(under.y, edge.y);
}

TEST(MapPlayerStand, StandsOnItsPointWhereTheWayLeavesRoomAboveAndBesideItTowardsTheMiddleOtherwise) {
    const Vec3 point(2, 0, 0);
    // With neighbours only to the left and right, the picture above the point hides nothing, so
    // the token stands exactly on it.
    const std::vector<Vec3> sideways = {point - Vec3(2.3f, 0, 0), point + Vec3(2.3f, 0, 0)};
    EXPECT_EQ(MapStands::TokenBeside(point, sideways, 0), point);
    EXPECT_EQ(MapStands::TokenBeside(point, {}, 0), point) << "a lone point";
    const std::vector<Vec3> upright = {point - Vec3(0, 2.3f, 0), point + Vec3(0, 2.3f, 0)};
    EXPECT_LT(MapStands::TokenBeside(point, upright, 0).x, point.x) << "the middle is left";
    EXPECT_GT(MapStands::TokenBeside(point, upright, 5).x, point.x) << "the middle is right";
    const Vec3 nearer(1, 0, 0);
    // Both neighbours lie above, the second also to the left, so neither the point itself nor the
    // side towards the middle is free.
    const std::vector<Vec3> bending = {nearer + Vec3(0, 2.3f, 0), nearer + Vec3(-1.7f, 1.9f, 0)};
    EXPECT_GT(MapStands::TokenBeside(nearer, bending, 0).x, nearer.x)
        << "the side away from the middle when the way bends over the near one";
    const Vec3 edge(3, 0, 0);
    // The way leans slightly to the left, which alone would favour the right, but at x = 3 the
    // screen's side takes precedence.
    const std::vector<Vec3> under = {edge - Vec3(0, 2.3f, 0), edge + Vec3(-0.4f, 2.3f, 0)};
    EXPECT_LT(MapStands::TokenBeside(edge, under, 0).x, edge.x) << "not out under the buttons at the screen's side";
}

TEST(MapPlayerStand, WhereEveryStandHidesSomethingAnInfoPointGivesWayToTheNextPointsNumber) {
    const Vec3 point(0, 0, 0);
    // The next point is 2.6 above. A token on the point would reach up to 2.3, leaving 0.3 to that
    // number where 0.65 is wanted, so it cannot stay there.
    const std::vector<Vec3> next = {point + Vec3(0, 2.6f, 0)};
    // Beside the point on either side stands an info point, and above it the next point.
    const std::vector<Vec3> infoPoints = {point + Vec3(2.0f, 0.35f, 0), point + Vec3(-2.0f, 0.35f, 0)};
    const Vec3 stand = MapStands::TokenBeside(point, next, 5, {}, infoPoints);
    const MapBounds picture = MapStands::TokenPicture(stand);
    // The same nearest-point measure as in BoxCovers, but on the bounds that MapStands itself
    // reports for the picture.
    const Vec2 nearest = glm::clamp(Vec2(next[0]), Vec2(picture.Min()), Vec2(picture.Max()));
    EXPECT_GE(glm::distance(nearest, Vec2(next[0])), 0.65f) << "the next point's number stays in sight";
    EXPECT_GT(stand.x, point.x + 1) << "beside the point, towards the middle";
    EXPECT_LT(stand.y, point.y);
    // Equality with the call without info points shows that they are dropped altogether once no
    // stand satisfies everything.
    EXPECT_EQ(MapStands::TokenBeside(point, next, 5), stand) << "as it stands with no info point at all";
}

TEST_F(Clocked, AFlightEndsOnItsEndStateAndACurvePastOneDoesNotOvershoot) {
    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler(timer, ThreadEnvironment());
    SceneObject& item = SceneObject::Create("Item");
    // Starts hidden, so that the later check proves that the flight itself shows the item.
    item.SetActive(false);
    // Reaches 1.5 halfway and stays there, so without a limit x would go to 1.5 * 4 = 6.
    const Curve overshoot({{0, 0}, {0.5f, 1.5f, Ease::Linear}, {1, 1.5f, Ease::Linear}});
    scheduler.RunTask(std::make_shared<AnimateObjectTask>(&item, AnimatedObjectState{{0, 0}, {1, 1}},
                                                          AnimatedObjectState{{4, 2}, {3, 3}}, 1, overshoot,
                                                          Curve(Ease::Linear)));
    // 30 ticks of 0.05 s make 1.5 s for a flight of 1 s, so the last checks see the state after it
    // has finished.
    for (int i = 0; i < 30; ++i) {
        hv::test::RunTicked(run, tick, 1, 0.05);
        // The fifteenth tick, about 0.75 s in. A linear flight would be at x = 3 here; 4 shows the
        // curve at work and its excess cut off.
        if (i == 14) {
            EXPECT_TRUE(item.ActiveSelf()) << "an item shows once its flight starts";
            EXPECT_FLOAT_EQ(item.Position().x, 4) << "held at the end while the curve is past 1";
        }
    }
    EXPECT_FLOAT_EQ(item.Position().x, 4);
    EXPECT_FLOAT_EQ(item.Position().y, 2);
    EXPECT_FLOAT_EQ(item.LocalScale().x, 3);
}

}  // namespace
}  // namespace hv::map
