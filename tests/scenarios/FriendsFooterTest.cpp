#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

// The friends' scores below the level windows: there from the third level on, and out of reach once the level's window
// gives way to the loading screen.
namespace hv::drive {
namespace {

/// The middle of the node whose path ends so, as "X Y", or nothing when none shows.
std::optional<std::string> CentreOf(Driver& driver, std::string_view pathEnd) {
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        if (!node["path"].AsString().ends_with(pathEnd)) continue;
        const auto& rect = node["rect"].Items();
        return fmt::format("{} {}", rect[0].AsInt() + rect[2].AsInt() / 2, rect[1].AsInt() + rect[3].AsInt() / 2);
    }
    return std::nullopt;
}

TEST(FriendsFooter, TheLevelWindowsEndInTheFriendsScoresWhichTheLoadingScreenCovers) {
    const ScratchFolder profile;
    Driver driver(DriverOptions{.profile = profile.Path()});
    driver.Do("ads watch");
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 12});
    driver.Do("tap Button - Play/Button");
    driver.Do("until window LEVEL_START");
    driver.Do("until idle");
    EXPECT_TRUE(CentreOf(driver, "LevelStartWindow/Frame/Content/Footer/Connect/Button")) << "the start window's";
    EXPECT_TRUE(CentreOf(driver, "LevelStartWindow/Frame/Content/Footer/Connect/Hint"))
        << "the empty place of the friends says what connecting brings";
    driver.Do("tap LevelStartWindow/Frame/Content/Play");
    driver.Do("until state Game");
    driver.Do("until idle");
    // A first try warns what losing it would cost, in a bubble that the first tap takes away.
    driver.Execute("tap Bubble - PreLevelFromUnderTopHUD/Container/TapArea");
    driver.Do("wait 1");
    ASSERT_EQ(TextOf(driver.Do("bot"), "window"), "LEVEL_COMPLETE");
    driver.Do("until idle");
    const std::optional<std::string> connect = CentreOf(driver, "BottomPanel - Invite/Connect/Button");
    ASSERT_TRUE(connect) << "the complete window's";

    // On the way to the map the footer still stands beside the loading screen's card, which takes the tap.
    driver.Do("tap Next");
    bool covered = false;
    for (int frame = 0; frame < 120 && !covered; ++frame) {
        driver.Do("wait 0.05");
        covered = CentreOf(driver, "LoadingScreen/Frame/Content/Loading/Word").has_value();
    }
    ASSERT_TRUE(covered) << "no loading screen";
    const Value tap = driver.Do("tap-at " + *connect);
    EXPECT_THAT(tap["hit"].ToJson(), testing::Not(testing::HasSubstr("Connect"))) << "a tap through the loading screen";
    driver.Do("until state Main");
    SettleOnTheMap(driver);
    EXPECT_EQ(driver.Do("state")["windows"].ToJson(), "[]") << "nothing that the tap opened waits on the map";
}

}  // namespace
}  // namespace hv::drive
