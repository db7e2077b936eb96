/*
 * Checks the services a player can sign in with or link, and how the account's record shows in the
 * settings and on the main screen. Most tests raise a view's event, let frames run, then look at
 * the view, the account or both. ContinueAsTestIdentity presses the first button of the device's
 * dialog, whichever dialog is up, so the mail's notification has to be answered before a sign-in
 * prompt is expected.
 */
#include <gtest/gtest.h>

#include <optional>

#include "backoffice/overlay/AuthPanel.hpp"
#include "backoffice/overlay/ui/ApplicationViews.hpp"
#include "backoffice/overlay/ui/Screens.hpp"
#include "backoffice/overlay/ui/Widgets.hpp"
#include "contracts/backoffice/Account.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Settings.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/backoffice/overlay/OverlayFixture.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST_F(Overlay, TheSocialButtonsWaitWhileAnAddressIsOnItsWay) {
    // The size is set before the showing, because the screen decides whether the login is split
    // into two windows.
    Screen::SetSize({1080, 2400});  // tall enough for the e-mail and the services on one screen
    const auto service = Start();
    service->Show(listener);
    Settle();
    auto* login = Shown<LoginWithEmailWindow>();
    ASSERT_TRUE(login) << "the login is not split on this screen";
    ASSERT_FALSE(Shown<EmailOrFacebookWindow>());
    login->SubmitEmailButtonClickEvent().Invoke("busy@example.com");
    // No frame runs between the two events, so the address is still on its way when the Google
    // button is pressed. A Settle in between would take away the very case under test.
    login->AuthView().ConnectViaServiceButtonClickEvent().Invoke(SERVICE_TYPE_GOOGLE);
    Settle();
    for (hv::Text* text : Scene::FindComponents<hv::Text>())
        EXPECT_FALSE(text->GetText().starts_with("Sign in with")) << "a sign-in with the service was started";
    EXPECT_TRUE(Shown<CodeEnteringWindow>());
}

TEST_F(Overlay, TheSettingsLinkAServiceAndUnlinkItAgain) {
    const auto service = SignInByMail("linker@example.com");
    // The mail's notification goes first.
    ContinueAsTestIdentity();
    Settle();
    Shown<MainWindow>()->SettingsButtonClickEvent().Invoke();
    Settle();
    auto* settings = Shown<SettingsWindow>();
    ASSERT_TRUE(settings);
    // Finds the active row again at each use, so a check never reads a row from before a link or
    // unlink. It returns null when there is none, hence the ASSERT before the first use.
    const auto rowOf = [&](const std::string& type) -> ServiceButtonView* {
        for (ServiceButtonView* row : settings->Object().GetComponentsInChildren<ServiceButtonView>())
            if (row->Object().ActiveSelf() && row->Object().Name() == "Service " + type) return row;
        return nullptr;
    };
    ASSERT_TRUE(rowOf(SERVICE_TYPE_GOOGLE));
    // A row without service data is an unlinked one, shown as a link button.
    EXPECT_FALSE(rowOf(SERVICE_TYPE_GOOGLE)->ServiceData());

    // Linking stops at the device's prompt. Nothing is linked until the prompt is answered below.
    settings->LinkServiceButtonClickEvent().Invoke(SERVICE_TYPE_GOOGLE);
    Settle();
    ASSERT_TRUE(ContinueAsTestIdentity()) << "the device asks the player";
    Settle();
    ASSERT_TRUE(rowOf(SERVICE_TYPE_GOOGLE)->ServiceData()) << "the row shows the linked account";
    // The row and the account are checked apart, since the view could change without the record or
    // the record without the view.
    EXPECT_TRUE(service->CurrentAccount()->IsAnyGoogleSignInLinked());

    settings->UnlinkServiceButtonClickEvent().Invoke(rowOf(SERVICE_TYPE_GOOGLE)->ServiceData());
    Settle();
    EXPECT_FALSE(rowOf(SERVICE_TYPE_GOOGLE)->ServiceData()) << "back to a link button";
    EXPECT_FALSE(service->CurrentAccount()->IsAnyGoogleSignInLinked());
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

TEST_F(Overlay, AnAccountWhoseListLacksThisGameShowsNoRowForItAndNoTitle) {
    const auto service = SignInByMail("listless@example.com");
    ContinueAsTestIdentity();
    Settle();
    ASSERT_TRUE(Shown<MainWindow>());

    // A reference into the account's own record, so the changes here and below are what the next
    // window shows, with no request to a server.
    auto& apps = service->CurrentAccount()->Record().applications;
    std::erase_if(apps, [&](const UserApplicationData& app) { return app.id == service->ApplicationId(); });
    Shown<MainWindow>()->SettingsButtonClickEvent().Invoke();
    Settle();
    auto* settings = Shown<SettingsWindow>();
    ASSERT_TRUE(settings);
    // Stays null if no such text exists, which tells a missing title from an empty one.
    const hv::Text* title = nullptr;
    for (const hv::Text* text : settings->Object().GetComponentsInChildren<hv::Text>())
        if (text->Object().Name() == "AppTitle") title = text;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetText(), "");

    apps.clear();
    Shown<HeaderWindow>()->BackButtonClickEvent().Invoke();
    Settle();
    auto* main = Shown<MainWindow>();
    ASSERT_TRUE(main);
    // Rows may still exist as hidden objects after the earlier showing; what counts is that none
    // of them is active.
    for (const ApplicationView* row : main->Object().GetComponentsInChildren<ApplicationView>())
        EXPECT_FALSE(row->Object().ActiveInHierarchy()) << "no row is left from the last showing";
}

TEST_F(Overlay, AFastFacebookSignInAttachesTheIdentityByEmailAndTheNextShowingHasItsHeader) {
    // The tests' fixed identity, which the servers take only behind its setting.
    Settings::Set("social.test-identity", "on");
    const auto service = Start();
    // Empty until the answer comes. The callback writes to it by reference, so it must outlive the
    // sign-in.
    std::optional<CorvellaIdResult> result;
    // This opens the login by itself, without Show and without the listener; the answer goes to
    // the callback alone.
    service->FastFacebookAuth("test:fb7:Zed", [&](const CorvellaIdResult& answer) { result = answer; });
    Settle();
    ASSERT_TRUE(Shown<LoginWithEmailWindow>()) << "an identity without an account asks for an address";
    Shown<LoginWithEmailWindow>()->SubmitEmailButtonClickEvent().Invoke("zed@example.com");
    Settle();
    ASSERT_TRUE(Shown<CodeEnteringWindow>());
    Shown<CodeEnteringWindow>()->SubmitCodeButtonClickEvent().Invoke(MailedCode());
    Settle();
    ASSERT_TRUE(Shown<SuccessfulConnectionWindow>());
    Shown<SuccessfulConnectionWindow>()->Accept();
    Settle();
    EXPECT_FALSE(Shown<SuccessfulConnectionWindow>()) << "the fast road closes the overlay at once";
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsSuccessful());
    EXPECT_TRUE(service->CurrentAccount()->IsAnyFacebookLinked());

    service->Show(listener);
    Settle();
    EXPECT_TRUE(Shown<HeaderWindow>()) << "the header was closed with the overlay";
    EXPECT_TRUE(Shown<MainWindow>());
}

}  // namespace
}  // namespace hv::test
