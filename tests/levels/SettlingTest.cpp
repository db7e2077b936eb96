#include <gtest/gtest.h>

#include "engine/base/ServicesContext.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/board/HeadlessBoard.hpp"
#include "tools/levelgen/Campaign.hpp"

namespace hv::levelgen {
namespace {

using namespace engine;

// Plays that once never came to rest: the board's falls stopped while a power-up played, and the cells that the blast
// freed afterwards were never filled.
TEST(Settling, PlaysThatOnceStalledComeToAnEnd) {
    const struct {
        int index;
        int variant;
        uint64_t seed;
        const char* what;
    } plays[] = {
        {1184, 1, 21, "lanterns that a rocket takes in the bonus round, and a barrel that becomes a compass"},
    };
    for (const auto& [index, variant, seed, what] : plays) {
        SCOPED_TRACE(what);
        const LevelConfig level = Assemble(PlanLevel(index, variant), 45);
        test::TestRun run(seed);
        tools::HeadlessBoard board(run, level);
        ASSERT_NO_THROW(board.PlayWithBot());
        EXPECT_EQ(board.GetOutcome(), tools::Outcome::won);
        EXPECT_FALSE(board.Services().Get<GameBoardEventsServices>().IsMovingItems());
        EXPECT_TRUE(LevelControllerService::Instance().IsFinishLevel());
    }
}

}  // namespace
}  // namespace hv::levelgen
