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

/// The moment at which the overlay shows that the player has signed in, before any request of the game.
constexpr std::string_view SuccessScreen = "the success screen";

/// Where a sign-in is cut off: once `request` has been answered, after a pause that writes the save there when
/// `isPausedFirst`.
struct Moment {
    std::string request;
    bool isPausedFirst = false;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.request << (moment.isPausedFirst ? " and a pause" : "");
}

/// Signs in on the overlay and, from the moment that the game leaves it, runs until the moment's request has been
/// answered and then dies as a killed game does: nothing more is written.
[[noreturn]] void SignInAndDieAfter(const DriverOptions& options, const Moment& moment) {
    const std::string& request = moment.request;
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
        // Signed in on the overlay, whose success screen shows: the game has not heard of the account yet.
        if (request == SuccessScreen) ::kill(::getpid(), SIGKILL);
        Step(driver, "tap Accept");
        Step(driver, "wait 1");
        CallLog::Take();
        Step(driver, "tap Quit");
        for (int frame = 0; frame < 60 * 60; ++frame) {
            for (const RecordedCall& call : CallLog::Take()) {
                if (call.kind == CallKind::Request && call.name.ends_with(request)) {
                    // The frame that sent it waited for its answer; the next reads it.
                    driver.Do("wait 0.02");
                    if (moment.isPausedFirst) driver.Do("pause");
                    ::kill(::getpid(), SIGKILL);
                }
            }
            driver.Do("wait 0.0167");
        }
    } catch (...) {
    }
    ::_exit(3);
}

class SignInKilled : public testing::TestWithParam<Moment> {};

/// What the account holds, and the device that holds its progress on the server.
struct Account {
    Holding holding;
    int64_t device = 0;
};

/// An account at level 193 made on one profile, and a profile at level 172 that signs in to it and is killed at that
/// moment.
Account SignInKilledAt(const SharedServer& server, const Moment& moment) {
    Holding account;
    int64_t accountsDevice = 0;
    {
        Driver driver(Runs(server, "first"));
        const StartedGame game(driver, {.reach = 193});
        SignInByEmail(driver, "traveller@example.com");
        EXPECT_EQ(HighestLevel(driver), 193);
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
    EXPECT_GE(child, 0);
    if (child == 0) SignInAndDieAfter(Runs(server, "second"), moment);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game was not killed where it should be";
    return {account, accountsDevice};
}

TEST_P(SignInKilled, TheNextStartFinishesItAndThePlayerPlaysOn) {
    const SharedServer server;
    const auto [account, accountsDevice] = SignInKilledAt(server, GetParam());
    ASSERT_FALSE(HasFailure());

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

/// Killed once the overlay has signed the player in, before it has handed the account to the game: the next start
/// takes up the account as the overlay's close would have, attaches it once the map is up, and brings in its progress.
TEST(SignInKilledOnTheOverlay, TheNextStartAttachesTheAccountAndTheProfilePlaysOnIt) {
    const SharedServer server;
    const auto [account, accountsDevice] = SignInKilledAt(server, {std::string(SuccessScreen)});
    ASSERT_FALSE(HasFailure());

    Driver driver(Runs(server, "second"));
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    // The attach leaves the map for the loading screen and comes back to it.
    Step(driver, "wait 3");
    Step(driver, "until state Main");
    SettleOnTheMap(driver);
    const Holding now = Now(driver);
    EXPECT_EQ(now.level, account.level) << "the account's levels";
    EXPECT_EQ(now.stars, account.stars);
    EXPECT_EQ(game.Require<persistence::IIdentityManager>().DeviceId(), accountsDevice)
        << "what the profile wins from now on goes to the account";
    EXPECT_LE(now.coins, account.coins + 50) << "the account's inventory, with at most the day's bonus: no reward of "
                                                "a first sign-in on top";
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

// A pause while the account's progress is on its way writes the save: the sign-in is not over, and that save must
// still say so.
INSTANTIATE_TEST_SUITE_P(Moments, SignInKilled,
                         testing::Values(Moment{"user/social/add"}, Moment{"tutorial/get"}, Moment{"progress/all/get"},
                                         Moment{"user/social/add", true}),
                         [](const testing::TestParamInfo<Moment>& info) {
                             std::string name = info.param.request;
                             std::erase(name, '/');
                             return info.param.isPausedFirst ? name + "AndAPause" : name;
                         });

}  // namespace
}  // namespace hv::drive
