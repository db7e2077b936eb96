/*
 * Attaches a social network's id to a player's account and checks the requests, the reward and the
 * windows that follow. Three scenarios map fakes over services of a started game and run the
 * attaching task directly, so that a test can read what the task asked of them. The other two go
 * through the settings and the account overlay against a shared server, where the sign-in, the
 * mailed code and the reward are really answered. The fakes are mapped once the game has started
 * and before the task is made, since the task gets its services through the injector.
 */
#include <gmock/gmock.h>

#include <regex>

#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/services/ISocialTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "game/flows/IdentityTasks.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/storage/Files.hpp"
#include "standins/account/AccountMail.hpp"
#include "stubs/IConfirmationWindowService.hpp"
#include "stubs/ICorvellaIDManager.hpp"
#include "stubs/ISocialManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/scenarios/SharedServer.hpp"

namespace hv::drive {
namespace {

// Offers one id under "fb" and starts with an attach that is not finished. Only FinishAttach
// clears the flag, so after a run it tells whether the task took the server's answer as final.
struct Social : services::ISocialManagerStub {
    explicit Social(int64_t id) { _social = {{"fb", id}}; }
    bool IsAttachUnfinished() const override { return isUnfinished; }
    void FinishAttach() override { isUnfinished = false; }
    bool isUnfinished = true;
};

// Counts how often the reward is asked for and grants nothing, so a test sees the task's own
// decision and not the coins that would come of it.
struct Account : services::ICorvellaIDManagerStub {
    void TryGiveFirstConnectReward() override { ++rewardsAsked; }
    int rewardsAsked = 0;
};

// Keeps the two outcomes apart: a count for the lost connection and the texts for a refusal.
// Neither override calls its callback, so here the windows are never answered.
struct NoInternet : system::IConfirmationWindowServiceStub {
    void OpenNoInternetConnectionWindowOverlay(Callback, std::shared_ptr<system::IConfirmationRouter>) override {
        ++opened;
    }
    void OpenFailedWindowOverlay(const std::string& text, const std::string&, Callback,
                                 std::shared_ptr<system::IConfirmationRouter>) override {
        // The text is kept just as the task passes it, which is a key such as
        // SOCIAL_ACCOUNT_TAKEN_TXT and not the words that the player reads.
        failures.push_back(text);
    }
    int opened = 0;
    std::vector<std::string> failures;
};

/// The last part of each address that was asked since the last look.
std::vector<std::string> Requests() {
    std::vector<std::string> names;
    // An address that ends in "/progress/all/replace" becomes "replace". One without a slash is
    // kept whole, because npos + 1 wraps to 0.
    for (const std::string& request : SentRequests()) names.push_back(request.substr(request.rfind('/') + 1));
    return names;
}

/// A started game whose social network, account and confirmations are fakes, and that attaches the network's id as
/// the game does.
struct Connecting {
    // Members are built before this body runs, so the game has already started with its own
    // services when the fakes are mapped. The fakes serve the attaching and not the start.
    explicit Connecting(int64_t id, DriverOptions options = {}) : driver(std::move(options)), social(id) {
        IInjector& injector = game.FindContext()->Injector();
        injector.Map<services::ISocialManager>().ToValue(social);
        injector.Map<services::ICorvellaIDManager>().ToValue(account);
        injector.Map<system::IConfirmationWindowService>().ToValue(confirmations);
    }

    /// Whether the attaching task ended.
    bool Connect() {
        // A new task for each call, so that one game can attach twice. The pointer held here lets
        // the result be read after the scheduler is done with the task.
        const auto task = std::make_shared<game::ConnectSocialTask>(game.FindContext()->Injector());
        game.Require<IManageableTaskScheduler>().ExecuteImmediately(task);
        // The server's answer comes while the driver runs the game, so the task can be judged only
        // once the game is idle.
        driver.Do("until idle");
        // Completed means ended, not attached: this is also true after a refusal and with the
        // server down. The fakes tell those outcomes apart.
        return task->IsCompleted();
    }

