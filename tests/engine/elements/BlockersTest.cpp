/*
 * Plays small boards written as rows of text and checks how obstacle elements answer clears,
 * blasts, boosters and moves. A TestBoard turns the rows into a level, taps or boosters act on it,
 * and the tests then compare cells left, goals left, points and animations. Heard and ScoreOf are
 * created before the action they measure. Tap can be followed straight by checks, while a test
 * that looks inside a running reaction uses Click and steps the frames itself. Cells are given as
 * column, then row, counted from the top left.
 */
#include <gmock/gmock.h>

#include "engine/base/BaseSystem.hpp"
#include "engine/base/LogService.hpp"
#include "engine/elements/fireworks/FireworksRockets.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Time.hpp"
#include "tests/support/board/TestBoard.hpp"
#include "tools/board/Bot.hpp"

namespace hv::engine {
namespace {

using namespace test;
using namespace testing;
using enum ElementTypes;

// Must equal the number written in GoalOf, because the first test takes the goal left away from it
// to get what was counted. The highest count in the table is 9, so no row completes its goal and
// ends the level early.
constexpr int GoalSize = 20;

// Fireworks and AdditionalMoves get a SuperCell goal instead of one of their own, which is why
// their rows expect a count of 0. Same-coloured lanterns are counted under the ColoredLanterns
// goal.
std::string GoalOf(ElementTypes type) {
    if (type == Fireworks || type == AdditionalMoves) return "SuperCell=20";
    return EnumName(type == SameColoredLanterns ? ColoredLanterns : type) + "=20";
}

// Goes through the head of the entity, so a cell that a 2x2 element merely covers, such as (1, 0)
// on a GiantPinata, yields the view of the whole element. The cell must hold an element that has a
// view, since both results are dereferenced.
BaseItemView& ViewAt(const TestBoard& board, int x, int y) {
    return *board.Service<ItemViewsService>().Pool().Get(board.EntityAt(x, y)->Head());
}

// Replaces the list of exits with the single cell (0, 0). The ufos of these tests stand in column
// 0 and climb towards it.
void ExitAtTopLeft(LevelConfig& level) { level.LevelOptions.EndGoals = {{{0, 0}}}; }

TEST(Blockers, EachFamilyFollowsItsRule) {
    // The cubes that fall in are purple, so a pair of them can be tapped again and again.
    const auto taps = [](int count, Vec2i cell = {0, 0}) { return std::vector(count, cell); };
    // A number after a type gives its extra layers: Clock:1 survives the first tap and goes with
    // the second. StaticBlocker:5 still goes after three taps, for 3 x 250 = 750 points.
    const struct {
        const char* rule;
        ElementTypes type;
        Rows rows;
        std::vector<Vec2i> taps;
        // cellsLeft counts cells and not elements, so an untouched 2x2 GiantPinata leaves 4.
        // counted is how far the goal went down, and points is what the type under test scored.
        int cellsLeft, counted, points;
    } cases[] = {
        {"a clock scores no layer", Clock, {"P Clock:1", "P #"}, taps(1), 1, 0, 0},
        {"and goes with its last", Clock, {"P Clock:1", "P #"}, taps(2), 0, 1, 250},
        {"three hits at most", StaticBlocker, {"P StaticBlocker:5", "P #"}, taps(3), 0, 1, 750},
        {"a clear leaves metal alone", MetalCrate, {"P MetalCrate", "P #"}, taps(1), 1, 0, 0},
        {"blasts wear it down", MetalCrate, {"- MetalCrate:1 -"}, taps(1), 0, 1, 500},
        {"another colour", ColoredCrate, {"P ColoredCrate:R", "P #"}, taps(1), 1, 0, 0},
        {"its own, once a group", ColoredCrate, {"P P P", "P ColoredCrate:P:1 P"}, taps(1), 1, 0, 250},
        {"any blast", ColoredCrate, {"- ColoredCrate:R"}, taps(1), 0, 1, 250},
        {"a log shortens once a group", Log, {"P P P", "Log:2:Direction=Right _ _"}, taps(1), 2, 0, 0},
        {"and goes with its last part", Log, {"P P P", "Log:2:Direction=Right _ _"}, taps(2), 0, 1, 0},
        {"a bare head", Log, {"P P", "Log #"}, taps(1), 0, 1, 0},
        {"another colour", SameColoredLanterns, {"P SameColoredLanterns:R:2x2 _", "P _ _"}, taps(1), 4, 0, 0},
        {"four lamps", SameColoredLanterns, {"P SameColoredLanterns:P:2x2 _", "P _ _"}, taps(4), 0, 4, 750},
        {"two moves running", Mole, {"P Mole", "P #"}, taps(2), 0, 1, 250},
        {"twice in one move", Mole, {"- Mole -"}, taps(1), 0, 1, 250},
        {"a move between", Mole, {"P Mole # P", "P # # P"}, {{0, 0}, {3, 0}, {0, 0}}, 1, 0, 0},
        {"a suitcase scores on arrival", SuitCase, {"P SuitCase", "P #"}, taps(2), 0, 1, 250},
        {"a clear leaves it alone", Pinata, {"P Pinata", "P #"}, taps(1), 1, 0, 0},
        {"a blast breaks it", Pinata, {"- Pinata"}, taps(1), 0, 1, 250},
        {"a clear leaves it alone", GiantPinata, {"P GiantPinata:2x2 _", "P _ _"}, taps(1), 4, 0, 0},
        {"three blasts",
         GiantPinata,
         {"* GiantPinata:2x2 _ *", "# _ _ #", "# * # #"},
         {{0, 0}, {3, 0}, {1, 2}},
         0,
         1,
         500},
        {"each cell counts once", Billboard, {"P Billboard Billboard", "P Billboard Billboard"}, taps(2), 4, 2, 500},
        {"all go together",
         Billboard,
         {"P P P", "Billboard Billboard Billboard", "Billboard Billboard Billboard", "R R R"},
         {{0, 0}, {0, 3}},
         0,
         6,
         1500},
        {"apart from another", Billboard, {"P Billboard Billboard:IndexValue=1", "P # #"}, taps(1), 1, 1, 250},
        {"a sweet a side", BoxOfSweets, {"P BoxOfSweets:2x2 _", "P _ _"}, taps(1), 4, 2, 500},
        {"nine in all", BoxOfSweets, {"P BoxOfSweets:2x2 _", "P _ _"}, taps(5), 0, 9, 2250},
        {"another colour", ColoredBall, {"P ColoredBall:R", "P #"}, taps(1), 1, 0, 0},
        {"its own", ColoredBall, {"P ColoredBall:P", "P #"}, taps(1), 0, 1, 250},
        {"another colour", ColoredBall2, {"P ColoredBall2:R", "P #"}, taps(1), 1, 0, 0},
        {"its own", ColoredBall2, {"P ColoredBall2:P", "P #"}, taps(1), 0, 1, 250},
        {"layers and launch score", Fireworks, {"P Fireworks:1", "P #"}, taps(2), 0, 0, 500},
        {"a hit while launching is nothing", Fireworks, {"- Fireworks Y Y -"}, taps(1), 0, 0, 250},
        {"collected by a clear", AdditionalMoves, {"P AdditionalMoves:CountValue=5", "P #"}, taps(1), 0, 0, 250},
        {"it climbs a cell a move", Ufo, {"R # P", "G # P", "Ufo # #"}, taps(1, {2, 0}), 1, 0, 0},
        {"and scores twice at the exit", Ufo, {"R # P", "G # P", "Ufo # #"}, taps(2, {2, 0}), 0, 1, 3000},
        {"a blast does not harm it", Ufo, {"# Ufo -"}, taps(1, {2, 0}), 1, 0, 0},
    };
    for (const auto& [rule, type, rows, cells, cellsLeft, counted, points] : cases) {
        // Several rows share a rule text, such as "another colour", so the type is needed to tell
        // which one failed.
        SCOPED_TRACE(EnumName(type) + ": " + rule);
        TestBoard board(rows, {.goals = GoalOf(type), .edit = ExitAtTopLeft});
        // Made after the board and before the first tap, so that it covers the whole sequence of
        // taps.
        const ScoreOf score(type);
        for (const Vec2i cell : cells) board.Tap(cell.x, cell.y);
        EXPECT_EQ(board.Count(type), cellsLeft);
        EXPECT_EQ(GoalSize - board.GoalLeft(), counted);
        EXPECT_EQ(score.points, points);
        EXPECT_THAT(board.Picture(), Each(Not(HasSubstr(".")))) << "every freed cell is filled";
    }
}

// Cell (1, 0) is the obstacle itself in the one-row boards, and the covered top right cell in the
// 2x2 ones, so a tap must also work away from the head. Where the row gives layers, the animation
// name carries them: MetalCrate:2 plays WrongTap2.
TEST(Blockers, ATapOnOneShakesItAndCostsNoMove) {
    const std::pair<Rows, const char*> cases[] = {
        {{"# MetalCrate:2"}, "WrongTap2"},
        {{"# ColoredCrate:R:1"}, "WrongTap1"},
        {{"# Billboard"}, "WrongTapInactive"},
        {{"# Pinata"}, "WrongTap"},
        {{"GiantPinata:2x2 _", "_ _"}, "WrongTap2"},
        {{"BoxOfSweets:2x2 _", "_ _"}, "WrongTap"},
        {{"ColoredLanterns:2x2 _", "_ _"}, "WrongTap"},
    };
    for (const auto& [rows, state] : cases) {
        TestBoard board(rows);
        board.Tap(1, 0);
        EXPECT_EQ(ViewAt(board, 1, 0).Animation(), state) << rows[0];
        EXPECT_EQ(board.Moves(), 20);
    }
}

// The first red pair puts out the red lamp. The second red pair finds none left and changes
// nothing. Both blue cubes touch the lantern, yet they put out one lamp, as they clear as one
// group. Two lamps in all bring the goal from 9 to 7.
TEST(Lanterns, AGroupPutsOutTheLampOfItsColourOnce) {
    TestBoard board({"R ColoredLanterns:2x2 _ R", "R _ _ R", "# B B #"},
                    {.goals = "ColoredLanterns=9", .refill = "RGB"});
    // Reads the component from the entity at each call, so each check sees the colours as they are
    // after the latest tap.
    const auto lamps = [&] { return board.EntityAt(1, 0)->Get<ColoredLanternsComponent>().ContainColors; };
    board.Tap(0, 0);
    board.Tap(3, 0);
    EXPECT_THAT(lamps(), ElementsAre(ElementColors::Green, ElementColors::Blue));
    board.Tap(1, 2);
    EXPECT_THAT(lamps(), ElementsAre(ElementColors::Green));
    EXPECT_EQ(board.GoalLeft(), 7);
}

TEST(ColoredBall2, LeavesABallInItsCell) {
    TestBoard board({"P ColoredBall2:P", "P #"});
    board.Tap(0, 0);
    EXPECT_EQ(board.At(1, 0), "Ball");
}

// Two bombs side by side go off as one large blast that reaches several cells of the log. Log:3
// covers four cells and must lose just one of them, with one event.
TEST(Log, TakesTheNextHitAfterALargeBlast) {
    TestBoard board({"* * # #", "Log:3:Direction=Right _ _ _"});
    Heard<> shortenings(board.Service<LogService>().OnLogPartDestroyed);
    board.Tap(0, 0);
    EXPECT_EQ(board.Count(Log), 3);
    EXPECT_EQ(shortenings.Count(), 1);
    // The remaining cells must have their InteractiveComponent again, or the log would ignore
    // later hits.
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(board.EntityAt(x, 1)->Has<InteractiveComponent>()) << x;
}

TEST(Blockers, ABoosterIsNoMove) {
    // Opened by a clear, a mole or suitcase stays open through a booster and goes with the next clear.
    for (const ElementTypes type : {Mole, SuitCase}) {
        TestBoard board({"P " + EnumName(type) + " # R", "P # # R"});
        board.Tap(0, 0);
        // The hammer lands away from the mole or suitcase. Were it counted as a move, the mole
        // would close again, as in the "a move between" row above, and the last tap would leave it
        // on the board.
        board.Use(AbilityId::Hammer, 3, 0);
        board.Tap(0, 0);
        EXPECT_EQ(board.Count(type), 0) << EnumName(type);
    }
    TestBoard board({"R # P", "G # P", "Ufo # #"}, {.edit = ExitAtTopLeft});
    board.Use(AbilityId::Hammer, 2, 1);
    EXPECT_EQ(board.At(0, 2), "Ufo") << "a ufo climbs only after a move";
}

// Clearing the two reds drops the ufo from row 1 to row 3. Had it also climbed in that move, it
// would stand in row 2.
TEST(Ufo, DoesNotRiseInAMoveInWhichItFell) {
    TestBoard board({"G", "Ufo", "R", "R"}, {.edit = ExitAtTopLeft});
    board.Tap(0, 2);
    EXPECT_EQ(board.At(0, 3), "Ufo");
}

// The tap spends the only move and collects five: 1 - 1 + 5 = 5, so the level goes on. The next
// tap leaves 4.
TEST(AdditionalMoves, SaveALevelThatIsOutOfMoves) {
    TestBoard board({"P AdditionalMoves:CountValue=5", "P #"}, {.moves = 1});
    board.Tap(0, 0);
    EXPECT_EQ(board.GetOutcome(), tools::Outcome::playing);
    board.Tap(0, 0);
    EXPECT_EQ(board.Moves(), 4);
}

TEST(Fireworks, SendThreeRocketsAtObstaclesWithTapsLocked) {
    TestBoard board({"R Fireworks # MetalCrate:1 Pinata G B", "R # # # # Y O"}, {.goals = "MetalCrate=5 Pinata=5"});
    auto& locks = board.Service<GameBoardService>();
    board.Click({0, 0});
    // Waits for the launch itself, because the arrival times below are measured from it and not
    // from the click.
    ASSERT_TRUE(board.run.RunUntil([&] { return HasFlag(locks.State(), ActiveState::Fireworks); }));
    const double launch = Time::Now();
    const ScoreOf crate(MetalCrate);
    const ScoreOf pinata(Pinata);
    for (int rocket = 0; rocket < 3; ++rocket) {
        EXPECT_TRUE(locks.LockTouch());
        // Each hit scores 250, so the sum passes 0, 250 and 500 in turn. MetalCrate:1 takes two of
        // the rockets and the pinata one, which brings both goals from 5 to 4.
        ASSERT_TRUE(board.run.RunUntil([&] { return crate.points + pinata.points > rocket * 250; }));
        // The first rocket lands one second after launch and the others 0.2 seconds apart: about
        // 1.0, 1.2 and 1.4.
        EXPECT_NEAR(Time::Now() - launch, 1 + 0.2 * rocket, 0.07);
    }
    board.Settle();
    EXPECT_FALSE(locks.LockTouch());
    EXPECT_EQ(board.GoalLeft(0), 4);
    EXPECT_EQ(board.GoalLeft(1), 4);
}

TEST(Fireworks, TheEnginesOwnFormHitsBlockersBeforeCubes) {
    TestBoard board({"Fireworks # MetalCrate:1 Pinata G B"}, {.goals = "MetalCrate=5 Pinata=5"});
    // The system is looked up by name and created here, so it has to be attached to the contexts
    // and services before its Update can work on this board.
    const auto system = BoardRegistry::FindSystem("FireworksFinallizationSystem")();
    system->Attach(Contexts::SharedInstance(), board.Services());
    // A gradation below zero marks the fireworks as used up without a tap or a blast, so the
    // single Update launches the rockets.
    board.EntityAt(0, 0)->Replace<GradationComponent>(-1);
    system->Update();
    board.Settle();
    // The three rockets clear the crate, which needs two, and the pinata. The G and B cubes stay.
    EXPECT_EQ(board.Picture(), Rows{"P#PPGB"});
    EXPECT_FALSE(board.Service<GameBoardService>().LockTouch());
}

TEST(Fireworks, ASelfPropelledRocketReportsItsTarget) {
    TestRun run;
    auto& rocket = SceneObject::Create("Rocket").AddComponent<FireworksRocketComponent>();
    Heard<Vec2> arrivals(rocket.OnCompleteMove);
    // The path ends at x = 4 while the cell passed along is (7, 2). The event must report that
    // cell once, not the place where the rocket stopped.
    rocket.MoveBoatToLandingZone({{0, 3, 0}, {4, 3, 0}}, {7, 2});
    ASSERT_TRUE(run.RunUntil([&] { return !rocket.IsMove(); }));
    EXPECT_THAT(arrivals.values, ElementsAre(Vec2(7, 2)));
    EXPECT_NEAR(rocket.Object().Position().x, 4, 0.5);
}

// Three reds are cleared and each rocket needs two. Index 0, in the bottom row, takes two and
// flies, and the third red goes to index 1, whose progress becomes 1. The flight clears its row
// whatever the layers: MetalCrate:3 and the pinata go at once, and so does the whole log. The two
// SpaceRocket cells left belong to the rocket of index 1.
TEST(SpaceRocket, FillsInTheOrderOfItsIndexAndSweepsItsLine) {
    TestBoard board(
        {"R R R # #", "SpaceRocket:R:2x1:Direction=Right:CountValue=2:IndexValue=1 _ MetalCrate:3 Pinata #",
         "SpaceRocket:R:2x1:Direction=Right:CountValue=2:IndexValue=0 _ MetalCrate:3 Pinata Log:1:Direction=Up"},
        {.goals = "MetalCrate=5 Pinata=5", .edit = [](LevelConfig& level) { level.FillElements[1][4] = nullptr; }});
    board.Tap(0, 0);
    EXPECT_EQ(board.Count(SpaceRocket), 2);
    EXPECT_EQ(board.EntityAt(0, 1)->Get<FillableComponent>().progress, 1);
    EXPECT_EQ(board.GoalLeft(0), 4);
    EXPECT_EQ(board.GoalLeft(1), 4);
    EXPECT_EQ(board.Count(Log), 0);
}

// The move counter reaches zero while the fireworks or the space rocket is still on its way to the
// pinata. The end of moves must wait for that flight, so the event stays silent and the level is
// won.
TEST(Blockers, ALastMoveThatWinsThroughAFlightIsNotOutOfMoves) {
    for (const Rows& rows :
         {Rows{"R Fireworks # Pinata", "R # # #"},
          Rows{"R R # # # # # # #", "SpaceRocket:R:2x1:Direction=Right:CountValue=2 _ # # # # # # Pinata"}}) {
        TestBoard board(rows, {.moves = 1, .goals = "Pinata=1"});
        Heard<> outOfMoves(board.Events().OnEndedMoves);
        board.Tap(0, 0);
        EXPECT_EQ(board.GetOutcome(), tools::Outcome::won) << rows[1];
        EXPECT_EQ(outOfMoves.Count(), 0);
    }
}

TEST(Bot, WorksTowardsTheGoalsOfBlockers) {
    // In each, the blue pair is the one to tap, although the red one lies lower.
    const std::pair<Rows, const char*> cases[] = {
        {{"B B Ufo", "G Y R", "Y G R"}, "Ufo=1"},
        {{"B BoxOfSweets:2x2 _", "B _ _", "G Y R", "Y G R"}, "BoxOfSweets=9"},
        {{"B B AdditionalMoves:CountValue=3", "G Y O", "R R Clock"}, "SuperCell=9"},
    };
    for (const auto& [rows, goals] : cases) {
        // The snapshot below takes no board as an argument, so the board has to exist before it is
        // taken.
        TestBoard board(rows, {.goals = goals, .edit = ExitAtTopLeft});
        // RankTaps puts the best tap first. In the third case the extra moves beside the blue pair
        // outrank the clock beside the red one.
        const Vec2i best = tools::RankTaps(tools::BoardSnapshot::Take()).front();
        EXPECT_EQ(board.At(best.x, best.y), "B") << goals;
    }
}

}  // namespace
}  // namespace hv::engine
