#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backoffice/account/CorvellaIdComponent.hpp"
#include "backoffice/account/CorvellaIdService.hpp"
#include "backoffice/overlay/OverlayController.hpp"
#include "backoffice/overlay/ui/InputManager.hpp"
#include "backoffice/overlay/ui/Screens.hpp"
#include "backoffice/overlay/ui/TextWidgets.hpp"
#include "backoffice/overlay/ui/Widgets.hpp"
#include "backoffice/signin/AuthPanel.hpp"
#include "contracts/backoffice/BackOffice.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/CallLog.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/Http.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/events/EventSystem.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "platform/widgets/layout/Layout.hpp"
#include "standins/StandIns.hpp"
#include "standins/account/AccountMail.hpp"
#include "tests/support/platform/TestCanvas.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

struct InitListener final : ICorvellaIdInitializationListener {
    void OnInitialized(std::shared_ptr<Account>) override { initialized = true; }
    void OnInitializationFailed(std::shared_ptr<Account>, const std::string&) override {}
    bool initialized = false;
};

struct OverlayListener final : ICorvellaIdOverlayListener {
    void OnOverlayClosed(std::shared_ptr<Account> account) override { closed = std::move(account); }
    void OnOverlayError(const std::string& reason) override { error = reason; }
    void OnFacebookLoginRequired(std::shared_ptr<IFacebookTokenCallback> callback) override {
        callback->SendCancelled();
    }
    void OnFacebookUnlinked() override {}
    void OnGooglePlayGamesUnlinked() override {}
    std::shared_ptr<Account> closed;
    std::string error;
};

/// The account service with its overlay, against the embedded stand-in servers, driven through its views' events
/// as their buttons raise them.
class Overlay : public testing::Test {
protected:
    Overlay() {
        standins::InstallStandIns();
        BackOffice::InitSDK();
        run.Step();
    }

    std::shared_ptr<CorvellaIdService> Start() {
        auto service = std::make_shared<CorvellaIdService>(std::make_shared<CorvellaIdFactory>());
        const auto init = std::make_shared<InitListener>();
        service->Init(1, false, init);
        Settle();
        EXPECT_TRUE(init->initialized);
        return service;
    }

    void Settle(int frames = 90) {
        for (int frame = 0; frame < frames; ++frame) run.Step();
    }

    /// The canvas of the overlay's own windows, loaded and open as it is while the overlay shows; null if it did
    /// not load.
    Handle<CanvasWindow> OpenCanvas(WindowManager& windows) {
        Handle<CanvasWindow> canvas;
        windows.LoadCanvas()->Done(std::function<void(const Handle<CanvasWindow>&)>(
            [&canvas](const Handle<CanvasWindow>& loaded) { canvas = loaded; }));
        Settle();
        if (!canvas) return canvas;
        canvas->Open();
        Settle();
        return canvas;
    }

    /// The open view of that kind, or null.
    template <class View>
    View* Shown() const {
        for (View* view : Scene::FindComponents<View>())
            if (view->IsOpen() && view->Object().ActiveInHierarchy()) return view;
        return nullptr;
    }

    /// With the network down and the no-connection window shown: a retry that finds no connection either, then the
    /// window's Close, which ends the overlay as one that could not reach the server.
    void RetryOfflineThenClose() {
        auto* noConnection = Shown<NoConnectionWindow>();
        ASSERT_TRUE(noConnection) << "the failure is told, with a way out";
        noConnection->RetryButtonClickEvent().Invoke();
        Settle();
        noConnection = Shown<NoConnectionWindow>();
        ASSERT_TRUE(noConnection) << "the retry found no connection either";
        noConnection->CloseButtonClickEvent().Invoke();
        Settle();
        Http::SetReachable(true);
        EXPECT_EQ(listener->error, "No connection error");
        EXPECT_FALSE(Shown<LoadingScreenWindow>());
        EXPECT_FALSE(Shown<HeaderWindow>());
    }

    /// The device's back key, as a player presses it.
    void PressBack() {
        InputFeed::KeyDown(Key::Escape);
        Settle();
    }

