#include <gmock/gmock.h>

#include "engine/host/Zirur2Events.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

/// A level whose lesson has the player pick a booster from the level's footer and use it on the board.
class BoosterLesson : public GameOnTheMapAt, public testing::WithParamInterface<int> {
protected:
    BoosterLesson() : GameOnTheMapAt(GetParam()) {}
};

TEST_P(BoosterLesson, ArmsTheBoosterThatThePlayerPicksAndItWorksOnTheCellThatIsTapped) {
    IntoTheLevel(driver);
    const engine::Zirur2Events& board = engine::Zirur2Events::Instance();
    const int moves = board.CountMove();

    // The lesson's own taps: the booster's button, which it lifts above its dimming, then a cell that it lights.
    EXPECT_GT(driver.Do("lesson")["taps"].AsInt(), 1);
    Step(driver, "until idle");
    const Value played = driver.Do("board");
    EXPECT_GT(played["score"].AsInt(), 0) << "the booster did nothing on the cell";
    EXPECT_EQ(board.CountMove(), moves) << "a booster is no move";
    EXPECT_FALSE(board.IsAbilitySelect()) << "the booster is still armed";
}

INSTANTIATE_TEST_SUITE_P(Levels, BoosterLesson, testing::Values(7, 18, 23, 33));

}  // namespace
}  // namespace hv::drive
