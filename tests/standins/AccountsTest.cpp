#include <gmock/gmock.h>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "standins/Accounts.hpp"
#include "tests/standins/EarlierServer.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace persistence::ServerConstants;

// A stranger who knows an old player's id sends it, beside a device of its own, to every endpoint that the servers
// answer: none claims the player or tells its device, and the old profile, naming both of its ids, still claims it.
TEST(Accounts, AnOldPlayerBesideTheCallersOwnDeviceIsClaimedAtNoEndpoint) {
    const TestRun run;
    EarlierServer server;
    const std::string mallory(32, 'e');
    const Value own = server.Ask(mallory, USER_CREATE_V2.FullPath(), Value::Of({{"id", "mallory"}}));
    ASSERT_TRUE(own["did"].IsInteger()) << own.ToJson();
    const Value named = Value::Of({{"id", EarlierServer::Player}, {"did", own["did"]}, {"uid", EarlierServer::Player}});

    int taken = 0;
    for (const std::string& path : server.Servers().Routes().Paths(HttpMethod::POST)) {
        const standins::ServerAnswer answer = server.Send(mallory, path, named);
        EXPECT_THAT(answer.body, testing::Not(testing::HasSubstr(std::to_string(EarlierServer::Device)))) << path;
        if (answer.status == 200) ++taken;
    }
    EXPECT_GT(taken, 40) << "most endpoints read the request and acted on it";
    EXPECT_EQ(server.Ask(mallory, USER_CREATE_V2.FullPath(), Value::Of({{"id", EarlierServer::Player}}))["s"].AsInt(),
              1)
        << "user/create does not hand it the old device";

    const Value ids = Value::Of({{"id", EarlierServer::Player}, {"did", EarlierServer::Device}});
    const Value progress = server.Ask(std::string(32, 'b'), GET_ALL_PROGRESS.FullPath(), ids);
    EXPECT_EQ(progress["s"].AsInt(), 0) << "nobody had claimed it: " << progress.ToJson();
    EXPECT_EQ(progress["cmpl"].Items().size(), 4u);
}

// An old device that nobody has claimed yet, linked to an account: a stranger who shows a copy of the account's token
// is let into the device only while that token lasts, not for good, and a sign-out ends it.
TEST(Accounts, AnOldDeviceReachedByAnAccountsTokenIsHeldOnlyWhileTheTokenLasts) {
    const TestRun run;
    const std::string token(32, '7');
    int64_t account = 0;
    EarlierServer server([&](standins::Database& db) { account = EarlierServer::LinkTheDeviceToAnAccount(db, token); });
    const std::string mallory(32, 'e');
    const Value own = server.Ask(mallory, USER_CREATE_V2.FullPath(), Value::Of({{"id", "mallory"}}));
    ASSERT_EQ(server.Ask(mallory, "/corvella/v1/me", Value::Of({{"tk", token}}))["id"].AsInt64(), account);
    const auto link = [&] {
        return server.Ask(
            mallory, CONNECT_SOCIAL.FullPath(),
            Value::Of(
                {{"id", "mallory"}, {"did", own["did"]}, {"soc", Value::Of({{"cid", std::to_string(account)}})}}));
    };
    ASSERT_EQ(link()["did"].AsInt64(), EarlierServer::Device) << "the token lends the account's device";
    const Value ids = Value::Of({{"id", "mallory"}, {"did", EarlierServer::Device}});
    ASSERT_EQ(server.Ask(mallory, GET_ALL_PROGRESS.FullPath(), ids)["s"].AsInt(), 0);

    ASSERT_EQ(server.Send(std::string(32, 'a'), "/corvella/v1/logout", Value::Of({{"tk", token}})).status, 200);
    EXPECT_EQ(server.Ask(mallory, GET_ALL_PROGRESS.FullPath(), ids)["s"].AsInt(), 1) << "the sign-out ended it";
    EXPECT_EQ(link()["s"].AsInt(), 7) << "nor is the account linked any more";
}

// A player id is kept in the servers' rows and handed to the player's other profiles: one longer than a game makes is
// refused as malformed, at its creation and beside a device of the caller's own, and nothing of it is kept.
TEST(Accounts, APlayerIdLongerThanAGameMakesIsRefusedAndNotKept) {
    const TestRun run;
    EarlierServer server;
    const std::string caller(32, 'f');
    const std::string longest(standins::Accounts::LongestPlayerId, 'p');
    const std::string tooLong(standins::Accounts::LongestPlayerId + 1, 'p');
    EXPECT_EQ(server.Send(caller, USER_CREATE_V2.FullPath(), Value::Of({{"id", tooLong}})).status, 400);
    const Value own = server.Ask(caller, USER_CREATE_V2.FullPath(), Value::Of({{"id", longest}}));
    ASSERT_TRUE(own["did"].IsInteger()) << own.ToJson();
    const standins::ServerAnswer beside =
        server.Send(caller, GET_ALL_PROGRESS.FullPath(), Value::Of({{"id", tooLong}, {"did", own["did"]}}));
    EXPECT_EQ(beside.status, 400) << beside.body;
    standins::Database& db = server.Servers().Data();
    EXPECT_EQ(db.One("SELECT COUNT(*) FROM player_secrets WHERE length(subject) > ?",
                     {static_cast<int64_t>(standins::Accounts::LongestPlayerId + std::string("player:").size())})
                  .AsInt(),
              0);
    EXPECT_EQ(db.One("SELECT COUNT(*) FROM accounts WHERE length(player) > ?",
                     {static_cast<int64_t>(standins::Accounts::LongestPlayerId)})
                  .AsInt(),
              0);
}

}  // namespace
}  // namespace hv::test
