/*
 * Plays seeded random 9 by 9 boards with taps and boosters that may overlap, then lets each board
 * settle and checks that it is whole and open to input. One stream, seeded anew each round, draws
 * the cells, the actions and the pauses, so the seed in a failure's trace replays the same game.
 * The 500 moves outlast the 60 actions.
 */
#include "engine/match/GameBoardService.hpp"
#include "platform/core/Random.hpp"
#include "tests/engine/powerups/PowerUpBoards.hpp"

namespace hv::engine {
namespace {

using namespace test;

TEST(PowerUps, HastyTapsAndBoostersNeverLeaveTheBoardLockedOrHoled) {
    const char* const cells[] = {"?", "?", "?", "?", "?", "?", "?", "?", "-", "|", "*", "@"};
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        RandomStream player(seed);
        Rows rows(9);
        for (std::string& row : rows) {
            while (row.size() < 9) row += player.Pick(cells);
        }
        TestBoard board(rows, {.moves = 500,
                               .goals = "R=999",
                               .refill = "RGBS",
                               .edit = [](LevelConfig& level) { level.LevelOptions.Ability = 8; },
                               .seed = seed});

        for (int action = 0; action < 60; ++action) {
            const Vec2i cell(player.Range(0, 9), player.Range(0, 9));
            if (player.Range(0, 6) == 0) {
                board.ClickWithBooster(static_cast<AbilityId>(player.Range(0, 4)), cell);
            } else {
                board.Click(cell);
            }
            board.run.RunFrames(player.Range(0, 30));
        }
        // A throw ends the whole test, later seeds included, because the counts below mean nothing
        // on a board still in motion.
        ASSERT_NO_THROW(board.Settle());

        EXPECT_FALSE(board.Service<GameBoardService>().LockTouch());
        EXPECT_TRUE(board.Events().IsSevectAbilityValid());
        const Entities elements = board.Game().With<ElementTypeComponent>();
        // Nine by nine cells give 81, so fewer elements is a hole and more is a doubled cell.
        EXPECT_EQ(elements.size(), 81u);
        EXPECT_EQ((board.Game().With<InteractiveComponent, ItemPositionComponent>().size()), 81u);
        EXPECT_FALSE(board.Game().Any<PowerUpAnimationComponent>());
    }
}

}  // namespace
}  // namespace hv::engine
