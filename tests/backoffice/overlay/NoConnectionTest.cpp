/*
 * Checks how the no-connection window is answered, by its close, its retry or the back key, and
 * what is left afterwards. Some tests go through the whole service with the network cut; others
 * call OfferRetry on a window manager of their own and count which callback runs.
 * Http::SetReachable is a static switch, so the tests that turn it off must turn it on again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backoffice/overlay/OverlayController.hpp"
#include "backoffice/overlay/ui/Screens.hpp"
#include "backoffice/overlay/ui/WindowManager.hpp"
#include "platform/net/Http.hpp"
#include "tests/backoffice/overlay/OverlayFixture.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST_F(Overlay, AServiceLetGoWhileTheNoConnectionWindowWaitsFreesTheRequestAndItsWindows) {
    auto service = OpenOfflineSignedIn("leaving@example.com");
    ASSERT_TRUE(Shown<NoConnectionWindow>());
    // The game quits with the window unanswered: nothing may stay behind holding itself.
    const std::weak_ptr<CorvellaIdService> weakService = service;
    service.reset();
    Settle();
    Http::SetReachable(true);
    EXPECT_TRUE(weakService.expired());
}

TEST_F(Overlay, ANoConnectionOfferedUnderTheHiddenOverlayGivesUpInsteadOfStandingUnseen) {
    WindowManager windows(std::make_unique<ResourceLoader>(std::make_unique<ResourceMapperPortrait>()),
                          LoginScreenSplitPortraitPredicate);
    const Handle<CanvasWindow> canvas = OpenCanvas(windows);
    ASSERT_TRUE(canvas);
    int gaveUp = 0;
    // With true the window offers a close beside Retry. The first callback is the retry, the
    // second the giving up, which the close must run exactly once.
    OfferRetry(windows, true, [] {}, [&gaveUp] { ++gaveUp; });
    Settle();
    auto* noConnection = Shown<NoConnectionWindow>();
    ASSERT_TRUE(noConnection);
    noConnection->CloseButtonClickEvent().Invoke();
    Settle();
    EXPECT_EQ(gaveUp, 1);
    canvas->Close();
    Settle();

    // A request that failed after the player had left the overlay.
    OfferRetry(windows, true, [] {}, [&gaveUp] { ++gaveUp; });
    Settle();
    // The count went from 1 to 2 without a button being pressed: with the canvas closed, the offer
    // gives up by itself.
    EXPECT_EQ(gaveUp, 2) << "nobody can answer a window under the hidden overlay";
    canvas->Open();
    Settle();
    EXPECT_FALSE(noConnection->Object().ActiveInHierarchy()) << "no unseen window takes the next showing's taps";
    canvas->Close();
    Settle();
}

TEST_F(Overlay, TheBackKeyTakesTheNoConnectionWindowAsItsCloseAndLeavesTheScreenBeneathAsItWas) {
    const auto service = Start();
    service->Show(listener);
    Settle();
    auto* choice = Shown<EmailOrFacebookWindow>();
    ASSERT_TRUE(choice) << "the login is split on this screen, so the address screen has its back button";
    choice->ConnectViaEmailButtonClickEvent().Invoke();
    Settle();
    // The network goes down only now, so the overlay opens normally and the address is the first
    // request to fail.
    Http::SetReachable(false);
    Shown<LoginWithEmailWindow>()->SubmitEmailButtonClickEvent().Invoke("nowhere@example.com");
    Settle();
    ASSERT_TRUE(Shown<NoConnectionWindow>());

    PressBack();
    EXPECT_FALSE(Shown<NoConnectionWindow>()) << "the back key closes it as its close does";
    EXPECT_TRUE(Shown<LoginWithEmailWindow>()) << "the same key does not also take the screen back";
    // Giving up on one request leaves the overlay running; only a failure of the opening itself is
    // reported to the listener as an error.
    EXPECT_TRUE(listener->error.empty());
    // The address's request has ended as failed: the screen takes the next back key.
    PressBack();
    EXPECT_TRUE(Shown<EmailOrFacebookWindow>());
    Http::SetReachable(true);
}

TEST_F(Overlay, TheBackKeyOverTheNoConnectionWindowOfTheOpeningEndsTheOverlayAsItsCloseDoes) {
    const auto service = OpenOfflineSignedIn("opening@example.com");
    ASSERT_TRUE(Shown<NoConnectionWindow>());
    PressBack();
    EXPECT_EQ(listener->error, "No connection error");
    EXPECT_FALSE(Shown<NoConnectionWindow>());
    EXPECT_FALSE(Shown<LoadingScreenWindow>());
    EXPECT_FALSE(Shown<HeaderWindow>());

    // Nothing of it stays for the next showing, with the network back.
    Http::SetReachable(true);
    listener->error.clear();
    service->Show(listener);
    Settle();
    EXPECT_TRUE(Shown<MainWindow>());
    EXPECT_FALSE(Shown<NoConnectionWindow>());
    EXPECT_FALSE(Shown<LoadingScreenWindow>());
}

TEST_F(Overlay, TheBackKeyLeavesANoConnectionWindowThatOffersOnlyRetry) {
    WindowManager windows(std::make_unique<ResourceLoader>(std::make_unique<ResourceMapperPortrait>()),
                          LoginScreenSplitPortraitPredicate);
    const Handle<CanvasWindow> canvas = OpenCanvas(windows);
    ASSERT_TRUE(canvas);
    int retried = 0;
    int gaveUp = 0;
    // With false the window has no close, so the back key has nothing to stand for and neither
    // callback may run before Retry is pressed.
    OfferRetry(windows, false, [&retried] { ++retried; }, [&gaveUp] { ++gaveUp; });
    Settle();
    ASSERT_TRUE(Shown<NoConnectionWindow>());
    PressBack();
    EXPECT_TRUE(Shown<NoConnectionWindow>()) << "without a close, the window waits for Retry";
    EXPECT_EQ(retried + gaveUp, 0);
    Shown<NoConnectionWindow>()->RetryButtonClickEvent().Invoke();
    Settle();
    EXPECT_EQ(retried, 1);
    canvas->Close();
    Settle();
}

TEST_F(Overlay, OpeningOfflineOffersRetryAndClosingReportsNoConnection) {
    // The pointer is not read again but must be held until the end, since letting the service go
    // frees its windows. The checks are in RetryOfflineThenClose, which also brings the network
    // back.
    const auto service = OpenOfflineSignedIn("offline@example.com");
    RetryOfflineThenClose();
}

}  // namespace
}  // namespace hv::test
