#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/net/CallLog.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/scenarios/SharedServer.hpp"

// A game closed in the middle of a sign-in finishes it at its next start: the profile takes the account's progress, as
// a sign-in that ran to its end does, and the map plays on.
namespace hv::drive {
namespace {

int HighestLevel(Driver& driver) { return driver.Do("state")["level"].AsInt(); }

/// What a profile holds, as the player sees it.
struct Holding {
    int level = 0;
    int coins = 0;
    int stars = 0;
    bool operator==(const Holding&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holding& holding) {
    return out << "level " << holding.level << ", " << holding.coins << " coins, " << holding.stars << " stars";
}

Holding Now(Driver& driver) {
    const Value state = driver.Do("state");
    return {state["level"].AsInt(), state["coins"].AsInt(), state["stars"].AsInt()};
}

/// The options of a player's runs, on a clock that goes on from one run to the next as a device's does.
DriverOptions Runs(const SharedServer& server, const std::string& name) {
    DriverOptions options = server.Player(name);
    options.keepsClock = true;
    return options;
}

/// Signs in on the overlay and, from the moment that the game leaves it, runs until `request` has been answered and
/// then dies as a killed game does: nothing more is written.
[[noreturn]] void SignInAndDieAfter(const DriverOptions& options, const std::string& request) {
    try {
        Driver driver(options);
        const StartedGame game(driver, {.rest = Opening::Rest::Settled});
        Step(driver, "skip 120");
        Step(driver, "open SETTINGS");
        Step(driver, "wait 1");
        Step(driver, "tap SettingsWindow/Frame/Content/Account");
        Step(driver, "wait 2");
        if (Has(driver, "EmailButton")) Step(driver, "tap EmailButton");
        Step(driver, "wait 1");
        EnterTheMailedCode(driver, "traveller@example.com");
        Step(driver, "tap Accept");
        Step(driver, "wait 1");
        CallLog::Take();
        Step(driver, "tap Quit");
        for (int frame = 0; frame < 60 * 60; ++frame) {
            for (const RecordedCall& call : CallLog::Take()) {
                if (call.kind == CallKind::Request && call.name.ends_with(request)) {
                    // The frame that sent it waited for its answer; the next reads it.
                    driver.Do("wait 0.02");
                    ::kill(::getpid(), SIGKILL);
                }
            }
            driver.Do("wait 0.0167");
        }
    } catch (...) {
    }
    ::_exit(3);
}

class SignInKilled : public testing::TestWithParam<std::string> {};

TEST_P(SignInKilled, TheNextStartFinishesItAndThePlayerPlaysOn) {
    const SharedServer server;
    Holding account;
    int64_t accountsDevice = 0;
    {
        Driver driver(Runs(server, "first"));
        const StartedGame game(driver, {.reach = 193});
        SignInByEmail(driver, "traveller@example.com");
        ASSERT_EQ(HighestLevel(driver), 193);
        account = Now(driver);
        accountsDevice = game.Require<persistence::IIdentityManager>().DeviceId();
        Step(driver, "wait 5");
    }
    {
        Driver driver(Runs(server, "second"));
        const StartedGame game(driver, {.reach = 172});
        Step(driver, "pause");
        Step(driver, "resume");
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SignInAndDieAfter(Runs(server, "second"), GetParam());
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game was not killed where it should be";

    Driver driver(Runs(server, "second"));
    // At rest before the day's bonus is claimed, whose coins come on top.
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    EXPECT_EQ(Now(driver), account) << "the account's levels and inventory, and no second reward of the first sign-in";
    EXPECT_EQ(game.Require<persistence::IIdentityManager>().DeviceId(), accountsDevice)
        << "what the profile wins from now on goes to the account";
    SettleOnTheMap(driver);
    Step(driver, "tap Button - Play/Button");
    Step(driver, "until window LEVEL_START");
}

/// The day's bonus flies its coins to the counter, and the end of that flight moves the start's pop-ups on to the first
/// sign-in's reward, which flies in the same window: the second flight shows and hands the pop-ups back in turn, and
/// the map then answers Play.
struct RewardFlights : GameOnTheMapAt {
    RewardFlights() : GameOnTheMapAt(12) {}
};

TEST_F(RewardFlights, OneOpenedAtTheEndOfAnotherShowsAndHandsBack) {
    auto& windows = game.Require<ui::IWindowsManager>();
    std::vector<std::string> ended;
    auto first = std::make_shared<rewards::AnimateAchieveRewardWindowData>();
    first->Callback = Callback([&] {
        ended.push_back("first");
        auto second = std::make_shared<rewards::AnimateAchieveRewardWindowData>();
        second->Callback = Callback([&] { ended.push_back("second"); });
        windows.Open(ui::WindowId::ACHIEVE_REWARD, second);
    });
    windows.Open(ui::WindowId::ACHIEVE_REWARD, first);
    Step(driver, "wait 10");
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(driver.Do("state")["windows"].ToJson(), "[]");
    Step(driver, "tap Button - Play/Button");
    Step(driver, "until window LEVEL_START");
}

INSTANTIATE_TEST_SUITE_P(Moments, SignInKilled, testing::Values("user/social/add", "tutorial/get", "progress/all/get"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::erase(name, '/');
                             return name;
                         });

}  // namespace
}  // namespace hv::drive
