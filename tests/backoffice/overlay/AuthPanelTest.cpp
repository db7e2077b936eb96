/*
 * Plays the panel of social sign-in buttons through the overlay, from a guest's first screen to a
 * signed-in account and back. The helpers find the panel that is showing, list its visible buttons
 * and pick one by its service. The test raises the screens' events as a player's taps would and
 * lets frames pass between them, because the next screen appears only after the answer has come.
 * The first half links a Google account through an address and a mailed code, and the second half
 * depends on that link.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backoffice/overlay/AuthPanel.hpp"
#include "backoffice/overlay/ui/Screens.hpp"
#include "contracts/backoffice/Account.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "tests/backoffice/overlay/OverlayFixture.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

/// The panel of social buttons on the screen that shows, or null.
AuthView* ShownPanel() {
    // More than one screen can have a panel, so the first one whose parents are all active as well
    // is taken.
    for (AuthView* panel : Scene::FindComponents<AuthView>())
        if (panel->Object().ActiveInHierarchy()) return panel;
    return nullptr;
}

/// The services of the panel's shown buttons, in the order in which they stand.
std::vector<std::string> ShownServices(const AuthView& panel) {
    std::vector<std::string> types;
    const auto buttons = panel.Object().GetComponentsInChildren<AuthButtonView>();
    if (buttons.empty()) return types;
    // Walks the row that holds the buttons, since the order of its children is the order on the
    // screen. Children without a button component are passed over, and ActiveSelf looks at the
    // button's own switch, not at that of its parents.
    for (const SceneObject* child : buttons.front()->Object().Parent()->Children()) {
        const auto* button = child->GetComponent<AuthButtonView>();
        if (button && child->ActiveSelf()) types.push_back(button->ServiceType());
    }
    return types;
}

AuthButtonView& ButtonOf(const AuthView& panel, const std::string& type) {
    for (AuthButtonView* button : panel.Object().GetComponentsInChildren<AuthButtonView>())
        if (button->ServiceType() == type) return *button;
    // The function returns a reference and so has no way to say "none"; the exception fails the
    // test with the missing service's name.
    throw std::runtime_error("the panel has no button for " + type);
}

TEST_F(Overlay, ThePanelSignsInWithAServiceOrHandsOnItsUnlinkedAccountToTheAddressScreen) {
    const auto service = Start();
    service->Show(listener);
    Settle();
    AuthView* panel = ShownPanel();
    ASSERT_TRUE(panel) << "a guest's first screen offers the services";
    EXPECT_EQ(ShownServices(*panel), (std::vector<std::string>{"google", "googleplay", "facebook"}))
        << "the services this device supports, in the device's order rather than the screen's design";

    // A Google account that no account of ours knows yet: the screen asks for an address to tie it to.
    ButtonOf(*panel, "google").ButtonSelf().Click();
    // Stops while the device's question is still open, so the attempt is under way and the buttons
    // can be seen held.
    Settle(5);
    for (const AuthButtonView* button : panel->Object().GetComponentsInChildren<AuthButtonView>())
        EXPECT_FALSE(button->ButtonSelf().Interactable()) << button->ServiceType() << " is held during the attempt";
    ButtonOf(*panel, "facebook").ButtonSelf().Click();  // ignored: one attempt at a time
    ASSERT_TRUE(ContinueAsTestIdentity()) << "the device asks which Google account";
    Settle();
    auto* login = Shown<LoginWithEmailWindow>();
    ASSERT_TRUE(login) << "the unlinked account asks for an address";
    EXPECT_FALSE(Shown<MainWindow>());
    login->SubmitEmailButtonClickEvent().Invoke("panel@example.com");
    Settle();
    Shown<CodeEnteringWindow>()->SubmitCodeButtonClickEvent().Invoke(MailedCode());
    Settle();
    Shown<SuccessfulConnectionWindow>()->Accept();
    Settle();
    ASSERT_TRUE(ContinueAsTestIdentity()) << "the mail's notification, put away";
    ASSERT_TRUE(service->CurrentAccount());
    // Kept to show later that the Google account alone leads back to this account and not to a new
    // one.
    const int64_t account = service->CurrentAccount()->Id();
    EXPECT_TRUE(service->CurrentAccount()->IsAnyGoogleSignInLinked()) << "the address took the Google account along";

    // Signed out, the same Google account now signs in to that account at once.
    Shown<MainWindow>()->SignOutButtonClickEvent().Invoke();
    Settle();
    Shown<SignOutWindow>()->SwitchAccountButtonClickEvent().Invoke();
    Settle();
    Shown<AccountSelectionWindow>()->ConnectAccountButtonClickEvent().Invoke();
    Settle();
    // Looked up again, because after signing out the panel on show may belong to another screen
    // than the first one did.
    panel = ShownPanel();
    ASSERT_TRUE(panel);
    ButtonOf(*panel, "google").ButtonSelf().Click();
    Settle(5);
    ASSERT_TRUE(ContinueAsTestIdentity());
    Settle();
    ASSERT_TRUE(Shown<MainWindow>()) << "signed in, without an address or a code";
    ASSERT_TRUE(service->CurrentAccount());
    EXPECT_EQ(service->CurrentAccount()->Id(), account);
    // No new mail has come since the code was read above, so this sign-in did not ask for one.
    EXPECT_EQ(MailedCode(), 0u);
    // The buttons are released after a success too, although the main screen has taken over;
    // otherwise they would still be held when the panel is next shown.
    for (const AuthButtonView* button : panel->Object().GetComponentsInChildren<AuthButtonView>())
        EXPECT_TRUE(button->ButtonSelf().Interactable()) << button->ServiceType() << " is free again";
}

}  // namespace
}  // namespace hv::test
