#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "platform/core/Time.hpp"
#include "tests/standins/account/AccountServerFixture.hpp"

// The account server's links of a network identity: one made on a network token's word lasts as long as that token,
// and one made by the identity's own profile for good.
namespace hv::test {
namespace {

class AccountLinks : public AccountServer {
protected:
    // Once what the stranger linked on the copy has ended: the stranger's own Google identity finds no account and the
    // owner's account lists it no more, the owner's device takes the account's id, and the stranger keeps its own.
    void ExpectWhatTheStrangerLinkedEnded(int round, const std::string& owner, const std::string& address,
                                          const std::string& account, const std::string& stranger,
                                          const std::string& strangerPlayer, int64_t strangers) {
        const Value after = Ask(stranger, "google", Value::Of({{"code", NetworkSignIn(stranger, "google")["token"]}}));
        EXPECT_FALSE(after["tk"].IsString()) << after.ToJson();
        EXPECT_TRUE(after["ltk"].IsString()) << "the stranger's own Google identity is linked to no account";
        const Value shown = Ask(owner, "me", Value::Of({{"tk", SignInAs(owner, address)}, {"f", true}}));
        ASSERT_TRUE(shown["links"].IsArray()) << shown.ToJson();
        for (const Value& listed : shown["links"].Items())
            EXPECT_NE(listed["type"].AsString(), "google") << "the owner's account lists the stranger's Google no more";
        const std::string ownerPlayer = fmt::format("owner{}", round);
        EXPECT_EQ(Link(owner, ownerPlayer, NewPlayer(owner, ownerPlayer), "cid", account).first, Attached)
            << "the account's id is no longer the stranger's device's";
        EXPECT_EQ(Progress(stranger, strangerPlayer, strangers), Success) << "the stranger keeps its own device";
    }
};

// A stranger that had the owner's network token for a while, as it lies in a copy of the owner's profile, links the
// owner's identity to a mail account of its own, by either door. The link gives way to the owner's own sign-in through
// the network, while the copied token lasts or once it has ended: the owner finds the identity linked to no account,
// the sessions that the stranger began through the link end, and the owner's link takes the identity, for good.
TEST_F(AccountLinks, ALinkMadeOnACopiedNetworkTokenGivesWayToTheOwnersOwnSignInAndLinkAndEndsWithTheCopy) {
    struct Case {
        const char* name;
        std::function<void(const std::string& mail, const std::string& address, const Value& token)> link;
        bool copyEndsFirst;
    };
    const auto viaLink = [this](const std::string& mail, const std::string&, const Value& token) {
        ASSERT_EQ(Ask(stranger, "facebook-link", Value::Of({{"tk", mail}, {"fb", token}}))["type"].AsString(),
                  "facebook");
    };
    const auto viaLinkToken = [this](const std::string&, const std::string& address, const Value& token) {
        const Value ltk = Ask(stranger, "facebook", Value::Of({{"fb", token}}))["ltk"];
        ASSERT_TRUE(ltk.IsString());
        const Value auth = Ask(stranger, "auth", Value::Of({{"email", address}, {"ltk", ltk}}));
        ASSERT_TRUE(Ask(stranger, "code", Value::Of({{"req", auth["req"]}, {"code", MailedCode()}}))["tk"].IsString());
    };
    const std::vector<Case> cases = {
        {"v1/facebook-link, the owner comes while the copy lasts", viaLink, false},
        {"a link token attached to a mail sign-in, the owner comes while the copy lasts", viaLinkToken, false},
        {"v1/facebook-link, the copy ends first", viaLink, true},
        {"a link token attached to a mail sign-in, the copy ends first", viaLinkToken, true},
    };
    int round = 0;
    EachCase<Case>(cases, [&](const Case& each) {
        ++round;
        const std::string owner = fmt::format("{:032x}", round);
        const std::string ownerAddress = fmt::format("owner{}@example.com", round);
        const std::string strangerAddress = fmt::format("stranger{}@example.com", round);
        const Value copied = NetworkSignIn(owner);
        const int64_t owners = Me(owner, SignInAs(owner, ownerAddress))["id"].AsInt64();
        const std::string strangerMail = SignInAs(stranger, strangerAddress);
        const int64_t strangers = Me(stranger, strangerMail)["id"].AsInt64();
        const Value pending = Ask(stranger, "facebook", Value::Of({{"fb", copied["token"]}}))["ltk"];
        ASSERT_TRUE(pending.IsString());
        each.link(strangerMail, strangerAddress, copied["token"]);
        const Value through = Ask(stranger, "facebook", Value::Of({{"fb", copied["token"]}}));
        ASSERT_EQ(through["id"], Value(strangers)) << "the stranger signs in through the link while the copy lasts";
        const auto links = [&](const std::string& secret, const std::string& address) {
            return Ask(secret, "me", Value::Of({{"tk", SignInAs(secret, address)}, {"f", true}}))["links"]
                .Items()
                .size();
        };

        Value network = copied;
        if (each.copyEndsFirst) {
            Clock::Skip(std::chrono::days(31));
            EXPECT_EQ(links(stranger, strangerAddress), 0U) << "the link has ended with the copy";
            network = NetworkSignIn(owner);
            ASSERT_EQ(network["id"], copied["id"]);
        }
        const auto signIn = [&](const Value& token) { return Ask(owner, "facebook", Value::Of({{"fb", token}})); };
        const Value unlinked = signIn(network["token"]);
        EXPECT_FALSE(unlinked["tk"].IsString()) << unlinked.ToJson();
        EXPECT_TRUE(unlinked["ltk"].IsString()) << "linked to no account";
        EXPECT_EQ(CodeOf(Me(stranger, through["tk"].AsString())), EndedToken) << "begun through the link";
        EXPECT_EQ(CodeOf(Ask(stranger, "auth", Value::Of({{"email", strangerAddress}, {"ltk", pending}}))), 1)
            << "the stranger's link token of the identity is forgotten too";
        EXPECT_EQ(links(stranger, strangerAddress), 0U) << "the stranger's account answers for the identity no more";
        const std::string ownerMail = SignInAs(owner, ownerAddress);
        const Value link = Ask(owner, "facebook-link", Value::Of({{"tk", ownerMail}, {"fb", network["token"]}}));
        EXPECT_EQ(link["iid"], copied["id"]) << link.ToJson();
        const Value signedIn = signIn(network["token"]);
        EXPECT_EQ(signedIn["id"], Value(owners));
        EXPECT_TRUE(signedIn["tk"].IsString());

        // The owner's own link outlives its token: a later copy of the owner's token signs the stranger in to the
        // owner's account while it lasts, and links nothing to the stranger's.
        Clock::Skip(std::chrono::days(31));
        const Value later = NetworkSignIn(owner);
        EXPECT_EQ(Ask(stranger, "facebook", Value::Of({{"fb", later["token"]}}))["id"], Value(owners));
        const std::string strangerAgain = SignInAs(stranger, strangerAddress);
        EXPECT_EQ(Ask(stranger, "facebook-link", Value::Of({{"tk", strangerAgain}, {"fb", later["token"]}}))["code"],
                  Value(9));
        EXPECT_EQ(links(owner, ownerAddress), 1U);
    });
}

// A stranger signs in to the owner's account through a copy of the owner's network token, and in that session links
// the account's id to a device of its own on the game server, and its own Google identity to the owner's account. Both
// links end with that session, whatever ends it: the Google identity then finds no account, and the owner's device
// takes the account's id.
TEST_F(AccountLinks, WhatIsLinkedInASessionBegunThroughACopiedNetworkTokenEndsWithThatSession) {
    struct Case {
        const char* name;
        std::function<void(const std::string& owner, const std::string& mail, const Value& link)> end;
    };
    const std::vector<Case> cases = {
        {"the owner unlinks the network",
         [this](const std::string& owner, const std::string& mail, const Value& link) {
             Ask(owner, "service-unlink", Value::Of({{"tk", mail}, {"id", link["id"]}, {"type", "facebook"}}));
         }},
        {"the owner signs out of all",
         [this](const std::string& owner, const std::string& mail, const Value&) { LogOut(owner, mail, true); }},
        {"the copied token runs out",
         [](const std::string&, const std::string&, const Value&) { Clock::Skip(std::chrono::days(31)); }},
    };
    int round = 0;
    EachCase<Case>(cases, [&](const Case& each) {
        ++round;
        const std::string owner = fmt::format("{:032x}", round);
        // A stranger of each round, so that a round that fails leaves the next one's Google identity unlinked.
        const std::string stranger = fmt::format("e{:031x}", round);
        const std::string address = fmt::format("owner{}@example.com", round);
        const Value copied = NetworkSignIn(owner);
        const std::string mail = SignInAs(owner, address);
        const std::string account = std::to_string(Me(owner, mail)["id"].AsInt64());
        const Value link = Ask(owner, "facebook-link", Value::Of({{"tk", mail}, {"fb", copied["token"]}}));
        ASSERT_EQ(link["type"].AsString(), "facebook") << link.ToJson();

        const std::string through = Ask(stranger, "facebook", Value::Of({{"fb", copied["token"]}}))["tk"].AsString();
        const std::string strangerPlayer = fmt::format("stranger{}", round);
        const int64_t strangers = NewPlayer(stranger, strangerPlayer);
        ASSERT_EQ(Link(stranger, strangerPlayer, strangers, "cid", account).first, Attached);
        const Value linked = Ask(stranger, "google-link",
                                 Value::Of({{"tk", through}, {"code", NetworkSignIn(stranger, "google")["token"]}}));
        ASSERT_EQ(linked["type"], Value("google")) << linked.ToJson();
        ASSERT_EQ(
            Ask(stranger, "google", Value::Of({{"code", NetworkSignIn(stranger, "google")["token"]}}))["id"].AsInt64(),
            std::stoll(account))
            << "while the session lasts";

        each.end(owner, mail, link);
        ExpectWhatTheStrangerLinkedEnded(round, owner, address, account, stranger, strangerPlayer, strangers);
    });
}

// The same stranger makes a shared token of its session on the copy (or the recovery token of such a shared token's
// sign-out) and links from that one, over the servers' socket as the game would: the account's id to its own device,
// and its own Google identity to the owner's account. What stands below the copy stands on the copy: when the copy
// ends, or the owner unlinks the network, the session below ends, the stranger's Google finds no account, and the
// owner's device takes the account's id.
TEST_F(AccountLinks, WhatIsLinkedFromASessionBelowOneOnACopiedNetworkTokenEndsWithTheCopy) {
    SendOverLoopback();
    struct Case {
        const char* name;
        bool throughRecovery;
        bool unlinks;
        bool isEarlier = false;
    };
    const std::vector<Case> cases = {
        {"a shared token, the copy runs out", false, false},
        {"a shared token, the owner unlinks the network", false, true},
        {"the recovery token of a shared token, the copy runs out", true, false},
        {"the recovery token of a shared token, the owner unlinks the network", true, true},
        {"a shared token that an earlier server made, which named no network below", false, true, true},
    };
    int round = 0;
    EachCase<Case>(cases, [&](const Case& each) {
        ++round;
        const std::string owner = fmt::format("{:032x}", round);
        const std::string stranger = fmt::format("e{:031x}", round);
        const std::string address = fmt::format("owner{}@example.com", round);
        const Value copied = NetworkSignIn(owner);
        const std::string mail = SignInAs(owner, address);
        const std::string account = std::to_string(Me(owner, mail)["id"].AsInt64());
        const Value link = Ask(owner, "facebook-link", Value::Of({{"tk", mail}, {"fb", copied["token"]}}));
        ASSERT_EQ(link["type"].AsString(), "facebook") << link.ToJson();

        const std::string onCopy = Ask(stranger, "facebook", Value::Of({{"fb", copied["token"]}}))["tk"].AsString();
        std::string below = Ask(stranger, "shared", Value::Of({{"tk", onCopy}}))["tk"].AsString();
        if (each.throughRecovery) below = LogOut(stranger, below);
        if (each.isEarlier) {
            Reopen([](standins::Database& db) {
                db.Run("UPDATE cid_sessions SET network = NULL, network_ends = NULL WHERE parent IS NOT NULL");
            });
        }
        ASSERT_EQ(Me(stranger, below)["id"].AsInt64(), std::stoll(account));
        const std::string strangerPlayer = fmt::format("stranger{}", round);
        const int64_t strangers = NewPlayer(stranger, strangerPlayer);
        ASSERT_EQ(Link(stranger, strangerPlayer, strangers, "cid", account).first, Attached);
        const Value linked = Ask(stranger, "google-link",
                                 Value::Of({{"tk", below}, {"code", NetworkSignIn(stranger, "google")["token"]}}));
        ASSERT_EQ(linked["type"], Value("google")) << linked.ToJson();
        ASSERT_EQ(
            Ask(stranger, "google", Value::Of({{"code", NetworkSignIn(stranger, "google")["token"]}}))["id"].AsInt64(),
            std::stoll(account))
            << "while the copy lasts";

        if (each.unlinks)
            Ask(owner, "service-unlink", Value::Of({{"tk", mail}, {"id", link["id"]}, {"type", "facebook"}}));
        else
            Clock::Skip(std::chrono::days(31));
        EXPECT_EQ(CodeOf(Me(stranger, below)), EndedToken) << "the session below the copy";
        ExpectWhatTheStrangerLinkedEnded(round, owner, address, account, stranger, strangerPlayer, strangers);
    });
}

// The stranger on the copy links its own Google identity and signs in through it: that session stands on the copy too,
// though the stranger's Google token lasts longer. Once the copy has run out, or the owner has unlinked the network,
// the game server takes the account's id from the stranger's device for the owner's own before the account server
// hears from anybody again.
TEST_F(AccountLinks, ASessionThroughAnIdentityLinkedOnACopyEndsWithTheCopyOnBothServers) {
    struct Case {
        const char* name;
        bool unlinks;
    };
    const std::vector<Case> cases = {{"the copy runs out", false}, {"the owner unlinks the network", true}};
    int round = 0;
    EachCase<Case>(cases, [&](const Case& each) {
        ++round;
        const std::string owner = fmt::format("{:032x}", round);
        const std::string stranger = fmt::format("e{:031x}", round);
        const Value copied = NetworkSignIn(owner);
        Clock::Skip(std::chrono::days(20));
        const std::string mail = SignInAs(owner, fmt::format("owner{}@example.com", round));
        const std::string account = std::to_string(Me(owner, mail)["id"].AsInt64());
        const Value link = Ask(owner, "facebook-link", Value::Of({{"tk", mail}, {"fb", copied["token"]}}));
        ASSERT_EQ(link["type"], Value("facebook")) << link.ToJson();
        const std::string onCopy = Ask(stranger, "facebook", Value::Of({{"fb", copied["token"]}}))["tk"].AsString();
        ASSERT_EQ(Ask(stranger, "google-link",
                      Value::Of({{"tk", onCopy}, {"code", NetworkSignIn(stranger, "google")["token"]}}))["type"],
                  Value("google"));
        const Value google = Ask(stranger, "google", Value::Of({{"code", NetworkSignIn(stranger, "google")["token"]}}));
        ASSERT_EQ(google["id"].AsInt64(), std::stoll(account)) << google.ToJson();
        const int64_t strangers = NewPlayer(stranger, "stranger" + account);
        ASSERT_EQ(Link(stranger, "stranger" + account, strangers, "cid", account).first, Attached);

        if (each.unlinks)
            Ask(owner, "service-unlink", Value::Of({{"tk", mail}, {"id", link["id"]}, {"type", "facebook"}}));
        else
            Clock::Skip(std::chrono::days(11));
        EXPECT_EQ(Link(owner, "owner" + account, NewPlayer(owner, "owner" + account), "cid", account).first, Attached)
            << "the account's id is no longer the stranger's device's";
        EXPECT_EQ(CodeOf(Me(stranger, google["tk"].AsString())), EndedToken);
        EXPECT_FALSE(Ask(stranger, "google", Value::Of({{"code", NetworkSignIn(stranger, "google")["token"]}}))["tk"]
                         .IsString());
    });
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
    const int64_t strangers = Me(stranger, strangerMail)["id"].AsInt64();
    const Value pending = Ask(stranger, "facebook", Value::Of({{"fb", NetworkSignIn(own)["token"]}}))["ltk"];
    ASSERT_TRUE(pending.IsString());

    Reopen([&](standins::Database& db) {
        using Sql = standins::Database::Sql;
        for (const Sql statement :
             {Sql("DROP INDEX cid_links_by_end"), Sql("ALTER TABLE cid_links DROP COLUMN voucher"),
              Sql("ALTER TABLE cid_links DROP COLUMN voucher_ends"), Sql("DROP INDEX cid_links_by_session"),
              Sql("ALTER TABLE cid_links DROP COLUMN session"), Sql("DROP INDEX cid_link_tokens_by_end"),
              Sql("ALTER TABLE cid_link_tokens DROP COLUMN voucher"),
              Sql("ALTER TABLE cid_link_tokens DROP COLUMN voucher_ends")})
            db.Run(statement);
        // The earlier server let the second profile's own sign-in through the network land in the stranger's
        // account: a session begun through that link, which lent the account to the second profile's secret.
        const std::string network = "facebook:" + copied["id"].AsString();
        db.Run(
            "INSERT INTO cid_sessions (hash, id, made, expires, session, network, network_ends) VALUES ('earlier', ?1, "
            "0, ?2, 'earlier', ?3, ?2)",
            {strangers, int64_t{1} << 40, network});
        db.Run(
            "INSERT INTO player_secrets SELECT ?1, hash, 'account-session:earlier', 'token' FROM player_secrets "
            "WHERE subject = ?2 AND kind = 'own'",
            {fmt::format("account:{}", strangers), "network:" + network});
    });
    EXPECT_EQ(Ask(victim, "facebook", Value::Of({{"fb", owners["token"]}}))["id"], Value(account)) << "its own";
    const Value seconds = Ask(second, "facebook", Value::Of({{"fb", copied["token"]}}));
    EXPECT_FALSE(seconds["tk"].IsString()) << seconds.ToJson();
    EXPECT_EQ(Ask(stranger, "auth", Value::Of({{"email", "stranger@example.com"}, {"ltk", pending}}))["code"], Value(1))
        << "the stranger's link token of another's identity has ended";
}

}  // namespace
}  // namespace hv::test
