#include <gtest/gtest.h>

#include "backoffice/overlay/SignInAdapters.hpp"
#include "backoffice/overlay/ui/WindowManager.hpp"

namespace hv::backoffice {
namespace {

TEST(GameCenterIdentity, TheErrorTextIsACodeASemicolonAndADescription) {
    struct Case {
        std::string text;
        int64_t code;
        std::string description;
    };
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

struct NoWindows final : IWindowManager {
    CanvasWindow* Canvas() const override { return nullptr; }
    PromisePtr<Handle<CanvasWindow>> LoadCanvas() override { return nullptr; }
    WindowPromise LoadWindow(const std::string&) override { return nullptr; }
    bool ShouldLoginScreenBeSplitted(int) const override { return false; }
};

/// A device sign-in that answers when the test says, as the device's dialog does.
struct HeldSignIn final : IGoogleSignInService {
    std::shared_ptr<GoogleSignInPromise> Login() override { return pending = std::make_shared<GoogleSignInPromise>(); }
    std::shared_ptr<GoogleSignInPromise> pending;
};

TEST(GoogleSignIn, ARequestEndsWithTheSignInThatItWaitsForAnsweredOrNot) {
    NoWindows windows;
    HeldSignIn device;
    for (const bool answered : {true, false}) {
        auto controller = std::make_shared<GoogleSignInRequestController>(windows, device);
        controller->Send();
        std::optional<SocialTokenResponseStatus> status;
        controller->Done(std::function<void(const SocialTokenResponse&)>(
            [&status](const SocialTokenResponse& response) { status = response.GetStatus(); }));
        const std::weak_ptr<GoogleSignInRequestController> request = controller;
        controller.reset();
        ASSERT_FALSE(request.expired()) << "the sign-in under way keeps the request";

        if (answered) device.pending->SendToken("token");
        // The sign-in ends, as its routine does when the game quits under the device's dialog.
        device.pending.reset();
        EXPECT_TRUE(request.expired()) << (answered ? "answered" : "unanswered");
        EXPECT_EQ(status, answered ? std::optional(SocialTokenResponseStatus::Success) : std::nullopt);
    }
}

TEST(GoogleSignIn, TheOverlayButtonCancelsTheSignInUnderWay) {
    NoWindows windows;
    HeldSignIn device;
    auto controller = std::make_shared<GoogleSignInRequestController>(windows, device);
    controller->Send();
    controller->CancelInner();
    ASSERT_TRUE(controller->Result());
    EXPECT_EQ(controller->Result()->GetStatus(), SocialTokenResponseStatus::Canceled);
}

}  // namespace
}  // namespace hv::backoffice
