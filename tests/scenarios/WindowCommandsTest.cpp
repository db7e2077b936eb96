#include <gmock/gmock.h>

#include "contracts/game/ISettings.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "game/startup/Privacy.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {

namespace {

TEST(WindowCommands, OpenShowsAWindowAndItsCloseButtonClosesIt) {
    Driver driver;
    // With consent on record, nothing covers the window.
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    const DrivenGame game(driver);

    driver.Do("open SETTINGS");
    driver.Do("until window SETTINGS");
    // The start-up's loading screen covers everything until it has gone.
    driver.Do("until idle");
    EXPECT_EQ(game.Require<ui::IWindowsManager>().TotalLoaded(), 1);
    driver.Do("tap Close");
    driver.Do("until idle");
    // The new player's welcome, which waited behind it, is all that stands.
    EXPECT_EQ(driver.Do("state")["windows"].ToJson(), R"(["WELCOME_MESSAGE"])");

    EXPECT_THAT(test::ErrorOf([&] { driver.Do("open FIELD_CHEATS"); }), testing::HasSubstr("there is no window"));
}

TEST(WindowCommands, UntilIdleNamesTheWindowOfTheMapsStartThatWaitsForThePlayer) {
    const ScratchFolder profile;
    ReachInAnEarlierRun(profile.Path(), 12);
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    // The day's bonus greets the returning player and waits for Claim: the map is not at rest.
    driver.Do("until window DAILY_BONUS_EVENT");
    EXPECT_EQ(driver.Execute("until idle")["error"].AsString(),
              "still busy after 120 seconds: the map's start, at its step HierarchyPopUpsOpen, which waits for the "
              "player to answer DAILY_BONUS_EVENT");
}

// A new player's map opens its first point and pauses before the welcome that leads into the first level: the game
// has not settled until the welcome stands, so that the next step meets it. Before that, the privacy dialog waits.
TEST(Driver, UntilIdleOnANewProfileEndsWithTheWelcomeUp) {
    Driver driver;
    const DrivenGame game(driver);
    driver.Do("until idle");
    ASSERT_TRUE(game::PrivacyPolicyChecker::IsDialogShown()) << "the dialog waits for the player";
    driver.Do("tap Buttons/First");
    driver.Do("until idle");
    const Value state = driver.Do("state");
    EXPECT_EQ(state["state"].AsString(), "Main");
    EXPECT_EQ(state["mapFlow"].AsString(), "FirstStart");
    EXPECT_EQ(state["windows"].ToJson(), R"(["WELCOME_MESSAGE"])");
    EXPECT_FALSE(game.Require<ui::IWindowsManager>().IsAnimationPlay()) << "the welcome has come in";
    driver.Do("tap Continue");
    driver.Do("until state Game");
}

// On a screen that has settled the wait is a few frames: the welcome of a new player, the map of one further on.
TEST(Driver, UntilIdleOnASettledScreenReturnsAtOnce) {
    for (const std::optional<int> reach : {std::optional<int>(), std::optional<int>(5)}) {
        SCOPED_TRACE(reach ? "at level 5" : "a new player");
        Driver driver;
        const StartedGame game(driver, {.reach = reach});
        const double start = Time::UnscaledNow();
        driver.Do("until idle");
        EXPECT_LT(Time::UnscaledNow() - start, 0.5);
    }
}

TEST(WindowCommands, LanguageSwitchesAsTheSettingsDoAndRefusesAnUnknownOne) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    EXPECT_EQ(driver.Do("language french")["language"].AsString(), "French");
    EXPECT_EQ(game.Require<game::ISettings>().Language(), SystemLanguage::French);
    EXPECT_THAT(test::ErrorOf([&] { driver.Do("language Klingon"); }), testing::HasSubstr("no language"));
    // A device's language that the game has no texts in would only show English.
    EXPECT_THAT(test::ErrorOf([&] { driver.Do("language Arabic"); }), testing::HasSubstr("no texts in Arabic"));
    EXPECT_EQ(game.Require<game::ISettings>().Language(), SystemLanguage::French);
}

}  // namespace

}  // namespace hv::drive
