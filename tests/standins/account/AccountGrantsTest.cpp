#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/core/Time.hpp"
#include "tests/standins/account/AccountServerFixture.hpp"

// What a sign-in lends a profile, the account and through it the account's device on the game server, or an identity
// of a network, lasts as long as the token that vouched for it, for whichever profile showed that token.
namespace hv::test {
namespace {

using namespace persistence::ServerConstants;

using AccountGrants = AccountServer;

TEST_F(AccountGrants, ATokenLendsTheAccountsDeviceOnlyUntilItsSignOutOrItsEnd) {
    const std::string token = SignInAs(victim);
    const std::string account = std::to_string(Me(victim, token)["id"].AsInt64());
    const int64_t device = NewPlayer(victim, "victim");
    ASSERT_EQ(Link(victim, "victim", device, "cid", account).first, Attached);
    const int64_t strangers = NewPlayer(stranger, "stranger");
    const int64_t seconds = NewPlayer(second, "second");

    // A profile that shows the token, the stranger's with a copy of the victim's save, is signed in while it lasts.
    ASSERT_EQ(Me(stranger, token)["id"].AsInt64(), std::stoll(account));
    EXPECT_EQ(Link(stranger, "stranger", strangers, "cid", account), std::pair(Conflict, device));
    EXPECT_EQ(Progress(stranger, "stranger", device), Success);

    // The victim signs out: the token, and all that it lent, end, through every door.
    LogOut(victim, token);
    EXPECT_EQ(Me(stranger, token)["code"].AsInt(), 7);
    const auto strangerIsOut = [&](const char* when) {
        EXPECT_EQ(Link(stranger, "stranger", strangers, "cid", account).first, Refused) << when;
        EXPECT_EQ(Progress(stranger, "stranger", device), Error) << when;
        EXPECT_EQ(
            Post(SEND_ALL_PROGRESS.FullPath(), Value::Of({{"id", "stranger"}, {"did", device}}), stranger)["s"].AsInt(),
            Error)
            << when;
    };
    strangerIsOut("after the sign-out");
    // Nor does a later sign-in, link and sign-out of the victim let it in again.
    const std::string again = SignInAs(victim);
    EXPECT_EQ(Link(victim, "victim", device, "cid", account).first, Attached);
    LogOut(victim, again);
    strangerIsOut("after another sign-in and sign-out");
    EXPECT_EQ(Progress(victim, "victim", device), Success) << "the profile that made the device keeps it";

    // The victim's own second profile: signed in, it plays on the account's device; signed out, it does not; the
    // recovery token of its sign-out, shown later, takes the account up again, and then runs out with its life.
    const std::string secondToken = SignInAs(second);
    EXPECT_EQ(Link(second, "second", seconds, "cid", account), std::pair(Conflict, device));
    EXPECT_EQ(Progress(second, "second", device), Success);
    const std::string recovery = LogOut(second, secondToken);
    EXPECT_EQ(Progress(second, "second", device), Error) << "signed out";
    EXPECT_EQ(Link(second, "second", seconds, "cid", account).first, Refused) << "the recovery token lends nothing yet";
    ASSERT_EQ(Me(second, recovery)["id"].AsInt64(), std::stoll(account));
    EXPECT_EQ(Link(second, "second", seconds, "cid", account), std::pair(Conflict, device));
    EXPECT_EQ(Progress(second, "second", device), Success);
    Clock::Skip(std::chrono::days(31));
    EXPECT_EQ(Progress(second, "second", device), Error) << "the token has run out";
}

TEST_F(AccountGrants, ASharedTokenEndsWithTheTokenThatItWasMadeFromAndAskingAgainLeavesOne) {
    const std::string token = SignInAs(victim);
    const auto shared = [&](const std::string& from) {
        return Ask(victim, "shared", Value::Of({{"tk", from}}))["tk"].AsString();
    };
    const std::string first = shared(token);
    const std::string latest = shared(token);
    EXPECT_EQ(Me(second, first)["code"].AsInt(), 7) << "replaced by the one asked for after it";
    const Value restored = Me(second, latest);
    EXPECT_EQ(restored["id"], Me(victim, token)["id"]);
    EXPECT_EQ(Me(second, shared(latest))["id"], restored["id"]) << "one made from a shared one";

    LogOut(victim, token);
    EXPECT_EQ(Me(second, latest)["code"].AsInt(), 7);
    EXPECT_EQ(
        Link(second, "second", NewPlayer(second, "second"), "cid", std::to_string(restored["id"].AsInt64())).first,
        Refused);
}

TEST_F(AccountGrants, ANetworksTokenShownOnceLendsItsIdentityOnlyWhileItLastsAndTheSignInAnswersOnlyTheProfilesOwn) {
    const auto signIn = [&](const std::string& secret) { return NetworkSignIn(secret); };
    const Value owners = signIn(victim);
    const std::string id = owners["id"].AsString();
    // The stranger shows the owner's token, as it lies in a copy of the owner's profile.
    EXPECT_TRUE(Ask(stranger, "facebook", Value::Of({{"fb", owners["token"]}})).IsObject());
    EXPECT_NE(signIn(stranger)["id"].AsString(), id) << "the stranger's own identity, never the one it showed";
    const int64_t strangers = NewPlayer(stranger, "stranger");
    EXPECT_EQ(Link(stranger, "stranger", strangers, "fb", id).first, Attached) << "while the token lasts";

    Clock::Skip(std::chrono::days(31));
    EXPECT_EQ(Link(stranger, "stranger", strangers, "fb", id).first, Refused) << "the token has run out";
    EXPECT_NE(signIn(stranger)["id"].AsString(), id);
    const Value renewed = signIn(victim);
    EXPECT_EQ(renewed["id"].AsString(), id) << "the owner keeps its identity";
    EXPECT_NE(renewed["token"], owners["token"]);
}

// A stranger that once had the owner's network token, as it lies in a copy of the owner's profile, signs in through it
// to the owner's account. That session ends no later than the network's token, renewals included, when the owner
// unlinks the network, and when the owner signs out of every session; the owner's mail session outlives the first
// two, and its own session begun through the network ends with the link as well.
TEST_F(AccountGrants, ASessionBegunThroughANetworksTokenEndsWithItWithTheLinkAndWithASignOutOfAll) {
    struct Case {
        const char* name;
        bool mailSessionStays;
        std::function<void(const std::string& owner, const std::string& token, const Value& link)> act;
    };
    const Case cases[] = {
        {"the network's token runs out", true,
         [](const std::string&, const std::string&, const Value&) { Clock::Skip(std::chrono::days(15)); }},
        {"the owner unlinks the network", true,
         [this](const std::string& owner, const std::string& token, const Value& link) {
             Ask(owner, "service-unlink", Value::Of({{"tk", token}, {"id", link["id"]}, {"type", "facebook"}}));
         }},
        {"the owner signs out of all", false,
         [this](const std::string& owner, const std::string& token, const Value&) {
             EXPECT_FALSE(LogOut(owner, token, true).empty()) << "the recovery token stays";
         }},
    };
    int round = 0;
    // The trace is gone once a helper throws out of the case: the case is named again there.
    const auto play = [&](const Case& each) {
        const std::string owner = fmt::format("{:032x}", ++round);
        const Value network = NetworkSignIn(owner);
        std::string mail = SignInAs(owner, fmt::format("owner{}@example.com", round));
        const Value link = Ask(owner, "facebook-link", Value::Of({{"tk", mail}, {"fb", network["token"]}}));
        ASSERT_EQ(link["type"].AsString(), "facebook") << link.ToJson();
        const std::string ownersThrough =
            Ask(owner, "facebook", Value::Of({{"fb", network["token"]}}))["tk"].AsString();
        const Value strangers = Ask(stranger, "facebook", Value::Of({{"fb", network["token"]}}));
        const std::string through = strangers["tk"].AsString();
        ASSERT_EQ(strangers["id"], Me(owner, mail)["id"]) << "the stranger is signed in to the owner's account";
        // Past half its life, the stranger's token is renewed, but not past the network's token.
        Clock::Skip(std::chrono::days(16));
        const std::string renewed = Me(stranger, through)["tk"].AsString();
        ASSERT_NE(renewed, through);
        mail = Me(owner, mail)["tk"].AsString();

        each.act(owner, mail, link);
        for (const std::string& ended : {through, renewed})
            EXPECT_EQ(Me(stranger, ended)["code"].AsInt(), EndedToken) << ended;
        EXPECT_EQ(Me(owner, ownersThrough)["code"].AsInt(), EndedToken) << "the owner's own, begun the same way";
        EXPECT_EQ(Me(owner, mail)["id"].IsInteger(), each.mailSessionStays) << "the owner's mail session";
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        try {
            play(each);
        } catch (const std::exception& error) {
            ADD_FAILURE() << each.name << ": " << error.what();
        }
    }
}

// A stranger that had the owner's network token for a while linked the owner's network id to a device of its own. The
// link lasts as long as that token: the owner's own link, with the account's link in the same request, then takes its
// place.
TEST_F(AccountGrants, ANetworkLinkMadeOnACopiedTokenEndsWithItAndTheOwnersLinkTakesItsPlace) {
    const Value network = NetworkSignIn(victim);
    const std::string id = network["id"].AsString();
    const int64_t strangers = NewPlayer(stranger, "stranger");
    ASSERT_TRUE(Ask(stranger, "facebook", Value::Of({{"fb", network["token"]}}))["ltk"].IsString());
    ASSERT_EQ(Link(stranger, "stranger", strangers, "fb", id).first, Attached) << "while the token lasts";

    Clock::Skip(std::chrono::days(31));
    const std::string token = SignInAs(victim);
    const std::string account = std::to_string(Me(victim, token)["id"].AsInt64());
    const int64_t device = NewPlayer(victim, "victim");
    EXPECT_EQ(Link(victim, "victim", device, Value::Of({{"fb", id}, {"cid", account}})).first, Attached);
    EXPECT_EQ(Link(stranger, "stranger", strangers, "fb", id).first, Refused);
}

// A stranger that holds a copy of the owner's network token, which still lasts, linked the owner's network id to a
// device of its own. The identity's own profile takes the id as one that nobody holds, by either door, and with the
// account's id beside it as the game sends them after its overlay: the stranger's link gives way, and the id is the
// owner's.
TEST_F(AccountGrants, ANetworkLinkOnACopiedTokenGivesWayToTheIdentitysOwnProfileWhileTheCopyLasts) {
    struct Case {
        const char* name;
        bool creates;
    };
    const std::vector<Case> cases = {{"user/social/add with the account's id", false}, {"user/create", true}};
    int round = 0;
    EachCase<Case>(cases, [&](const Case& each) {
        ++round;
        const std::string owner = fmt::format("{:032x}", round);
        const std::string stranger = fmt::format("e{:031x}", round);
        const std::string ownerPlayer = fmt::format("owner{}", round),
                          strangerPlayer = fmt::format("stranger{}", round);
        const Value network = NetworkSignIn(owner);
        const std::string id = network["id"].AsString();
        ASSERT_TRUE(Ask(stranger, "facebook", Value::Of({{"fb", network["token"]}}))["ltk"].IsString());
        const int64_t strangers = NewPlayer(stranger, strangerPlayer);
        ASSERT_EQ(Link(stranger, strangerPlayer, strangers, "fb", id).first, Attached);

        int64_t device = 0;
        if (each.creates) {
            const Value created = Post(USER_CREATE_V2.FullPath(),
                                       Value::Of({{"id", ownerPlayer}, {"soc", Value::Of({{"fb", id}})}}), owner);
            EXPECT_EQ(created["s"].AsInt(), Created) << created.ToJson();
            device = created["did"].IsInteger() ? created["did"].AsInt64() : 0;
        } else {
            device = NewPlayer(owner, ownerPlayer);
            const std::string mail = SignInAs(owner, fmt::format("owner{}@example.com", round));
            const std::string account = std::to_string(Me(owner, mail)["id"].AsInt64());
            EXPECT_EQ(Link(owner, ownerPlayer, device, Value::Of({{"cid", account}, {"fb", id}})).first, Attached);
        }
        ASSERT_NE(device, 0);
        EXPECT_EQ(Link(stranger, strangerPlayer, strangers, "fb", id).first, Refused) << "the id is the owner's now";
        EXPECT_EQ(Link(owner, ownerPlayer, device, "fb", id).first, Attached);
    });
}

// A stranger with a copy of the victim's account token is let into the account's device, but that lends it nothing to
// take elsewhere: its conflict/solve moves its own player to the account's device, as the game does, and never the
// victim's player to a device of the stranger's.
TEST_F(AccountGrants, ADeviceLentByAnAccountsTokenTakesNoneOfItsPlayersElsewhere) {
    const std::string token = SignInAs(victim);
    const std::string account = std::to_string(Me(victim, token)["id"].AsInt64());
    const int64_t device = NewPlayer(victim, "victim");
    ASSERT_EQ(Link(victim, "victim", device, "cid", account).first, Attached);
    const int64_t strangers = NewPlayer(stranger, "stranger");
    ASSERT_EQ(Me(stranger, token)["id"].AsInt64(), std::stoll(account));
    ASSERT_EQ(Link(stranger, "stranger", strangers, "cid", account), std::pair(Conflict, device));
    const auto solve = [&](const std::string& playerId, int64_t onto) {
        return Post(CONFLICT_DECISION.FullPath(), Value::Of({{"id", playerId}, {"did", onto}, {"otherId", "victim"}}),
                    stranger)["s"]
            .AsInt();
    };

    EXPECT_EQ(solve("victim", strangers), Error);
    EXPECT_EQ(Post(USER_CREATE_V2.FullPath(), Value::Of({{"id", "victim"}}), victim)["s"].AsInt(), Exist)
        << "the victim's player is still on its own device";
    EXPECT_EQ(Progress(victim, "victim", device), Success);
    EXPECT_EQ(solve("stranger", device), Success) << "the stranger's own player onto the account's device";
}

}  // namespace
}  // namespace hv::test
