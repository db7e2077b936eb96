/*
 * Builds a random board from each seed, plays it for up to eight turns and fails as soon as two
 * entities claim one cell or a turn throws. A single random stream, seeded with the board's
 * number, drives first the layout and then the turns, so a failing board can be played again by
 * its number alone. The addresses of the pieces that found room gather in one set across all
 * boards of the run. That set is compared with the whole table at the end, if the run is long
 * enough to expect it.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <set>

#include "engine/match/GameBoardService.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Strings.hpp"
#include "tests/support/board/TestBoard.hpp"
#include "tools/board/Bot.hpp"

namespace hv::engine {
namespace {

using namespace test;
using namespace testing;

constexpr int Side = 7;
// Each board tries 14 pieces: the first 5 in turn from the table, the other 9 at random. Twelve
// boards give 60 turns for the 52 pieces, so a longer table may need a longer short round.
constexpr int PiecesPerBoard = 14;
constexpr int PiecesInTurn = 5;
constexpr int Moves = 8;
/// Boards in a run unless told otherwise: with the pieces that take turns, enough for all of them.
constexpr int ShortRound = 12;
/// The longest that a view may outlast its element.
constexpr float LingerSeconds = 4;

// The text goes into the top left cell of the extent, given as width and height.
struct Piece {
    const char* text;
    Vec2i extent{1};
};

constexpr Piece Pieces[] = {
    {"-"},
    {"|"},
    {"*"},
    {"@"},
    {"~"},
    {"S"},
    {"AdditionalMoves:CountValue=1"},
    {"Billboard"},
    {"BoxOfSweets:2x2", {2, 2}},
    {"Clock:1"},
    {"ColoredBall:R"},
    {"ColoredBall2:G"},
    {"ColoredCrate:B:1"},
    {"ColoredLanterns:2x2", {2, 2}},
    {"Fireworks"},
    {"Fireworks:1"},
    {"GiantPinata:2x2", {2, 2}},
    {"Log:2:Direction=Right", {3, 1}},
    {"Log:1:Direction=Down", {1, 2}},
    {"MetalCrate:1"},
    {"Mole"},
    {"Pinata"},
    {"SameColoredLanterns:R:2x2", {2, 2}},
    {"SpaceRocket:G:2x1:Direction=Right:CountValue=4", {2, 1}},
    {"SpaceRocket:G:1x2:Direction=Down:CountValue=6:IndexValue=1", {1, 2}},
    {"StaticBlocker:1"},
    {"SuitCase"},
    {"Ufo"},
    {"Ball"},
    {"Barrel"},
    {"Birdhouse"},
    {"Bubble>?"},
    {"Bubble>Clock"},
    {"Cage>?"},
    {"Cage:1>*"},
    {"Cage>Mole"},
    {"Cage>Fireworks"},
    {"Chocolate"},
    {"Clay:1>ClayAim"},
    {"Clay>?"},
    {"ClayEmpty"},
    {"Diamond"},
    {"DropElement"},
    {"Generator"},
    {"GeneratorBubble"},
    {"Ivy>?"},
    {"Ivy>StaticBlocker"},
    {"PopCorn"},
    {"PopcornGenerator"},
    {"Pump"},
    {"Soap"},
    {"BigDropElement:2x2", {2, 2}},
};

using Cells = std::vector<std::vector<std::string>>;

/// What comes only in sets: on some boards a detonator with its walls, on some a teleport to another column.
void PlaceLinkedPieces(Cells& cells, RandomStream& random) {
    // The upper bound of Range is exclusive, so this is true for about half of the boards.
    if (random.Range(0, 2) == 0) {
        // Rows 1 to 5 leave the first and last row to the teleports below, and a start in columns
        // 0 to 4 leaves room for the two walls.
        std::string* row = &cells[random.Range(1, Side - 1)][random.Range(0, Side - 2)];
        row[0] = "Detonator:B:WallMatchCount=3>?";
        row[1] = "Wall>Ball";
        row[2] = "Wall>Cage>?";
    }
    if (random.Range(0, 2) == 0) {
        const int entrance = random.Range(0, Side);
        cells.back()[entrance] = "Teleport:TeleportType=Enter>?";
        // The step of 1 to 6 columns can't wrap round to the entrance: from column 5 a step of 4
        // gives 9 % 7 = 2.
        cells.front()[(entrance + random.Range(1, Side)) % Side] = "Teleport:TeleportType=Exit>?";
    }
}

/// Puts the piece at a random place if it fits there.
bool TryToPlace(const Piece& piece, Cells& cells, RandomStream& random) {
    // The + 1 makes up for the exclusive bound: a piece two cells wide may start in columns 0 to 5
    // and then ends at most in column 6.
    const int left = random.Range(0, Side - piece.extent.x + 1);
    const int top = random.Range(0, Side - piece.extent.y + 1);
    std::vector<std::string*> footprint;
    for (int y = 0; y < piece.extent.y; ++y) {
        for (int x = 0; x < piece.extent.x; ++x) footprint.push_back(&cells[top + y][left + x]);
    }
    // A cell is free while its text is exactly "?". Text such as "Cage>?" counts as taken, so
    // pieces can't overwrite each other or the linked ones.
    if (!std::ranges::all_of(footprint, [](const std::string* cell) { return *cell == "?"; })) return false;
    for (std::string* cell : footprint) *cell = cell == footprint.front() ? piece.text : "_";
    return true;
}

/// Cubes, with pieces wherever they happen to fit. The first few take turns from board to board, so that a short
/// round still has every piece; the board notes those that found room.
Rows RandomRows(int board, RandomStream& random, std::set<const Piece*>& placed) {
    Cells cells(Side, std::vector<std::string>(Side, "?"));
    // The linked pieces are written without a look at what is there, so they have to come before
    // the others.
    PlaceLinkedPieces(cells, random);
    for (int count = 0; count < PiecesPerBoard; ++count) {
        const bool isInTurn = count < PiecesInTurn;
        // Board 1 starts at index 5 and board 2 at index 10; board 11 wraps round, as 55 % 52 = 3.
        const Piece& piece =
            isInTurn ? Pieces[(board * PiecesInTurn + count) % std::size(Pieces)] : random.Pick(Pieces);
        // A piece in its turn gets 49 random tries, since the final check counts on it, while a
        // random one gets a single try.
        for (int attempt = 0; attempt < (isInTurn ? Side * Side : 1); ++attempt) {
            if (TryToPlace(piece, cells, random)) {
                placed.insert(&piece);
                break;
            }
        }
    }
    Rows rows;
    for (const auto& row : cells) rows.push_back(Join(row, " "));
    return rows;
}

// Names the views whose entity is still set but has neither an element type nor a teleport. Views
// without an entity are passed over.
std::vector<std::string> ViewsLeftBehind(const TestBoard& board) {
    std::vector<std::string> names;
    const SceneObject& views = board.Service<ItemViewsService>().Pool().GetParentForViews();
    for (const BaseItemView* view : views.GetComponentsInChildren<BaseItemView>()) {
        if (view->Entity() && !view->Entity()->HasAny<ElementTypeComponent, TeleportComponent>())
            names.push_back(view->Object().Name());
    }
    return names;
}

/// Cells that more than one entity claims once the board is still.
std::vector<Vec2i> SharedCells(const TestBoard& board) {
    std::map<std::pair<int, int>, int> holders;
    std::vector<Vec2i> shared;
    for (const GameEntity* entity : board.Game().With<ItemPositionComponent>()) {
        const Vec2i cell = entity->Get<ItemPositionComponent>().Value;
        // Comparing with exactly 2 lists a cell once, even if three entities claim it.
        if (++holders[{cell.x, cell.y}] == 2) shared.push_back(cell);
    }
    return shared;
}

/// One turn in four is a booster on any cell.
void PlayTurn(TestBoard& board, RandomStream& random) {
    const std::vector<Vec2i> taps = tools::RankTaps(tools::BoardSnapshot::Take());
    // A booster also stands in when the bot finds no tap, so that the turn is still used.
    if (taps.empty() || random.Range(0, 4) == 0) {
        const auto booster = static_cast<AbilityId>(random.Range(0, 4));
        // The column is drawn in its own statement because C++ doesn't fix the order in which
        // arguments are evaluated. Two draws inside the call could swap between compilers, and a
        // seed would then play differently.
        const int x = random.Range(0, Side);
        board.Use(booster, x, random.Range(0, Side));
    } else {
        board.Tap(taps.front().x, taps.front().y);
    }
}

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

TEST(MixedBoards, AlwaysSettle) {
    const int first = FromEnvironment("HALVANE_FIRST_BOARD", 1);
    const int count = FromEnvironment("HALVANE_BOARDS", ShortRound);
    std::set<const Piece*> placed;
    for (int seed = first; seed < first + count; ++seed) {
        RandomStream random(seed);
        const Rows rows = RandomRows(seed, random, placed);
        SCOPED_TRACE("board " + std::to_string(seed) + "\n" + Join(rows, "\n"));
        const auto addExits = [](LevelConfig& level) {
            // With a list, just these cells are exits: two in row 0 and two in the last row.
            level.LevelOptions.EndGoals = {{{1, 0}, {4, 0}, {2, Side - 1}, {5, Side - 1}}};
        };
        TestBoard board(rows, {.moves = Moves,
                               .goals = "R=99 SuitCase=1 Ufo=1 Ball=3 Bubble=5 Generator=2 Birdhouse=2 PopCorn=2",
                               .refill = "RGBY",
                               .edit = addExits,
                               .seed = static_cast<uint64_t>(seed),
                               .reshuffles = true});
        for (int turn = 0; turn < Moves && board.GetOutcome() == tools::Outcome::playing; ++turn) {
            // A failed ASSERT leaves the test at once, so the boards after it are not played.
            ASSERT_FALSE(board.Service<GameBoardService>().LockTouch()) << "turn " << turn;
            ASSERT_NO_THROW(PlayTurn(board, random)) << "turn " << turn;
            ASSERT_THAT(SharedCells(board), IsEmpty()) << "turn " << turn;
        }
        // Views may stay a while after their element has gone, so they are counted after this
        // pause.
        board.run.RunFor(LingerSeconds);
        EXPECT_THAT(ViewsLeftBehind(board), IsEmpty());
    }
    if (count >= ShortRound) EXPECT_EQ(placed.size(), std::size(Pieces)) << "a piece never found room";
}

}  // namespace
}  // namespace hv::engine