    uint32_t MailedCode() {
        const auto mails = standins::TakeNewMail(Folders::Persistent() / "Server" / "outbox", _seenMail);
        return mails.empty() ? 0 : static_cast<uint32_t>(mails.back().code);
    }

    /// From a guest's first screen to the code screen.
    void SubmitEmail(const std::string& address) {
        if (auto* choice = Shown<EmailOrFacebookWindow>()) {
            choice->ConnectViaEmailButtonClickEvent().Invoke();
            Settle();
        }
        auto* login = Shown<LoginWithEmailWindow>();
        ASSERT_TRUE(login);
        login->SubmitEmailButtonClickEvent().Invoke(address);
        Settle();
    }

    /// A guest who opens the overlay and signs in with the code mailed to that address, up to the accepted success.
    std::shared_ptr<CorvellaIdService> SignInByMail(const std::string& address) {
        auto service = Start();
        service->Show(listener);
        Settle();
        SubmitEmail(address);
        Shown<CodeEnteringWindow>()->SubmitCodeButtonClickEvent().Invoke(MailedCode());
        Settle();
        Shown<SuccessfulConnectionWindow>()->Accept();
        Settle();
        return service;
    }

    /// A player signed in by mail who left the overlay, opening it again with the network down.
    std::shared_ptr<CorvellaIdService> OpenOfflineSignedIn(const std::string& address) {
        auto service = SignInByMail(address);
        Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
        Settle();
        Http::SetReachable(false);
        service->Show(listener);
        Settle();
        return service;
    }

    TestRun run;
    std::shared_ptr<OverlayListener> listener = std::make_shared<OverlayListener>();
    std::vector<std::string> _seenMail;
};

TEST_F(Overlay, AnEmailSignInResumesAtTheCodeAfterARestartAndEndsOnTheMainScreen) {
    {
        const auto service = Start();
        service->Show(listener);
        Settle();
        SubmitEmail("User@Example.com");
        ASSERT_TRUE(Shown<CodeEnteringWindow>());
        const auto* boxes = Shown<CodeEnteringWindow>()->Object().GetComponentInChildren<CodeInputField>();
        ASSERT_TRUE(boxes);
        EXPECT_EQ(EventSystem::Selected(), &boxes->Object()) << "the boxes take the typing as soon as they show";
        ASSERT_TRUE(service->LocalStorage().GetCodeRequest());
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
    const uint32_t mailed = MailedCode();
    ASSERT_NE(mailed, 0u);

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
        InputFeed::SetKeyboardHost(&typing);
        field.Unfocus();
        Settle(2);
        field.Focus();
        Settle(2);
        EXPECT_EQ(InputManager::Instance().IsKeyboardVisible, onScreen);
        EXPECT_EQ(InputManager::Instance().ActiveInputType, InputFieldType::Code);
        EXPECT_EQ(form.GetBool("CodeKeyboard"), onScreen) << "the heading gives way only to a covering keyboard";
        EXPECT_FALSE(form.GetBool("EmailKeyboard"));

        field.Unfocus();
        Settle(2);
        EXPECT_FALSE(InputManager::Instance().IsKeyboardVisible);
        EXPECT_FALSE(form.GetBool("CodeKeyboard"));
        InputFeed::SetKeyboardHost(nullptr);
    }
}

TEST(OverlayIcons, OnlyWebAddressesAreFetched) {
    TestRun run;
    CallLog::Take();
    for (const char* url : {"file:///etc/hosts", "ftp://127.0.0.1/icon.png", "javascript:alert(1)", ""}) {
        const auto request = std::make_shared<LoadImageRequest>(url);
        request->Load();
        EXPECT_EQ(request->State(), PromiseState::Rejected) << url;
    }
    EXPECT_TRUE(CallLog::Take().empty()) << "nothing was asked for";
}

/// A window that counts its openings through the hook that its template binds.
class CountedWindow final : public Window {
public:
    void Count() { ++openings; }
    static void Describe(Fields<CountedWindow>& f) {
        f.Base<Window>();
        f.Method("Count", &CountedWindow::Count);
    }

