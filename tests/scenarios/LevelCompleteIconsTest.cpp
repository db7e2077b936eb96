#include <gmock/gmock.h>

#include "contracts/game/IGameStateManager.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "platform/core/Time.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

/// Frames from the tap that finishes a level to the frame in which its end, behind the loading screen that has come
/// in, closes the complete window; the game leaves the level's state in the frame after.
constexpr int64_t FinishToClose = 36;

// A won level's chest icon opens the chest's window in place of the complete window, whose "Let's go!" still takes a
// tap while it hides. That tap finishes the level; the chest's window, closed behind the loading screen, must not bring
// the complete window back over the map, where its buttons would lead nowhere and the map's start would wait on it.
TEST(LevelCompleteIcons, LetsGoTappedAsTheChestWindowComesInLeavesTheIdleMapWithNoLevelWindow) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 34});
    Step(driver, "tap Button - Play/Button");
    Step(driver, "until window LEVEL_START");
    Step(driver, "until idle");
    Step(driver, "tap LevelStartWindow/Frame/Content/Play");
    Step(driver, "until state Game");
    Step(driver, "until idle");
    ASSERT_EQ(TextOf(driver.Do("bot"), "window"), "LEVEL_COMPLETE");
    Step(driver, "until idle");

    struct Finish : Tracked {
        int64_t frame = -1;
    } finish;
    game.Require<level::IZirur2Manager>().OnLevelFinish.Add(&finish, [&finish] { finish.frame = Time::FrameCount(); });
    Step(driver, "tap LevelCompleteWindow/Frame/Content/EventIcons/Button - BaseUIIcon - Small[0]");
    Step(driver, "tap LevelCompleteWindow/Frame/Content/Next");
    ASSERT_GE(finish.frame, 0) << "the tap did not finish the level";
    const auto& windows = game.Require<ui::IWindowsManager>();
    ui::BaseWindowMediator* chest = nullptr;
    ASSERT_TRUE(driver.Frames().RunUntil(
        [&] {
            chest = ui::CurrentWindow(windows.PopupController());
            return chest && chest->Id() == ui::WindowId::TREASURE_CHEST && chest->IsDisplayed();
        },
        5));
    // The level's end has asked to close its complete window, which was out of the chain then, and the game is still
    // in the level's state. The player's close of the chest's window ends in this gap, as a close begun a hide's length
    // earlier does: the back key's, once a dialog has let it through in the level.
    ASSERT_TRUE(driver.Frames().RunUntil([&] { return Time::FrameCount() >= finish.frame + FinishToClose; }, 5));
    ASSERT_TRUE(game.Require<game::IGameStateManager>().IsCurrent(game::GameState::Game)) << "the level was left";
    chest->View()->HasHideAnimation = false;
    chest->CloseByIconClick();
    UntilTheMap(driver);
    // An advert may follow the win.
    SettleOnTheMap(driver);
    const Value state = driver.Do("state");
    EXPECT_EQ(TextOf(state, "mapFlow"), "Idle") << state.ToJson();
    EXPECT_THAT(OpenWindows(driver), testing::Not(testing::Contains("LEVEL_COMPLETE")));
}

}  // namespace
}  // namespace hv::drive
