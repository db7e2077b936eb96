/*
 * Tests the account service from its first start to the cache it leaves on the disk. Most of the
 * service tests start it through the fixture, let some frames pass and then look at the account,
 * the log or the files. The others feed promises, answer parsing and credential masking directly,
 * without a service. Restarts are played by building a second service or cache over the same
 * folder, so the order of writes, waits and frames matters, above all in the last test.
 */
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
    // An account that the server has just given does not count as cached; the same account read
    // back from the disk by the offline start below does.
    const auto guest = service->CurrentAccount();
    EXPECT_FALSE(guest->IsRegistered());
    EXPECT_FALSE(guest->IsCached());
    EXPECT_TRUE(files::Exists(Folders::Persistent() / "corvella" / "corvellaid-test.data"));
    // Compares the whole set of permission bits, so a file that others may read as well, such as
    // 0644, fails just as one the owner cannot read.
    EXPECT_EQ(std::filesystem::status(Folders::Persistent() / "corvella" / "corvellaid-test.data").permissions() &
                  std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "the kept sign-in holds the account's token";

    Http::SetReachable(false);
    // This start fails, yet it still has an account: the failure is reported through the listener
    // while the guest from the first start is served from the file. Having an account therefore
    // does not mean that the service is initialized.
    const auto offline = Start();
    EXPECT_EQ(listener->reason, "Network error");
    ASSERT_TRUE(offline->CurrentAccount());
    EXPECT_EQ(offline->CurrentAccount()->Id(), guest->Id());
    EXPECT_TRUE(offline->CurrentAccount()->IsCached());
    EXPECT_FALSE(offline->IsInitialized());
    // Reachability is switched through a static call and does not belong to either service, so it
    // is put back before the test ends.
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
    // Built by hand instead of through Start, because the token handler has to be in place before
    // Init runs.
    const auto restarted = std::make_shared<CorvellaIdService>(std::make_shared<CorvellaIdFactory>());
    restarted->AddTokenChanged([&] { tokenChanged = true; });
    // A fresh listener, since the one from the first start already says initialized.
    restarted->Init(1, false, listener = std::make_shared<InitListener>());
    Settle();
    EXPECT_TRUE(listener->initialized);
    EXPECT_TRUE(tokenChanged);
    EXPECT_EQ(restarted->CurrentAccount()->Id(), registered->Id());
    EXPECT_TRUE(restarted->CurrentAccount()->IsCached());

    // Another device starts as a guest and signs in to the same account.
    files::Write(Folders::Persistent() / "corvella" / "corvellaid-test.data", "");
    // With the cache file emptied, this start finds no account to restore and gets a new guest,
    // whose id differs until the sign-in below.
    const auto second = Start();
    EXPECT_NE(second->CurrentAccount()->Id(), registered->Id());
    SignIn(*second, "user@example.com");
    EXPECT_EQ(second->CurrentAccount()->Id(), registered->Id());

    // Finding the request's path shows that the exchanges were logged at all; without it, an empty
    // log would satisfy the two checks below.
    EXPECT_THAT(logger->lines, testing::HasSubstr("v1/code"));
    EXPECT_THAT(logger->lines, testing::Not(testing::HasSubstr(*registered->Token())));
    EXPECT_THAT(logger->lines, testing::Not(testing::HasSubstr(std::to_string(MailedCode()))));
}

// Looks at the requests' bodies without sending them. A value that is not set is left out of the
// JSON entirely, so the checks look for the key and not for null or false.
TEST_F(AccountService, AFirstStartAsksForTheWholeAccountWithoutAToken) {
    const auto service = std::make_shared<CorvellaIdService>(std::make_shared<CorvellaIdFactory>());
    const CorvellaIdServer server("http://127.0.0.1/", 1);
    // The server hands out requests by a more general type; the cast to the concrete one gives
    // access to PostData, and it yields null if the request is of another kind.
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
    // False is expressed by leaving "all" out, not by writing "all":false.
    EXPECT_THAT(ToJson(logOut->PostData()), testing::Not(testing::HasSubstr(R"("all")")));
}

TEST(AccountSample, StartsTheBackOfficeFirstAndThenTheService) {
    TestRun run;
    standins::InstallStandIns();
    const auto sample = std::make_shared<CorvellaIdUsageExample>();
    sample->Init();
    // Init only begins the work. The service becomes ready in the frames that follow, so a caller
    // cannot use the account straight after Init.
    EXPECT_FALSE(sample->IsInitialized());
    for (int frame = 0; frame < 5; ++frame) run.Step();
    EXPECT_TRUE(sample->IsInitialized());
    ASSERT_TRUE(sample->GetAccount());
    // Both calls must give the same address: asking for the instance again does not make another
    // component.
    EXPECT_EQ(&CorvellaIdVantorComponent::Instance(), &CorvellaIdVantorComponent::Instance());
    EXPECT_EQ(CorvellaIdVantorComponent::Instance().Object().Name(), "CorvellaId");
}