    int openings = 0;
};
HV_COMPONENT(CountedWindow);

TEST(OverlayWindows, TheTemplatesOpeningHookRunsOnlyWhenAClosedWindowOpens) {
    TestRun run;
    auto& window = Template::FromJson(R"({"CountedWindow": {"onOpen": "Count"}})").Instantiate<CountedWindow>();
    window.Open();
    window.Open();
    EXPECT_EQ(window.openings, 1) << "an open window does not open again";
    window.Close();
    window.Open();
    EXPECT_EQ(window.openings, 2);
}

TEST(OverlayWindows, AWindowHiddenWithItsParentIsClosedAndOpensAgain) {
    TestRun run;
    SceneObject& parent =
        Template::FromJson(R"({"children": [{"name": "Screen", "CountedWindow": {"onOpen": "Count"}}]})").Instantiate();
    auto& window = *parent.GetComponentInChildren<CountedWindow>();
    window.Open();
    const PromisePtr<void> disabled = window.GetDisablePromise();
    parent.SetActive(false);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(disabled->State(), PromiseState::Resolved) << "whoever waits for it to go is told";

    parent.SetActive(true);
    EXPECT_FALSE(window.Object().ActiveInHierarchy()) << "it does not come back with its parent";
    window.Open();
    EXPECT_TRUE(window.Object().ActiveInHierarchy());
    EXPECT_EQ(window.openings, 2);
}

TEST(OverlayIcons, TheCacheAndTheKeyboardWatchLiveOnTheServicesOwnObject) {
    TestRun run;
    SceneObject& own = CorvellaIdVantorComponent::Instance().Object();
    EXPECT_EQ(&IconsManager::Instance().Object(), &own);
    EXPECT_EQ(&InputManager::Instance().Object(), &own);
    EXPECT_EQ(&IconsManager::Instance(), &IconsManager::Instance()) << "one of each";
}

TEST(OverlayLoginSplit, FollowsTheNumberOfServicesAndTheScreensProportions) {
    TestRun run;
    const struct {
        Vec2i screen;
        int services;
        bool portrait;
        bool split;
    } cases[] = {
        {{1920, 1080}, 1, false, true}, {{1440, 1080}, 1, false, false}, {{1440, 1080}, 2, false, false},
        {{1600, 1080}, 2, false, true}, {{1440, 1080}, 3, false, true},  {{1080, 1920}, 3, true, true},
        {{1080, 2400}, 3, true, false}, {{1080, 2400}, 4, true, true},   {{1080, 1920}, 1, true, false},
    };
    for (const auto& [screen, services, portrait, split] : cases) {
        Screen::SetSize(screen);
        const bool answer =
            portrait ? LoginScreenSplitPortraitPredicate(services) : LoginScreenSplitLandscapePredicate(services);
        EXPECT_EQ(answer, split) << screen.x << "x" << screen.y << ", " << services << " services";
    }
}

