#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "platform/core/Time.hpp"
#include "tests/standins/account/AccountServerFixture.hpp"

// The account server's links of a network identity: one made on a network token's word lasts as long as that token,
// and one made by the identity's own profile for good.
namespace hv::test {
namespace {

using AccountLinks = AccountServer;

// A stranger that had the owner's network token for a while, as it lies in a copy of the owner's profile, links the
// owner's identity to a mail account of its own, by either door. Once that token has ended, the owner's own sign-in
// through the network no longer lands in the stranger's account, and the owner's link takes the identity, for good.
TEST_F(AccountLinks, ALinkMadeOnACopiedNetworkTokenEndsWithItAndTheOwnersOwnSignInAndLinkTakeItsPlace) {
    struct Case {
        const char* name;
        std::function<void(const std::string& mail, const std::string& address, const Value& token)> link;
    };
    const Case cases[] = {
        {"v1/facebook-link",
         [this](const std::string& mail, const std::string&, const Value& token) {
             ASSERT_EQ(Ask(stranger, "facebook-link", Value::Of({{"tk", mail}, {"fb", token}}))["type"].AsString(),
                       "facebook");
         }},
        {"a link token attached to a mail sign-in",
         [this](const std::string&, const std::string& address, const Value& token) {
             const Value ltk = Ask(stranger, "facebook", Value::Of({{"fb", token}}))["ltk"];
             ASSERT_TRUE(ltk.IsString());
             const Value auth = Ask(stranger, "auth", Value::Of({{"email", address}, {"ltk", ltk}}));
             ASSERT_TRUE(
                 Ask(stranger, "code", Value::Of({{"req", auth["req"]}, {"code", MailedCode()}}))["tk"].IsString());
         }},
    };
    int round = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string owner = fmt::format("{:032x}", ++round);
        const std::string ownerAddress = fmt::format("owner{}@example.com", round);
        const std::string strangerAddress = fmt::format("stranger{}@example.com", round);
        const Value copied = NetworkSignIn(owner);
        const int64_t owners = Me(owner, SignInAs(owner, ownerAddress))["id"].AsInt64();
        const std::string strangerMail = SignInAs(stranger, strangerAddress);
        const int64_t strangers = Me(stranger, strangerMail)["id"].AsInt64();
        each.link(strangerMail, strangerAddress, copied["token"]);
        const auto signIn = [&](const Value& token) { return Ask(owner, "facebook", Value::Of({{"fb", token}})); };
        ASSERT_EQ(signIn(copied["token"])["id"], Value(strangers)) << "while the copied token lasts";

        Clock::Skip(std::chrono::days(31));
        const Value network = NetworkSignIn(owner);
        ASSERT_EQ(network["id"], copied["id"]);
        const Value unlinked = signIn(network["token"]);
        EXPECT_FALSE(unlinked["tk"].IsString()) << unlinked.ToJson();
        EXPECT_TRUE(unlinked["ltk"].IsString()) << "linked to no account";
        const std::string ownerMail = SignInAs(owner, ownerAddress);
        const Value link = Ask(owner, "facebook-link", Value::Of({{"tk", ownerMail}, {"fb", network["token"]}}));
        EXPECT_EQ(link["iid"], copied["id"]) << link.ToJson();
        const Value signedIn = signIn(network["token"]);
        EXPECT_EQ(signedIn["id"], Value(owners));
        EXPECT_TRUE(signedIn["tk"].IsString());
        const auto links = [&](const std::string& secret, const std::string& address) {
            return Ask(secret, "me", Value::Of({{"tk", SignInAs(secret, address)}, {"f", true}}))["links"]
                .Items()
                .size();
        };
        EXPECT_EQ(links(stranger, strangerAddress), 0U) << "the stranger's account answers for the identity no more";

        // The owner's own link outlives its token: a later copy of the owner's token signs the stranger in to the
        // owner's account while it lasts, and links nothing to the stranger's.
        Clock::Skip(std::chrono::days(31));
        const Value later = NetworkSignIn(owner);
        EXPECT_EQ(Ask(stranger, "facebook", Value::Of({{"fb", later["token"]}}))["id"], Value(owners));
        const std::string strangerAgain = SignInAs(stranger, strangerAddress);
        EXPECT_EQ(Ask(stranger, "facebook-link", Value::Of({{"tk", strangerAgain}, {"fb", later["token"]}}))["code"],
                  Value(9));
        EXPECT_EQ(links(owner, ownerAddress), 1U);
    }
}

// A folder of a server whose links named nothing that they stood on: opened now, the link of the identity's own
// profile stands, and the one that a stranger made with a copy of another profile's token has ended, so that its
// owner's sign-in through the network finds no account, however long the copied token would have lasted, and though
// that sign-in had landed in the stranger's account before.
TEST_F(AccountLinks, AnEarlierFoldersLinkStandsUnlessTheIdentitysOwnProfileWasNeverSignedInToItsAccount) {
    const Value owners = NetworkSignIn(victim);
    const int64_t account = Me(victim, SignInAs(victim, "victim@example.com"))["id"].AsInt64();
    ASSERT_EQ(Ask(victim, "facebook-link",
                  Value::Of({{"tk", SignInAs(victim, "victim@example.com")}, {"fb", owners["token"]}}))["type"]
                  .AsString(),
              "facebook");
    const Value copied = NetworkSignIn(second);
    const std::string strangerMail = SignInAs(stranger, "stranger@example.com");
    ASSERT_EQ(
        Ask(stranger, "facebook-link", Value::Of({{"tk", strangerMail}, {"fb", copied["token"]}}))["type"].AsString(),
        "facebook");
    ASSERT_EQ(Ask(second, "facebook", Value::Of({{"fb", copied["token"]}}))["id"], Me(stranger, strangerMail)["id"])
        << "the second profile's own sign-in lands in the stranger's account";
    const Value pending = Ask(stranger, "facebook", Value::Of({{"fb", NetworkSignIn(own)["token"]}}))["ltk"];
    ASSERT_TRUE(pending.IsString());

    Reopen([](standins::Database& db) {
        using Sql = standins::Database::Sql;
        for (const Sql statement :
             {Sql("DROP INDEX cid_links_by_end"), Sql("ALTER TABLE cid_links DROP COLUMN voucher"),
              Sql("ALTER TABLE cid_links DROP COLUMN voucher_ends"), Sql("DROP INDEX cid_link_tokens_by_end"),
              Sql("ALTER TABLE cid_link_tokens DROP COLUMN voucher"),
              Sql("ALTER TABLE cid_link_tokens DROP COLUMN voucher_ends")})
            db.Run(statement);
    });
    EXPECT_EQ(Ask(victim, "facebook", Value::Of({{"fb", owners["token"]}}))["id"], Value(account)) << "its own";
    const Value seconds = Ask(second, "facebook", Value::Of({{"fb", copied["token"]}}));
    EXPECT_FALSE(seconds["tk"].IsString()) << seconds.ToJson();
    EXPECT_EQ(Ask(stranger, "auth", Value::Of({{"email", "stranger@example.com"}, {"ltk", pending}}))["code"], Value(1))
        << "the stranger's link token of another's identity has ended";
}

}  // namespace
}  // namespace hv::test