// The expected order is "value 1", "late 1", "plain". Handlers that take the value run before
// those that take nothing, although the plain one was added first, and the late handler runs
// inside the first one's call.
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
    // The first outcome stands: neither the second value nor the rejection reaches a handler, and
    // a rejection handler added afterwards stays silent too.
    promise.Resolve(2);
    promise.Reject();
    promise.Rejected([&] { calls.push_back("rejected"); });
    EXPECT_THAT(calls, testing::ElementsAre("value 1", "late 1", "plain"));

    Promise<> rejected;
    rejected.Reject();
    // Dropped without a call, because the promise has already been rejected. The rejection handler
    // on the next line runs while it is being added.
    rejected.Done([&] { calls.push_back("never"); });
    rejected.Rejected([&] { calls.push_back("at once"); });
    EXPECT_EQ(calls.back(), "at once");
}

TEST_F(AccountService, AGetRequestIsSentAgainOnEverySendAndLoggedWithoutPostData) {
    CallLog::Start();
    const std::string url = SdkServiceAddress("server.account", "corvella/") + "v1/init";
    const ServerRequestPtr<AnyRecord> request = std::make_shared<ServerGetRequest<AnyRecord>>(url);
    // The same request object is sent twice. Sending does not use it up, and the log must show two
    // calls rather than one remembered answer.
    for (int send = 0; send < 2; ++send) {
        const ServerResponse<AnyRecord> answer = Answer(request);
        EXPECT_TRUE(answer.isError) << "the account server answers its paths by POST only";
    }
    int gets = 0;
    // Adds the comparison as 0 or 1, so calls to other addresses do not count.
    for (const RecordedCall& call : CallLog::Take()) gets += call.name == "GET " + url;
    EXPECT_EQ(gets, 2);
    // The address line is followed directly by the response code, which leaves no room for a line
    // of post data.
    EXPECT_THAT(logger->lines, testing::HasSubstr("url: " + url + "\nresponse code: "));
}

TEST(AccountAnswers, AreReadAsRecordsServerErrorsOrNetworkErrors) {
    struct Case {
        RawExchange exchange;
        bool isError;
        std::optional<int> code;
    };
    // The error code is present only where a failed answer carries a readable record, as in the
    // 404 with code 7. An HTML page, an array and a lost connection are errors without a code, so
    // callers must be ready for an empty one.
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
    // The same empty body that fails for AuthResponseData is a success here, because AnyRecord
    // asks for no particular content.
    EXPECT_FALSE(ReadResponse<AnyRecord>({.status = 200, .body = ""}).isError);
    // An error that the server itself described becomes InternalServerError, even with an empty
    // message; one without any answer from the server becomes NetworkError.
    EXPECT_EQ(CreateErrorResult(ReadResponse<AnyRecord>({.status = 400, .body = R"({"code":30,"msg":""})"})).type,
              CorvellaIdResultType::InternalServerError);
    EXPECT_EQ(CreateErrorResult(ServerResponse<AnyRecord>::CreateErrorResponse()).type,
              CorvellaIdResultType::NetworkError);
}

TEST(AccountLogs, MaskEveryCredential) {
    // One credential sits at the top level, another inside an object within an array, and the code
    // is a number rather than a text, so masking has to walk the whole tree and not just top-level
    // strings.
    const std::string masked = MaskCredentials(
        R"({"tk":"secret1","code":123456,"email":"a@b.c","tid":{"id":"p","sign":"s"},"links":[{"ltk":"secret2"}]})");
    EXPECT_THAT(masked, testing::Not(testing::HasSubstr("secret")));
    EXPECT_THAT(masked, testing::Not(testing::HasSubstr("123456")));
    EXPECT_THAT(masked, testing::HasSubstr("a@b.c"));
    // Text that cannot be read as JSON has no fields to pick from, so all of it is replaced.
    EXPECT_EQ(MaskCredentials("not json tk=secret"), "***");
}

TEST_F(AccountService, TheGameReachesTheServiceThroughItsDoor) {
    listener = std::make_shared<InitListener>();
    CorvellaId::Init(listener);
    Settle();
    EXPECT_TRUE(CorvellaId::IsInitialized());
    ASSERT_TRUE(CorvellaId::CurrentAccount());
    // The static interface and the listener must speak of the same account.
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
    // No frame runs between this call and the check: the error is reported before Show returns.
    service->Show(overlay);
    EXPECT_EQ(overlay->reason, "CorvellaId init required");
}