TEST(OverlayErrorWindow, ShowsTheTextsOfTheCodeOrTheUnknownOnesWithTheCode) {
    TestRun run;
    auto& window = Template::Load("Prefabs/ErrorWindow/Window - Error").Instantiate<ErrorWindow>();
    const auto texts = window.Object().GetComponentsInChildren<hv::Text>();
    const auto textOf = [&](std::string_view name) {
        for (hv::Text* text : texts)
            if (text->Object().Name() == name) return text->GetText();
        return std::string();
    };
    const struct {
        int code;
        std::string message;
        std::string title;
        std::string description;
    } cases[] = {
        {3, "", "Wrong code", "That is not the code we sent. Please check the mail and try again."},
        {31, "Too many wrong codes: ask for a new one", "Too many wrong codes",
         "This code can no longer be used. Please ask for a new one."},
        {32, "", "Too many codes",
         "Several codes have been sent to this address already. Please try again in 15 minutes."},
        {0, "The server is resting", "Error 0", "The server is resting"},
        {77, "", "Error 77", "Something went wrong (error 77). Please try again later."},
    };
    for (const auto& [code, message, title, description] : cases) {
        window.UpdateText(code, message);
        EXPECT_EQ(textOf("ErrorTitle"), title) << code;
        EXPECT_EQ(textOf("ErrorDescription"), description) << code;
    }
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

TEST(OverlayTexts, BracketsMarkTheSpansAndAreNotShown) {
    TestRun run;
    auto& text = SceneObject::Create("Links").AddComponent<backoffice::HyperlinkText>();
    const struct {
        std::string written;
        std::string shown;
        std::vector<std::pair<int, int>> spans;
    } cases[] = {
        {"Read the [terms] and the [policy].", "Read the terms and the policy.", {{9, 14}, {23, 29}}},
        {"a]b[c", "abc", {{1, 2}}},
        {"Grüße [hier]", "Grüße hier", {{6, 10}}},
        {"no links", "no links", {}},
    };
    for (const auto& [written, shown, spans] : cases) {
        text.SetText(written);
        EXPECT_EQ(text.GetText(), shown);
        EXPECT_EQ(text.Spans(), spans) << written;
    }
}

/// Opened addresses since the last call.
std::vector<std::string> OpenedUrls() {
    std::vector<std::string> urls;
    for (const RecordedCall& call : CallLog::Take())
        if (call.name == "OpenUrl") urls.push_back(call.arguments.at(0).AsString());
    return urls;
}

/// The middle of a character of a text in the canvas's points, which are its local ones when it stands in the middle.
Vec2 MiddleOf(hv::Text& text, int character) {
    const Rect before = text.Block().CursorRect(character);
    const Rect after = text.Block().CursorRect(character + 1);
    return {(before.x + after.x) / 2, before.y + before.height / 2};
}

TEST(OverlayTexts, ATapOpensTheLinkOfTheSpanUnderItAsTheCharactersAreLaidOut) {
    TestCanvas ui(R"({"name": "Links", "Rect": {"size": [1000, 300]},
                      "HyperlinkText": {"text": "Read the [terms] and the [policy].", "fontSize": 60,
                                        "links": ["https://example.org/terms", "https://example.org/policy"]}})");
    CallLog::Start();
    auto& text = ui.Get<HyperlinkText>("Links");
    ui.run.Step();
    ASSERT_EQ(text.Boxes().size(), 2u);

    ui.Tap(MiddleOf(text, 11));  // "r" of "terms"
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://example.org/terms"));
    ui.Tap(MiddleOf(text, 26));  // "o" of "policy"
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://example.org/policy"));
    ui.Tap(MiddleOf(text, 2));   // "a" of "Read"
    ui.Tap(MiddleOf(text, 18));  // "n" of "and"
    EXPECT_THAT(OpenedUrls(), testing::IsEmpty());
}

TEST(OverlayTexts, AWrappedLinkHasABoxOnEachLineAndBothOpenIt) {
    TestCanvas ui(R"({"name": "Links", "Rect": {"size": [420, 400]},
                      "HyperlinkText": {"text": "See [the terms of use] here", "fontSize": 60, "wrap": true,
                                        "fit": false, "links": ["https://example.org/terms"]}})");
    CallLog::Start();
    auto& text = ui.Get<HyperlinkText>("Links");
    ui.run.Step();
    const int secondLine = text.Block().LineOf(17);  // "u" of "use"
    ASSERT_GT(secondLine, text.Block().LineOf(4)) << "the link must wrap for this test";

    const auto& boxes = text.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].index, 0);
    EXPECT_EQ(boxes[1].index, 0);
    ui.Tap(MiddleOf(text, 5));  // "h" of "the", on the first line
    ui.Tap(MiddleOf(text, 17));
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("https://example.org/terms", "https://example.org/terms"));
    ui.Tap(MiddleOf(text, text.Block().CharacterCount() - 2));  // "r" of "here"
    EXPECT_THAT(OpenedUrls(), testing::IsEmpty());
}

