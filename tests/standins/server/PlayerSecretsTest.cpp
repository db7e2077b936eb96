#include <gmock/gmock.h>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/storage/Crypto.hpp"
#include "tests/standins/EarlierServer.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace persistence::ServerConstants;

std::string HashOf(const std::string& secret) { return crypto::ToHex(crypto::Sha256(secret)); }

// A server folder whose holds named no voucher: the old player's own profile made its device, its owner's second
// profile was signed in there and still has a token, and a stranger once showed that profile's token and another's
// network token. Opened now, only what a profile made itself is held for good.
TEST(PlayerSecrets, TheHoldsOfAnEarlierServerLastOnlyForWhatTheProfileMadeItselfOrItsTokenStillVouchesFor) {
    const TestRun run;
    const std::string owner(32, 'a'), second(32, 'c'), stranger(32, 'e');
    const std::string network = "network:facebook:123456789012345";
    const std::string secondToken(32, '7');
    int64_t account = 0;
    EarlierServer server([&](standins::Database& db) {
        account = EarlierServer::LinkTheDeviceToAnAccount(db, secondToken);
        db.Run("CREATE TABLE player_secrets (subject TEXT, hash TEXT, PRIMARY KEY (subject, hash))");
        const std::string device = "device:" + std::to_string(EarlierServer::Device);
        const std::string player = std::string("player:") + EarlierServer::Player;
        const std::string signedIn = "account:" + std::to_string(account);
        for (const auto& [subject, secret] : std::vector<std::pair<std::string, std::string>>{{device, owner},
                                                                                              {player, owner},
                                                                                              {signedIn, owner},
                                                                                              {network, owner},
                                                                                              {signedIn, second},
                                                                                              {device, second},
                                                                                              {player, second},
                                                                                              {signedIn, stranger},
                                                                                              {device, stranger},
                                                                                              {network, stranger}})
            db.Run("INSERT INTO player_secrets VALUES (?, ?)", {subject, HashOf(secret)});
    });
    const Value ids = Value::Of({{"id", EarlierServer::Player}, {"did", EarlierServer::Device}});
    const auto progress = [&](const std::string& secret) {
        return server.Ask(secret, GET_ALL_PROGRESS.FullPath(), ids)["s"].AsInt();
    };
    const auto identity = [&](const std::string& secret) {
        return server.Ask(secret, "/standin/network/sign-in", Value::Of({{"network", "facebook"}}))["id"].AsString();
    };

    EXPECT_EQ(progress(owner), 0) << "the profile that made the device keeps it";
    EXPECT_EQ(progress(stranger), 1);
    EXPECT_EQ(progress(second), 1) << "until its token vouches again";
    ASSERT_EQ(server.Ask(second, "/corvella/v1/me", Value::Of({{"tk", secondToken}}))["id"].AsInt64(), account);
    EXPECT_EQ(progress(second), 0) << "signed in, it plays on";
    EXPECT_EQ(progress(stranger), 1) << "the stranger has no token";

    EXPECT_EQ(identity(owner), "123456789012345") << "the identity that the owner's profile was given";
    EXPECT_NE(identity(stranger), "123456789012345");
}

}  // namespace
}  // namespace hv::test
