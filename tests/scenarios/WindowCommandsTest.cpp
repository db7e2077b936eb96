#include <gmock/gmock.h>

#include "contracts/game/ISettings.hpp"
#include "game/startup/Privacy.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/drive/DrivenGame.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::drive {

namespace {

TEST(WindowCommands, OpenShowsAWindowWithItsSampleData) {
    // Every window of the table has its feature now: one enrolled here under a test's own row would clash, so the
    // test opens a window of the game with the sample data that its mediator gives.
    game::PrivacyPolicyChecker::SetPrivacyPolicyAccepted(true);
    Driver driver;
    const DrivenGame game(driver);
    const ui::WindowRow* settings = ui::WindowTable::Find(ui::WindowId::SETTINGS);
    ASSERT_TRUE(settings && settings->Class());

    driver.Do("open SETTINGS");
    driver.Do("until window SETTINGS");
    // The start-up's loading screen covers everything until it has gone.
    driver.Do("until idle");
    EXPECT_THAT(OpenWindows(driver), testing::Contains("SETTINGS"));
    driver.Do("tap SettingsWindow/Frame/Close");
    driver.Do("until idle");
    EXPECT_EQ(game.Require<ui::IWindowsManager>().TotalLoaded(), 0);

    EXPECT_THAT(test::ErrorOf([&] { driver.Do("open FIELD_CHEATS"); }), testing::HasSubstr("there is no window"));
}

TEST(WindowCommands, LanguageSwitchesAsTheSettingsDoAndRefusesAnUnknownOne) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    EXPECT_EQ(driver.Do("language french")["language"].AsString(), "French");
    EXPECT_EQ(game.Require<game::ISettings>().Language(), SystemLanguage::French);
    EXPECT_THAT(test::ErrorOf([&] { driver.Do("language Klingon"); }), testing::HasSubstr("no language"));
}

}  // namespace

}  // namespace hv::drive
