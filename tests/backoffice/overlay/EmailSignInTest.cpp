#include <gtest/gtest.h>

#include "backoffice/overlay/ui/ApplicationViews.hpp"
#include "backoffice/overlay/ui/InputManager.hpp"
#include "backoffice/overlay/ui/Screens.hpp"
#include "backoffice/overlay/ui/SignInFields.hpp"
#include "backoffice/overlay/ui/Widgets.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/backoffice/overlay/OverlayFixture.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST_F(Overlay, AnEmailSignInResumesAtTheCodeAfterARestartAndEndsOnTheMainScreen) {
    {
        // This service is released at the end of the block, so the Start below makes a second one
        // that can know of the code request only from what was stored.
        const auto service = Start();
        service->Show(listener);
        Settle();
        SubmitEmail("User@Example.com");
        ASSERT_TRUE(Shown<CodeEnteringWindow>());
        const auto* boxes = Shown<CodeEnteringWindow>()->Object().GetComponentInChildren<CodeInputField>();
        ASSERT_TRUE(boxes);
        EXPECT_EQ(EventSystem::Selected(), &boxes->Object()) << "the boxes take the typing as soon as they show";
        ASSERT_TRUE(service->LocalStorage().GetCodeRequest());
        // The address was typed with capitals; the request holds it in lower case, and so does the
        // account's record at the end.
        EXPECT_EQ(service->LocalStorage().GetCodeRequest()->email, "user@example.com");
        Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
        Settle();
        ASSERT_TRUE(listener->closed);
        EXPECT_FALSE(listener->closed->IsRegistered());
    }
    const auto service = Start();
    service->Show(listener);
    Settle();
    auto* code = Shown<CodeEnteringWindow>();
    ASSERT_TRUE(code) << "a pending code request opens the code screen at once";
    // The mail was sent during the first service's life and is read only now. MailedCode gives 0
    // when it finds no mail, which must be ruled out before a wrong code is made from it.
    const uint32_t mailed = MailedCode();
    ASSERT_NE(mailed, 0u);

    // One more than the right code is surely wrong, but 999999 would become 1000000 and no longer
    // have six digits, so that one case goes down to 999998 instead.
    code->SubmitCodeButtonClickEvent().Invoke(mailed == 999999 ? 999998 : mailed + 1);
    Settle();
    auto* error = Shown<ErrorWindow>();
    ASSERT_TRUE(error) << "a wrong code shows the error window";
    error->CloseButtonClickEvent().Invoke();
    Settle();
    ASSERT_TRUE(Shown<CodeEnteringWindow>()) << "the code can be entered again";

    Shown<CodeEnteringWindow>()->SubmitCodeButtonClickEvent().Invoke(mailed);
    Settle();
    auto* success = Shown<SuccessfulConnectionWindow>();
    ASSERT_TRUE(success);
    // The request has to be gone as soon as the code is taken, before the player accepts the
    // success window.
    EXPECT_FALSE(service->LocalStorage().GetCodeRequest());
    success->Accept();
    Settle();
    auto* main = Shown<MainWindow>();
    ASSERT_TRUE(main);
    const auto rows = main->Object().GetComponentsInChildren<ApplicationView>();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->Data().id, service->ApplicationId()) << "this game comes first";

    Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
    Settle();
    // The listener still holds the unregistered account from the first quit, so it is the two
    // checks after this one that show the second quit reported the signed-in account.
    ASSERT_TRUE(listener->closed);
    EXPECT_TRUE(listener->closed->IsRegistered());
    EXPECT_EQ(listener->closed->Record().email, "user@example.com");

    // The next showing has its header again.
    service->Show(listener);
    Settle();
    EXPECT_TRUE(Shown<HeaderWindow>());
    EXPECT_TRUE(Shown<MainWindow>());
}

TEST_F(Overlay, ATooEarlyResendShowsNoWindowAndRestartsTheWait) {
    const auto service = Start();
    service->Show(listener);
    Settle();
    SubmitEmail("wait@example.com");
    auto* code = Shown<CodeEnteringWindow>();
    ASSERT_TRUE(code);
    const auto resend = code->Object().GetComponentsInChildren<ButtonWithCooldown>();
    ASSERT_EQ(resend.size(), 1u);
    EXPECT_FALSE(resend[0]->IsAvailable());
    // The event is raised directly, past the button that has just said it is not available, so the
    // resend really comes before the wait is over.
    code->ResendCodeButtonClickEvent().Invoke();
    Settle();
    EXPECT_FALSE(Shown<ErrorWindow>());
    EXPECT_FALSE(Shown<NoConnectionWindow>());
    EXPECT_FALSE(resend[0]->IsAvailable());
    EXPECT_TRUE(Shown<CodeEnteringWindow>());
}

/// Typing as a window gives it: a phone's keyboard covers part of the screen, a desk's does not.
struct TypingHost final : KeyboardHost {
    explicit TypingHost(bool onScreen) : onScreen(onScreen) {}
    void SetTextInput(bool) override {}
    // This answer is what the two hosts differ in; the other members do nothing or return an empty
    // text.
    bool HasScreenKeyboard() const override { return onScreen; }
    std::string Clipboard() override { return {}; }
    void SetClipboard(const std::string&) override {}
    bool onScreen;
};

