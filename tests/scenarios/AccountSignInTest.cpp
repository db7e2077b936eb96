#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "contracts/map/IMapProgressManager.hpp"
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

/// Two profiles signed in to one account, each sending its whole progress at every start: the one that is behind
/// starts last, and the account keeps what each won, which a third profile then brings in.
TEST(AccountSignIn, TheAccountKeepsTheLevelsOfEveryProfileWhicheverStartsLastAndAThirdBringsThemAll) {
    const SharedServer server;
    {
        Driver driver(server.Player("first"));
        const StartedGame game(driver, {.reach = 9});
        SignInByEmail(driver, "traveller@example.com");
    }
    int stars = 0;
    {
        Driver driver(server.Player("second"));
        const StartedGame game(driver, {.reach = 2});
        driver.Do("skip 120");
        SignInByEmail(driver, "traveller@example.com");
        ASSERT_EQ(HighestLevel(driver), 9);
        Step(driver, "reach 14");
        SettleOnTheMap(driver);
        ASSERT_EQ(HighestLevel(driver), 14);
        stars = game.Require<map::IMapProgressManager>().TotalStars();
    }
    {
        // The first profile, still at its ninth level, starts again.
        Driver driver(server.Player("first"));
        const StartedGame game(driver, {.rest = Opening::Rest::Settled});
        EXPECT_EQ(HighestLevel(driver), 9);
        Step(driver, "wait 5");
    }
    Driver driver(server.Player("third"));
    const StartedGame game(driver, {.reach = 2});
    driver.Do("skip 120");
    SignInByEmail(driver, "traveller@example.com");
    EXPECT_EQ(HighestLevel(driver), 14) << "the levels of the second profile";
    EXPECT_EQ(game.Require<map::IMapProgressManager>().TotalStars(), stars) << "and their stars";
}

}  // namespace
}  // namespace hv::drive
