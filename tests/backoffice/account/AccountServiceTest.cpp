#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "backoffice/CorvellaIdFactory.hpp"
#include "backoffice/account/CorvellaIdComponent.hpp"
#include "backoffice/account/CorvellaIdService.hpp"
#include "backoffice/account/CorvellaIdUsageExample.hpp"
#include "contracts/backoffice/BackOffice.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/net/Http.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "standins/account/AccountMail.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/device/StandIns.hpp"
#include "tests/backoffice/account/AccountServiceFixture.hpp"
#include "tests/support/platform/TestFiles.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST_F(AccountService, FirstStartMakesACachedGuestThatARestartOfflineStillHas) {
    const auto service = Start();
    ASSERT_TRUE(listener->initialized) << listener->reason;
    const auto guest = service->CurrentAccount();
    EXPECT_FALSE(guest->IsRegistered());
    EXPECT_FALSE(guest->IsCached());
    EXPECT_TRUE(files::Exists(Folders::Persistent() / "corvella" / "corvellaid-test.data"));
    EXPECT_EQ(std::filesystem::status(Folders::Persistent() / "corvella" / "corvellaid-test.data").permissions() &
                  std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "the kept sign-in holds the account's token";

    Http::SetReachable(false);
    const auto offline = Start();
    EXPECT_EQ(listener->reason, "Network error");
    ASSERT_TRUE(offline->CurrentAccount());
    EXPECT_EQ(offline->CurrentAccount()->Id(), guest->Id());
    EXPECT_TRUE(offline->CurrentAccount()->IsCached());
    EXPECT_FALSE(offline->IsInitialized());
    Http::SetReachable(true);
}

TEST_F(AccountService, AnEmailSignInOnTwoDevicesReachesOneAccount) {
    const auto first = Start();
    SignIn(*first, "user@example.com");
    const auto registered = first->CurrentAccount();
    ASSERT_TRUE(registered->IsRegistered());
    EXPECT_EQ(registered->Record().email, "user@example.com");
    ASSERT_FALSE(registered->Record().applications.empty());
    EXPECT_EQ(registered->Record().applications.front().platformId, "com.corvella.halvane");

    // A restart keeps the registered account and asks only for a new token.
    bool tokenChanged = false;
    const auto restarted = std::make_shared<CorvellaIdService>(std::make_shared<CorvellaIdFactory>());
    restarted->AddTokenChanged([&] { tokenChanged = true; });
    restarted->Init(1, false, listener = std::make_shared<InitListener>());
    Settle();
    EXPECT_TRUE(listener->initialized);
    EXPECT_TRUE(tokenChanged);
    EXPECT_EQ(restarted->CurrentAccount()->Id(), registered->Id());
    EXPECT_TRUE(restarted->CurrentAccount()->IsCached());

    // Another device starts as a guest and signs in to the same account.
    files::Write(Folders::Persistent() / "corvella" / "corvellaid-test.data", "");
    const auto second = Start();
    EXPECT_NE(second->CurrentAccount()->Id(), registered->Id());
    SignIn(*second, "user@example.com");
    EXPECT_EQ(second->CurrentAccount()->Id(), registered->Id());

    EXPECT_THAT(logger->lines, testing::HasSubstr("v1/code"));
    EXPECT_THAT(logger->lines, testing::Not(testing::HasSubstr(*registered->Token())));
    EXPECT_THAT(logger->lines, testing::Not(testing::HasSubstr(std::to_string(MailedCode()))));
}

TEST_F(AccountService, TheServerRefusesWrongCodesEarlyResendsAndStaleTokens) {
    const auto service = Start();
    const auto auth = Answer(service->Server().Auth("a@example.com", std::nullopt, std::nullopt));
    ASSERT_FALSE(auth.isError);
    EXPECT_EQ(auth.data->resendTime, 60u);
    EXPECT_EQ(Answer(service->Server().SubmitCode(auth.data->requestId, MailedCode() + 1)).ErrorCode(), 3);
    EXPECT_TRUE(
        ServerResponseExtensions::IsTooEarlyResendError(Answer(service->Server().ResendCode(auth.data->requestId))));
    EXPECT_EQ(Answer(service->Server().Auth("not an address", std::nullopt, std::nullopt)).ErrorCode(), 1);
    EXPECT_TRUE(ServerResponseExtensions::IsTokenExpiredError(Answer(service->Server().GetMyUser("stale", false))));

    // Init with an unknown token answers a new guest.
    service->RemoveAccount();
    EXPECT_FALSE(service->Server().Token());
    const auto guest = Answer(service->Server().Init(true));
    ASSERT_FALSE(guest.isError);
    EXPECT_FALSE(guest.data->isRegistered);
}

