/*
 * Lets the bot play each quick-play level until it wins, and fails for a level it has not won
 * after twelve games.
 */
#include <gtest/gtest.h>

#include "engine/config/LevelConfig.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/board/HeadlessBoard.hpp"

namespace hv::tools {
namespace {

/// The first city plays these until it has its own files.
TEST(LevelRow, TheBotCanWinEveryLevel) {
    constexpr int Attempts = 12;
    test::TestRun run;
    for (const std::string& name : Resources::List(ResourceKind::Level, "QuickPlay/")) {
        const auto level = engine::LevelConfig::Read(Resources::Read(ResourceKind::Level, name).value());
        bool isWon = false;
        for (int attempt = 0; attempt < Attempts && !isWon; ++attempt) {
            // No seed is set between attempts, so each goes on from the random state that the last
            // one left and can run differently.
            HeadlessBoard board(run, level);
            board.PlayWithBot();
            isWon = board.GetOutcome() == Outcome::won;
        }
        EXPECT_TRUE(isWon) << name;
    }
}

}  // namespace
}  // namespace hv::tools