    // Declared before the game, which is built from it; members are built in this order and
    // destroyed in the reverse one.
    Driver driver;
    const StartedGame game{driver};
    Social social;
    Account account;
    NoInternet confirmations;
};

// Two attaches in one game. The answered one asks for the reward (0 to 1) and clears the flag; the
// unanswered one opens the no-connection window (0 to 1), leaves the reward count at 1 and leaves
// the flag set.
TEST(SocialConnection, AttachedIdsUploadTheProgressAndAFailureSaysThereIsNoConnection) {
    // The servers take the made-up network id on the tests' word.
    Connecting game(4242, {.settings = {"social.test-identity=on"}});
    // Empties the log of what the start sent, so that the requests read below belong to the
    // attach.
    CallLog::Take();
    EXPECT_TRUE(game.Connect());
    EXPECT_EQ(game.account.rewardsAsked, 1);
    // A superset, because other requests may go out in the same time. Neither their number nor
    // their order is checked.
    EXPECT_THAT(Requests(), testing::IsSupersetOf({"add", "replace"}));
    EXPECT_FALSE(game.social.isUnfinished) << "the attach is done";

    // The first attach cleared the flag. Without setting it again, the last check could not tell
    // an attach left open from the earlier success.
    game.social.isUnfinished = true;
    game.driver.Do("server down");
    EXPECT_TRUE(game.Connect());
    EXPECT_EQ(game.confirmations.opened, 1);
    EXPECT_EQ(game.account.rewardsAsked, 1);
    EXPECT_TRUE(game.social.isUnfinished) << "unanswered, it is for the next start to finish";
    game.driver.Do("server up");
}

// A refusal is an answer, unlike silence. It must go to the failure window with its own text,
// leave the no-connection count at 0 and finish the attach, so that it is not tried again as if
// the server had been away.
TEST(SocialConnection, AnIdThatTheProfileNeverProvedIsRefusedInWordsAndNotAsALostConnection) {
    // Unlike the scenario above, this one does not set social.test-identity, so the server does
    // not take the id on trust.
    Connecting game(1000001);  // Another's id, which no token of this profile named.
    EXPECT_TRUE(game.Connect());
    EXPECT_THAT(game.confirmations.failures, testing::ElementsAre("SOCIAL_ACCOUNT_TAKEN_TXT"));
    EXPECT_EQ(game.confirmations.opened, 0);
    EXPECT_EQ(game.account.rewardsAsked, 0);
    EXPECT_FALSE(game.social.isUnfinished) << "the refusal is the server's last word";
}

// Built without Connecting, because that would replace the confirmation windows by a fake. Here
// the game's own overlay has to appear, show the translated words and take a tap.
TEST(SocialConnection, ARefusalThatComesUnderTheLoadingScreenIsReadAndAnsweredOverIt) {
    Driver driver;
    const StartedGame game(driver);
    Social social(1000001);
    Account account;
    IInjector& injector = game.FindContext()->Injector();
    injector.Map<services::ISocialManager>().ToValue(social);
    injector.Map<services::ICorvellaIDManager>().ToValue(account);
    // Attaching covers the game with the loading screen until the map is back.
    game.Require<IManageableTaskScheduler>().ExecuteImmediately(
        game.Require<services::ISocialTasks>().AttachSocial(ui::WindowId::SETTINGS));
    // Waits for the overlay and not for idleness, since the answer is needed while the attach is
    // still under way.
    driver.Do("until window CONFIRMATION_OVERLAY");
    EXPECT_TRUE(
        ShowsAnswerableOverlay(driver, "This account belongs to another player, so it cannot be linked to this game."));
    // The tap has to close the overlay and let the covered game go on, so the state and the open
    // windows are checked only when it is idle again.
    driver.Do("tap " + std::string(OverlayConfirm));
    driver.Do("until idle");
    EXPECT_EQ(driver.Do("state")["state"].AsString(), "Main");
    EXPECT_THAT(OpenWindows(driver), testing::Not(testing::Contains("CONFIRMATION_OVERLAY")));
}

/// From the settings, the account overlay's sign-in through the stand-in social network.
void SignInThroughTheNetworkInTheOverlay(Driver& driver) {
    // Leaves the overlay at whatever follows the network's sign-in. The waits between the taps
    // give a window time to open, because a tap needs its target on the screen.
    Step(driver, "open SETTINGS");
    Step(driver, "wait 1");
    Step(driver, "tap SettingsWindow/Frame/Content/Account");
    Step(driver, "wait 2");
    Step(driver, "tap Auth facebook");
    Step(driver, "wait 3");
}

// Two starts of one player on one server. If the first begins with 1000 coins, it must end with
// 1300, and the second must still show 1300.
TEST(SocialConnection, AFacebookSignInThroughTheOverlayAttachesTheIdRewardsOnceAndNamesThePlayer) {
    const SharedServer server;
    int64_t coinsAfter = 0;
    {
        // This driver and its game end with the block, so the next start has only what the profile
        // and the server kept.
        Driver driver(server.Player("player"));
        const StartedGame game(driver);
        const int64_t coins = driver.Do("state")["coins"].AsInt();
        // The stand-in's test identity has no account yet, so the overlay asks for an address to attach it to.
        SignInThroughTheNetworkInTheOverlay(driver);
        EnterTheMailedCode(driver, "fox@example.com");
        Step(driver, "tap Accept");
        Step(driver, "wait 1");
        // The answer is dropped on purpose: this look moves the log on, and the next one lists
        // only what leaving the overlay sets off.
        driver.Do("calls");
        Step(driver, "tap Quit");
        // The state may still be Main just after the tap. Without this wait, the next step could
        // be met before the map begins to load again.
        Step(driver, "wait 8");
        Step(driver, "until state Main");
        Step(driver, "until idle");

        std::vector<std::string> requests;
        const Value calls = driver.Do("calls");
        for (const Value& call : calls["calls"].Items()) requests.push_back(call["name"].AsString());
        EXPECT_THAT(requests, testing::Contains(testing::EndsWith("/user/social/add")));
        EXPECT_THAT(requests, testing::Contains(testing::EndsWith("/progress/all/replace"))) << "the map loads again";
        EXPECT_EQ(driver.Do("state")["coins"].AsInt(), coins + 300) << "the first connection's reward";
        coinsAfter = driver.Do("state")["coins"].AsInt();
        EXPECT_EQ(game.Require<services::IPlayerManager>().Name(), "Test Traveller");
    }
    {
        Driver driver(server.Player("player"));
        const StartedGame game(driver);
        // Time for a repeated attach to ask for its reward, if it did, before the coins are
        // compared.
        Step(driver, "wait 3");
        EXPECT_EQ(driver.Do("state")["coins"].AsInt(), coinsAfter) << "the remembered sign-in rewards nothing more";
    }
}

/// An account server's answer to a request that another device, the profile of `secret`, makes to it.
Value AskAccountServer(Driver& driver, const SharedServer& server, const std::string& secret, const std::string& path,
                       const Value& body) {
    std::optional<HttpResponse> answer;
    // The secret in the header makes this the request of another profile. The driver's own game
    // takes no part and only lets the time pass.
    Http::Send({.url = server.Url() + "/corvella/v1/" + path,
                .method = HttpMethod::POST,
                .headers = {{std::string(ServerSecret::Header), secret}},
                .body = body.ToJson()},
               [&answer](const HttpResponse& response) { answer = response; });
    // At most 20 waits of 0.1 seconds, so about 2 seconds of game time, and fewer when the answer
    // comes sooner. After that a throw ends the test with the path that stayed silent.
    for (int wait = 0; wait < 20 && !answer; ++wait) driver.Do("wait 0.1");
    if (!answer) throw std::runtime_error(path + " was not answered");
    // The status is not looked at; a caller judges the answer by the fields that it finds in the
    // body.
    return Value::ParseJson(answer->body);
}

// A stranger that had a copy of the player's network token, before the player linked the network anywhere, signed in
// through it and attached the identity to a mail account of its own. The player's own sign-in through the network in
// the overlay finds the identity linked to no account and asks for an address, and never shows the stranger's.
TEST(SocialConnection, ANetworkSignInOfAnIdentityThatAStrangerLinkedWithACopyOfItsTokenShowsNoStrangersAccount) {
    const SharedServer server;
    const DriverOptions options = server.Player("owner");
    {
        // This game stops at the address field and ends there. The identity is thus linked to no
        // account, while the profile already remembers the token that is copied below.
        Driver driver(options);
        const StartedGame game(driver);
        SignInThroughTheNetworkInTheOverlay(driver);
        ASSERT_TRUE(Has(driver, "EmailField")) << "the identity is linked to no account yet";
    }
    const std::optional<std::string> remembered = files::ReadIfExists(*options.profile / "social-login");
    ASSERT_TRUE(remembered) << "the network's login is remembered in the profile";
    const Value copied = Value::ParseJson(*remembered)["token"];
    ASSERT_TRUE(copied.IsString()) << *remembered;

    Driver driver(options);
    const StartedGame game(driver);
    const std::string stranger(32, 'e');
    // Each answer feeds the next request: the copied token gives `ltk`, that and an address give
    // `req`, and that and the mailed code give `tk`. The last one shows that the stranger's link
    // was really made, without which the checks below would prove nothing.
    const Value ltk = AskAccountServer(driver, server, stranger, "facebook", Value::Of({{"fb", copied}}))["ltk"];
    ASSERT_TRUE(ltk.IsString());
    const Value auth = AskAccountServer(driver, server, stranger, "auth",
                                        Value::Of({{"email", "stranger@example.com"}, {"ltk", ltk}}));
    std::vector<std::string> seen;
    // The outbox is expected as the second of the shared server's settings, and its key is cut off
    // by length. A change in the order of those settings has to be followed here.
    const std::string outbox = options.settings[1].substr(std::string("server.outbox=").size());
    // Nothing has been seen yet, so all the mail in the outbox counts as new, and the last one
    // carries the code for the request just made.
    const auto mails = standins::TakeNewMail(outbox, seen);
    ASSERT_FALSE(mails.empty());
    ASSERT_TRUE(AskAccountServer(driver, server, stranger, "code",
                                 Value::Of({{"req", auth["req"]}, {"code", mails.back().code}}))["tk"]
                    .IsString());

    SignInThroughTheNetworkInTheOverlay(driver);
    EXPECT_TRUE(Has(driver, "EmailField")) << "the overlay asks for an address to attach the identity to";
    const Value nodes = driver.Do("nodes");
    // Looks at the text of every node and not at one label, so the address is found wherever the
    // overlay might show it. A failure names the node's path.
    for (const Value& node : nodes["nodes"].Items())
        EXPECT_EQ(TextOf(node).find("stranger@example.com"), std::string::npos) << TextOf(node, "path");
}
}  // namespace
}  // namespace hv::drive
