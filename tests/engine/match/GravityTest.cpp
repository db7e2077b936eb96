/*
 * Checks how elements fall, refill their columns and travel through teleports, and when the start
 * and stop of movement are announced. Most tests draw a board as text, remove a group of cubes and
 * compare the picture afterwards, where "P" marks the new cubes unless another refill is set. Tap
 * is used where just the result counts; Click, followed by running the board, is used where the
 * frames in between matter. Two tests call the event service directly instead of waiting for real
 * falls, and the last one taps random mazes before they come to rest.
 */
#include <gmock/gmock.h>

#include "engine/match/DropDownService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/TeleportService.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Strings.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;

/// Keeps drop elements on the board.
void NoExits(LevelConfig& level) { level.LevelOptions.EndGoals.emplace(); }

TEST(Gravity, ElementsFallStraightDownAndTheColumnRefillsFromAbove) {
    // In the pictures "~" is a hole that lets elements through, "#" one that blocks them and "." a
    // gap. In the first case the green cube drops from row 0 past the hole in row 1 and stops in
    // row 2, because the yellow one fills the place below the next hole. In the last case the gap
    // in row 11 stays open.
    const struct {
        const char* what;
        Rows before, after;
    } cases[] = {
        {"through passable holes", {"RG", "R~", "#.", "#~", "#Y"}, {"PP", "P~", "#G", "#~", "#Y"}},
        {"new ones through a hole at the top", {"R~", "R."}, {"P~", "PP"}},
        {"not through or onto a blocking hole", {"RG", "R#", "#."}, {"PG", "P#", "#."}},
        {"not past what stays", {"R G", "R Wall", "# ."}, {"PG", "P Wall", "#."}},
        {"not in the rows out of sight",
         {"R", "R", "#", "#", "#", "#", "#", "#", "B", "G", "Y", "."},
         {"P", "P", "#", "#", "#", "#", "#", "#", "B", "G", "Y", "."}},
    };
    for (const auto& [what, before, after] : cases) {
        TestBoard board(before);
        board.Tap(0, 0);
        EXPECT_EQ(board.Picture(), after) << what;
    }
}

TEST(Gravity, ALargeElementFallsWholeAndNeverOntoAHole) {
    // The head starts in row 0 and the element needs two free rows. In the first case the yellow
    // cube in row 4 stops it at row 2. In the second there is a single free row beneath the hole
    // in row 3, so it stays above at row 1. In the third two rows are free beneath the hole in row
    // 2, so it passes and lands on row 3.
    const struct {
        Rows below;
        int landsOnRow;
    } cases[] = {{{"#..", "#..", "#.Y"}, 2}, {{"#..", "#.~", "#..", "#YY"}, 1}, {{"#.~", "#..", "#.."}, 3}};
    for (const auto& [below, landsOnRow] : cases) {
        Rows rows = {"R BigDropElement:2x2 _", "R__"};
        rows.insert(rows.end(), below.begin(), below.end());
        // Without exits the element can't leave the board when it reaches a drop point.
        TestBoard board(rows, {.edit = NoExits});
        const GameEntity* element = board.EntityAt(1, 0);
        // The reds in column 0 are there just to be tapped, as a move sets gravity going.
        board.Tap(0, 0);
        EXPECT_EQ(element->Position(), Vec2i(1, landsOnRow));
        // The part at the lower right must have come along and still belong to the same head.
        EXPECT_EQ(board.EntityAt(2, landsOnRow + 1)->Head(), element);
    }
}

TEST(Gravity, AFallOfOneCellTakesSixFramesAndIsAnnounced) {
    TestBoard board({"GBY", "RRY"});
    board.Tap(2, 0);  // The very first fall of a level starts a frame later.
    auto& events = board.Service<GameBoardEventsServices>();
    // The listeners are attached after the first tap, so its falls are not counted.
    const Heard starts(events.ON_START_MOVING_ITEMS);
    const Heard stops(events.ON_STOP_MOVING_ITEMS);
    const Heard entered(events.ON_ELEMENT_CHANGED_POSITION);
    const GameEntity* green = board.EntityAt(0, 0);

    board.Click({0, 1});
    // Timing starts in the frame where the fall begins and not at the click, so the delay before
    // it doesn't count.
    ASSERT_TRUE(board.run.RunUntil([&] { return green->Has<FallingComponent>(); }, 1));
    EXPECT_FALSE(green->Has<InteractiveComponent>());
    const int64_t start = board.Frames();
    ASSERT_TRUE(board.run.RunUntil([&] { return green->Has<InteractiveComponent>(); }, 1));
    // 0.095 * 60 = 5.7, so the fall ends with the sixth frame.
    EXPECT_EQ(board.Frames() - start, 6) << "0.095 s at 60 frames a second";

    board.Settle();
    // Both columns fall together and share one start and one stop.
    EXPECT_EQ(std::pair(starts.Count(), stops.Count()), std::pair(1, 1));
    // Two cubes enter row 1 and two new ones enter row 0, in an order that doesn't matter.
    EXPECT_THAT(entered.values, testing::UnorderedElementsAre(Vec2i(0, 0), Vec2i(0, 1), Vec2i(1, 0), Vec2i(1, 1)));
}