TEST_F(AccountService, AFifthWrongCodeVoidsTheRequestAndAnAddressIsSentOnlyAFewCodes) {
    const auto service = Start();
    const auto ask = [&](const std::string& email) {
        return Answer(service->Server().Auth(email, std::nullopt, std::nullopt));
    };
    const auto auth = ask("guessed@example.com");
    ASSERT_FALSE(auth.isError);
    const int mailed = MailedCode();
    EXPECT_EQ(std::filesystem::status(Folders::Persistent() / "Server" / "outbox").permissions() &
                  std::filesystem::perms::mask,
              std::filesystem::perms::owner_all)
        << "the outbox holds the codes";
    const int wrong = mailed == 999999 ? 999998 : mailed + 1;
    for (int attempt = 1; attempt < 5; ++attempt)
        EXPECT_EQ(Answer(service->Server().SubmitCode(auth.data->requestId, wrong)).ErrorCode(), 3) << attempt;
    const auto fifth = Answer(service->Server().SubmitCode(auth.data->requestId, wrong));
    EXPECT_EQ(fifth.ErrorCode(), 31);
    EXPECT_TRUE(ServerResponseExtensions::IsCodeExpiredError(fifth)) << "the screens go back to the address";
    EXPECT_EQ(Answer(service->Server().SubmitCode(auth.data->requestId, mailed)).ErrorCode(), 2)
        << "not even the right code opens a void request";

    // A new request has a new code and its own five tries; a right code after wrong ones still signs in.
    const auto again = ask("guessed@example.com");
    ASSERT_FALSE(again.isError);
    EXPECT_EQ(Answer(service->Server().SubmitCode(again.data->requestId, MailedCode() ^ 1)).ErrorCode(), 3);
    EXPECT_FALSE(Answer(service->Server().SubmitCode(again.data->requestId, MailedCode())).isError);

    // Five codes an address in 15 minutes at one device's asking, new requests and resent codes together, whatever
    // the letters' case.
    const auto third = ask("guessed@example.com");
    ASSERT_FALSE(third.isError);
    EXPECT_FALSE(ask("Guessed@Example.com").isError);
    Clock::Skip(std::chrono::seconds(61));
    EXPECT_FALSE(Answer(service->Server().ResendCode(third.data->requestId)).isError);
    const int lastMailed = MailedCode();
    const size_t mails = MailCount();
    EXPECT_EQ(ask("GUESSED@example.com").ErrorCode(), 32);
    Clock::Skip(std::chrono::seconds(61));
    EXPECT_EQ(Answer(service->Server().ResendCode(third.data->requestId)).ErrorCode(), 32);
    EXPECT_EQ(MailCount(), mails) << "no mail was sent for them";
    EXPECT_FALSE(ask("someone.else@example.com").isError);
    EXPECT_FALSE(Answer(service->Server().SubmitCode(third.data->requestId, lastMailed)).isError)
        << "the codes already sent still count";

    // The owner's own device, which asked for none of them, still gets its code.
    const std::string owner(32, 'd');
    const auto askAs = [&](const std::string& secret) {
        return Post("/corvella/v1/auth", Value::Of({{"email", "guessed@example.com"}}), secret);
    };
    const Value owners = askAs(owner);
    ASSERT_TRUE(owners["req"].IsString()) << owners.ToJson();
    EXPECT_TRUE(
        Post("/corvella/v1/code", Value::Of({{"req", owners["req"]}, {"code", MailedCode()}}), owner)["tk"].IsString())
        << "the owner signs in";

    // Devices made up by the dozen use up what the address is sent from all; a device new to the account then waits,
    // and one that has been signed in to it still gets its own code.
    int madeUp = 0;
    for (int device = 0; device < 20 && askAs(fmt::format("{:032x}", device + 1))["req"].IsString(); ++device) {
        for (int again = 1; again < 5; ++again) askAs(fmt::format("{:032x}", device + 1));
        ++madeUp;
    }
    EXPECT_LT(madeUp, 20) << "the address's share from all has an end";
    EXPECT_EQ(askAs(std::string(32, 'f'))["code"].AsInt(), 32) << "a device new to the account";
    EXPECT_TRUE(askAs(owner)["req"].IsString()) << "the owner's device, which has been signed in to the account";

    Clock::Skip(std::chrono::minutes(15));
    EXPECT_FALSE(ask("guessed@example.com").isError);
}

