/*
 * Checks which elements and colours refill a board. Each test edits the level's odds, obstacle
 * caps or colour condition before the board is built, then either taps and reads the picture or
 * asks RandomService directly through Spawn. Purple is what the default refill gives, so a purple
 * cube means that no special odds applied. Tests of random draws repeat them and allow a margin
 * around the expected count.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/match/RandomService.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;

using Colors = ElementColors;

ColorOdds Only(Colors color) { return {{color, 100}}; }

/// What would fall into these columns now.
std::vector<Element> Spawn(const TestBoard& board, const std::vector<int>& columns) {
    // Nothing is placed on the board, so its element counts stay the same between calls. An
    // obstacle's total budget does go down, however, so two calls in a row can give different
    // results.
    std::vector<SpawningElement> spawns;
    spawns.reserve(columns.size());
    for (const int column : columns) spawns.push_back({.column = column});
    // Fills in the element of each entry in place, so the results keep the order of the columns
    // asked for.
    board.Service<RandomService>().GetElementsToSpawn(spawns);

    std::vector<Element> elements;
    elements.reserve(spawns.size());
    for (const SpawningElement& spawn : spawns) elements.push_back(spawn.element);
    return elements;
}

Colors NextColor(const TestBoard& board, int column = 0) { return Spawn(board, {column}).front().Color; }

// Replaces any edit already in the setup but keeps its other fields, such as moves and goals. The
// lambda copies the condition, because it runs after this function has returned.
LevelSetup WithCondition(const ColorCondition& condition, LevelSetup setup = {}) {
    setup.edit = [=](LevelConfig& level) {
        level.LevelOptions.ColorConditions = {condition};
        level.LevelOptions.DynamicOption = {{1, 4, {{ElementTypes::Cell}}}};
    };
    return setup;
}

TEST(Refill, DrawsFollowTheOddsAndOnlyCubesCanBeSuper) {
    const auto edit = [](LevelConfig& level) {
        level.LevelOptions.ColorOption = {{Colors::Red, 0}, {Colors::Blue, 70}, {Colors::Super, 30}};
    };
    const TestBoard board({"R"}, {.edit = edit});
    const auto& random = board.Service<RandomService>();

    std::map<Colors, int> cubes;
    // Super has 30 of 100 parts, so 2000 draws should give about 600. The standard deviation is
    // near 20, which makes a margin of 70 more than three of them.
    for (int i = 0; i < 2000; ++i) {
        ++cubes[random.GetCubeColor()];
        ASSERT_EQ(random.GetElementColor(), Colors::Blue);
    }
    // Red with odds of 0 must never be drawn. This has to come before cubes[Colors::Super], which
    // would add a missing key and change the size.
    EXPECT_EQ(cubes.size(), 2u);
    EXPECT_NEAR(cubes[Colors::Super], 600, 70);
}

TEST(Refill, OddsOfNothingButSuperGiveAColouredElementSomePlainColour) {
    const TestBoard board({"R"},
                          {.edit = [](LevelConfig& level) { level.LevelOptions.ColorOption = Only(Colors::Super); }});
    const auto& random = board.Service<RandomService>();
    std::set<Colors> drawn;
    for (int i = 0; i < 500; ++i) drawn.insert(random.GetElementColor());
    EXPECT_EQ(drawn.count(Colors::Super), 0u);
    // The value of Super serves as the number of plain colours, which holds only while they are
    // numbered from 0 up to it without gaps.
    EXPECT_EQ(drawn.size(), static_cast<size_t>(Colors::Super)) << "every plain colour comes";
    EXPECT_EQ(random.GetCubeColor(), Colors::Super);
}

TEST(Refill, AColumnUsesTheEnabledOddsThatItNames) {
    const auto edit = [](LevelConfig& level) {
        // Column 0 has no entry, column 1 has enabled odds, the odds of column 2 are switched off
        // and those of column 3 are empty. Only column 1 departs from the default, hence PGPP.
        level.LevelOptions.ColorConfig = {
            {Only(Colors::Green), 1, true}, {Only(Colors::Blue), 2, false}, {{}, 3, true}};
        for (const int column : {1, 2, 3})
            level.LevelOptions.DynamicOption.push_back({column, column, {{ElementTypes::Cell}}});
    };
    // Four reds clear the whole row without leaving a power-up, so each column gets exactly one
    // new cube.
    TestBoard board({"RRRR"}, {.edit = edit});
    board.Tap(0, 0);
    EXPECT_EQ(board.Picture(), Rows{"PGPP"});
}

TEST(Refill, AnOrientationWithoutOddsIsVertical) {
    const std::pair<std::vector<PowerUpPercent>, Orientation> cases[] = {
        {{}, Orientation::Vertical},
        {{{ElementTypes::LineHor, 2'000'000'000}, {ElementTypes::LineVert, 50}}, Orientation::Horizontal}};
    for (const auto& [odds, expected] : cases) {
        const TestBoard board({"R"}, {.edit = [&](LevelConfig& level) { level.LevelOptions.PowerUp = odds; }});
        for (int i = 0; i < 50; ++i) ASSERT_EQ(board.Service<RandomService>().GetLinePowerUpDirection(), expected);
    }
}

TEST(Refill, ObstaclesKeepToTheirCapsUnlessAGoalNeedsMore) {
    const struct {
        const char* what;
        std::string onBoard, goals;
        int maxCount, totalCount;
        // Balls expected in the first and second refill. With maxCount 2 and one ball on the board
        // there is room for 1 each time. With a budget of 3 and an empty board the first refill
        // takes 2 and leaves 1. A goal of 3 with one ball present still needs 2, even with no
        // budget.
        std::array<long, 2> inTwoRefills;
    } cases[] = {
        {"one is there already", "Ball", "R=1", 2, 5, {1, 1}},
        {"a balloon and a caged ball count", "ColoredBall2:R Cage>Ball", "R=1", 3, 5, {1, 1}},
        {"the budget runs out", "R", "R=1", 2, 3, {2, 1}},
        {"no budget", "R", "R=1", 5, 0, {0, 0}},
        {"the goal needs no budget", "Ball", "Ball=3", 5, 0, {2, 2}},
        {"but keeps to maxCount", "Ball", "Ball=9", 2, 0, {1, 1}},
    };
    for (const auto& test : cases) {
        const auto edit = [&](LevelConfig& level) {
            level.LevelOptions.ObstacleSettings = {
                {.type = ElementTypes::Ball, .maxCount = test.maxCount, .totalCount = test.totalCount}};
            level.LevelOptions.DynamicOption = {{4, 0, {{ElementTypes::Cell, ElementTypes::Ball}}}};
        };
        const TestBoard board({test.onBoard}, {.goals = test.goals, .edit = edit});
        for (const long expected : test.inTwoRefills) {
            // Four places in column 4 can take a ball, more than any case allows, so it is the
            // caps that limit the count. Column 0 is there to show that it stays a cube.
            const std::vector<Element> spawned = Spawn(board, {0, 4, 4, 4, 4});
            EXPECT_EQ(std::ranges::count(spawned, ElementTypes::Ball, &Element::Type), expected) << test.what;
            EXPECT_EQ(spawned.front().Type, ElementTypes::Cell) << "its column names no obstacle";
        }
    }
}

TEST(Refill, EachObstacleTakesTheColourOfItsOwnColumn) {
    const auto edit = [](LevelConfig& level) {
        level.LevelOptions.ObstacleSettings = {{.type = ElementTypes::ColoredBall, .maxCount = 9, .totalCount = 999}};
        level.LevelOptions.ColorConfig = {{Only(Colors::Green), 1, true}};
        for (const int column : {0, 1})
            level.LevelOptions.DynamicOption.push_back({column, column, {{ElementTypes::ColoredBall}}});
    };
    const TestBoard board({"R"}, {.edit = edit});
    for (int i = 0; i < 20; ++i) {
        const std::vector<Element> spawned = Spawn(board, {0, 1});
        // Column 0 has no odds of its own and falls back to purple, while column 1 is green. A
        // colour handed to the wrong column would swap the pair.
        ASSERT_EQ(std::pair(spawned[0].Color, spawned[1].Color), std::pair(Colors::Purple, Colors::Green));
    }
}

TEST(Refill, TheFirstObstacleOfItsTypeLeavesThePoolWhicheverWasDrawn) {
    const auto edit = [](LevelConfig& level) {
        level.LevelOptions.ObstacleSettings = {{.type = ElementTypes::ColoredBall2, .maxCount = 2, .totalCount = 999}};
        level.LevelOptions.DynamicOption = {{4, 0, {{ElementTypes::Cell, ElementTypes::ColoredBall2}}}};
    };
    const TestBoard board({"R"}, {.refill = "RB", .edit = edit});

    // Two balloons of random colours wait for two cells. When the second is drawn first, the first leaves the pool
    // and the second is drawn again: a pair of one colour comes three times in four rather than every other time.
    int sameColour = 0;
    // Half the time the first is drawn first and the colours match by chance, 1/2 * 1/2 = 1/4; in
    // the other half they always match, 1/2. Together that is 3/4, or 300 of 400. Independent
    // draws would give about 200, far outside the margin.
    for (int i = 0; i < 400; ++i) {
        const std::vector<Element> spawned = Spawn(board, {4, 4});
        ASSERT_EQ(std::ranges::count(spawned, ElementTypes::ColoredBall2, &Element::Type), 2);
        sameColour += spawned[0].Color == spawned[1].Color;
    }
    EXPECT_NEAR(sameColour, 300, 40);
}

TEST(ColorConditions, FewMovesChangeTheOddsUntilMovesAreAddedButColumnsKeepTheirs) {
    TestBoard board({"RR"},
                    WithCondition({ColorConditions::Moves, Only(Colors::Green), {5}, {{Only(Colors::Yellow), 4, true}}},
                                  {.moves = 6}));
    // The first move goes from 6 to 5 and its refill is still purple. The second refill comes
    // under the condition: column 0 takes the condition's green, and column 1 the yellow that the
    // condition names for it.
    board.Tap(0, 0);
    EXPECT_EQ(board.Picture(), Rows{"PP"});
    board.Tap(0, 0);
    EXPECT_EQ(board.Picture(), Rows{"GY"});
    EXPECT_TRUE(board.Events().ActiveColorCondition);

    // 4 + 3 = 7 moves is above the threshold of 5 again, so column 0 returns to purple. Column 1
    // stays yellow even though the condition is no longer active.
    board.Events().AddMove(3);
    EXPECT_EQ(std::pair(NextColor(board, 0), NextColor(board, 1)), std::pair(Colors::Purple, Colors::Yellow));
    EXPECT_FALSE(board.Events().ActiveColorCondition);
}

TEST(ColorConditions, EachKindFiresOnItsOwnThresholds) {
    const struct {
        ColorConditions kind;
        std::vector<int> thresholds;
        bool fires;
    } cases[] = {
        {ColorConditions::Goals, {49}, true},
        {ColorConditions::Goals, {50}, false},
        {ColorConditions::Cubes, {3, 0}, true},
        {ColorConditions::Cubes, {4, 0}, false},
        {ColorConditions::MovesEqualsAndGoalsLess, {18, 51}, true},
        {ColorConditions::MovesEqualsAndGoalsLess, {18, 50}, false},
        {ColorConditions::MovesEqualsAndGoalsMore, {18, 49}, true},
        {ColorConditions::MovesEqualsAndGoalsMore, {17, 49}, false},
    };
    // The two taps clear four cubes, leave 18 of 20 moves and bring the goal to 2 of 4 reds, 50
    // percent. The limits are strict: 50 is more than 49 but not more than 50, and four cubes pass
    // 3 but not 4. The combined kinds also need the exact number of moves.
    for (const auto& [kind, thresholds, fires] : cases) {
        TestBoard board({"RRBB"}, WithCondition({kind, Only(Colors::Green), thresholds}, {.goals = "R=4"}));
        board.Tap(0, 0);
        board.Tap(2, 0);
        EXPECT_EQ(NextColor(board), fires ? Colors::Green : Colors::Purple) << EnumName(kind) << ' ' << thresholds[0];
    }
}

TEST(ColorConditions, OddsThatDoNotAddUpAreLoggedAndTheMoveGoesOn) {
    // The threshold of 99 is above the 20 moves of the level, so the condition holds from the
    // start and its odds, which sum to 0, are tried on the first refill.
    TestBoard board({"RR"}, WithCondition({ColorConditions::Moves, {{Colors::Green, 0}}, {99}}));
    const ExpectLoggedError error("Sum of percents is not equals to one hundred! Actual sum is: 0");
    board.Tap(0, 0);
    EXPECT_EQ(board.Picture(), Rows{"PP"});
    // Two cubes are refilled, but the error is logged once.
    EXPECT_EQ(error.Count(), 1);
}

}  // namespace
}  // namespace hv::engine