TEST(Gravity, TheStopWaitsForAPowerUpInPlay) {
    const TestBoard board({"R"});
    auto& events = board.Service<GameBoardEventsServices>();
    const Heard stops(events.ON_STOP_MOVING_ITEMS);
    events.OnStartMoving();
    events.OnPowerUp(true);
    // The stop arrives while the power-up is active, so it is held back and the items still count
    // as moving. The end of the power-up then releases it.
    events.OnStopMoving();
    EXPECT_TRUE(events.IsMovingItems());
    events.OnPowerUp(false);
    EXPECT_EQ(stops.Count(), 1);
}

// A blast can free a blocker's cells after the falls have stopped. When the power-up ends nothing else may make gravity
// run: in finalisation the board's state stays busy until the last power-up has gone.
TEST(Gravity, AFallThatAPowerUpHeldStartsWhenItEnds) {
    for (const bool isFinalising : {false, true}) {
        SCOPED_TRACE(isFinalising ? "in finalisation" : "in play");
        TestBoard board({"R", "G", "B"});
        board.Settle();
        auto& events = board.Service<GameBoardEventsServices>();
        auto& state = board.Service<GameBoardService>();
        const Heard stops(events.ON_STOP_MOVING_ITEMS);
        // Finalization stays set to the end of the case, so the fall has to start although the
        // board is still busy.
        if (isFinalising) state.AddState(ActiveState::Finalization | ActiveState::PowerUp);
        events.OnStartMoving();
        events.OnPowerUp(true);
        events.OnStopMoving();

        // Turns the bottom cube into an empty cell by hand, after the stop was reported. Nothing
        // else has asked for a fall at this point.
        GameEntity& blocker = *board.EntityAt(0, 2);
        blocker.RemoveAllComponents();
        blocker.Add<GameBoardElementComponent>(TypeCell::empty);
        events.OnPowerUp(false);
        if (isFinalising) state.RemoveState(ActiveState::PowerUp);
        board.run.RunFor(2);

        // The two upper cubes move down by one and a new one fills the top.
        EXPECT_EQ(board.Picture(), (Rows{"P", "R", "G"}));
        EXPECT_FALSE(events.IsMovingItems());
        // The stop that was held back and the end of the late fall are announced as one.
        EXPECT_EQ(stops.Count(), 1);
    }
}

TEST(DropPoints, EveryCellIsAnExitOnlyWithoutAList) {
    const auto isExit = [](std::optional<std::vector<Matrix>> exits) {
        const TestBoard board({"R"}, {.edit = [&](LevelConfig& level) { level.LevelOptions.EndGoals = exits; }});
        return board.Service<DropDownService>().IsDropDownPoint({2, 5});
    };
    // A missing list and an empty one mean opposite things: the first makes every cell an exit,
    // the second none. NoExits relies on the second.
    EXPECT_TRUE(isExit(std::nullopt));
    EXPECT_FALSE(isExit(std::vector<Matrix>()));
    EXPECT_TRUE(isExit(std::vector<Matrix>{{2, 5}}));
}

// The two ends of a teleport as board text. Tests append what they need, such as ">G" for the
// content or ":TeleportIndex=5" for the pair.
const std::string Enter = "Teleport:TeleportType=Enter";
const std::string Exit = "Teleport:TeleportType=Exit";

TEST(Teleports, ElementsWaitForTheExitAndThenPassOneAtATime) {
    TestBoard board({"Y " + Exit + ">R", "B R", Enter + ">G R"});
    board.Settle();
    // The exit is taken by a red cube, so the green one on the entrance stays where it is.
    EXPECT_EQ(board.Picture(), (Rows{"YR", "BR", "GR"}));

    int mostInside = 0;
    board.Click({1, 1});
    // The condition notes the highest number of travellers it has seen and ends the run early if
    // there are ever two. Otherwise the run goes on for its three seconds.
    board.run.RunUntil(
        [&] { return (mostInside = std::max(mostInside, board.Game().Count<TeleportingComponent>())) > 1; }, 3);
    board.Settle();
    // Exactly 1 shows both that cubes did pass and that no two were inside together.
    EXPECT_EQ(mostInside, 1);
    // The lowest cube passes first and falls furthest, so the column comes out in its old order.
    EXPECT_EQ(board.Picture(), (Rows{"PY", "PB", "PG"}));
    EXPECT_FALSE(board.Service<TeleportService>().IsActiveTelepotrs());
}

