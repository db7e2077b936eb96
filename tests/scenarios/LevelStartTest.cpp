#include <gmock/gmock.h>

#include <algorithm>

#include "engine/host/Zirur2Events.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

/// The compass lesson of level 4 has the player tap the group of nine in the middle of the board.
struct LevelStart : GameOnTheMapAt {
    LevelStart() : GameOnTheMapAt(4) {}
};

// Between the start window's Play and the goals, a pause long enough for the loading screen to be gone leaves the
// board in sight. It takes no tap before its goals have been shown, so the lesson that they start finds its group.
TEST_F(LevelStart, TheBoardTakesNoTapBeforeItsGoalsAndTheirLessonFindsItsGroup) {
    Step(driver, "tap Button - Play/Button");
    Step(driver, "until window LEVEL_START");
    Step(driver, "until idle");
    Step(driver, "tap Play");
    Step(driver, "until state Game");
    const engine::Zirur2Events& board = engine::Zirur2Events::Instance();
    const int moves = board.CountMove();
    Step(driver, "pause");
    Step(driver, "skip 600");
    Step(driver, "resume");
    for (int tap = 0; tap < 100 && !IsOpen(driver, "LEVEL_GOAL"); ++tap) {
        // Off the lesson's group, on the cells below it.
        driver.Execute("tap-cell " + std::to_string(3 + tap % 4) + " 7");
        Step(driver, "wait 0.05");
    }
    ASSERT_TRUE(IsOpen(driver, "LEVEL_GOAL")) << "the goals never came";
    EXPECT_EQ(board.CountMove(), moves) << "a tap before the goals was a move";

    Step(driver, "until idle");
    const Value told = driver.Execute("lesson");
    EXPECT_TRUE(told["ok"].AsBool()) << told.ToJson();
    EXPECT_EQ(told["taps"].AsInt(), 2) << "the group, then the compass that it made";
}

// The treasure chest and the crown rush stand in the start window's own column; their windows open in its place and
// give it back when they close.
TEST(LevelStartIcons, AChestOrCrownIconOpensItsWindowAndTheLevelStartComesBack) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
    const struct {
        const char* icon;
        const char* window;
    } cases[] = {{"IconInner - TreasureChest", "TREASURE_CHEST"}, {"IconInner - CrownRush", "CROWN_RUSH"}};
    Step(driver, "tap Button - Play/Button");
    Step(driver, "until window LEVEL_START");
    Step(driver, "until idle");
    for (const auto& [icon, window] : cases) {
        SCOPED_TRACE(window);
        Step(driver, std::string("tap ") + icon);
        Step(driver, std::string("until window ") + window);
        EXPECT_FALSE(IsOpen(driver, "LEVEL_START")) << "the event's window stands in its place";
        Step(driver, "until idle");
        Step(driver, "back");
        Step(driver, "until window LEVEL_START");
        Step(driver, "until idle");
        EXPECT_FALSE(IsOpen(driver, window));
        EXPECT_EQ(TextOf(driver.Do("state"), "state"), "Main") << "no level started on the way";
    }
}

}  // namespace
}  // namespace hv::drive