TEST_F(Overlay, TheCodeFormMakesRoomOnlyForAKeyboardThatCoversTheScreen) {
    const auto service = Start();
    service->Show(listener);
    Settle();
    SubmitEmail("keys@example.com");
    auto* code = Shown<CodeEnteringWindow>();
    ASSERT_TRUE(code);
    const auto lifts = code->Object().GetComponentsInChildren<ScreenKeyboardAnimator>();
    ASSERT_EQ(lifts.size(), 1u);
    const Animator& form = lifts[0]->Object().RequireComponent<Animator>();
    auto& field =
        code->Object().GetComponentsInChildren<CodeInputField>().at(0)->Object().RequireComponent<InputField>();

    // Two frames instead of the default ninety are enough for a change of focus to reach the input
    // manager and the form's animator.
    Settle(2);
    EXPECT_TRUE(field.IsFocused()) << "the boxes take typing as soon as they show";
    EXPECT_FALSE(form.GetBool("CodeKeyboard")) << "with no window no keyboard is drawn: the heading stays";

    const struct {
        bool onScreen;
        const char* host;
    } hosts[] = {{false, "a desk"}, {true, "a phone"}};
    for (const auto& [onScreen, host] : hosts) {
        SCOPED_TRACE(host);
        TypingHost typing(onScreen);
        // The host lives in this round of the loop, so it must be taken out again before the round
        // ends. The checks in between are EXPECTs, which do not return on failure, so the reset at
        // the bottom is reached; an ASSERT here could leave a dangling pointer behind.
        InputFeed::SetKeyboardHost(&typing);
        // The field already has the focus from the opening, so it is dropped first to make the
        // Focus below a real change under the new host.
        field.Unfocus();
        Settle(2);
        field.Focus();
        Settle(2);
        EXPECT_EQ(InputManager::Instance().IsKeyboardVisible, onScreen);
        EXPECT_EQ(InputManager::Instance().ActiveInputType, InputFieldType::Code);
        EXPECT_EQ(form.GetBool("CodeKeyboard"), onScreen) << "the heading gives way only to a covering keyboard";
        // Both flags belong to the same animator, so a code field must not set off the move meant
        // for the e-mail field.
        EXPECT_FALSE(form.GetBool("EmailKeyboard"));

        field.Unfocus();
        Settle(2);
        EXPECT_FALSE(InputManager::Instance().IsKeyboardVisible);
        EXPECT_FALSE(form.GetBool("CodeKeyboard"));
        InputFeed::SetKeyboardHost(nullptr);
    }
}

TEST_F(Overlay, AFifthWrongCodeSaysTheRequestIsVoidAndGoesBackToTheEmailScreen) {
    const auto service = Start();
    service->Show(listener);
    Settle();
    SubmitEmail("guessed@example.com");
    // The code is read once and the same wrong one is sent in all five attempts, so repeating a
    // code counts as a new attempt too.
    const uint32_t mailed = MailedCode();
    const uint32_t wrong = mailed == 999999 ? 999998 : mailed + 1;
    std::string title;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        // This lookup also checks the round before: after each of the first four errors is closed,
        // the code screen must be open again.
        auto* code = Shown<CodeEnteringWindow>();
        ASSERT_TRUE(code) << attempt;
        code->SubmitCodeButtonClickEvent().Invoke(wrong);
        Settle();
        auto* error = Shown<ErrorWindow>();
        ASSERT_TRUE(error) << attempt;
        for (hv::Text* text : error->Object().GetComponentsInChildren<hv::Text>())
            if (text->Object().Name() == "ErrorTitle") title = text->GetText();
        // Attempts 1 to 4 say "Wrong code"; attempt 5 is the first to say that there were too
        // many.
        EXPECT_EQ(title, attempt < 5 ? "Wrong code" : "Too many wrong codes") << attempt;
        error->CloseButtonClickEvent().Invoke();
        Settle();
    }
    EXPECT_TRUE(Shown<LoginWithEmailWindow>()) << "a new code must be asked for";
    EXPECT_FALSE(service->LocalStorage().GetCodeRequest()) << "the void request is forgotten";
}

TEST_F(Overlay, AnExpiredCodeShowsTheErrorThenTheEmailScreenWithTheAddress) {
    const auto service = Start();
    service->Show(listener);
    Settle();
    SubmitEmail("slow@example.com");
    auto* code = Shown<CodeEnteringWindow>();
    ASSERT_TRUE(code);
    const uint32_t mailed = MailedCode();
    // The code sent is the right one, so only the two hours that have passed can make it fail.
    Clock::Skip(std::chrono::hours(2));
    code->SubmitCodeButtonClickEvent().Invoke(mailed);
    Settle();
    auto* error = Shown<ErrorWindow>();
    ASSERT_TRUE(error);
    error->CloseButtonClickEvent().Invoke();
    Settle();
    auto* login = Shown<LoginWithEmailWindow>();
    ASSERT_TRUE(login) << "back to the e-mail screen";
    std::string shown;
    // Keeps the text of the last field found. With no field the text stays empty, and the check
    // below fails.
    for (hv::InputField* field : login->Object().GetComponentsInChildren<hv::InputField>()) shown = field->GetText();
    EXPECT_EQ(shown, "slow@example.com");
    EXPECT_FALSE(service->LocalStorage().GetCodeRequest()) << "the expired request is forgotten";
}

}  // namespace
}  // namespace hv::test
