/*
 * Asks for start power-ups through the board's events and checks which cubes they replace, when,
 * and what is announced. The list is set first and then shown; placing runs over several frames,
 * with one event for each power-up and a single closing event when the round is over.
 */
#include "engine/match/GameBoardService.hpp"
#include "tests/engine/powerups/PowerUpBoards.hpp"

namespace hv::engine {
namespace {

using namespace test;
using enum PowerUp;

TEST(StartPowerUps, ReplaceCubesOneAfterAnotherWithTapsLocked) {
    TestBoard board(Chequers({}));
    Heard added(board.Events().OnStartPowerUpAdded);
    Heard set(board.Events().OnPowerUpsSet);
    board.Events().SetStartPowerUps({LinePowerUp, RadialBomb, ColorCompass});
    board.Events().ShowStartPowerUps();

    ASSERT_TRUE(board.run.RunUntil([&] { return added.Count() == 1; }));
    // Counted from the first placing, the other two take 0.6 s, so they follow 0.3 s apart.
    EXPECT_NEAR(SecondsUntil(board, [&] { return added.Count() == 3; }), 0.6, FewFrames);
    EXPECT_TRUE(board.Service<GameBoardService>().LockTouch());
    EXPECT_EQ(set.Count(), 0);

    board.Settle();
    EXPECT_THAT(added.values, testing::ElementsAre(LinePowerUp, RadialBomb, ColorCompass));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(board.Game().Count<ColorComponent>(), 81 - 3);
    EXPECT_FALSE(board.Service<GameBoardService>().LockTouch());
}

TEST(StartPowerUps, APlacingCutShortAndAskedForAgainPlacesEachOnce) {
    TestBoard board(Chequers({}));
    Heard added(board.Events().OnStartPowerUpAdded);
    board.Events().SetStartPowerUps({LinePowerUp, RadialBomb, ColorCompass});
    board.Events().ShowStartPowerUps();
    ASSERT_TRUE(board.run.RunUntil([&] { return added.Count() == 1; }));
    // The first request has placed one of three here. The second must carry on with the remaining
    // two, not begin again, so the cubes end at 81 - 3 = 78.
    board.Events().ShowStartPowerUps();

    board.Settle();
    EXPECT_THAT(added.values, testing::ElementsAre(LinePowerUp, RadialBomb, ColorCompass));
    EXPECT_EQ(board.Game().Count<ColorComponent>(), 81 - 3);
}

TEST(StartPowerUps, SpareLargeGroupsAndTheNeighboursOfPowerUps) {
    // Several seeds, because a choice that ignored the rules could still hit the right cube by
    // luck.
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        TestBoard board({"R R R R R G * B Y", "Ivy>G"}, {.seed = seed});
        board.Settle();
        board.Events().SetStartPowerUps({ColorCompass});
        board.Events().ShowStartPowerUps();
        board.Settle();
        // Only (8,0) qualifies: the reds form a group of five, the green and blue cubes touch the
        // bomb, and the other green is under ivy. The compass takes the colour of the cube it
        // replaces, here yellow.
        ASSERT_EQ(board.PowerUpAt(8, 0), ColorCompass);
        EXPECT_EQ(board.EntityAt(8, 0)->Get<ColorCompassComponent>().Value, ElementColors::Yellow);
    }
}

TEST(StartPowerUps, WaitForABlastToEnd) {
    TestBoard board({"-GB", "RYR"});
    board.Click({0, 0});
    Heard added(board.Events().OnStartPowerUpAdded);
    board.Events().SetStartPowerUps({RadialBomb});
    board.Events().ShowStartPowerUps();
    board.run.RunFor(0.3);
    EXPECT_EQ(added.Count(), 0);
    board.Settle();
    EXPECT_EQ(board.Count(ElementTypes::Bomb), 1);
}

TEST(StartPowerUps, ThoseThatFindNoCubeComeAfterTheNextFall) {
    TestBoard board({"R#-"});
    Heard set(board.Events().OnPowerUpsSet);
    board.Events().SetStartPowerUps({RadialBomb, ColorCompass});
    board.Events().ShowStartPowerUps();
    board.Settle();
    EXPECT_EQ(board.Picture(), Rows{"*#-"});
    // The closing event comes although the compass found no cube. It is kept until the tapped bomb
    // lets a new cube fall into (0,0).
    EXPECT_EQ(set.Count(), 1);

    board.Tap(0, 0);
    EXPECT_EQ(board.PowerUpAt(0, 0), ColorCompass);
}

}  // namespace
}  // namespace hv::engine
