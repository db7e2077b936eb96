#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/Crypto.hpp"
#include "tests/standins/account/AccountServerFixture.hpp"

// The account server's sign-in codes, its tokens, and the networks' tokens that it takes.
namespace hv::test {
namespace {

class AccountCodes : public AccountServer {
protected:
    Value Auth(const std::string& email, const std::string& secret = {}) {
        return Ask(secret.empty() ? own : secret, "auth", Value::Of({{"email", email}}));
    }
    Value Submit(const Value& req, int code, const std::string& secret = {}) {
        return Ask(secret.empty() ? own : secret, "code", Value::Of({{"req", req}, {"code", code}}));
    }
    Value Resend(const Value& req) { return Ask(own, "resend", Value::Of({{"req", req}})); }
    /// The account server's code of an answer that refuses, or 0.
    static int CodeOf(const Value& answer) { return answer["code"].IsInteger() ? answer["code"].AsInt() : 0; }
};

TEST_F(AccountCodes, TheServerRefusesWrongCodesEarlyResendsAndStaleTokens) {
    const Value auth = Auth("a@example.com");
    ASSERT_TRUE(auth["req"].IsString()) << auth.ToJson();
    EXPECT_EQ(auth["resend"].AsInt(), 60);
    EXPECT_EQ(CodeOf(Submit(auth["req"], MailedCode() + 1)), WrongCode);
    EXPECT_EQ(CodeOf(Resend(auth["req"])), 30) << "too early";
    EXPECT_EQ(CodeOf(Auth("not an address")), 1);
    EXPECT_EQ(CodeOf(Me(own, "stale")), EndedToken);

    // Init with an unknown token, or none, answers a new guest.
    for (const Value& body : {Value::Of({{"tk", "stale"}}), Value(Value::Object{})}) {
        const Value guest = Ask(own, "init", body);
        EXPECT_TRUE(guest["tk"].IsString()) << guest.ToJson();
        EXPECT_FALSE(guest["on"].AsBool());
    }
}

TEST_F(AccountCodes, AFifthWrongCodeVoidsTheRequestAndAnAddressIsSentOnlyAFewCodes) {
    const Value auth = Auth("guessed@example.com");
    ASSERT_TRUE(auth["req"].IsString());
    const int mailed = MailedCode();
    EXPECT_EQ(std::filesystem::status(Outbox()).permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_all)
        << "the outbox holds the codes";
    const int wrong = mailed == 999999 ? 999998 : mailed + 1;
    for (int attempt = 1; attempt < 5; ++attempt) EXPECT_EQ(CodeOf(Submit(auth["req"], wrong)), WrongCode) << attempt;
    EXPECT_EQ(CodeOf(Submit(auth["req"], wrong)), 31) << "which the screens take for an expired code";
    EXPECT_EQ(CodeOf(Submit(auth["req"], mailed)), RequestExpired) << "not even the right code opens a void request";

    // A new request has a new code and its own five tries; a right code after wrong ones still signs in.
    const Value again = Auth("guessed@example.com");
    ASSERT_TRUE(again["req"].IsString());
    EXPECT_EQ(CodeOf(Submit(again["req"], MailedCode() ^ 1)), WrongCode);
    EXPECT_TRUE(Submit(again["req"], MailedCode())["tk"].IsString());

    // Five codes an address in 15 minutes at one device's asking, new requests and resent codes together, whatever
    // the letters' case.
    const Value third = Auth("guessed@example.com");
    ASSERT_TRUE(third["req"].IsString());
    EXPECT_TRUE(Auth("Guessed@Example.com")["req"].IsString());
    Clock::Skip(std::chrono::seconds(61));
    EXPECT_EQ(CodeOf(Resend(third["req"])), 0);
    const int lastMailed = MailedCode();
    const size_t mails = MailCount();
    EXPECT_EQ(CodeOf(Auth("GUESSED@example.com")), 32);
    Clock::Skip(std::chrono::seconds(61));
    EXPECT_EQ(CodeOf(Resend(third["req"])), 32);
    EXPECT_EQ(MailCount(), mails) << "no mail was sent for them";
    EXPECT_TRUE(Auth("someone.else@example.com")["req"].IsString());
    EXPECT_TRUE(Submit(third["req"], lastMailed)["tk"].IsString()) << "the codes already sent still count";

    // The owner's own device, which asked for none of them, still gets its code.
    const std::string owner(32, 'd');
    const auto askAs = [&](const std::string& secret) { return Auth("guessed@example.com", secret); };
    const Value owners = askAs(owner);
    ASSERT_TRUE(owners["req"].IsString()) << owners.ToJson();
    EXPECT_TRUE(Submit(owners["req"], MailedCode(), owner)["tk"].IsString()) << "the owner signs in";

    // Devices made up by the dozen use up what the address is sent from all; a device new to the account then waits,
    // and one that has been signed in to it still gets its own code.
    int madeUp = 0;
    for (int device = 0; device < 20 && askAs(fmt::format("{:032x}", device + 1))["req"].IsString(); ++device) {
        for (int again = 1; again < 5; ++again) askAs(fmt::format("{:032x}", device + 1));
        ++madeUp;
    }
    EXPECT_LT(madeUp, 20) << "the address's share from all has an end";
    EXPECT_EQ(CodeOf(askAs(std::string(32, 'f'))), 32) << "a device new to the account";
    EXPECT_TRUE(askAs(owner)["req"].IsString()) << "the owner's device, which has been signed in to the account";

    Clock::Skip(std::chrono::minutes(15));
    EXPECT_TRUE(Auth("guessed@example.com")["req"].IsString());
}

TEST_F(AccountCodes, WrongCodesAreCountedByAddressWhoeverSendsThemAndTheOwnersSignedInDeviceIsStillServed) {
    const std::string address = "owner@example.com";
    const auto ask = [&](const std::string& secret) { return Auth(address, secret); };
    const auto submit = [&](const std::string& secret, const Value& req, int code) {
        return Submit(req, code, secret);
    };
    const auto madeUp = [](int device) { return fmt::format("{:032x}", device + 1); };
    const std::string owner(32, 'd');
    const Value signedIn = ask(owner);
    ASSERT_TRUE(submit(owner, signedIn["req"], MailedCode())["tk"].IsString()) << "the owner signs in";
    // The owner's new device asks for a code just before the flood.
    const std::string ownersNewDevice(32, 'c');
    const Value pending = ask(ownersNewDevice);
    const int pendingCode = MailedCode();

    // Made-up devices ask for codes and guess: each guess counts for the address, and the tenth voids its codes.
    struct Asked {
        std::string secret;
        Value req;
        int code;
    };
    std::vector<Asked> requests;
    for (int device = 0; device < 5; ++device) {
        const Value req = ask(madeUp(device))["req"];
        requests.push_back({madeUp(device), req, MailedCode()});
    }
    std::vector<int> answers;
    for (int guess = 0; guess < 12; ++guess) {
        const Asked& asked = requests[guess % requests.size()];
        answers.push_back(submit(asked.secret, asked.req, asked.code ^ 1)["code"].AsInt());
    }
    EXPECT_THAT(answers, testing::ElementsAre(3, 3, 3, 3, 3, 3, 3, 3, 3, 31, 2, 2));
    EXPECT_EQ(submit(requests.back().secret, requests.back().req, requests.back().code)["code"].AsInt(), 2)
        << "a void code opens nothing, not even when it is right";
    EXPECT_EQ(submit(ownersNewDevice, pending["req"], pendingCode)["code"].AsInt(), 2)
        << "every open code of the address is void, and answers as an expired one";
    const size_t mails = MailCount();
    EXPECT_EQ(ask(madeUp(40))["code"].AsInt(), 32) << "nobody is sent a new one meanwhile";
    EXPECT_EQ(MailCount(), mails);

    // The owner's signed-in device keeps its own share.
    const Value owners = ask(owner);
    ASSERT_TRUE(owners["req"].IsString()) << owners.ToJson();
    EXPECT_TRUE(submit(owner, owners["req"], MailedCode())["tk"].IsString());

    // The codes of the address come back after a code's lifetime, and a flood that comes again voids them twice as
    // long.
    Clock::Skip(std::chrono::minutes(15));
    const Value after = ask(ownersNewDevice);
    ASSERT_TRUE(after["req"].IsString()) << after.ToJson();
    const int afterCode = MailedCode();
    for (int guess = 0; guess < 10; ++guess) {
        const Value req = ask(madeUp(41 + guess))["req"];
        submit(madeUp(41 + guess), req, MailedCode() ^ 1);
    }
    EXPECT_EQ(submit(ownersNewDevice, after["req"], afterCode)["code"].AsInt(), 2);
    Clock::Skip(std::chrono::minutes(16));
    EXPECT_EQ(ask(ownersNewDevice)["code"].AsInt(), 32) << "the second flood's void lasts longer";
    Clock::Skip(std::chrono::minutes(15));
    const Value last = ask(ownersNewDevice);
    ASSERT_TRUE(last["req"].IsString()) << last.ToJson();
    EXPECT_TRUE(submit(ownersNewDevice, last["req"], MailedCode())["tk"].IsString());
}

TEST_F(AccountCodes, ATokenLastsItsLifeWithoutCopiesAndSigningOutEndsIt) {
    const std::string token = SignInAs(own, "traveller@example.com");
    const int64_t id = Me(own, token)["id"].AsInt64();
    const auto me = [&](const std::string& sent) { return Me(own, sent); };

    // Asking about the account mints nothing: the answers carry the token that came.
    EXPECT_EQ(me(token)["tk"].AsString(), token);
    const Value init = Ask(own, "init", Value::Of({{"tk", token}}));
    EXPECT_EQ(init["tk"].AsString(), token);
    EXPECT_TRUE(init["on"].AsBool());

    // Past half its life it is answered with its replacement, and it lasts on to its own end.
    Clock::Skip(std::chrono::days(16));
    const std::string renewed = me(token)["tk"].AsString();
    EXPECT_NE(renewed, token);
    EXPECT_EQ(me(renewed)["tk"].AsString(), renewed);
    Clock::Skip(std::chrono::days(15));
    EXPECT_EQ(CodeOf(me(token)), EndedToken) << "30 days after it was made";
    EXPECT_EQ(me(renewed)["id"].AsInt64(), id);

    // Signing out ends the caller's token, and answers a new guest; the recovery token reopens the account.
    const Value guest = Ask(own, "logout", Value::Of({{"tk", renewed}, {"id", "device"}, {"all", false}}));
    EXPECT_NE(guest["id"].AsInt64(), id);
    EXPECT_EQ(CodeOf(me(renewed)), EndedToken);
    EXPECT_FALSE(Ask(own, "init", Value::Of({{"tk", renewed}}))["on"].AsBool()) << "a new guest, not the account";
    const Value restored = Ask(own, "me", Value::Of({{"tk", guest["rtk"]}, {"f", true}}));
    EXPECT_EQ(restored["id"].AsInt64(), id);
}

TEST_F(AccountCodes, ASocialSignInTakesOnlyATokenThatTheServersMadeForThatProfile) {
    const Value mine = NetworkSignIn(own);
    const std::string token = mine["token"].AsString();
    EXPECT_EQ(NetworkSignIn(own)["id"], mine["id"]) << "a profile keeps its identity";
    EXPECT_NE(NetworkSignIn(std::string(32, 'b'))["id"], mine["id"]) << "another profile is another user";
    EXPECT_TRUE(NetworkSignIn("")["id"].IsNull()) << "no secret, no identity";
    EXPECT_EQ(std::filesystem::status(Folder() / "network-key").permissions() & std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const auto facebook = [&](const std::string& sent) { return Ask(own, "facebook", Value::Of({{"fb", sent}})); };

    // A network's own token without an account is attached through an e-mail sign-in.
    const Value unknown = facebook(token);
    EXPECT_FALSE(unknown["tk"].IsString());
    ASSERT_TRUE(unknown["ltk"].IsString()) << unknown.ToJson();
    const Value auth = Ask(own, "auth", Value::Of({{"email", "ann@example.com"}, {"ltk", unknown["ltk"]}}));
    const Value user = Submit(auth["req"], MailedCode());
    ASSERT_EQ(user["links"].Items().size(), 1u) << user.ToJson();
    EXPECT_EQ(user["links"].Items().front()["type"].AsString(), "facebook");
    EXPECT_EQ(user["links"].Items().front()["iid"], mine["id"]);
    EXPECT_EQ(facebook(token)["id"], user["id"]);

    // Whatever the servers did not make for that network is no token of it.
    std::string forged = token;
    const std::string idHex = crypto::ToHex(mine["id"].AsString());
    forged.replace(forged.find(idHex), idHex.size(), crypto::ToHex(std::string("1000001")));
    const std::string google = NetworkSignIn(own, "google")["token"].AsString();
    for (const std::string& wrong : {std::string("test:1000001:anyone"), forged, google, std::string("garbage")})
        EXPECT_EQ(CodeOf(facebook(wrong)), 6) << wrong;
    Settings::Set("social.test-identity", "on");
    EXPECT_EQ(CodeOf(facebook("test:1000001:Ann")), 0) << "the tests' fixed identity, behind its setting";
    Settings::Set("social.test-identity", "off");
    Clock::Skip(std::chrono::days(31));
    EXPECT_EQ(CodeOf(facebook(token)), 6) << "it has run out";
}

}  // namespace
}  // namespace hv::test
