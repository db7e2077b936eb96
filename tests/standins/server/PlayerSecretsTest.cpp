/*
 * Opens folders left by an older server and checks, by requests alone, which profile may still use
 * a player, a device or a network identity. A profile is told by the secret it sends; the tests
 * ask for the same things under three secrets and compare the answers. One test writes the old
 * table's rows by SQL, the other earns its holds by real requests, closes the server, drops a
 * column and opens the folder again. Both then change what a token vouches for and ask once more,
 * so the order of the requests matters.
 */
#include <gmock/gmock.h>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/storage/Crypto.hpp"
#include "standins/account/AccountMail.hpp"
#include "tests/standins/EarlierServer.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace persistence::ServerConstants;

// Rows keep the hex SHA-256 of a secret, while requests send the secret itself, so a row written
// without this would match no profile.
std::string HashOf(const std::string& secret) { return crypto::ToHex(crypto::Sha256(secret)); }

// A server folder whose holds named no voucher: the old player's own profile made its device, its owner's second
// profile was signed in there and still has a token, and a stranger once showed that profile's token and another's
// network token. Opened now, only what a profile made itself is held for good.
TEST(PlayerSecrets, TheHoldsOfAnEarlierServerLastOnlyForWhatTheProfileMadeItselfOrItsTokenStillVouchesFor) {
    const TestRun run;
    const std::string owner(32, 'a'), second(32, 'c'), stranger(32, 'e');
    const std::string network = "network:facebook:123456789012345";
    const std::string secondToken(32, '7');
    // Filled in by the callback below and compared with the id that the server gives for the token
    // later on.
    int64_t account = 0;
    EarlierServer server([&](standins::Database& db) {
        account = EarlierServer::LinkTheDeviceToAnAccount(db, secondToken);
        // The key is the pair, so several secrets can hold one subject and one secret several
        // subjects.
        db.Run("CREATE TABLE player_secrets (subject TEXT, hash TEXT, PRIMARY KEY (subject, hash))");
        const std::string device = "device:" + std::to_string(EarlierServer::Device);
        const std::string player = std::string("player:") + EarlierServer::Player;
        const std::string signedIn = "account:" + std::to_string(account);
        // Ten rows: four for the owner, three each for the second profile and the stranger. All
        // have the same form, so nothing in this table tells the maker of the player from a guest.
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
    // Each call names the same player and device, so a difference in the status can come only from
    // the secret: 0 when served, 1 when refused.
    const auto progress = [&](const std::string& secret) {
        return server.Ask(secret, GET_ALL_PROGRESS.FullPath(), ids)["s"].AsInt();
    };
    const auto identity = [&](const std::string& secret) {
        return server.Ask(secret, "/standin/network/sign-in", Value::Of({{"network", "facebook"}}))["id"].AsString();
    };

    EXPECT_EQ(progress(owner), 0) << "the profile that made the device keeps it";
    EXPECT_EQ(progress(stranger), 1);
    EXPECT_EQ(progress(second), 1) << "until its token vouches again";
    // This has to come after the refusal just checked, since showing the token is what renews the
    // second profile's hold.
    ASSERT_EQ(server.Ask(second, "/corvella/v1/me", Value::Of({{"tk", secondToken}}))["id"].AsInt64(), account);
    EXPECT_EQ(progress(second), 0) << "signed in, it plays on";
    EXPECT_EQ(progress(stranger), 1) << "the stranger has no token";

    EXPECT_EQ(identity(owner), "123456789012345") << "the identity that the owner's profile was given";
    // Any answer other than the owner's identity will do here, a new identity as well as a
    // refusal.
    EXPECT_NE(identity(stranger), "123456789012345");
}

// A folder of a server that named each hold's voucher but not its kind, a token's name and a subject alike: opened now,
// each hold keeps what it stood on. The profile that made its player keeps it, the second profile holds the account's
// device while its account token lasts, and a stranger the owner's network identity while the network's token does.
TEST(PlayerSecrets, TheHoldsOfAServerThatNamedNoKindOfVoucherStandOnWhatTheyNamed) {
    const TestRun run;
    const ScratchFolder scratch;
    const std::filesystem::path folder = scratch.Path() / "server";
    const std::string owner(32, 'a'), second(32, 'c'), stranger(32, 'e');
    // Held by pointer so that the server can be destroyed and made anew on the same folder. The
    // lambda below captures the pointer by reference and so reaches whichever server stands; it
    // must not be called between the two.
    auto servers = std::make_unique<standins::StandInServers>(standins::StandInServers::Options{.folder = folder});
    const auto ask = [&](const std::string& secret, const std::string& path, const Value& body) {
        return Value::ParseJson(
            servers
                ->Answer({.method = "POST",
                          .path = path,
                          .headers = {{"Content-Type", "application/json"}, {ServerSecret::Header, secret}},
                          .body = body.ToJson()})
                .body);
    };
    // `soc` says what the player is linked to: `cid` for an account, `fb` for a network identity.
    const auto link = [&](const std::string& secret, const std::string& player, const Value& did, const Value& soc) {
        return ask(secret, CONNECT_SOCIAL.FullPath(), Value::Of({{"id", player}, {"did", did}, {"soc", soc}}))["s"]
            .AsInt();
    };
    const Value device = ask(owner, USER_CREATE_V2.FullPath(), Value::Of({{"id", "owner"}}))["did"];
    const Value auth = ask(owner, "/corvella/v1/auth", Value::Of({{"email", "owner@example.com"}}));
    // The sign-in code reaches the test only by the mail in the outbox, so the request for it must
    // come first; the newest mail is the one read.
    std::vector<std::string> seen;
    const int code = standins::TakeNewMail(folder / "outbox", seen).back().code;
    const std::string token =
        ask(owner, "/corvella/v1/code", Value::Of({{"req", auth["req"]}, {"code", code}}))["tk"].AsString();
    const std::string account =
        std::to_string(ask(owner, "/corvella/v1/me", Value::Of({{"tk", token}}))["id"].AsInt64());
    ASSERT_EQ(link(owner, "owner", device, Value::Of({{"cid", account}})), 5);
    const Value seconds = ask(second, USER_CREATE_V2.FullPath(), Value::Of({{"id", "second"}}))["did"];
    // The answer is not looked at: the call is made so that the second profile has shown the
    // account's token before it links.
    ask(second, "/corvella/v1/me", Value::Of({{"tk", token}}));
    ASSERT_EQ(link(second, "second", seconds, Value::Of({{"cid", account}})), 3) << "the account's device is lent";
    const Value network = ask(owner, "/standin/network/sign-in", Value::Of({{"network", "facebook"}, {"name", "Ann"}}));
    // Likewise made for its effect: from here the stranger's claim to the owner's network identity
    // rests on this token.
    ask(stranger, "/corvella/v1/facebook", Value::Of({{"fb", network["token"]}}));

    // The server lets go of the database before its table is altered, and the inner scope closes
    // `older` before the folder is opened again.
    servers.reset();
    {
        standins::Database older(folder / "server.db");
        older.Run("ALTER TABLE player_secrets DROP COLUMN kind");
    }
    servers = std::make_unique<standins::StandInServers>(standins::StandInServers::Options{.folder = folder});
    // `device` is the owner's for both players, so a 0 for the second one shows that the loan of
    // the device outlived the change.
    const auto progress = [&](const std::string& secret, const std::string& player) {
        return ask(secret, GET_ALL_PROGRESS.FullPath(), Value::Of({{"id", player}, {"did", device}}))["s"].AsInt();
    };
    EXPECT_EQ(progress(owner, "owner"), 0) << "its own";
    EXPECT_EQ(progress(second, "second"), 0) << "on the account's word, on the token's";
    // The stranger links a player and a device of its own; only the `fb` id belongs to the owner.
    const Value strangers = ask(stranger, USER_CREATE_V2.FullPath(), Value::Of({{"id", "stranger"}}))["did"];
    EXPECT_EQ(link(stranger, "stranger", strangers, Value::Of({{"fb", network["id"]}})), 5) << "on the network's token";
    // The owner signs out the very token that the second profile showed. That profile's hold must
    // end with it, while the owner's stays, as it made the player itself.
    ask(owner, "/corvella/v1/logout", Value::Of({{"tk", token}}));
    EXPECT_EQ(progress(second, "second"), 1) << "the sign-out ends it";
    EXPECT_EQ(progress(owner, "owner"), 0);
}

}  // namespace
}  // namespace hv::test