TEST_F(AccountService, TheCacheStartsEmptyKeepsAddressesExactlyAndNeedsItsOwnKey) {
    // The flag picks the store. True works on corvellaid.data, and what is kept there is not
    // visible through a cache opened with false, as the code request below shows.
    CorvellaIdLocalStorage cache(true);
    const auto file = Folders::Persistent() / "corvella" / "corvellaid.data";
    // A new cache is written at once, as an encrypted empty object, so the file exists before
    // anything is saved.
    EXPECT_EQ(Encryptor("Vn3qGw7YjKs1Hx5e").Decrypt(files::Read(file)), "{}");

    // Addresses are compared with their case. The first and third calls name the same one, so the
    // token goes from t1 to t3 while the entry keeps index 0; the second call adds a separate
    // entry, which makes two.
    cache.AddSavedEmail("Ann@example.com", "t1");
    cache.AddSavedEmail("ann@example.com", "t2");
    cache.AddSavedEmail("Ann@example.com", "t3");
    EXPECT_EQ(cache.GetSavedEmailsCount(), 2);
    EXPECT_EQ(cache.GetSavedEmail(0), "Ann@example.com");
    EXPECT_EQ(cache.GetSavedEmailToken("Ann@example.com"), "t3");
    cache.SaveCodeRequest({.requestId = "r", .email = "ann@example.com", .resendTime = 60});
    EXPECT_EQ(CorvellaIdLocalStorage(true).GetCodeRequest().value().email, "ann@example.com");
    EXPECT_FALSE(CorvellaIdLocalStorage(false).GetCodeRequest());

    // The password is read when a cache is opened, so the next one cannot decrypt the file. It
    // logs the failure and starts empty instead of throwing.
    Settings::Set("account.cache-password", "SomethingElse123");
    EXPECT_EQ(CorvellaIdLocalStorage(true).GetSavedEmailsCount(), 0);
    EXPECT_THAT(logger->lines, testing::HasSubstr("Cann't parse CorvellaId locald data."));
}

/// The stored settings as the disk holds them.
std::string SettingsOnDisk() {
    // Reads the file itself, because StoredSettings answers from its own state, which can be ahead
    // of the disk. A file that cannot be opened reads as an empty string.
    std::ifstream settings(Folders::Configuration() / "settings.json");
    return {std::istreambuf_iterator<char>(settings), {}};
}

TEST_F(AccountService, TheStoredSettingsLetGoOfTheAccountOnlyOnceTheCacheIsOnTheDisk) {
    // More addresses than a pipe holds, so that the writer is still at the cache when the test looks at the settings.
    std::string emails;
    // Doubled braces are fmt's way of writing a single one. An entry takes about 44 characters
    // with its comma, so 4000 of them come to roughly 175,000, well above the 65,536 bytes that a
    // Linux pipe holds by default.
    for (int number = 0; number < 4000; ++number)
        emails +=
            fmt::format("{}{{\"email\": \"ann{}@example.com\", \"tk\": \"t\"}}", emails.empty() ? "" : ",", number);
    StoredSettings::SetString("corvella_id_current_account", R"({"id": 42, "uid": 7, "tk": "secret", "on": true})");
    StoredSettings::SetString("corvella_id_saved_emails", "[" + emails + "]");
    // Deliberately unreadable: one bad value must not keep the other two from being taken over.
    StoredSettings::SetString("corvella_id_saved_code_request", "not a record");
    // Brings the old settings to the disk first, so that the later looks at the file start from a
    // known state.
    StoredSettings::Flush();
    files::WaitForWrites();
    const auto file = Folders::Persistent() / "corvella" / "corvellaid.data";
    // mkfifo does not create missing folders, so the cache's folder has to exist beforehand.
    std::filesystem::create_directories(file.parent_path());
    // The cache's temporary name is a pipe: the writer waits there until the test reads it, and then fails.
    ::mkfifo((file.string() + ".partial").c_str(), 0600);
    {
        const ExpectLoggedError unflushable("The account cache cannot be written");
        const ExpectLoggedError unreadable("Cann't parse value");
        const CorvellaIdLocalStorage cache(true);
        // The values are served from memory as soon as the cache is built, although its file is
        // still being written.
        EXPECT_EQ(cache.GetAccount()->Id(), 42);
        EXPECT_EQ(cache.GetSavedEmailsCount(), 4000);
        EXPECT_THAT(SettingsOnDisk(), testing::HasSubstr("corvella_id_saved_emails"))
            << "what a process killed now would leave";
        // Draining lets the held write come to its end. The frame after the first wait gives the
        // game a chance to act on that outcome, and the second wait covers writes begun in that
        // frame.
        HeldWriter::Drain(file.string() + ".partial");
        files::WaitForWrites();
        run.Step();
        files::WaitForWrites();
        EXPECT_EQ(unflushable.Count(), 1);
    }
    // The failed write leaves nothing under the real name, so a later start cannot mistake a
    // partial cache for a complete one.
    EXPECT_FALSE(std::filesystem::exists(file));
    for (const char* key :
         {"corvella_id_current_account", "corvella_id_saved_emails", "corvella_id_saved_code_request"}) {
        // Checked in memory and on the disk: after a failed write all three keys remain, including
        // the unreadable one, so nothing is lost and the takeover can be tried again.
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
    // The prefix is common to all three keys, so the unreadable code request has to be gone as
    // well; otherwise each start would stumble over it again.
    EXPECT_THAT(SettingsOnDisk(), testing::Not(testing::HasSubstr("corvella_id")));
    EXPECT_FALSE(StoredSettings::HasKey("corvella_id_current_account"));
    // The settings no longer hold these values, so this cache can only have them from its own
    // file.
    const CorvellaIdLocalStorage reread(true);
    EXPECT_EQ(reread.GetAccount()->Id(), 42);
    EXPECT_EQ(reread.GetSavedEmailsCount(), 4000);
}

}  // namespace
}  // namespace hv::test