TEST(Teleports, NothingFallsIntoAnExitThatAnElementIsOnItsWayTo) {
    // The yellow cube falls into the gap right above the exit while the blue one is travelling
    // there. It must stop in row 1, though the exit still looks empty.
    TestBoard board({"R Y G", "R . " + Enter + ">B", "# " + Exit + " #"});
    const GameEntity* traveller = board.EntityAt(2, 1);
    board.Click({0, 0});
    ASSERT_TRUE(traveller->Has<TeleportingComponent>());
    board.Settle();
    EXPECT_EQ(board.Picture(), (Rows{"PPP", "PYG", "#B#"}));
}

TEST(Teleports, LooseEndsAndLargeElementsAreLeftAlone) {
    // The exit with index 5 has no entrance. The other entrance lies under the large element,
    // which doesn't travel.
    TestBoard board({"R BigDropElement:2x2 _ " + Exit + " " + Exit + ":TeleportIndex=5", "R " + Enter + " _ # #"},
                    {.edit = NoExits});
    board.Tap(0, 0);
    const auto& teleports = board.Service<TeleportService>();
    EXPECT_FALSE(teleports.IsPositionBlockedByTeleport({4, 0}));
    EXPECT_FALSE(teleports.IsActiveTelepotrs());
    EXPECT_EQ(board.EntityAt(1, 1)->Head(), board.EntityAt(1, 0));
    EXPECT_EQ(board.EntityAt(3, 0), nullptr) << "no refill comes through an exit";
}

/// Cubes among holes of both kinds, with a large element and two teleports that lead to the right.
Rows RandomMaze(RandomStream& random) {
    // Ten of the thirteen characters are cubes, so each kind of hole and the gap come up about
    // once in thirteen cells.
    constexpr std::string_view Cells = "??????????~#.";
    std::vector<std::vector<std::string>> cells(9, std::vector<std::string>(7));
    for (auto& row : cells) {
        for (std::string& cell : row) cell = random.Pick(Cells);
    }
    for (const int pair : {0, 1}) {
        const std::string index = ":TeleportIndex=" + std::to_string(pair) + ">?";
        // Entrances lie in columns 0 and 1 in the lower rows, exits in columns 2 and 3 in the
        // upper ones, and the large element in columns 5 and 6. None of them can overwrite
        // another.
        cells[random.Range(4, 9)][pair] = Enter + index;
        cells[random.Range(0, 5)][pair + 2] = Exit + index;
    }
    cells[0][5] = "BigDropElement:2x2";
    cells[0][6] = cells[1][5] = cells[1][6] = "_";

    Rows rows;
    for (const auto& row : cells) rows.push_back(Join(row, " "));
    return rows;
}

TEST(Gravity, HastyTapsOnRandomMazesLeaveEveryCubeOnItsCell) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        RandomStream random(seed);
        TestBoard board(RandomMaze(random),
                        {.moves = 999, .refill = "RGBY", .edit = NoExits, .seed = seed, .reshuffles = true});
        // At most 80 taps against 999 moves, so the level can't run out of moves.
        for (int tap = 0; tap < 80; ++tap) {
            const Vec2i cell{random.Range(0, 7), random.Range(0, 9)};
            // Power-ups are left alone, so just cubes and empty places are clicked.
            if (board.PowerUpAt(cell.x, cell.y) == PowerUp::None) board.Click(cell);
            // The pause is at most 0.15 s and a fall of one cell takes about 0.1 s, so many taps
            // come while cubes are still moving.
            board.run.RunFor(random.Range(0.f, 0.15f));
        }
        board.Settle();

        // Some tap must have used a move, or the checks below would say nothing about falling.
        EXPECT_LT(board.Moves(), 999);
        for (const GameEntity* cube : board.Game().With<ColorComponent>()) {
            // The extra parentheses keep the macro from splitting its argument at the comma
            // between the template arguments.
            ASSERT_TRUE((cube->Has<ItemPositionComponent, InteractiveComponent>()));
            const BaseItemView& view = *board.Service<ItemViewsService>().Pool().Get(cube);
            const Vec2 centre = board.Service<GameBoardService>().ConvertToLocalPosition(cube->Position());
            // The entity may be right while its view has stopped short, so the picture is compared
            // with the centre of the cell as well.
            ASSERT_LT(glm::distance(Vec2(view.Position()), centre), 0.001f);
            ASSERT_FLOAT_EQ(view.Scale().x, 1);
        }
    }
}

}  // namespace
}  // namespace hv::engine