TEST(OverlayTexts, ASizeFitterTakesItsTextsWidthAndPaddingAndOffersItToALayout) {
    TestCanvas ui(R"({"name": "Row", "Rect": {"size": [1000, 100]}, "HorizontalLayout": {},
                      "children": [{"name": "Badge", "Rect": {"size": [10, 100]},
                                    "TextSizeFitter": {"textElement": "Label", "padding": 20},
                                    "children": [{"name": "Label", "Rect": {"anchor": "fill"},
                                                  "Text": {"text": "Traveller", "fontSize": 40}}]}]})");
    ui.run.Step();
    auto& label = ui.Get<hv::Text>("Label");
    ui.Get<TextSizeFitter>("Badge").Rebuild();
    ui.run.Step();
    const float width = ui.Node("Badge").GetRectTransform().Size().x;
    EXPECT_FLOAT_EQ(width, label.PreferredWidth() + 40);
    EXPECT_FLOAT_EQ(Layout::Measure(ui.Node("Badge"), AxisX).preferred, width);
}

TEST(OverlaySafeArea, TheSidesFollowTheNotchOnlyOnTheLandscapeSideThatTheTemplateAllows) {
    TestCanvas ui(R"({"name": "Safe", "Rect": {"anchor": "fill"}, "SafeAreaPanel": {}},
                     {"name": "Careful", "Rect": {"anchor": "fill"}, "SafeAreaPanel": {"conformLeftLsl": false}})");
    // A notch of 132 pixels at the device's top, and a home bar of 40 at its bottom.
    Screen::SetSafeInsets(132, 40);
    const struct {
        DeviceOrientation held;
        // Screen pixels that each side loses: left, bottom, right, top.
        Vec4 lost;
        Vec4 lostByCareful;
    } cases[] = {
        {DeviceOrientation::Portrait, {0, 40, 0, 132}, {0, 40, 0, 132}},
        {DeviceOrientation::LandscapeLeft, {132, 0, 40, 0}, {0, 0, 40, 0}},
        {DeviceOrientation::LandscapeRight, {40, 0, 132, 0}, {40, 0, 132, 0}},
    };
    for (const auto& [held, lost, lostByCareful] : cases) {
        Screen::SetSize({1080, 2400});
        Screen::SetRotation(held);
        ui.run.Step();
        ui.run.Step();
        const Vec2 canvas = ui.Node(".").GetRectTransform().Size();
        const Vec2 screen = Screen::Size();
        for (const auto& [path, expected] : {std::pair("Safe", lost), std::pair("Careful", lostByCareful)}) {
            const RectTransform& rect = ui.Node(path).GetRectTransform();
            EXPECT_EQ(rect.OffsetMin(),
                      Vec2(std::ceil(expected.x * canvas.x / screen.x), std::ceil(expected.y * canvas.y / screen.y)))
                << path << " held " << static_cast<int>(held);
            EXPECT_EQ(rect.OffsetMax(),
                      Vec2(std::ceil(-expected.z * canvas.x / screen.x), std::ceil(-expected.w * canvas.y / screen.y)))
                << path << " held " << static_cast<int>(held);
        }
    }
}

TEST(OverlaySafeArea, ALeftMarginCountsOnlyInLandscape) {
    for (const char* held : {"LandscapeLeft", "Portrait"}) {
        TestCanvas ui(fmt::format(R"({{"name": "Safe", "Rect": {{"anchor": "fill"}},
                      "SafeAreaPanel": {{"debugSafeArea": [132, 0, 2268, 1080], "debugWidth": 2400,
                                         "debugHeight": 1080, "debugOrientation": "{}"}}}})",
                                  held));
        ui.run.Step();
        ui.Get<SafeAreaPanel>("Safe").ApplyDebugValues();
        const float canvasWidth = ui.Node(".").GetRectTransform().Size().x;
        EXPECT_EQ(ui.Node("Safe").GetRectTransform().OffsetMin().x,
                  held == std::string("Portrait") ? 0 : std::ceil(132 * canvasWidth / 2400))
            << held;
    }
}

