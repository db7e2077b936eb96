#include <gmock/gmock.h>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/core/Time.hpp"
#include "tests/backoffice/account/AccountServiceFixture.hpp"

// What a sign-in lends a profile, the account and through it the account's device on the game server, or an identity
// of a network, lasts as long as the token that vouched for it, for whichever profile showed that token.
namespace hv::test {
namespace {

using namespace persistence::ServerConstants;

/// Statuses of the game server's answers.
constexpr int Success = 0, Error = 1, Conflict = 3, Attached = 5, Refused = 7;

class AccountGrants : public AccountService {
protected:
    const std::string victim = std::string(32, 'a'), second = std::string(32, 'c'), stranger = std::string(32, 'e');

    /// An e-mail sign-in of the profile of `secret`: its account token.
    std::string SignInAs(const std::string& secret, const std::string& email = "victim@example.com") {
        const Value auth = Post("/corvella/v1/auth", Value::Of({{"email", email}, {"app", 1}, {"p", 1}}), secret);
        return Post("/corvella/v1/code", Value::Of({{"req", auth["req"]}, {"code", MailedCode()}}), secret)["tk"]
            .AsString();
    }
    Value Me(const std::string& secret, const std::string& token) {
        return Post("/corvella/v1/me", Value::Of({{"tk", token}}), secret);
    }
    /// The recovery token of the sign-out.
    std::string LogOut(const std::string& secret, const std::string& token) {
        return Post("/corvella/v1/logout", Value::Of({{"tk", token}, {"id", "device"}}), secret)["rtk"].AsString();
    }
    int64_t NewPlayer(const std::string& secret, const std::string& playerId) {
        return Post(USER_CREATE_V2.FullPath(), Value::Of({{"id", playerId}}), secret)["did"].AsInt64();
    }
    /// `user/social/add` of the profile's own player with one social id; the status and the device named.
    std::pair<int, int64_t> Link(const std::string& secret, const std::string& playerId, int64_t device,
                                 const std::string& key, const std::string& id) {
        const Value answer =
            Post(CONNECT_SOCIAL.FullPath(),
                 Value::Of({{"id", playerId}, {"did", device}, {"soc", Value::Of({{key, id}})}}), secret);
        return {answer["s"].AsInt(), answer["did"].IsInteger() ? answer["did"].AsInt64() : 0};
    }
    int Progress(const std::string& secret, const std::string& playerId, int64_t device) {
        return Post(GET_ALL_PROGRESS.FullPath(), Value::Of({{"id", playerId}, {"did", device}}), secret)["s"].AsInt();
    }
};

TEST_F(AccountGrants, ATokenLendsTheAccountsDeviceOnlyUntilItsSignOutOrItsEnd) {
    Start();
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
    Start();
    const std::string token = SignInAs(victim);
    const auto shared = [&](const std::string& from) {
        return Post("/corvella/v1/shared", Value::Of({{"app", 1}, {"p", 1}, {"tk", from}}), victim)["tk"].AsString();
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
    Start();
    const auto signIn = [&](const std::string& secret) {
        return Post("/standin/network/sign-in", Value::Of({{"network", "facebook"}, {"name", "Ann"}}), secret);
    };
    const Value owners = signIn(victim);
    const std::string id = owners["id"].AsString();
    // The stranger shows the owner's token, as it lies in a copy of the owner's profile.
    EXPECT_TRUE(
        Post("/corvella/v1/facebook", Value::Of({{"fb", owners["token"]}, {"app", 1}, {"p", 1}}), stranger).IsObject());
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

}  // namespace
}  // namespace hv::test
