/*
 * Checks the adapters that turn a platform's sign-in answer into a social token response, without
 * opening the overlay. The Game Center and Apple mappings are run over tables of cases. The Apple
 * updater and the Google request are tested with held sign-ins, which keep the callback or promise
 * so that the test decides when, or whether, an answer comes. Who owns the request while it waits
 * is part of what is checked.
 */
#include <gtest/gtest.h>

#include "backoffice/overlay/SignInAdapters.hpp"
#include "backoffice/overlay/ui/WindowManager.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/SignIn.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::backoffice {
namespace {

TEST(GameCenterIdentity, TheErrorTextIsACodeASemicolonAndADescription) {
    struct Case {
        std::string text;
        int64_t code;
        std::string description;
    };
    // The text is cut at semicolons: the first part is the code, the second the description, and
    // anything after that is dropped, so "-1005;Lost;and more" gives -1005 and "Lost". The first
    // part must be a number as a whole, so "12x" gives 0 and not 12. Without a semicolon the whole
    // text is the description and the code is 0.
    const Case cases[] = {
        {"-1009;The Internet connection appears to be offline.", -1009,
         "The Internet connection appears to be offline."},
        {"-1005;Lost;and more", -1005, "Lost"},
        {"no separator at all", 0, "no separator at all"},
        {"abc;Not a number", 0, "Not a number"},
        {"12x;Half a number", 0, "Half a number"},
        {";Nothing before", 0, "Nothing before"},
    };
    for (const Case& c : cases) {
        const auto [code, description] = GameCenterIdentityRequest::ParseError(c.text);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(description, c.description) << c.text;
    }
}

/// The account log's lines, as "debug: ..." and "error: ...".
struct RecordingLogger final : ILogger {
    void LogDebug(const std::string& message) override { lines.push_back("debug: " + message); }
    void LogError(const std::string& message) override { lines.push_back("error: " + message); }
    std::vector<std::string> lines;
};

/// An Apple sign-in on the device that answers when the test says.
struct HeldAppleSignIn final : ISignIn {
    void SignIn(SignInService service, const std::vector<std::string>&,
                Delegate<void(const SignInResult&)> answer) override {
        asked.push_back(service);
        // The answer is kept instead of called, so the request stays open until the test calls it.
        // A second sign-in would replace the first one's answer.
        done = std::move(answer);
    }
    bool IsSignedIn(SignInService) const override { return false; }
    std::string UserName(SignInService) const override { return {}; }
    void SignOut(SignInService) override {}
    std::vector<SignInService> asked;
    Delegate<void(const SignInResult&)> done;
};

TEST(AppleSignIn, EveryFailureIsThePlatformsErrorAndASuccessNeedsItsAuthorizationCode) {
    test::TestRun run;
    auto logger = std::make_shared<RecordingLogger>();
    CorvellaId::SetLogger(logger);
    using enum SocialTokenResponseStatus;
    struct Case {
        SignInResult result;
        SocialTokenResponseStatus status;
        int64_t code;
        // No value means that the response carries no token, which is different from an empty one.
        std::optional<std::string> token;
        std::string line;
    };
    // The three kinds of failure all become SocialSdkError with the platform's code kept, so even
    // a cancel is not reported as Canceled. A success without a token becomes InternalSdkError
    // with code 0, although its log line still says Success. The log line of a full success gives
    // the user and the e-mail but leaves the token out, and this must stay so.
    const Case cases[] = {
        {{.status = SignInStatus::Canceled, .errorCode = 1001, .errorReason = "Canceled", .errorDescription = "No"},
         SocialSdkError,
         1001,
         std::nullopt,
         "error: AppleSignIn Error Code: 1001 Reason: Canceled Description: No"},
        {{.status = SignInStatus::NetworkError, .errorCode = -1009, .errorDescription = "Offline"},
         SocialSdkError,
         -1009,
         std::nullopt,
         "error: AppleSignIn Error Code: -1009 Reason:  Description: Offline"},
        {{.status = SignInStatus::Failed, .errorCode = 1000},
         SocialSdkError,
         1000,
         std::nullopt,
         "error: AppleSignIn Error Code: 1000 Reason:  Description: "},
        {{.status = SignInStatus::Success, .userId = "u.7", .email = "a@b.c"},
         InternalSdkError,
         0,
         std::nullopt,
         "debug: AppleSignIn Success UserId: u.7 Email: a@b.c RealUserStatus: 0"},
        {{.status = SignInStatus::Success, .userId = "u.7", .token = "code-secret", .realUserStatus = 2},
         Success,
         0,
         "code-secret",
         "debug: AppleSignIn Success UserId: u.7 Email:  RealUserStatus: 2"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the comparison below also proves that one result writes
        // exactly one line.
        logger->lines.clear();
        const SocialTokenResponse response = AppleSignInRequest::ToResponse(c.result);
        EXPECT_EQ(response.GetStatus(), c.status) << c.line;
        EXPECT_EQ(response.GetErrorCode(), c.code) << c.line;
        EXPECT_EQ(response.GetToken(), c.token) << c.line;
        EXPECT_EQ(logger->lines, std::vector<std::string>{c.line});
    }
    // The logger is set for the whole account code, not for this test, so it is taken out again
    // here; the last check then runs the mapping with none set.
    CorvellaId::SetLogger(nullptr);
    EXPECT_EQ(AppleSignInRequest::ToResponse({.status = SignInStatus::Canceled, .errorCode = 1001}).GetStatus(),
              SocialSdkError)
        << "without the account log the answer is the same";
}

TEST(AppleSignIn, TheUpdaterRunsOnlyWhileASignInWaits) {
    test::TestRun run;
    auto device = std::make_shared<HeldAppleSignIn>();
    // Must be in place before Start, which asks the current device services for the sign-in at
    // once.
    DeviceServices::Current().signIn = device;
    auto& updater = SceneObject::Create("Updater").AddComponent<AppleAuthManagerUpdater>();
    // Switched off first, so that finding it enabled after Start shows that the request did it.
    updater.SetEnabled(false);
    const auto request = AppleSignInRequest::Start(updater);
    EXPECT_TRUE(updater.IsEnabled());
    EXPECT_EQ(device->asked, std::vector{SignInService::Apple});
    std::optional<SocialTokenResponseStatus> status;
    request->Done(std::function<void(const SocialTokenResponse&)>(
        [&](const SocialTokenResponse& response) { status = response.GetStatus(); }));
    // The answer takes effect inside this call: the updater is off and the status is set with no
    // frame run in between.
    device->done({.status = SignInStatus::Canceled, .errorCode = 1001});
    EXPECT_FALSE(updater.IsEnabled());
    EXPECT_EQ(status, SocialTokenResponseStatus::SocialSdkError);
}

// Has no canvas, and its load calls return null instead of a promise; the Google tests need only
// the device's answer.
struct NoWindows final : IWindowManager {
    CanvasWindow* Canvas() const override { return nullptr; }
    PromisePtr<Handle<CanvasWindow>> LoadCanvas() override { return nullptr; }
    WindowPromise LoadWindow(const std::string&) override { return nullptr; }
    bool ShouldLoginScreenBeSplitted(int) const override { return false; }
};

/// A device sign-in that answers when the test says, as the device's dialog does.
struct HeldSignIn final : IGoogleSignInService {
    // The same promise is returned and kept in pending, so the test is one of its owners and can
    // answer it or let it go.
    std::shared_ptr<GoogleSignInPromise> Login() override { return pending = std::make_shared<GoogleSignInPromise>(); }
    std::shared_ptr<GoogleSignInPromise> pending;
};

// The request has no owner but the sign-in's promise once the test drops its own pointer. It must
// live as long as that promise and no longer, or a request left unanswered would never be freed.
TEST(GoogleSignIn, ARequestEndsWithTheSignInThatItWaitsForAnsweredOrNot) {
    NoWindows windows;
    HeldSignIn device;
    for (const bool answered : {true, false}) {
        auto controller = std::make_shared<GoogleSignInRequestController>(windows, device);
        controller->Send();
        std::optional<SocialTokenResponseStatus> status;
        // The callback does not capture the controller; if it held the shared pointer, the request
        // would own itself and never expire.
        controller->Done(std::function<void(const SocialTokenResponse&)>(
            [&status](const SocialTokenResponse& response) { status = response.GetStatus(); }));
        const std::weak_ptr<GoogleSignInRequestController> request = controller;
        controller.reset();
        ASSERT_FALSE(request.expired()) << "the sign-in under way keeps the request";

        if (answered) device.pending->SendToken("token");
        // The sign-in ends, as its routine does when the game quits under the device's dialog.
        device.pending.reset();
        EXPECT_TRUE(request.expired()) << (answered ? "answered" : "unanswered");
        // A sign-in that ends unanswered frees the request without calling back, so the status
        // stays empty instead of becoming an error.
        EXPECT_EQ(status, answered ? std::optional(SocialTokenResponseStatus::Success) : std::nullopt);
    }
}

TEST(GoogleSignIn, TheOverlayButtonCancelsTheSignInUnderWay) {
    NoWindows windows;
    HeldSignIn device;
    auto controller = std::make_shared<GoogleSignInRequestController>(windows, device);
    controller->Send();
    // The device's promise is still unanswered here; the cancel alone gives the request its
    // result, at once and with no frame run. Unlike a cancel from Apple's own dialog, it is
    // reported as Canceled.
    controller->CancelInner();
    ASSERT_TRUE(controller->Result());
    EXPECT_EQ(controller->Result()->GetStatus(), SocialTokenResponseStatus::Canceled);
}

}  // namespace
}  // namespace hv::backoffice
