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
