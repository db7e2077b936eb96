/*
 * Drives the account overlay through its buttons and checks which account it hands back on
 * closing: after an expired token, with the server out of reach, and when a registered player goes
 * on as a guest. The tests begin with a sign-in by mail from the fixture, and call Settle between
 * a click and the checks on its outcome. The listener's closed field keeps the account of the last
 * closing, so the first two tests reset it after the first quit; a value found later must then
 * come from a later closing.
 */
#include <gtest/gtest.h>

#include "backoffice/overlay/ui/Screens.hpp"
#include "backoffice/overlay/ui/Widgets.hpp"
#include "platform/net/Http.hpp"
#include "tests/backoffice/overlay/OverlayFixture.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST_F(Overlay, AnExpiredTokenAsksForASignInAndQuittingThenStartsAFreshGuest) {
    const auto service = SignInByMail("expired@example.com");
    Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
    Settle();
    ASSERT_TRUE(listener->closed && listener->closed->IsRegistered());
    // Copied out because closed is reset below; the last check needs the old id to tell a new
    // guest from the same account.
    const int64_t registeredId = listener->closed->Id();

    // The server no longer knows the token the device holds.
    service->UpdateToken(std::string("no-longer-valid"));
    listener->closed.reset();
    service->Show(listener);
    Settle();
    auto* error = Shown<ErrorWindow>();
    ASSERT_TRUE(error) << "the expired token is reported";
    // The sign-in is reached by closing the error, so the account is checked as gone only after
    // this click.
    error->CloseButtonClickEvent().Invoke();
    Settle();
    EXPECT_FALSE(service->CurrentAccount()) << "the account is dropped";
    EXPECT_FALSE(Shown<AccountSelectionWindow>()) << "no address was saved, so there is nothing to choose";
    // Either sign-in window will do, which keeps the test independent of the one the overlay
    // picks.
    ASSERT_TRUE(Shown<LoginWithEmailWindow>() || Shown<EmailOrFacebookWindow>());

    Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
    Settle();
    ASSERT_TRUE(listener->closed) << "quitting without an account starts one";
    EXPECT_FALSE(listener->closed->IsRegistered());
    EXPECT_NE(listener->closed->Id(), registeredId);
}

TEST_F(Overlay, QuittingWithoutAnAccountWhileTheServerCannotBeReachedOffersAWayOut) {
    const auto service = SignInByMail("unreachable@example.com");
    Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
    Settle();
    service->UpdateToken(std::string("no-longer-valid"));
    listener->closed.reset();
    service->Show(listener);
    Settle();
    Shown<ErrorWindow>()->CloseButtonClickEvent().Invoke();
    Settle();
    // The rest depends on this: with an account still held, quitting hands that one back, as the
    // first quit did, and asks the server for nothing.
    ASSERT_FALSE(service->CurrentAccount());

    // Quitting asks the server for a fresh account, which it cannot give while the network fails.
    Http::SetReachable(false);
    Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
    Settle();
    RetryOfflineThenClose();
    // A failed ASSERT inside the helper only leaves the helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;

    // The next showing, with the network back, gets the guest its account.
    listener->error.clear();
    service->Show(listener);
    Settle();
    Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
    Settle();
    ASSERT_TRUE(listener->closed);
    EXPECT_FALSE(listener->closed->IsRegistered());
}

TEST_F(Overlay, PlayingAsGuestIgnoresBackWhileItWaitsAndListsTheAddressNextTime) {
    const auto service = SignInByMail("leaver@example.com");
    Shown<MainWindow>()->SignOutButtonClickEvent().Invoke();
    Settle();
    Shown<SignOutWindow>()->SwitchAccountButtonClickEvent().Invoke();
    Settle();
    auto* selection = Shown<AccountSelectionWindow>();
    ASSERT_TRUE(selection);
    // Two outcomes count as an empty list: no row at all, or a first row that is switched off. The
    // emptiness test comes first because front() needs an element.
    EXPECT_TRUE(selection->Object().GetComponentsInChildren<AccountView>().empty() ||
                !selection->Object().GetComponentsInChildren<AccountView>().front()->Object().ActiveSelf())
        << "the current account's own address is not listed";

    selection->PlayGuestButtonClickEvent().Invoke();
    // A Settle between the two clicks would let the answer in first, and the check below would no
    // longer show that back is held off.
    Shown<HeaderWindow>()->BackButtonClickEvent().Invoke();  // while the sign-out is on its way
    Settle();
    EXPECT_FALSE(Shown<SignOutWindow>()) << "back waits for the answer";
    ASSERT_TRUE(listener->closed) << "the guest's answer closes the overlay";
    EXPECT_FALSE(listener->closed->IsRegistered());

    service->Show(listener);
    Settle();
    // Looked up anew, since the earlier pointer belongs to the showing that has closed.
    selection = Shown<AccountSelectionWindow>();
    ASSERT_TRUE(selection) << "an address is saved now";
    std::vector<std::string> listed;
    // Rows that are switched off are passed over, so the comparison is with what the player can
    // see.
    for (AccountView* row : selection->Object().GetComponentsInChildren<AccountView>())
        if (row->Object().ActiveSelf()) listed.push_back(row->Email);
    EXPECT_EQ(listed, (std::vector<std::string>{"leaver@example.com"}));

    // Choosing it takes the account up again without a code.
    selection->SelectAccountButtonClickEvent().Invoke("leaver@example.com");
    Settle();
    EXPECT_TRUE(Shown<MainWindow>());
    ASSERT_TRUE(service->CurrentAccount());
    EXPECT_TRUE(service->CurrentAccount()->IsRegistered());
    EXPECT_EQ(MailedCode(), 0u) << "no mail was needed";
}

}  // namespace
}  // namespace hv::test
