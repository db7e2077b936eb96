/*
 * Lets the bot play a level for each kind of goal and expects it to win within 40 moves. A case
 * gives the goal and the top rows, Board fills the rest with random cubes, and an edit function
 * adds exits before TestBoard starts the level. A failure can come from the bot's choice of taps
 * or from the rules of the element it plays against.
 */
#include <gmock/gmock.h>

#include "platform/core/Strings.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;

// The padding row in Board has six cells and the large exit names row 5, so both must change along
// with this number.
constexpr int Side = 6;

/// Exits along the top row, for ufos, and along the bottom one, for drop elements.
void ExitsAtTopAndBottom(LevelConfig& level) {
    // Starts from an empty list, so the exits are exactly the twelve added here: (x, 0) and (x, 5)
    // for each of the six columns.
    auto& exits = level.LevelOptions.EndGoals.emplace();
    for (int x = 0; x < Side; ++x) {
        exits.push_back({x, 0});
        exits.push_back({x, Side - 1});
    }
}

/// And where the large one at the third column leaves.
void BigExitAtTheBottom(LevelConfig& level) {
    ExitsAtTopAndBottom(level);
    // The element fills columns 2 and 3, so x = 2, y = 5 is its lower left cell once it has
    // reached the bottom.
    ReadInto(Value::ParseJson(R"({"EndDropMultiCell": [{"index": 1, "matrix": {"x": 2, "y": 5}}]})"),
             level.LevelOptions);
}

/// A board of random cubes with the given rows on top.
Rows Board(Rows top) {
    while (top.size() < Side) top.emplace_back("? ? ? ? ? ?");
    // The given rows keep their place and padding goes below them: four rows get two more, and an
    // empty list becomes six random rows.
    return top;
}

TEST(Bot, WinsALevelOfEachKindOfGoal) {
    const struct {
        // The goal need not name the element on the board: Ball=2 is also met through a Pump, and
        // Bubble=2 through a GeneratorBubble.
        const char* goals;
        Rows top;
        // Cases get the plain exits unless they name another function, as the one with
        // BigDropElement does.
        void (*edit)(LevelConfig&) = ExitsAtTopAndBottom;
    } cases[] = {
        {"R=12", {}},
        {"Ball=2", {"? Ball ? ? Ball ?"}},
        {"StaticBlocker=2", {"? ? ? ? ? ?", "? StaticBlocker:1 ? ? StaticBlocker:1 ?"}},
        {"Bubble=2", {"? ? ? ? ? ?", "? Bubble>? ? ? Bubble>? ?"}},
        {"ColoredBall=2", {"? ? ? ? ? ?", "? ColoredBall:R ? ? ColoredBall:B ?"}},
        {"ColoredBall2=2", {"? ? ? ? ? ?", "? ColoredBall2:G ? ? ColoredBall2:Y ?"}},
        {"ClayAim=1", {"? ? ? ? ? ?", "? Clay>? Clay:1>ClayAim ? ? ?"}},
        {"BoxOfSweets=9", {"? ? ? ? ? ?", "? ? BoxOfSweets:2x2 _ ? ?", "? ? _ _ ? ?"}},
        {"Chocolate=2", {"? ? ? ? ? ?", "? Chocolate ? ? Chocolate ?"}},
        {"Cage=2", {"? ? ? ? ? ?", "? Cage>? ? ? Cage:1>? ?"}},
        {"Ufo=1", {"? ? ? ? ? ?", "? ? ? ? ? ?", "? ? ? ? ? ?", "? ? ? ? ? ?", "? ? Ufo ? ? ?"}},
        {"ColoredLanterns=4", {"? ? ? ? ? ?", "? ? ColoredLanterns:2x2 _ ? ?", "? ? _ _ ? ?"}},
        {"ColoredLanterns=4", {"? ? ? ? ? ?", "? ? SameColoredLanterns:G:2x2 _ ? ?", "? ? _ _ ? ?"}},
        {"SuitCase=1", {"? ? ? ? ? ?", "? ? SuitCase ? ? ?"}},
        {"Mole=1", {"? ? ? ? ? ?", "? ? ? Mole ? ?"}},
        {"Clock=2", {"? Clock:1 ? ? Clock ?"}},
        {"Generator=3", {"? ? ? ? ? ?", "? ? Generator ? ? ?"}},
        {"Birdhouse=2", {"? ? ? ? ? ?", "? ? Birdhouse ? Birdhouse ?"}},
        {"ColoredCrate=2", {"? ? ? ? ? ?", "? ColoredCrate:R ? ? ColoredCrate:B:1 ?"}},
        {"Bubble=2", {"? ? ? ? ? ?", "? ? GeneratorBubble ? ? ?"}},
        {"Ball=2", {"? ? ? ? ? ?", "? ? Pump ? ? ?"}},
        {"PopCorn=2", {"? ? ? ? ? ?", "? ? PopcornGenerator ? ? ?"}},
        {"PopCorn=2", {"? PopCorn ? ? PopCorn ?"}},
        {"MetalCrate=2", {"? ? ? ? ? ?", "? MetalCrate ? ? MetalCrate ?"}},
        {"Pinata=2", {"? ? ? ? ? ?", "? Pinata ? ? Pinata ?"}},
        {"GiantPinata=1", {"? ? ? ? ? ?", "- ? GiantPinata:2x2 _ ? ?", "? ? _ _ ? ?", "? ? | ? * ?"}},
        {"Soap=1", {"? ? ? ? ? ?", "? ? Soap ? ? ?"}},
        {"Diamond=2", {"? ? ? ? ? ?", "? Diamond ? ? Diamond:1 ?"}},
        {"Billboard=2", {"? ? ? ? ? ?", "? ? Billboard Billboard ? ?"}},
        {"Ivy=2", {"? ? ? ? ? ?", "? Ivy>? ? ? Ivy>? ?"}},
        {"Log=1", {"? ? ? ? ? ?", "? Log:1:Direction=Right _ ? ? ?"}},
        {"DropElement=2", {"? DropElement ? ? DropElement ?"}},
        {"DropElement=1", {"? ? BigDropElement:2x2 _ ? ?", "? ? _ _ ? ?"}, BigExitAtTheBottom},
        {"Pinata=1", {"? ? ? ? ? ?", "? Pinata Fireworks ? ? ?"}},
        {"Ball=1", {"? ? ? ? ? ?", "Detonator:R:WallMatchCount=3>? Wall>Ball ? ? ? ?"}},
        {"Pinata=1", {"SpaceRocket:G:2x1:Direction=Right:CountValue=3 _ ? ? ? Pinata"}},
    };
    for (const auto& [goals, top, edit] : cases) {
        const Rows rows = Board(top);
        // Goals repeat between cases, so the rows are printed too.
        SCOPED_TRACE(std::string(goals) + "\n" + Join(rows, "\n"));
        // Random cubes may leave no pair to tap, hence the reshuffles.
        TestBoard board(rows, {.moves = 40, .goals = goals, .refill = "RGBY", .edit = edit, .reshuffles = true});
        board.PlayWithBot();
        EXPECT_EQ(board.GetOutcome(), tools::Outcome::won) << Join(board.Picture(), "\n") << "\n"
                                                           << board.GoalLeft() << " moves " << board.Moves();
    }
}

}  // namespace
}  // namespace hv::engine
