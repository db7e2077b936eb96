#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "tests/scenarios/DriverSteps.hpp"
#include "tests/scenarios/SharedServer.hpp"

namespace hv::drive {
namespace {

int HighestLevel(Driver& driver) { return driver.Do("state")["level"].AsInt(); }

/// The back-office events sent since the last look, each as its name and parameter texts.
std::vector<std::string> EventsSent(Driver& driver) { return CallsEndingWith(driver, ".sendEvent"); }

bool AnySent(const std::vector<std::string>& events, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(events, [&](const std::string& event) {
        return std::ranges::all_of(parts, [&](std::string_view part) { return event.find(part) != std::string::npos; });
    });
}

/// From the settings window through the overlay's e-mail screens, reading the code from the mail on the screen.
void SignInByEmail(Driver& driver, const std::string& address) {
    Step(driver, "open SETTINGS");
    Step(driver, "wait 1");
    Step(driver, "tap SettingsWindow/Frame/Content/Account");
    Step(driver, "wait 2");
    if (Has(driver, "EmailButton")) {
        Step(driver, "tap EmailButton");
        Step(driver, "wait 1");
    }
    EnterTheMailedCode(driver, address);
    ASSERT_TRUE(Has(driver, "Window - SuccessfulConnection/Body/Column/AcceptRow/Accept")) << "no success screen";
    Step(driver, "tap Accept");
    Step(driver, "wait 1");
    ASSERT_TRUE(Has(driver, "Window - Main/Body/List/Rows/MyGames/Application/Title")) << "no main screen";
    Step(driver, "tap Quit");
    // The account's id is attached on the game server behind the loading screen, and the map loads again.
    Step(driver, "wait 8");
    Step(driver, "until state Main");
    Step(driver, "lesson");  // The progress brought in may make a lesson of the map due.
    Step(driver, "until idle");
}

TEST(AccountSignIn, AnAddressSignedInOnASecondProfileOfTheSameServerBringsTheProgress) {
    const SharedServer server;
    {
        Driver driver(server.Player("first"));
        const StartedGame game(driver, {.reach = 9});
        EventsSent(driver);
        SignInByEmail(driver, "Traveller@Example.com");
        EXPECT_EQ(HighestLevel(driver), 9);
        const std::vector<std::string> events = EventsSent(driver);
        EXPECT_TRUE(AnySent(events, {"CorvellaLogin", "Window=SETTINGS", "Action=Start"}));
        EXPECT_TRUE(AnySent(events, {"CorvellaLogin", "Action=Complete"}));
        EXPECT_TRUE(AnySent(events, {"CIDfunnel", "Action=signIn", "TriggerId=email"}));
    }
    {
        Driver driver(server.Player("second"));
        const StartedGame game(driver, {.reach = 2});
        // The second device signs in later; until the wait for a new code is over the server sends none.
        driver.Do("skip 120");
        SignInByEmail(driver, "traveller@example.com");
        EXPECT_EQ(HighestLevel(driver), 9);
    }
}

}  // namespace
}  // namespace hv::drive
