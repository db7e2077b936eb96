/*
 * Checks when a board without a possible move is dealt anew, when that has to wait, and when it is
 * reported as dead. Most tests switch reshuffling on, either at once or through the setup, then
 * run the board in steps and watch the shuffling state and the touch lock. The last test covers
 * the tip that makes the largest group sparkle while the player is idle.
 */
#include <gmock/gmock.h>

#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/views/ItemView.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/AssetTables.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;

// Needs no board argument because Game() is static, so it can be passed to RunUntil as it is.
bool IsShuffling() { return HasFlag(TestBoard::Game().GameBoardState().State, ActiveState::Shuffling); }

// Flattens and sorts the picture, so two boards compare equal when they hold the same cubes in any
// arrangement.
std::string SortedCells(const Rows& rows) {
    std::string cells;
    for (const std::string& row : rows) cells += row;
    std::ranges::sort(cells);
    return cells;
}

TEST(Reshuffle, ABoardWithoutAPairIsDealtAnewInHalfASecond) {
    // Ten seeds, because the new arrangement is random and each one must offer a move.
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        TestBoard board({"RGB", "YOR", "BRG"}, {.seed = seed});
        const auto& state = board.Service<GameBoardService>();
        board.Events().SetIsReshuffleEnabled(true);
        board.run.RunFor(0.45);
        EXPECT_TRUE(IsShuffling() && state.LockTouch());
        board.run.RunFor(0.1);
        EXPECT_FALSE(IsShuffling() || state.LockTouch());

        board.Settle();
        EXPECT_TRUE(board.Service<GameBoardEventsServices>().HasPossibleMove());
        // The nine cubes that were there at the start: a reshuffle moves cubes and neither adds
        // nor removes a colour.
        EXPECT_EQ(SortedCells(board.Picture()), "BBGGORRRY");
        for (const GameEntity* cube : board.Game().With<ColorComponent>()) {
            // The views must end up where the model says the cubes are, or taps would hit a
            // different cube from the one shown.
            const Vec2 shown = board.Service<ItemViewsService>().Pool().Get(cube)->Position();
            EXPECT_LT(glm::distance(shown, state.ConvertToLocalPosition(cube->Position())), 0.001f);
        }
    }
}

TEST(Reshuffle, FollowsAMoveThatLeavesNoPairAndSparesCubesUnderIvy) {
    TestBoard board({"# G B G Ivy>G", "R R # # #"}, {.reshuffles = true});
    // Kept as a pointer, so the check at the end follows this very cube and not whichever green
    // stands in the cell.
    const GameEntity* covered = board.EntityAt(4, 0);
    board.Click({0, 1});
    EXPECT_TRUE(board.run.RunUntil(IsShuffling, 1));
    board.Settle();
    EXPECT_EQ(covered->Position(), Vec2i(4, 0));
}

TEST(Reshuffle, ADeadBoardIsReportedUnlessItHoldsAPowerUp) {
    // RGB has no two cubes of one colour, and the reds of R#R can never become neighbours, so no
    // arrangement helps either row. The power-up in RG* is a move in itself.
    const std::pair<std::string, int> cases[] = {{"RGB", 1}, {"R#R", 1}, {"RG*", 0}};
    for (const auto& [row, reports] : cases) {
        TestBoard board({row});
        const Heard noMoves(board.Events().OnNoMoves);
        board.Events().SetIsReshuffleEnabled(true);
        board.Settle();
        EXPECT_EQ(noMoves.Count(), reports) << row;
        // On a dead board touch stays locked after everything has settled, whereas a reshuffle
        // that succeeds unlocks it.
        EXPECT_EQ(board.Service<GameBoardService>().LockTouch(), reports > 0) << row;
    }
}

// Taking the reds leaves no pair as the green falls, and the reshuffle is armed; a pair that comes about before the
// board rests, as a refill may bring one, does not call it off.
TEST(Reshuffle, OneArmedAsTheBoardFellIsCarriedOutThoughAPairCameBeforeTheRest) {
    TestBoard board({"#GBG", "RR##"}, {.reshuffles = true});
    auto& events = board.Service<GameBoardEventsServices>();
    Tracked listener;
    std::optional<bool> pairAtRest;
    // Called at each stop, but value_or keeps the first answer, so later stops after the reshuffle
    // cannot overwrite it.
    events.ON_STOP_MOVING_ITEMS.Add(&listener, [&] { pairAtRest = pairAtRest.value_or(events.HasPossibleMove()); });
    const GameEntity* falling = board.EntityAt(1, 0);
    board.Click({0, 1});
    ASSERT_TRUE(board.run.RunUntil([&] { return falling->Has<FallingComponent>(); }, 1));
    // Turns the blue green beside the green at (3,0) while the other green is still falling, which
    // makes a pair before the board rests.
    board.EntityAt(2, 0)->Replace<ColorComponent>(ElementColors::Green);
    EXPECT_TRUE(board.run.RunUntil(IsShuffling, 1));
    EXPECT_EQ(pairAtRest, true);
    board.Settle();
    EXPECT_TRUE(events.HasPossibleMove());
}

TEST(Reshuffle, WaitsForAnElementInsideATeleport) {
    TestBoard board({"Teleport>R # Teleport:TeleportType=Exit R G B G"});
    // One step puts the red inside the teleport. The cubes outside, R G B G, hold no pair at that
    // moment.
    board.run.Step();
    ASSERT_TRUE(board.Game().Any<TeleportingComponent>());
    board.Events().SetIsReshuffleEnabled(true);
    EXPECT_FALSE(IsShuffling());
    board.Settle();
    // The red comes out beside the other red and forms a pair. R G B G keeps its order, which
    // shows that no reshuffle took place.
    EXPECT_EQ(board.Picture(), Rows{"P#RRGBG"});
}

TEST(MoveTip, TheLargestGroupSparklesEveryFiveSeconds) {
    TestRun run;
    // Gives the cube's prefab a tip particle that does not play by itself, so a playing one can
    // only come from the tip. It must be stored before the board below creates its views.
    Resources::Put(ResourceKind::Template, *shell::PrefabPathLibrary().Find("cell"), R"({
        "CellView": {"particleMoveTip": "Tip"},
        "children": [{"name": "Body", "SpriteRenderer": {}},
                     {"name": "Tip", "ParticleSystem": {"duration": 1, "count": 1, "life": 1, "playOnEnable": false}}]})");
    const tools::HeadlessBoard board(run, MakeLevel({"RRRBBBGG"}));
    const auto sparkling = [&] {
        std::string marks;
        for (const GameEntity* cube : TestBoard::Game().With<ColorComponent>()) {
            const auto* view = board.Services().Get<ItemViewsService>().Pool().Get<ItemView>(cube);
            marks += view->ParticleMoveTip()->IsPlaying() ? '*' : '.';
        }
        return marks;
    };
    for (int round = 0; round < 2; ++round) {
        // 4.8 seconds is just short of the tip and 5.1 just past it. The second round checks 9.9
        // and 10.2, so the tip has to end and come back at the same interval.
        run.RunFor(4.8);
        EXPECT_EQ(sparkling(), "........");
        run.RunFor(0.3);
        EXPECT_EQ(sparkling(), "...***..") << "of equal groups, blue comes before red";
    }
}

}  // namespace
}  // namespace hv::engine
