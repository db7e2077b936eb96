#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "platform/core/Time.hpp"
#include "tests/standins/account/AccountServerFixture.hpp"

// The recovery token of a sign-out takes the place of the session that was signed out, and keeps its limits.
namespace hv::test {
namespace {

struct Owner {
    std::string secret;
    std::string address;
    std::string mail;
    Value network;
    Value link;
};

class AccountSignOut : public AccountServer {
protected:
    // The owner of each round, signed in to its mail account and through its network, with the network's identity
    // linked to the mail account.
    void SetUpOwner(int round, Owner& owner) {
        owner = {.secret = fmt::format("{:032x}", round), .address = fmt::format("owner{}@example.com", round)};
        owner.network = NetworkSignIn(owner.secret);
        owner.mail = SignInAs(owner.secret, owner.address);
        owner.link =
            Ask(owner.secret, "facebook-link", Value::Of({{"tk", owner.mail}, {"fb", owner.network["token"]}}));
        ASSERT_EQ(owner.link["type"].AsString(), "facebook") << owner.link.ToJson();
    }

    // The stranger's session on its copy of the owner's network token.
    std::string ThroughCopy(const Owner& owner) {
        return Ask(stranger, "facebook", Value::Of({{"fb", owner.network["token"]}}))["tk"].AsString();
    }
};

// The owner has linked its own network identity to its mail account. A profile signs in to that account, signs out,
// and keeps the recovery token; then something ends what its session stood on, or does not.
TEST_F(AccountSignOut, ARecoveryTokenEndsWithWhatTheSessionThatItReplacesStoodOn) {
    struct Case {
        const char* name;
        std::string signer;
        std::function<std::string(const Owner&)> signIn;
        std::function<void(const Owner&)> end;
        bool ends;
    };
    const auto unlink = [this](const Owner& owner) {
        Ask(owner.secret, "service-unlink",
            Value::Of({{"tk", owner.mail}, {"id", owner.link["id"]}, {"type", "facebook"}}));
    };
    const auto throughCopy = [this](const Owner& owner) { return ThroughCopy(owner); };
    const auto shared = [this](const Owner& owner) {
        const std::string token = Ask(owner.secret, "shared", Value::Of({{"tk", owner.mail}}))["tk"].AsString();
        Me(second, token);
        return token;
    };
    const std::vector<Case> cases = {
        {"through a copied network token, which the owner unlinks", stranger, throughCopy, unlink, true},
        {"through a copied network token, which runs out", stranger, throughCopy,
         [](const Owner&) { Clock::Skip(std::chrono::days(15)); }, true},
        {"with a shared token, whose session signs out", second, shared,
         [this](const Owner& owner) { LogOut(owner.secret, owner.mail); }, true},
        {"with a mail sign-in of its own", "",
         [this](const Owner& owner) { return SignInAs(owner.secret, owner.address); },
         [&](const Owner& owner) {
             unlink(owner);
             LogOut(owner.secret, owner.mail);
             Clock::Skip(std::chrono::days(15));
         },
         false},
    };
    int round = 0;
    EachCase<Case>(cases, [&](const Case& each) {
        ++round;
        Owner owner;
        ASSERT_NO_FATAL_FAILURE(SetUpOwner(round, owner));
        const Value account = Me(owner.secret, owner.mail)["id"];
        const std::string signer = each.signer.empty() ? owner.secret : each.signer;
        // The mail sign-in of the last case is a second session of the owner's: its first stays as it was.
        const std::string token = each.signIn(owner);

        const std::string recovery = LogOut(signer, token);
        ASSERT_FALSE(recovery.empty()) << "the sign-out answers a recovery token";
        EXPECT_EQ(CodeOf(Me(signer, token)), EndedToken) << "signed out";
        ASSERT_EQ(Me(signer, recovery)["id"].ToJson(), account.ToJson())
            << "the recovery token takes the account up again";
        Clock::Skip(std::chrono::days(16));
        const std::string renewed = Me(signer, recovery)["tk"].AsString();
        owner.mail = Me(owner.secret, owner.mail)["tk"].AsString();

        each.end(owner);
        if (each.ends) {
            for (const std::string& ended : {recovery, renewed})
                EXPECT_EQ(CodeOf(Me(signer, ended)), EndedToken) << (ended == recovery ? "itself" : "renewed");
        } else {
            EXPECT_EQ(Me(signer, renewed)["id"].ToJson(), account.ToJson()) << "a mail session's lasts its own life";
        }
    });

    // A shared token signed out of every session ends only itself: its recovery token stays below the session that it
    // was made from, and ends with that one.
    const std::string owners = SignInAs(victim);
    const std::string token = Ask(victim, "shared", Value::Of({{"tk", owners}}))["tk"].AsString();
    const std::string recovery = LogOut(second, token, true);
    EXPECT_EQ(Me(second, recovery)["id"], Me(victim, owners)["id"]);
    LogOut(victim, owners);
    EXPECT_EQ(CodeOf(Me(second, recovery)), EndedToken);
}

// `"all": true` ends every session of the account only from a session that is the account's own: one begun on another
// caller's copy of a network's token, a shared token's, or the recovery token of either, ends itself and the sessions
// below it, and so does a session begun through an identity that was linked in such a session. A session of an earlier
// server, which kept no mark of the copies, ends all as it did.
TEST_F(AccountSignOut, ASignOutOfAllFromACopiedOrSharedSessionEndsOnlyItAndThoseBelowIt) {
    struct Case {
        const char* name;
        std::string signer;
        std::function<std::string(const Owner&)> signIn;
        bool endsAll;
    };
    const auto throughCopy = [this](const Owner& owner) { return ThroughCopy(owner); };
    const auto shared = [this](const Owner& owner) {
        return Ask(owner.secret, "shared", Value::Of({{"tk", owner.mail}}))["tk"].AsString();
    };
    // The caller's own Google identity, linked in `session` and signed in through.
    const auto throughLinkedIn = [this](const std::string& caller, const std::string& session) {
        const Value linked = Ask(caller, "google-link",
                                 Value::Of({{"tk", session}, {"code", NetworkSignIn(caller, "google")["token"]}}));
        EXPECT_EQ(linked["type"], Value("google")) << linked.ToJson();
        return Ask(caller, "google", Value::Of({{"code", NetworkSignIn(caller, "google")["token"]}}))["tk"].AsString();
    };
    const std::vector<Case> cases = {
        {"a session begun on another caller's copy", stranger, throughCopy, false},
        {"the recovery token of a session on a copy", stranger,
         [&](const Owner& owner) { return LogOut(stranger, throughCopy(owner)); }, false},
        {"a shared token's session", second, shared, false},
        {"the recovery token of a shared token's session", second,
         [&](const Owner& owner) { return LogOut(second, shared(owner)); }, false},
        {"the owner's own session through its network", "",
         [this](const Owner& owner) {
             return Ask(owner.secret, "facebook", Value::Of({{"fb", owner.network["token"]}}))["tk"].AsString();
         },
         true},
        {"the owner's mail session", "", [](const Owner& owner) { return owner.mail; }, true},
        {"a session on a copy that an earlier server began", stranger,
         [&](const Owner& owner) {
             const std::string token = throughCopy(owner);
             Reopen([](standins::Database& db) { db.Run("ALTER TABLE cid_sessions DROP COLUMN on_copy"); });
             return token;
         },
         true},
        {"a session through the caller's own identity that it linked in a session on a copy", stranger,
         [&](const Owner& owner) { return throughLinkedIn(stranger, throughCopy(owner)); }, false},
        {"the owner's session through its own identity that it linked in its own session through its network", "",
         [&](const Owner& owner) {
             return throughLinkedIn(
                 owner.secret,
                 Ask(owner.secret, "facebook", Value::Of({{"fb", owner.network["token"]}}))["tk"].AsString());
         },
         true},
    };
    int round = 0;
    EachCase<Case>(cases, [&](const Case& each) {
        ++round;
        Owner owner;
        ASSERT_NO_FATAL_FAILURE(SetUpOwner(round, owner));
        const std::string signer = each.signer.empty() ? owner.secret : each.signer;
        const std::string token = each.signIn(owner);
        ASSERT_EQ(Me(signer, token)["id"], Me(owner.secret, owner.mail)["id"]);
        const std::string below = Ask(signer, "shared", Value::Of({{"tk", token}}))["tk"].AsString();
        const std::string others = SignInAs(owner.secret, owner.address);

        EXPECT_FALSE(LogOut(signer, token, true).empty());
        EXPECT_EQ(CodeOf(Me(signer, token)), EndedToken) << "signed out";
        EXPECT_EQ(CodeOf(Me(signer, below)), EndedToken) << "the session below it";
        for (const std::string& mail : {owner.mail, others}) {
            if (mail == token) continue;
            EXPECT_EQ(CodeOf(Me(owner.secret, mail)) == EndedToken, each.endsAll) << "the owner's mail session";
        }
    });
}

}  // namespace
}  // namespace hv::test