TEST_F(AccountService, WrongCodesAreCountedByAddressWhoeverSendsThemAndTheOwnersSignedInDeviceIsStillServed) {
    Start();
    const std::string address = "owner@example.com";
    const auto ask = [&](const std::string& secret) {
        return Post("/corvella/v1/auth", Value::Of({{"email", address}}), secret);
    };
    const auto submit = [&](const std::string& secret, const Value& req, int code) {
        return Post("/corvella/v1/code", Value::Of({{"req", req}, {"code", code}}), secret);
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

TEST_F(AccountService, ATokenLastsItsLifeWithoutCopiesAndSigningOutEndsIt) {
    const auto service = Start();
    SignIn(*service, "traveller@example.com");
    const int64_t id = service->CurrentAccount()->Id();
    const std::string token = service->CurrentAccount()->Token().value();
    const auto me = [&](const std::string& sent) { return Answer(service->Server().GetMyUser(sent, false)); };

    // Asking about the account mints nothing: the answers carry the token that came.
    EXPECT_EQ(me(token).data.value().token, token);
    const auto init = Answer(service->Server().Init(false));
    ASSERT_FALSE(init.isError);
    EXPECT_EQ(init.data->token, token);

    // Past half its life it is answered with its replacement, and it lasts on to its own end.
    Clock::Skip(std::chrono::days(16));
    const std::string renewed = me(token).data.value().token.value();
    EXPECT_NE(renewed, token);
    EXPECT_EQ(me(renewed).data.value().token, renewed);
    Clock::Skip(std::chrono::days(15));
    EXPECT_TRUE(ServerResponseExtensions::IsTokenExpiredError(me(token))) << "30 days after it was made";
    EXPECT_EQ(me(renewed).data.value().id, id);

    // Signing out ends the caller's token; the recovery token reopens the account.
    service->UpdateToken(renewed);
    const auto guest = Answer(service->Server().LogOut(false));
    ASSERT_FALSE(guest.isError);
    EXPECT_NE(guest.data->id, id);
    EXPECT_TRUE(ServerResponseExtensions::IsTokenExpiredError(me(renewed)));
    service->Server().SetToken(renewed);
    EXPECT_FALSE(Answer(service->Server().Init(false)).data.value().isRegistered) << "a new guest, not the account";
    const auto restored = Answer(service->Server().GetMyUser(guest.data->recoveryToken, true));
    ASSERT_FALSE(restored.isError);
    EXPECT_EQ(restored.data->id, id);
}

TEST_F(AccountService, ASocialSignInTakesOnlyATokenThatTheServersMadeForThatProfile) {
    const auto service = Start();
    const auto identityOf = [&](const std::optional<std::string>& secret) {
        return Post("/standin/network/sign-in", Value::Of({{"network", "facebook"}, {"name", "Ann"}}), secret);
    };
    const Value mine = identityOf(std::nullopt);
    const std::string token = mine["token"].AsString();
    EXPECT_EQ(identityOf(std::nullopt)["id"], mine["id"]) << "a profile keeps its identity";
    EXPECT_NE(identityOf(std::string(32, 'b'))["id"], mine["id"]) << "another profile is another user";
    EXPECT_TRUE(identityOf("")["id"].IsNull()) << "no secret, no identity";
    EXPECT_EQ(std::filesystem::status(Folders::Persistent() / "Server" / "network-key").permissions() &
                  std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A network's own token without an account is attached through an e-mail sign-in.
    const auto unknown = Answer(service->Server().FacebookAuth(token, std::nullopt));
    ASSERT_FALSE(unknown.isError);
    EXPECT_FALSE(unknown.data->token);
    ASSERT_TRUE(unknown.data->linkToken);
    const auto auth = Answer(service->Server().Auth("ann@example.com", unknown.data->linkToken, std::nullopt));
    const auto user = Answer(service->Server().SubmitCode(auth.data->requestId, MailedCode()));
    ASSERT_FALSE(user.isError);
    ASSERT_TRUE(user.data->links && user.data->links->size() == 1u);
    EXPECT_EQ(user.data->links->front().type, "facebook");
    EXPECT_EQ(user.data->links->front().internalId, mine["id"].AsString());
    EXPECT_EQ(Answer(service->Server().FacebookAuth(token, std::nullopt)).data.value().id, user.data->id);

    // Whatever the servers did not make for that network is no token of it.
    std::string forged = token;
    const std::string idHex = crypto::ToHex(mine["id"].AsString());
    forged.replace(forged.find(idHex), idHex.size(), crypto::ToHex(std::string("1000001")));
    const std::string google =
        Post("/standin/network/sign-in", Value::Of({{"network", "google"}, {"name", "Ann"}}))["token"].AsString();
    for (const std::string& wrong : {std::string("test:1000001:anyone"), forged, google, std::string("garbage")})
        EXPECT_EQ(Answer(service->Server().FacebookAuth(wrong, std::nullopt)).ErrorCode(), 6) << wrong;
    Settings::Set("social.test-identity", "on");
    EXPECT_FALSE(Answer(service->Server().FacebookAuth("test:1000001:Ann", std::nullopt)).isError)
        << "the tests' fixed identity, behind its setting";
    Settings::Set("social.test-identity", "off");
    Clock::Skip(std::chrono::days(31));
    EXPECT_EQ(Answer(service->Server().FacebookAuth(token, std::nullopt)).ErrorCode(), 6) << "it has run out";
}

TEST_F(AccountService, AFirstStartAsksForTheWholeAccountWithoutAToken) {
    const auto service = std::make_shared<CorvellaIdService>(std::make_shared<CorvellaIdFactory>());
    const CorvellaIdServer server("http://127.0.0.1/", 1);
    const auto request =
        std::dynamic_pointer_cast<ServerPostRequest<InitRequestData, InitResponseData>>(server.Init(true));
    ASSERT_TRUE(request);
    const std::string json = ToJson(request->PostData());
    EXPECT_THAT(json, testing::HasSubstr(R"("f":true)"));
    EXPECT_THAT(json, testing::Not(testing::HasSubstr(R"("tk")")));
    // The last part names the engine, not the game.
    EXPECT_EQ(GetUserAgentString(),
              "CorvellaID/1.6.0 BackOfficeSDK/2.4.4 Vantor/" + std::string(AppInfo::EngineVersion));

    const auto logOut =
        std::dynamic_pointer_cast<ServerPostRequest<LogOutRequestData, LogOutResponseData>>(server.LogOut(false));
    EXPECT_THAT(ToJson(logOut->PostData()), testing::Not(testing::HasSubstr(R"("all")")));
}

TEST(AccountSample, StartsTheBackOfficeFirstAndThenTheService) {
    TestRun run;
    standins::InstallStandIns();
    const auto sample = std::make_shared<CorvellaIdUsageExample>();
    sample->Init();
    EXPECT_FALSE(sample->IsInitialized());
    for (int frame = 0; frame < 5; ++frame) run.Step();
    EXPECT_TRUE(sample->IsInitialized());
    ASSERT_TRUE(sample->GetAccount());
    EXPECT_EQ(&CorvellaIdVantorComponent::Instance(), &CorvellaIdVantorComponent::Instance());
    EXPECT_EQ(CorvellaIdVantorComponent::Instance().Object().Name(), "CorvellaId");
}

TEST(Promises, SettleOnceAndServeLateHandlersByTheirOutcome) {
    Promise<int> promise;
    std::vector<std::string> calls;
    promise.Done(std::function<void()>([&] { calls.push_back("plain"); }));
    promise.Done(std::function<void(const int&)>([&](int value) {
        calls.push_back("value " + std::to_string(value));
        // Added during the resolution: the promise is already resolved, so it runs at once.
        promise.Done(
            std::function<void(const int&)>([&](int late) { calls.push_back("late " + std::to_string(late)); }));
    }));
    promise.Rejected([&] { calls.push_back("rejected"); });
    promise.Resolve(1);
    promise.Resolve(2);
    promise.Reject();
    promise.Rejected([&] { calls.push_back("rejected"); });
    EXPECT_THAT(calls, testing::ElementsAre("value 1", "late 1", "plain"));

    Promise<> rejected;
    rejected.Reject();
    rejected.Done([&] { calls.push_back("never"); });
    rejected.Rejected([&] { calls.push_back("at once"); });
    EXPECT_EQ(calls.back(), "at once");
}

TEST_F(AccountService, AGetRequestIsSentAgainOnEverySendAndLoggedWithoutPostData) {
    CallLog::Start();
    const std::string url = SdkServiceAddress("server.account", "corvella/") + "v1/init";
    const ServerRequestPtr<AnyRecord> request = std::make_shared<ServerGetRequest<AnyRecord>>(url);
    for (int send = 0; send < 2; ++send) {
        const ServerResponse<AnyRecord> answer = Answer(request);
        EXPECT_TRUE(answer.isError) << "the account server answers its paths by POST only";
    }
    int gets = 0;
    for (const RecordedCall& call : CallLog::Take()) gets += call.name == "GET " + url;
    EXPECT_EQ(gets, 2);
    EXPECT_THAT(logger->lines, testing::HasSubstr("url: " + url + "\nresponse code: "));
}

TEST(AccountAnswers, AreReadAsRecordsServerErrorsOrNetworkErrors) {
    struct Case {
        RawExchange exchange;
        bool isError;
        std::optional<int> code;
    };
    const Case cases[] = {
        {{.status = 200, .body = R"({"req":"r","resend":30})"}, false, std::nullopt},
        {{.status = 404, .body = R"({"code":7,"msg":"expired"})"}, true, 7},
        {{.status = 502, .body = "<html>Bad gateway</html>"}, true, std::nullopt},
        {{.status = 200, .body = "[1, 2]"}, true, std::nullopt},
        // A success without a record is no success for a caller that reads one.
        {{.status = 200, .body = ""}, true, std::nullopt},
        {{.networkError = true}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto response = ReadResponse<AuthResponseData>(c.exchange);
        EXPECT_EQ(response.isError, c.isError) << c.exchange.body;
        EXPECT_EQ(response.ErrorCode(), c.code) << c.exchange.body;
    }
    EXPECT_FALSE(ReadResponse<AnyRecord>({.status = 200, .body = ""}).isError);
    EXPECT_EQ(CreateErrorResult(ReadResponse<AnyRecord>({.status = 400, .body = R"({"code":30,"msg":""})"})).type,
              CorvellaIdResultType::InternalServerError);
    EXPECT_EQ(CreateErrorResult(ServerResponse<AnyRecord>::CreateErrorResponse()).type,
              CorvellaIdResultType::NetworkError);
}

TEST(AccountLogs, MaskEveryCredential) {
    const std::string masked = MaskCredentials(
        R"({"tk":"secret1","code":123456,"email":"a@b.c","tid":{"id":"p","sign":"s"},"links":[{"ltk":"secret2"}]})");
    EXPECT_THAT(masked, testing::Not(testing::HasSubstr("secret")));
    EXPECT_THAT(masked, testing::Not(testing::HasSubstr("123456")));
    EXPECT_THAT(masked, testing::HasSubstr("a@b.c"));
    EXPECT_EQ(MaskCredentials("not json tk=secret"), "***");
}

TEST_F(AccountService, TheGameReachesTheServiceThroughItsDoor) {
    listener = std::make_shared<InitListener>();
    CorvellaId::Init(listener);
    Settle();
    EXPECT_TRUE(CorvellaId::IsInitialized());
    ASSERT_TRUE(CorvellaId::CurrentAccount());
    EXPECT_EQ(CorvellaId::CurrentAccount()->Id(), listener->account->Id());
    EXPECT_EQ(CorvellaId::GetVersion(), "1.6.0");
}

TEST_F(AccountService, ShowBeforeTheStartAnswersAnError) {
    struct OverlayListener final : ICorvellaIdOverlayListener {
        void OnOverlayClosed(std::shared_ptr<Account>) override {}
        void OnOverlayError(const std::string& why) override { reason = why; }
        void OnFacebookLoginRequired(std::shared_ptr<IFacebookTokenCallback>) override {}
        void OnFacebookUnlinked() override {}
        void OnGooglePlayGamesUnlinked() override {}
        std::string reason;
    };
    const auto service = std::make_shared<CorvellaIdService>(std::make_shared<CorvellaIdFactory>());
    const auto overlay = std::make_shared<OverlayListener>();
    service->Show(overlay);
    EXPECT_EQ(overlay->reason, "CorvellaId init required");
}

TEST_F(AccountService, TheCacheStartsEmptyKeepsAddressesExactlyAndNeedsItsOwnKey) {
    CorvellaIdLocalStorage cache(true);
    const auto file = Folders::Persistent() / "corvella" / "corvellaid.data";
    EXPECT_EQ(Encryptor("Vn3qGw7YjKs1Hx5e").Decrypt(files::Read(file)), "{}");

    cache.AddSavedEmail("Ann@example.com", "t1");
    cache.AddSavedEmail("ann@example.com", "t2");
    cache.AddSavedEmail("Ann@example.com", "t3");
    EXPECT_EQ(cache.GetSavedEmailsCount(), 2);
    EXPECT_EQ(cache.GetSavedEmail(0), "Ann@example.com");
    EXPECT_EQ(cache.GetSavedEmailToken("Ann@example.com"), "t3");
    cache.SaveCodeRequest({.requestId = "r", .email = "ann@example.com", .resendTime = 60});
    EXPECT_EQ(CorvellaIdLocalStorage(true).GetCodeRequest().value().email, "ann@example.com");
    EXPECT_FALSE(CorvellaIdLocalStorage(false).GetCodeRequest());

    Settings::Set("account.cache-password", "SomethingElse123");
    EXPECT_EQ(CorvellaIdLocalStorage(true).GetSavedEmailsCount(), 0);
    EXPECT_THAT(logger->lines, testing::HasSubstr("Cann't parse CorvellaId locald data."));
}

/// The stored settings as the disk holds them.
std::string SettingsOnDisk() {
    std::ifstream settings(Folders::Configuration() / "settings.json");
    return {std::istreambuf_iterator<char>(settings), {}};
}

TEST_F(AccountService, TheStoredSettingsLetGoOfTheAccountOnlyOnceTheCacheIsOnTheDisk) {
    // More addresses than a pipe holds, so that the writer is still at the cache when the test looks at the settings.
    std::string emails;
    for (int number = 0; number < 4000; ++number)
        emails +=
            fmt::format("{}{{\"email\": \"ann{}@example.com\", \"tk\": \"t\"}}", emails.empty() ? "" : ",", number);
    StoredSettings::SetString("corvella_id_current_account", R"({"id": 42, "uid": 7, "tk": "secret", "on": true})");
    StoredSettings::SetString("corvella_id_saved_emails", "[" + emails + "]");
    StoredSettings::SetString("corvella_id_saved_code_request", "not a record");
    StoredSettings::Flush();
    files::WaitForWrites();
    const auto file = Folders::Persistent() / "corvella" / "corvellaid.data";
    std::filesystem::create_directories(file.parent_path());
    // The cache's temporary name is a pipe: the writer waits there until the test reads it, and then fails.
    ::mkfifo((file.string() + ".partial").c_str(), 0600);
    {
        const ExpectLoggedError unflushable("The account cache cannot be written");
        const ExpectLoggedError unreadable("Cann't parse value");
        const CorvellaIdLocalStorage cache(true);
        EXPECT_EQ(cache.GetAccount()->Id(), 42);
        EXPECT_EQ(cache.GetSavedEmailsCount(), 4000);
        EXPECT_THAT(SettingsOnDisk(), testing::HasSubstr("corvella_id_saved_emails"))
            << "what a process killed now would leave";
        HeldWriter::Drain(file.string() + ".partial");
        files::WaitForWrites();
        run.Step();
        files::WaitForWrites();
        EXPECT_EQ(unflushable.Count(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    for (const char* key :
         {"corvella_id_current_account", "corvella_id_saved_emails", "corvella_id_saved_code_request"}) {
        EXPECT_TRUE(StoredSettings::HasKey(key)) << key;
        EXPECT_THAT(SettingsOnDisk(), testing::HasSubstr(key));
    }

    // The next start takes them over again, and once its cache is written the settings have them no more.
    {
        const ExpectLoggedError unreadable("Cann't parse value");
        const CorvellaIdLocalStorage cache(true);
        EXPECT_EQ(cache.GetAccount()->Token(), "secret");
        files::WaitForWrites();
        run.Step();
        files::WaitForWrites();
    }
    EXPECT_THAT(SettingsOnDisk(), testing::Not(testing::HasSubstr("corvella_id")));
    EXPECT_FALSE(StoredSettings::HasKey("corvella_id_current_account"));
    const CorvellaIdLocalStorage reread(true);
    EXPECT_EQ(reread.GetAccount()->Id(), 42);
    EXPECT_EQ(reread.GetSavedEmailsCount(), 4000);
}

}  // namespace
}  // namespace hv::test