TEST(OverlayTexts, ATruncatedTextKeepsItsTailAndTheWholeText) {
    TestRun run;
    auto& object = SceneObject::Create("Name");
    object.GetRectTransform().SetSizeDelta({120, 60});
    auto& text = object.AddComponent<backoffice::TruncatedText>();
    text.SetText("A rather long name for a traveller");
    EXPECT_EQ(text.OriginalText(), "A rather long name for a traveller");
    EXPECT_TRUE(text.GetText().ends_with("...")) << text.GetText();
    EXPECT_LT(text.GetText().size(), text.OriginalText().size());
    text.SetText("Ida");
    EXPECT_EQ(text.GetText(), "Ida");

    // Characters of several bytes go whole: what is left is the start of the name, letter for letter.
    text.SetText("Ünlüöğüşçı Ëëïöü");
    const std::string shown = text.GetText();
    ASSERT_TRUE(shown.ends_with("...")) << shown;
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_TRUE(std::string("Ünlüöğüşçı Ëëïöü").starts_with(kept));
    EXPECT_EQ(unicode::Encode(unicode::Decode(kept)), kept);
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

TEST_F(Overlay, AnExpiredTokenAsksForASignInAndQuittingThenStartsAFreshGuest) {
    const auto service = SignInByMail("expired@example.com");
    Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
    Settle();
    ASSERT_TRUE(listener->closed && listener->closed->IsRegistered());
    const int64_t registeredId = listener->closed->Id();

    // The server no longer knows the token the device holds.
    service->UpdateToken(std::string("no-longer-valid"));
    listener->closed.reset();
    service->Show(listener);
    Settle();
    auto* error = Shown<ErrorWindow>();
    ASSERT_TRUE(error) << "the expired token is reported";
    error->CloseButtonClickEvent().Invoke();
    Settle();
    EXPECT_FALSE(service->CurrentAccount()) << "the account is dropped";
    EXPECT_FALSE(Shown<AccountSelectionWindow>()) << "no address was saved, so there is nothing to choose";
    ASSERT_TRUE(Shown<LoginWithEmailWindow>() || Shown<EmailOrFacebookWindow>());

    Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
    Settle();
    ASSERT_TRUE(listener->closed) << "quitting without an account starts one";
    EXPECT_FALSE(listener->closed->IsRegistered());
    EXPECT_NE(listener->closed->Id(), registeredId);
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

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
    ASSERT_FALSE(service->CurrentAccount());

    // Quitting asks the server for a fresh account, which it cannot give while the network fails.
    Http::SetReachable(false);
    Shown<HeaderWindow>()->QuitButtonClickEvent().Invoke();
    Settle();
    RetryOfflineThenClose();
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
    EXPECT_TRUE(selection->Object().GetComponentsInChildren<AccountView>().empty() ||
                !selection->Object().GetComponentsInChildren<AccountView>().front()->Object().ActiveSelf())
        << "the current account's own address is not listed";

    selection->PlayGuestButtonClickEvent().Invoke();
    Shown<HeaderWindow>()->BackButtonClickEvent().Invoke();  // while the sign-out is on its way
    Settle();
    EXPECT_FALSE(Shown<SignOutWindow>()) << "back waits for the answer";
    ASSERT_TRUE(listener->closed) << "the guest's answer closes the overlay";
    EXPECT_FALSE(listener->closed->IsRegistered());

    service->Show(listener);
    Settle();
    selection = Shown<AccountSelectionWindow>();
    ASSERT_TRUE(selection) << "an address is saved now";
    std::vector<std::string> listed;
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

namespace hv::test {
namespace {

TEST_F(Overlay, TheSocialButtonsWaitWhileAnAddressIsOnItsWay) {
    Screen::SetSize({1080, 2400});  // tall enough for the e-mail and the services on one screen
    const auto service = Start();
    service->Show(listener);
    Settle();
    auto* login = Shown<LoginWithEmailWindow>();
    ASSERT_TRUE(login) << "the login is not split on this screen";
    ASSERT_FALSE(Shown<EmailOrFacebookWindow>());
    login->SubmitEmailButtonClickEvent().Invoke("busy@example.com");
    login->AuthView().ConnectViaServiceButtonClickEvent().Invoke(SERVICE_TYPE_GOOGLE);
    Settle();
    for (hv::Text* text : Scene::FindComponents<hv::Text>())
        EXPECT_FALSE(text->GetText().starts_with("Sign in with")) << "a sign-in with the service was started";
    EXPECT_TRUE(Shown<CodeEnteringWindow>());
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

/// Answers the device's sign-in prompt with its first button, as a player who goes on as the test identity.
bool ContinueAsTestIdentity() {
    for (hv::Button* button : Scene::FindComponents<hv::Button>()) {
        const SceneObject* object = &button->Object();
        if (object->Name() == "First" && object->ActiveInHierarchy() && Scene::Find("Dialog")) {
            button->Click();
            return true;
        }
    }
    return false;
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
    const auto rowOf = [&](const std::string& type) -> ServiceButtonView* {
        for (ServiceButtonView* row : settings->Object().GetComponentsInChildren<ServiceButtonView>())
            if (row->Object().ActiveSelf() && row->Object().Name() == "Service " + type) return row;
        return nullptr;
    };
    ASSERT_TRUE(rowOf(SERVICE_TYPE_GOOGLE));
    EXPECT_FALSE(rowOf(SERVICE_TYPE_GOOGLE)->ServiceData());

    settings->LinkServiceButtonClickEvent().Invoke(SERVICE_TYPE_GOOGLE);
    Settle();
    ASSERT_TRUE(ContinueAsTestIdentity()) << "the device asks the player";
    Settle();
    ASSERT_TRUE(rowOf(SERVICE_TYPE_GOOGLE)->ServiceData()) << "the row shows the linked account";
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

    auto& apps = service->CurrentAccount()->Record().applications;
    std::erase_if(apps, [&](const UserApplicationData& app) { return app.id == service->ApplicationId(); });
    Shown<MainWindow>()->SettingsButtonClickEvent().Invoke();
    Settle();
    auto* settings = Shown<SettingsWindow>();
    ASSERT_TRUE(settings);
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
    for (const ApplicationView* row : main->Object().GetComponentsInChildren<ApplicationView>())
        EXPECT_FALSE(row->Object().ActiveInHierarchy()) << "no row is left from the last showing";
}

TEST_F(Overlay, AFastFacebookSignInAttachesTheIdentityByEmailAndTheNextShowingHasItsHeader) {
    const auto service = Start();
    std::optional<CorvellaIdResult> result;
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
    Http::SetReachable(false);
    Shown<LoginWithEmailWindow>()->SubmitEmailButtonClickEvent().Invoke("nowhere@example.com");
    Settle();
    ASSERT_TRUE(Shown<NoConnectionWindow>());

    PressBack();
    EXPECT_FALSE(Shown<NoConnectionWindow>()) << "the back key closes it as its close does";
    EXPECT_TRUE(Shown<LoginWithEmailWindow>()) << "the same key does not also take the screen back";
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
    const auto service = OpenOfflineSignedIn("offline@example.com");
    RetryOfflineThenClose();
}

}  // namespace
}  // namespace hv::test

namespace hv::test {
namespace {

TEST_F(Overlay, AFifthWrongCodeSaysTheRequestIsVoidAndGoesBackToTheEmailScreen) {
    const auto service = Start();
    service->Show(listener);
    Settle();
    SubmitEmail("guessed@example.com");
    const uint32_t mailed = MailedCode();
    const uint32_t wrong = mailed == 999999 ? 999998 : mailed + 1;
    std::string title;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        auto* code = Shown<CodeEnteringWindow>();
        ASSERT_TRUE(code) << attempt;
        code->SubmitCodeButtonClickEvent().Invoke(wrong);
        Settle();
        auto* error = Shown<ErrorWindow>();
        ASSERT_TRUE(error) << attempt;
        for (hv::Text* text : error->Object().GetComponentsInChildren<hv::Text>())
            if (text->Object().Name() == "ErrorTitle") title = text->GetText();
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
    for (hv::InputField* field : login->Object().GetComponentsInChildren<hv::InputField>()) shown = field->GetText();
    EXPECT_EQ(shown, "slow@example.com");
    EXPECT_FALSE(service->LocalStorage().GetCodeRequest()) << "the expired request is forgotten";
}

}  // namespace
}  // namespace hv::test
