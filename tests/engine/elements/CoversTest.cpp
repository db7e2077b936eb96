/*
 * Checks elements that cover others, such as ivy, bubbles, cages, clay and walls, along with
 * chocolate, soap, generators, diamonds and drop elements. Most tests tap a small TestBoard and
 * compare its picture, goals and points. Others write a collision or gradation component straight
 * onto an entity, which gives a hit of a chosen kind and moment without spending a move, and then
 * step frames until the effect shows. The last test checks which pair the bot prefers beside such
 * elements.
 */
#include <gmock/gmock.h>

#include "engine/elements/chocolate/ChocolateService.hpp"
#include "engine/elements/walls/WallService.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Time.hpp"
#include "tests/support/board/TestBoard.hpp"
#include "tools/board/Bot.hpp"

namespace hv::engine {
namespace {

using namespace test;
using namespace testing;
using enum ElementTypes;

/// Keeps the level going when the goal under test is met.
const std::string Endless = " SuperCell=999";

// View has to be the type of view that the element really uses, such as ClayView for clay. The
// base type is enough to read animations.
template <class View = BaseItemView>
View& ViewAt(const TestBoard& board, int x, int y) {
    return *board.Service<ItemViewsService>().Pool().Get<View>(board.EntityAt(x, y));
}

/// Runs frames until it holds, and returns the seconds that took.
double SecondsUntil(TestBoard& board, const std::function<bool()>& holds) {
    // The condition is tested before the first frame, so one that already holds gives 0. One that
    // never holds ends the wait after about ten seconds instead of hanging the test, and a caller
    // that needs to notice has to check the result or the state afterwards.
    const double start = Time::Now();
    while (!holds() && Time::Now() < start + 10) board.run.Step();
    return Time::Now() - start;
}

TEST(Covers, EachFamilyFollowsItsRule) {
    // Each tap is on the top left cell. Purple cubes fall in, so a purple pair there can be tapped again and again.
    const struct {
        const char* rule;
        Rows rows;
        int taps;
        // Serves as both the goal and the type whose points are counted. It can be the content
        // instead of the cover: "P Ivy>Ball" watches the ball, to show that the ivy took the hit
        // for it.
        ElementTypes type;
        // Points and goal need not go together. Clay scores 250 without counting, and a birdhouse
        // counts twice without scoring.
        int counted, points;
        // One-letter cells are written together and longer names set apart by spaces. Layers are
        // left out, and a cage hides its content while a bubble shows it: "Cage:1>R" reads as
        // Cage, "Bubble>R" stays as it is.
        Rows after;
    } cases[] = {
        {"ivy goes beside a clear", {"P Ivy>R", "P #"}, 1, ElementTypes::Ivy, 1, 250, {"PR", "P#"}},
        {"ivy takes the rocket", {"- Ivy>R"}, 1, ElementTypes::Ivy, 1, 250, {"PR"}},
        {"ivy takes the bomb", {"* Ivy>R"}, 1, ElementTypes::Ivy, 1, 250, {"PR"}},
        {"ivy shields from a clear", {"P Ivy>Ball", "P #"}, 1, Ball, 0, 0, {"P Ball", "P#"}},
        {"a bubble bursts with its cube", {"Bubble>P Bubble>R", "P #"}, 1, Bubble, 1, 250, {"P Bubble>R", "P#"}},
        {"and with its power-up", {"Bubble>| R"}, 1, Bubble, 1, 250, {"PR"}},
        {"chocolate goes beside a clear", {"P Chocolate", "P #"}, 1, Chocolate, 1, 250, {"PP", "P#"}},
        {"a cage outlasts a hit", {"P Cage:1>R", "P Cage:1>R"}, 1, Cage, 0, 0, {"P Cage", "P Cage"}},
        {"and releases with the last", {"P Cage:1>R", "P #"}, 2, Cage, 1, 250, {"PR", "P#"}},
        {"a caged ball has its systems", {"P Cage>Ball", "P #"}, 2, Ball, 1, 250, {"PP", "P#"}},
        {"clay releases, and is no goal", {"P Clay:1>R", "P #"}, 2, Clay, 0, 250, {"PR", "P#"}},
        {"empty clay scores as clay", {"P ClayEmpty", "P #"}, 1, Clay, 0, 250, {"PP", "P#"}},
        {"a crab flies to its goal", {"P Clay>ClayAim", "P #"}, 1, ClayAim, 1, 250, {"PP", "P#"}},
        {"a barrel outlasts two hits", {"P Barrel", "P #"}, 2, Barrel, 0, 0, {"P Barrel", "P#"}},
        {"and leaves a compass", {"P Barrel", "P #"}, 3, Barrel, 0, 0, {"P@", "P#"}},
        {"or what it was given", {"P Barrel:PowerUpType=Bomb", "P #"}, 3, Barrel, 0, 0, {"P*", "P#"}},
        {"soap covers its block", {"P Soap", "P #"}, 1, Soap, 1, 250, {"Bubble>P Bubble>P", "Bubble>P #"}},
        {"a generator sends one a hit", {"P Generator", "P #"}, 2, Generator, 2, 500, {"P Generator", "P#"}},
        {"so does a birdhouse", {"P Birdhouse", "P #"}, 2, Birdhouse, 2, 0, {"P Birdhouse", "P#"}},
        {"an open diamond is collected", {"P Diamond", "P #"}, 1, Diamond, 1, 250, {"PP", "P#"}},
        {"a closed one is not", {"- Diamond:1"}, 1, Diamond, 0, 0, {"P Diamond"}},
        {"until the next move", {"P Diamond:1", "P #"}, 2, Diamond, 1, 250, {"PP", "P#"}},
        {"popcorn needs no ball in the level", {"P PopCorn", "P #"}, 1, PopCorn, 1, 250, {"PP", "P#"}},
        {"a blast collects a ball", {"- Ball"}, 1, Ball, 1, 250, {"PP"}},
        {"a drop element resists", {"- DropElement"}, 1, DropElement, 0, 0, {"P DropElement"}},
    };
    for (const auto& [rule, rows, taps, type, counted, points, after] : cases) {
        SCOPED_TRACE(rule);
        // Sets an empty list of exits, not an absent one, so that a ball or drop element in the
        // bottom row stays there and is not counted as having left.
        const auto noExits = [](LevelConfig& level) { level.LevelOptions.EndGoals.emplace(); };
        TestBoard board(rows, {.goals = EnumName(type) + "=20", .edit = noExits});
        const ScoreOf score(type);
        for (int tap = 0; tap < taps; ++tap) board.Tap(0, 0);
        // The 20 is the size of the goal given to the board above and has to match it.
        EXPECT_EQ(20 - board.GoalLeft(), counted);
        EXPECT_EQ(score.points, points);
        EXPECT_EQ(board.Picture(), after);
    }
}

// One hammer blow removes the cover whatever its layers and also strikes what lies beneath. A bomb
// under a cage is the exception: it is released whole, neither set off nor destroyed.
TEST(Covers, BoostersSmashBubblesCagesAndClay) {
    const struct {
        const char* cell;
        // These follow "B=5 " in the goal text, so the first one named here has index 1. For "R=5
        // G=5" that is the red cube under the cage.
        const char* goals;
        // Written as the points of the cover and of its content: a cage gives 250 and the red cube
        // 20.
        int score;
        const char* after;
    } cases[] = {
        {"Bubble>StaticBlocker", "Bubble=5", 500 + 250, "P"},
        {"Cage:2>R", "R=5 G=5", 250 + 20, "P"},
        {"Cage:2>*", "Cage=5", 250, "*"},
        {"Cage:2>Barrel", "Cage=5", 250 + 250, "@"},
        {"Clay:3>ClayAim", "ClayAim=5", 250 + 250, "P"},
    };
    for (const auto& [cell, goals, score, after] : cases) {
        SCOPED_TRACE(cell);
        TestBoard board({std::string(cell) + " #"}, {.goals = std::string("B=5 ") + goals});
        board.Use(AbilityId::Hammer, 0, 0);
        EXPECT_EQ(board.GoalLeft(0), 5);
        EXPECT_EQ(board.GoalLeft(1), 4);
        EXPECT_EQ(board.Score(), score);
        EXPECT_EQ(board.At(0, 0), after);
    }
}

// A cage at -1 has just been opened and passes nothing on, so the barrel keeps its 2 layers. At -2
// one hit is spare and the barrel has 1 left. At -3 two are spare, which takes MetalCrate:2 down
// to 0.
TEST(Cage, SpareHitsComeOffTheReleasedElementsOwnLayers) {
    const struct {
        const char* cell;
        int cageLayers, released;
    } cases[] = {{"Cage>Barrel", -1, 2}, {"Cage>Barrel", -2, 1}, {"Cage>MetalCrate:2", -3, 0}};
    for (const auto& [cell, cageLayers, released] : cases) {
        TestBoard board({std::string(cell) + " #"});
        board.EntityAt(0, 0)->Replace<GradationComponent>(cageLayers);
        board.Settle();
        EXPECT_EQ(board.LayersAt(0, 0), released) << cell << cageLayers;
    }
}

// The lower detonator has index 1 and needs two reds, so the first tap fills it: B appears, and
// its wall gives back the bubble with the ball. The upper one needs three, so the second tap is
// not enough and its wall still stands. The third tap fills it and uncovers G and the cage. Red
// refills keep the pair at (0, 0) tappable.
TEST(Walls, TheLowestIndexFillsFirstAndReleasesWhatItHid) {
    TestBoard board({"R # Detonator:R:WallMatchCount=3:TeleportIndex=2>G Wall:TeleportIndex=2>Cage>Y", "R # # #",
                     "# # Detonator:R:WallMatchCount=2:TeleportIndex=1>B Wall:TeleportIndex=1>Bubble>Ball"},
                    {.refill = "R"});
    EXPECT_EQ(board.Service<WallService>().GetBorders({3, 0}, 2), WallBorders::RightThin);
    board.Tap(0, 0);
    EXPECT_EQ(board.At(2, 0), "Detonator");
    EXPECT_EQ(board.At(2, 2), "B");
    EXPECT_EQ(board.At(3, 2), "Bubble>Ball");

    board.Tap(0, 0);
    EXPECT_EQ(board.At(3, 0), "Wall");
    board.Tap(0, 0);
    EXPECT_EQ(board.At(2, 0), "G");
    EXPECT_EQ(board.At(3, 0), "Cage");
}

// The last child hides nothing, so its cell is empty once the detonator goes. B falls into it from
// the cell above, and a new purple cube takes the place of B.
TEST(Walls, ALargeDetonatorFreesAllItsCells) {
    TestBoard board({"R Detonator:R:2x2:WallMatchCount=2>G DetonatorChild>B", "R DetonatorChild>Y DetonatorChild"});
    board.Tap(0, 0);
    EXPECT_EQ(board.Picture(), (Rows{"PGP", "PYB"}));
}

// The G at (3, 0) is the only cube next to the chocolate, so it is the one taken, and growth stops
// after one cell. The goal grows with the chocolate, from 1 to 2.
TEST(Chocolate, GrowsAfterAMoveThatDestroyedNone) {
    TestBoard board({"P # Chocolate G G", "P # # # #", "# # R # #"}, {.goals = "Chocolate=1"});
    board.Use(AbilityId::Hammer, 2, 2);
    EXPECT_EQ(board.Count(Chocolate), 1) << "a booster is no move";
    board.Tap(0, 0);
    EXPECT_EQ(board.At(3, 0), "Chocolate");
    EXPECT_EQ(board.At(4, 0), "G");
    EXPECT_EQ(board.GoalLeft(), 2);
}

TEST(Chocolate, DoesNotGrowAfterLosingOne) {
    // The clear takes one chocolate itself, or sets off fireworks that take three.
    for (const std::string beside : {"Chocolate", "Fireworks"}) {
        // Of five chocolates the clear takes one and leaves 4. With fireworks there are four, and
        // three rockets leave 1. Growth would add one to either number.
        TestBoard board({"P " + beside + " # Chocolate Chocolate Chocolate Chocolate", "P # # G B G B"},
                        {.goals = "Chocolate=9"});
        board.Tap(0, 0);
        EXPECT_TRUE(board.Service<ChocolateService>().ChocolateWasDestroy) << beside;
        EXPECT_EQ(board.Count(Chocolate), beside == "Chocolate" ? 4 : 1) << beside;
    }
}

TEST(Chocolate, HitWhileItGrowsItGoesWithItsCube) {
    TestBoard board({"P # Chocolate G", "P # # #"}, {.goals = "Chocolate=1"});
    board.Click({0, 0});
    // Stops while the new chocolate is still growing over the cube. The goal has already been
    // raised by then.
    SecondsUntil(board, [&] { return board.Game().Any<TempChocolateComponent>(); });
    EXPECT_EQ(board.GoalLeft(), 2);
    // The hit goes to the cell being overgrown. It must take back the raised goal and remove the
    // cube as well, so neither chocolate nor G is left there.
    board.EntityAt(3, 0)->Replace<CollisionAnimationComponent>(TypeCollision::LinePowerUp);
    board.Settle();
    EXPECT_EQ(board.GoalLeft(), 1);
    EXPECT_EQ(board.Count(Chocolate), 1);
    EXPECT_NE(board.At(3, 0), "G");
}

// The tap removes the clay at (1, 0), which has no layers left, and only wears down the one at (1,
// 1). The clay at (2, 1) thus loses its diagonal neighbour but keeps the two beside it, so the
// corner piece gives way to the angle. The clay at (2, 0) loses the neighbour on its left.
TEST(Clay, JoinsFollowItsNeighbours) {
    TestBoard board({"P ClayEmpty ClayEmpty:2", "P ClayEmpty:2 ClayEmpty:2"});
    // The reference is used again after the tap, which works because this clay is out of reach of
    // the clear and keeps its view.
    const auto& corner = ViewAt<ClayView>(board, 2, 1);
    EXPECT_TRUE(corner.IsTileVisible(ClayTile::TopLeftCorner));
    EXPECT_FALSE(corner.IsTileVisible(ClayTile::TopLeftAngle));
    board.Tap(0, 0);
    EXPECT_FALSE(corner.IsTileVisible(ClayTile::TopLeftCorner));
    EXPECT_TRUE(corner.IsTileVisible(ClayTile::TopLeftAngle));
    EXPECT_FALSE(ViewAt<ClayView>(board, 2, 0).IsTileVisible(ClayTile::Left));
}

TEST(Soap, TheWinWaitsForTheBubblesOfTheLastSoap) {
    // The bubble goal starts at 0 and rises as soaps leave bubbles, so for a moment both goals can
    // look complete.
    TestBoard board({"Soap # # Soap"}, {.goals = "Soap=2 Bubble=0"});
    board.Service<AbilityService>().StartAbility.Invoke(AbilityId::Hammer);
    const Heard won(board.Events().OnAllGoalsComplete);
    board.EntityAt(0, 0)->Replace<CollisionAnimationComponent>(TypeCollision::Ability);
    board.run.RunFrames(10);
    board.EntityAt(3, 0)->Replace<CollisionAnimationComponent>(TypeCollision::Ability);

    // The first soap's bubble bursts before the second soap has left its own.
    SecondsUntil(board, [&] { return board.GoalLeft(1) == 1; });
    // Bursting the first bubble takes the bubble goal back down while the second soap has yet to
    // add its own. A win announced in that gap would be too early, so the event must not have
    // come, and one bubble remains to be collected.
    board.Game().With<BubbleComponent>().at(0)->Set<ForceDestroyComponent>(true);
    board.Settle();
    EXPECT_EQ(won.Count(), 0);
    EXPECT_EQ(board.GoalLeft(0), 0);
    EXPECT_EQ(board.GoalLeft(1), 1);
}

// The soap reaches the 3 x 3 block around it, nine cells. The cage at (2, 0) and the ivy at (1, 2)
// get none, which leaves 7 bubbles and raises the goal from 1 to 8.
TEST(Soap, LeavesNineBubblesAtMostAndNoneOnCovers) {
    TestBoard board({"R G Cage R", "G Soap R G", "R Ivy>G B R"}, {.goals = "Bubble=1"});
    board.Use(AbilityId::Hammer, 1, 1);
    EXPECT_EQ(board.Game().Count<BubbleComponent>(), 7);
    EXPECT_EQ(board.GoalLeft(), 8);
}

TEST(Generators, MakeNoMoreThanTheGoalNeedsThenSwitchOff) {
    const struct {
        ElementTypes generator, output;
        // Time from the hit until the new element is on the board.
        double seconds;
    } cases[] = {{Pump, Ball, 0.65}, {PopcornGenerator, PopCorn, 1}, {GeneratorBubble, Bubble, 1}};
    for (const auto& [generator, output, seconds] : cases) {
        SCOPED_TRACE(EnumName(generator));
        TestBoard board({EnumName(generator) + " # R G R"}, {.goals = EnumName(output) + "=2"});
        // Places the hit on the generator directly, so hits can follow each other faster than taps
        // would allow.
        const auto hit = [&] { board.EntityAt(0, 0)->Replace<CollisionAnimationComponent>(TypeCollision::Ability); };
        hit();
        EXPECT_NEAR(SecondsUntil(board, [&] { return board.Count(output) == 1; }), seconds, 0.1);
        EXPECT_TRUE(ViewAt<GeneratorElementsView>(board, 0, 0).IsActive);
        // Four hits in all against a goal of 2: the extra ones must make nothing, and the view
        // turns inactive once enough has been made.
        for (int more = 0; more < 3; ++more) {
            hit();
            board.run.RunFrames(5);
        }
        board.run.RunFrames(120);
        EXPECT_EQ(board.Count(output), 2);
        EXPECT_FALSE(ViewAt<GeneratorElementsView>(board, 0, 0).IsActive);
    }
}

TEST(Generators, BubblesThatWereNotNeededComeWhenTheGoalGrows) {
    // A pump drops the hits that its goal did not need; a bubble generator keeps them.
    const struct {
        ElementTypes generator, output;
        // Three hits against a goal of 1 make one element. The goal then rises by two and one more
        // hit follows. The bubble generator uses its kept hits and reaches 1 + 2 = 3, while the
        // pump has just the new hit and reaches 1 + 1 = 2.
        int afterGrowth;
    } cases[] = {{GeneratorBubble, Bubble, 3}, {Pump, Ball, 2}};
    for (const auto& [generator, output, afterGrowth] : cases) {
        SCOPED_TRACE(EnumName(generator));
        TestBoard board({EnumName(generator) + " # R G R G R", "B G B G B G B"}, {.goals = EnumName(output) + "=1"});
        // Stands for three hits arriving at once.
        board.EntityAt(0, 0)->Replace<CollisionsComponent>(3);
        board.run.RunFrames(180);
        ASSERT_EQ(board.Count(output), 1);

        auto& level = board.Service<LevelControllerService>();
        level.AddGoal(output);
        level.AddGoal(output);
        board.EntityAt(0, 0)->Replace<CollisionAnimationComponent>(TypeCollision::Ability);
        board.run.RunFrames(180);
        EXPECT_EQ(board.Count(output), afterGrowth);
    }
}

// The first rocket sets off the second, so both blasts cross the pump within the same move.
TEST(Generators, TwoBlastsOfOneMoveMakeOneBall) {
    TestBoard pump({"- Pump -", "# # #", "R G R"}, {.goals = "Ball=5"});
    pump.Tap(0, 0);
    EXPECT_EQ(pump.Count(Ball), 1);
}

// With no cube to turn into a ball, the hit has to end without leaving a state flag set, or the
// board would stay busy.
TEST(Generators, APumpWithoutATargetLeavesTheBoardIdle) {
    TestBoard board({"Pump #"}, {.goals = "Ball=2"});
    board.Use(AbilityId::Hammer, 0, 0);
    EXPECT_EQ(board.Game().GameBoardState().State, ActiveState::None);
}

// The clear touches just the nearer birdhouse, yet both must go: in one case because the single
// bird needed has been sent, in the other because the level has no birdhouse goal at all.
TEST(Generators, BirdhousesLeaveWithTheLastBirdOrWithoutAGoal) {
    for (const std::string goal : {"Birdhouse=1", "G=1"}) {
        TestBoard board({"P Birdhouse Birdhouse", "P # #"}, {.goals = goal + Endless});
        board.Tap(0, 0);
        EXPECT_EQ(board.Picture(), (Rows{"PPP", "P##"})) << goal;
        EXPECT_EQ(board.GoalLeft(), goal == "G=1" ? 1 : 0);
    }
}

TEST(Collectibles, ALastMoveWinsThroughItsFlight) {
    for (const std::string type : {"Birdhouse", "Diamond", "Generator", "Soap"}) {
        TestBoard board({"P " + type, "P #"}, {.moves = 1, .goals = type + "=1"});
        const Heard ended(board.Events().OnEndedMoves);
        board.Click({0, 0});
        board.run.RunFrames(10);
        // Ten frames after the click the collected goal is still in flight for the others. Soap
        // sends nothing flying, so it has to hold back the end of moves in another way.
        EXPECT_EQ(board.Events().IsMovingGoal(), type != "Soap") << type;
        board.Settle();
        EXPECT_EQ(ended.Count(), 0) << type;
        EXPECT_EQ(board.GetOutcome(), tools::Outcome::won) << type;
    }
}

// The diamond stands apart from both the hammered cube and the purple pair, so it is never hit. It
// starts open, stays open through the booster and closes after the move.
TEST(Diamond, ABoosterDoesNotFlipIt) {
    TestBoard board({"P # Diamond # R", "P # # # #"});
    board.Use(AbilityId::Hammer, 4, 0);
    EXPECT_TRUE(board.EntityAt(2, 0)->Get<DiamondComponent>().IsOpen);
    board.Tap(0, 0);
    EXPECT_FALSE(board.EntityAt(2, 0)->Get<DiamondComponent>().IsOpen);
}

// One tap clears the four reds and both drop elements fall to the bottom row. The exit is in
// column 0, so the left one leaves and counts, and the right one stays.
TEST(DropElements, LeaveOnlyThroughAnExit) {
    const auto exit = [](LevelConfig& level) { level.LevelOptions.EndGoals = {{{0, 2}}}; };
    TestBoard board({"DropElement DropElement", "RR", "RR"}, {.goals = "DropElement=5", .edit = exit});
    board.Tap(0, 1);
    EXPECT_EQ(board.Picture(), (Rows{"PP", "PP", "P DropElement"}));
    EXPECT_EQ(board.GoalLeft(), 4);
}

TEST(DropElements, SmallOnesStillFallInAfterABigOneHasLeft) {
    const auto edit = [](LevelConfig& level) {
        // There are no ordinary exits, and the large one is at the lower left cell that the 2x2
        // element reaches after the reds below it are cleared.
        ReadInto(Value::ParseJson(R"({"EndGoals": [], "EndDropMultiCell": [{"index": 1, "matrix": {"x": 0, "y": 2}}],
                                  "ObstacleSettings": [{"type": 8, "maxCount": 1, "totalCount": 0}],
                                  "DynamicOption": [{"column": 3, "elements": [8]}]})"),
                 level.LevelOptions);
    };
    TestBoard board({"BigDropElement:2x2 _ # G", "_ _ # G", "R R # #"}, {.goals = "DropElement=3", .edit = edit});
    board.Tap(0, 2);
    EXPECT_EQ(board.GoalLeft(), 2);
    // The goal entry now carries the type of the big element. Small ones must still be supplied
    // for the two that remain, so a supply that compared this type alone would stop here.
    EXPECT_EQ(board.Events().LevelGoal()[0]->Type, BigDropElement);
    EXPECT_EQ(board.Count(DropElement), 0);
    board.Tap(3, 0);
    EXPECT_EQ(board.Count(DropElement), 1);
}

TEST(Covers, IdleElementsStirWhenThePlayerWaits) {
    TestBoard board({"DropElement Cage:1>R"});
    const BaseItemView& drop = ViewAt(board, 0, 0);
    board.run.RunFor(0.5);
    board.Click({1, 0});
    board.run.RunFrames(2);
    EXPECT_EQ(ViewAt(board, 1, 0).Animation(), "WrongTap1");
    // The tap starts the wait anew. Counted from the start of the board, the animation would come
    // after about 5.5 seconds, outside the tolerance.
    EXPECT_NEAR(SecondsUntil(board, [&] { return drop.IsAnimationPlay(); }), 6, 0.1);
    EXPECT_THAT(drop.Animation(), MatchesRegex("Idle[123]"));
    EXPECT_EQ(ViewAt(board, 1, 0).Animation(), "Idle1");
}

// The green pair lies beside the element that a hit brings closer to the goal, and the red pair
// beside one that does not: a closed diamond, a generator of something else, or clay over a plain
// cube.
TEST(Covers, TheBotGoesForWhatAnswers) {
    const struct {
        Rows rows;
        const char* goals;
    } cases[] = {
        {{"Diamond:1 R R # G G Diamond"}, "Diamond=2"},
        {{"Generator R R # G G Pump"}, "Ball=2"},
        {{"Clay>R R R # G G Clay>ClayAim"}, "ClayAim=2"},
    };
    for (const auto& [rows, goals] : cases) {
        for (const bool isMirrored : {false, true}) {
            const auto mirror = [&](LevelConfig& level) {
                // Reversing the single row swaps the sides, so a bot that simply favoured the left
                // or right pair would fail one of the two runs.
                if (isMirrored) std::ranges::reverse(level.FillElements[0]);
            };
            TestBoard board(rows, {.goals = goals, .edit = mirror});
            EXPECT_EQ(board.At(tools::RankTaps(tools::BoardSnapshot::Take()).at(0).x, 0), "G") << goals;
        }
    }
}

}  // namespace
}  // namespace hv::engine
