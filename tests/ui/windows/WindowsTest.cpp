/*
 * Drives a real `WindowsManager` over a scene built from templates and checks what windows do when
 * they are opened, forced, closed, sent back or fail to load. The `Windows` fixture wires the
 * manager to stubs and writes its events into one `journal` string. A test makes its requests,
 * calls `Settle` to let time run, and compares the text that comes back, so the order of events is
 * checked along with the events themselves. `Tap` and `PressEscape` go through the input feed and
 * run just a few frames, so that a test can also look at the state before an animation ends. The
 * small mediators at the top stand behind the window ids that the tests open.
 */
#include <fmt/format.h>

#include "platform/core/Application.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/AssetTables.hpp"
#include "shell/layers/UILayers.hpp"
#include "shell/sprites/ImageOverrideSpinnerManager.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/ILocalizationManager.hpp"
#include "stubs/IRoyalRushManager.hpp"
#include "stubs/ISkinManager.hpp"
#include "stubs/ISoundManager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "ui/location/HudGeneral.hpp"
#include "ui/location/LocationHud.hpp"
#include "ui/location/LocationStateManager.hpp"
#include "ui/windows/Backdrop.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"
#include "ui/windows/ExitManager.hpp"
#include "ui/windows/GameSpinnerManager.hpp"
#include "ui/windows/GameWindowMediator.hpp"
#include "ui/windows/UILinkStorageManager.hpp"
#include "ui/windows/WindowTable.hpp"
#include "ui/windows/WindowsManager.hpp"
#include "ui/windows/composite/AsyncLoadWindow.hpp"
#include "ui/windows/composite/AsyncTabWindow.hpp"

namespace hv::ui {
namespace {

using enum WindowId;

struct SettingsWindowMediator : GameWindowMediator<> {};
struct LanguagesWindowMediator : GameWindowMediator<> {};
struct LevelStartWindowMediator : GameWindowMediator<> {};
struct ConfirmationWindowMediator : GameWindowMediator<> {};
struct BankWindowMediator : GameWindowMediator<> {};
HV_WINDOW(SettingsWindowMediator);
HV_WINDOW(LanguagesWindowMediator);
HV_WINDOW(LevelStartWindowMediator);
HV_WINDOW(ConfirmationWindowMediator);
HV_WINDOW(BankWindowMediator);

// The tab numbers are what `TabWindowData` carries: data made with 1 opens on "Test/Members", and
// choosing the first toggle writes 0 back.
struct ClanSystemWindowMediator : AsyncTabWindowMediator<AsyncTabWindowView> {
    ClanSystemWindowMediator() {
        AddTab<AsyncTabItemMediator>(0, "Test/Chat", "CHAT");
        AddTab<AsyncTabItemMediator>(1, "Test/Members", "MEMBERS");
    }
};
HV_WINDOW(ClanSystemWindowMediator);

// The using-declaration makes `SetShowSpinner` public here, so that a test can end the wait by
// hand.
struct MoreGamesWindowMediator : AsyncLoadMediator<AsyncLoadView, WindowData, AsyncLoadChildMediator> {
    MoreGamesWindowMediator() : AsyncLoadMediator("Test/Body", true) {}
    using AsyncLoadMediator::SetShowSpinner;
};
HV_WINDOW(MoreGamesWindowMediator);

// This window has a good template and fails in its mediator instead, unlike BANK, whose template
// holds no view.
struct RateUsWindowMediator : GameWindowMediator<> {
    void OnMediate() override { throw std::runtime_error("out of stars"); }
};
HV_WINDOW(RateUsWindowMediator);

// The worked example of docs/adding-a-window.md, as it stands there.
struct QuitWindowView final : ui::GameWindowView {
    // The names given here are the keys under "QuitWindowView" in the template below, and the
    // values there are paths from the window's object: "Quit/Label" is the label inside the
    // included button. A field added to the view needs both a line here and an entry there.
    static void Describe(Fields<QuitWindowView>& f) {
        f.Base<GameWindowView>();
        f("question", &QuitWindowView::question).Required();
        f("quitButton", &QuitWindowView::quitButton).Required();
        f("quitLabel", &QuitWindowView::quitLabel).Required();
    }

    Handle<Text> question;
    Handle<Button> quitButton;
    Handle<Text> quitLabel;
};
HV_COMPONENT(QuitWindowView);

class QuitWindowMediator final : public ui::GameWindowMediator<QuitWindowView> {
    // Both localization stubs give a key back as its text, so a test can tell from "TITLE_QUIT" on
    // the title that the right key reached the right label.
    void UpdateLocales() override {
        Target()->SetTitleLabel(Localize("TITLE_QUIT"));
        Target()->question->SetText(Localize("TXT_QUIT_QUESTION"));
        Target()->quitLabel->SetText(Localize("BTN_QUIT"));
    }
    void OnMediate() override { Target()->quitButton->onClick.Add(this, &QuitWindowMediator::OnQuit); }
    void OnQuit() { Application::Quit(); }
};
HV_WINDOW(QuitWindowMediator);

constexpr char QuitWindowTemplate[] = R"({
  "include": "kit/Window",
  "with": { "size": [860, 640] },
  "QuitWindowView": { "question": "Question", "quitButton": "Quit", "quitLabel": "Quit/Label" },
  "children": [
    { "name": "Question", "Rect": { "at": [0, 90], "size": [700, 180] }, "Text": { "use": "$style.body" } },
    { "name": "Quit", "include": "kit/Button", "with": { "color": "red" }, "Rect": { "anchor": "bottom", "at": [0, 130] } }
  ]
})";

/// Gives every key back as its text.
struct KeyTexts : game::IHVLocalizationManagerStub {
    std::string Localize(std::string_view key, game::LocalesCategory) const override { return std::string(key); }
};

struct Texts : ILocalizationManagerStub {
    std::string Get(std::string_view key) const override { return std::string(key); }
};

// Names are appended in the order of play, each with a space after it, so one comparison checks
// which sounds were played, how often and in what order.
struct Sounds : game::ISoundManagerStub {
    void Play(game::AudioNames name, float, bool) override { played += EnumName(name) + " "; }
    std::string played;
};

// Answers the same for any prefab: a new skin is needed, and it is "Test/GoldenStart". The skin
// test knows the result by its object's name, "GoldenStart".
struct Skins : game::ISkinManagerStub {
    bool NeedSkinUpdate(const std::string&) const override { return true; }
    std::string GetPrefabSkin(const std::string&) override { return "Test/GoldenStart"; }
};

struct States : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return &game::GameState::Main; }
};

struct Windows : shell::ShellFixture {
    // The order matters: templates are put before the root is loaded from one of them, the root
    // exists before `Start` borrows its layers and its backdrop, and `Listen` comes last because
    // it asks the running context for the managers.
    Windows() {
        PutTemplate("Test/Root", R"({"include": "Scenes/Start", "VantorStartBehaviour": null, "overrides": {
            "OVERLAYS": {"children": [{"name": "Backdrop", "include": "Scenes/Backdrop"}]}}})");
        // RATE_US gets a sound template too, since its failure has to come from `OnMediate`.
        // MAP_CHEATS gets none in this fixture.
        for (const WindowId id : {SETTINGS, LANGUAGES, LEVEL_START, CONFIRMATION, RATE_US}) PutWindow(PathOf(id));
        PutWindow("Test/GoldenStart");
        // An empty object loads as a template but has no view in it, which gives the "BANK has no
        // view" error.
        PutTemplate(PathOf(BANK), "{}");
        PutTemplate(PathOf(QUIT), QuitWindowTemplate);
        root = Template::Load("Test/Root").Instantiate();
        // The sounds and the royal rush manager are borrowed from this fixture, not created by the
        // context, so that tests can read `played` and raise the event on the very objects that
        // the windows use. The backdrop is looked for among inactive objects too, because it is
        // not active while no pop-up is up.
        Start({Link::ToBorrowed<shell::IUILayers>(*root->GetComponentInChildren<shell::UILayers>()),
               Link::ToBorrowed(*root->GetComponentInChildren<BlurComponent>(Inactive::Include)),
               Link::ToBorrowed<game::ISoundManager>(sounds), Link::ToBorrowed<events::IRoyalRushManager>(royalRush),
               Link::Create<Skins, game::ISkinManager>(), Link::Create<Texts, ILocalizationManager>(),
               Link::Create<game::IGameManagerStub, game::IGameManager>(),
               Link::Create<KeyTexts, game::IHVLocalizationManager>(), Link::Create<States, game::IGameStateManager>(),
               Link::Create<WindowsManager, IWindowsManager>(), TypeOf<UILinkStorageManager>(),
               TypeOf<BasePopUpBlurManager>(), TypeOf<ExitManager>(), std::make_shared<LocationExtension>()});
        Listen();
    }

    // Runs before the members below are destroyed, so the context is gone while the borrowed
    // stubs, the root and the journal that its listeners write to are still alive. `context` is
    // already null while `Dispose` runs.
    ~Windows() override { std::exchange(context, nullptr)->Dispose(); }

    // Goes from the id to its row in the window table, and from the row's prefab key to a path.
    // Neither result is checked for null, so the id needs an entry in both tables.
    static std::string PathOf(WindowId id) {
        return *shell::PrefabPathLibrary().Find(WindowTable::Find(id)->PrefabPath);
    }

    // A plain window with a view and a "Back" button. It can stand at any path, as a skin's prefab
    // does.
    static void PutWindow(const std::string& path) {
        PutTemplate(path, R"({"include": "kit/Window", "GameWindowView": {}, "children": [
            {"name": "Back", "include": "kit/Button"}]})");
    }

    void Listen() {
        // Makes a listener for one event name. The inner function keeps the bare pointer, so
        // `event` has to be a string literal or something else that outlives the context.
        const auto note = [this](const char* event) {
            return [this, event](WindowId id) { journal += fmt::format("{}({}) ", event, EnumName(id)); };
        };
        // OPEN passes the window's data as well, so it needs a wrapper that drops the second
        // argument. The others pass the id alone.
        Manager().OPEN.Add(this, [note](WindowId id, const auto&) { note("OPEN")(id); });
        Manager().SHOW.Add(this, note("SHOW"));
        Manager().CLOSE.Add(this, note("CLOSE"));
        // BAKE is noted without its window: BAKE(true) stands for the backdrop coming up and
        // BAKE(false) for its going.
        Manager().PopupController().BAKE.Add(
            this, [this](bool isOn, WindowId) { journal += fmt::format("BAKE({}) ", isOn); });
        context->Require<ExitManager>().ESCAPE_PRESSED.Add(this, [this] { journal += "ESCAPE "; });
        // Kept apart from the journal, so that a test can ask for the HUD's state at a moment when
        // the animation is still running.
        context->Require<BasePopUpBlurManager>().HUD_VISIBLE.Add(this, [this](bool isOn) { isHudVisible = isOn; });
    }

    /// What has happened by the time that everything is still.
    std::string Settle() {
        run.RunFor(1.5);
        return std::exchange(journal, {});
    }

    // Takes screen points, so an object's position has to go through the camera first. Three
    // frames let the press be handled but leave a hide that it starts unfinished.
    void Tap(Vec2 screenPoint) {
        InputFeed::MouseDown(screenPoint);
        InputFeed::MouseUp(screenPoint);
        run.RunFrames(3);
    }

    // Two frames are enough for the key to be read, but not for a window to go back, which waits
    // 0.1 s. Call `Settle` to see the effect.
    void PressEscape() {
        InputFeed::KeyDown(Key::Escape);
        run.RunFrames(2);
    }

    IWindowsManager& Manager() const { return context->Require<IWindowsManager>(); }
    // Needs a current pop-up whose view has already come: both pointers are followed unchecked.
    BaseWindowView& View() const { return *CurrentWindow(Manager().PopupController())->View(); }

    Handle<SceneObject> root;
    Sounds sounds;
    events::IRoyalRushManagerStub royalRush;
    std::string journal;
    bool isHudVisible = true;
};

TEST_F(Windows, APopUpOpensOverABackdropAndClosesByItsIcon) {
    Manager().Open(SETTINGS);
    EXPECT_EQ(Settle(), "BAKE(true) OPEN(SETTINGS) SHOW(SETTINGS) ");
    EXPECT_FALSE(isHudVisible);
    EXPECT_NE(root->GetComponentInChildren<RawImage>(), nullptr) << "the blurred snapshot";
    // A handle turns false once its object is gone, so this one can show later that the mediator
    // was not used again.
    const Handle<BaseWindowMediator> first = CurrentWindow(Manager().PopupController());

    // A point near the corner of the screen, outside the window and over the backdrop.
    Tap({10, 10});
    EXPECT_EQ(Settle(), "") << "the backdrop closes no game window";

    Tap(Vec2(Camera::Main()->WorldToScreenPoint(View().CloseButton()->Object().Position())));
    EXPECT_TRUE(isHudVisible) << "from the start of the hide";
    EXPECT_EQ(sounds.played, "PopUpOpenSound TapButtonSound PopUpCloseSound ");
    // Searched for rather than compared whole, because `Tap` has already let some frames pass and
    // the order of the closing events is not the matter here.
    EXPECT_NE(Settle().find("BAKE(false)"), std::string::npos);
    EXPECT_EQ(Manager().TotalLoaded(), 0);

    Manager().Open(SETTINGS);
    Settle();
    EXPECT_FALSE(first) << "each opening has a new mediator";
}

TEST_F(Windows, TheWorkedExampleOfTheDocsOpensWithItsTextsAndQuits) {
    Manager().Open(QUIT);
    EXPECT_EQ(Settle(), "BAKE(true) OPEN(QUIT) SHOW(QUIT) ");
    auto& view = dynamic_cast<QuitWindowView&>(View());
    EXPECT_EQ(view.TitleLabel(), "TITLE_QUIT");
    EXPECT_EQ(view.question->GetText(), "TXT_QUIT_QUESTION");
    EXPECT_EQ(view.quitLabel->GetText(), "BTN_QUIT");
    Tap(Vec2(Camera::Main()->WorldToScreenPoint(view.quitButton->Object().Position())));
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Windows, EscapeGoesBackFromAForcedWindowToTheOneBeneath) {
    Manager().Open(SETTINGS);
    Settle();
    // Kept to compare addresses at the end: the window beneath must come back as the same view,
    // not as a freshly loaded one.
    const Handle<BaseWindowView> settings = View();
    Manager().ForceOpen(LANGUAGES);
    Settle();
    EXPECT_FALSE(settings->Object().ActiveInHierarchy());
    EXPECT_TRUE(View().BackButtonEnabled());
    // The forced window and the hidden one beneath are both loaded, which is what lets the lower
    // one return without a load.
    EXPECT_EQ(Manager().PopupController().LoadedCount(), 2);

    PressEscape();
    // `PressEscape` has run just two frames, so the back that it asked for is still waiting.
    EXPECT_EQ(Manager().CurrentPopupId(), LANGUAGES) << "only after 0.1 s";
    EXPECT_NE(Settle().find("CLOSE(LANGUAGES)"), std::string::npos);
    EXPECT_EQ(&View(), settings.Get());
}

TEST_F(Windows, TheCloseIconOfAForcedWindowLeavesTheOneBeneathAsItWasWhileACloseByCodeEndsTheChain) {
    Manager().Open(LEVEL_START);
    Settle();
    const Handle<BaseWindowView> beneath = View();
    Manager().BackDisabled = true;  // as it is for the windows at the end of a level
    Manager().ForceOpen(SETTINGS);
    Settle();

    Tap(Vec2(Camera::Main()->WorldToScreenPoint(View().CloseButton()->Object().Position())));
    // `Settle` has emptied the fixture's member of the same name, so this local copy is what the
    // checks and their messages read.
    const std::string journal = Settle();
    EXPECT_NE(journal.find("CLOSE(SETTINGS)"), std::string::npos) << journal;
    // The window beneath still needs the backdrop, so it must not be taken down between the two.
    EXPECT_EQ(journal.find("BAKE(false)"), std::string::npos) << journal;
    EXPECT_EQ(Manager().CurrentPopupId(), LEVEL_START);
    EXPECT_EQ(&View(), beneath.Get()) << "not loaded again";
    EXPECT_TRUE(beneath->Object().ActiveInHierarchy());
    EXPECT_EQ(Manager().PopupController().OpenedCount(), 1);

    Manager().ForceOpen(SETTINGS);
    Settle();
    // The same pair of windows as before, but closed by id: LEVEL_START goes along with SETTINGS,
    // so the backdrop comes down and nothing stays loaded.
    Manager().Close(SETTINGS);
    EXPECT_NE(Settle().find("BAKE(false)"), std::string::npos);
    EXPECT_EQ(Manager().TotalLoaded(), 0);
}

TEST_F(Windows, EscapeIsPassedOnOnlyWhenNoPopUpCanTakeIt) {
    PressEscape();
    EXPECT_EQ(Settle(), "ESCAPE ");

    Manager().Open(SETTINGS);
    // Five frames leave the window in the middle of its opening. The key is then swallowed: it
    // neither closes the window nor reaches `ESCAPE_PRESSED`.
    run.RunFrames(5);
    PressEscape();
    EXPECT_EQ(Settle(), "BAKE(true) OPEN(SETTINGS) SHOW(SETTINGS) ") << "nothing during the animation";

    // With the window at rest but back disabled, the key goes past the pop-up to the listeners of
    // `ESCAPE_PRESSED`, and the window stays.
    Manager().BackDisabled = true;
    PressEscape();
    EXPECT_EQ(Settle(), "ESCAPE ") << "back is disabled for the pop-up";
    Manager().BackDisabled = false;
}

TEST_F(Windows, TheBackKeyClosesADialogBeforeThePopUpBeneathIt) {
    Manager().Open(SETTINGS);
    Settle();
    Manager().Open(CONFIRMATION);
    Settle();
    // The dialog does not become the current pop-up: `BackKeyWindowId` gives CONFIRMATION while
    // `CurrentPopupId` still gives SETTINGS. The key has to follow the first.
    EXPECT_EQ(Manager().BackKeyWindowId(), CONFIRMATION);

    PressEscape();
    const std::string first = Settle();
    EXPECT_NE(first.find("CLOSE(CONFIRMATION)"), std::string::npos) << first;
    EXPECT_EQ(first.find("ESCAPE"), std::string::npos) << "the HUD beneath hears nothing";
    EXPECT_EQ(Manager().CurrentPopupId(), SETTINGS) << "the pop-up beneath stays";
    EXPECT_FALSE(Manager().BackDisabled);

    // The second press takes the pop-up, and the third finds no window left and is passed on.
    PressEscape();
    EXPECT_NE(Settle().find("CLOSE(SETTINGS)"), std::string::npos);
    PressEscape();
    EXPECT_EQ(Settle(), "ESCAPE ");
}

TEST_F(Windows, ABackKeyFollowedByACloseDoesNotActOnTheNextWindow) {
    Manager().Open(SETTINGS);
    Manager().Open(LANGUAGES);
    Settle();
    PressEscape();
    // The back from the key press is still in its 0.1 s wait when this close takes SETTINGS away.
    // If it then acted on whatever is current, LANGUAGES would be closed too.
    Manager().Close(SETTINGS);
    Settle();
    EXPECT_EQ(Manager().CurrentPopupId(), LANGUAGES);
}

TEST_F(Windows, ACloseThatWaitsForAHideStillLetsTheQueueGoOn) {
    for (const WindowId id : {SETTINGS, LANGUAGES, LEVEL_START}) Manager().Open(id);
    Settle();
    Manager().Close(SETTINGS);
    // Comes while SETTINGS is still on its way out, so it has to wait. Once both are applied,
    // LEVEL_START is the one left of the three.
    Manager().Close(LANGUAGES);
    Settle();
    EXPECT_EQ(Manager().CurrentPopupId(), LEVEL_START);

    Manager().Close(LEVEL_START);
    // Two closes of the same last window, one on top of the other, must still end with the
    // backdrop down and nothing loaded.
    Manager().CloseAll();
    EXPECT_NE(Settle().find("BAKE(false)"), std::string::npos);
    EXPECT_EQ(Manager().TotalLoaded(), 0);
}

TEST_F(Windows, AWindowThatCannotOpenDoesNotHoldUpTheNext) {
    // Three ways to fail: BANK has a template without a view, MAP_CHEATS has no template from the
    // fixture, and RATE_US throws while it is set up. In each round SETTINGS is queued behind the
    // broken window and must still become current.
    for (const WindowId broken : {BANK, MAP_CHEATS, RATE_US}) {
        const test::ExpectLoggedError error("");
        Manager().Open(broken);
        Manager().Open(SETTINGS);
        Settle();
        EXPECT_EQ(Manager().CurrentPopupId(), SETTINGS) << EnumName(broken);
        Manager().CloseAll();
        Settle();
    }
    // Pins the size of the table, so a window added or removed there needs this number changed as
    // well.
    EXPECT_EQ(WindowTable::All().size(), 73u);
}

TEST_F(Windows, AFailedForcedWindowGivesWayToTheOneBeneathAndALoneOneTakesItsBackdropAlong) {
    const test::ExpectLoggedError error("BANK has no view");
    Manager().Open(BANK);
    // There is no SHOW, because the window never came, yet CLOSE and BAKE(false) still follow.
    // Without them the backdrop would stay up over nothing.
    EXPECT_EQ(Settle(), "BAKE(true) OPEN(BANK) CLOSE(BANK) BAKE(false) ");
    EXPECT_EQ(root->GetComponentInChildren<BlurComponent>(), nullptr);

    Manager().Open(SETTINGS);
    Settle();
    Manager().ForceOpen(BANK);
    // OPEN and SHOW are raised again for SETTINGS as it comes back. No BAKE appears, since the
    // backdrop stays up for it.
    EXPECT_EQ(Settle(), "OPEN(BANK) CLOSE(BANK) OPEN(SETTINGS) SHOW(SETTINGS) ");
}

TEST_F(Windows, RequestsThatComeDuringAnAnimationAreAppliedInTheirOrder) {
    // Each of them is still applied: a window that is asked for and lost can leave the player with no way on.
    for (const WindowId id : {SETTINGS, LANGUAGES, LEVEL_START}) Manager().Open(id);
    Settle();
    Manager().Close(SETTINGS);
    // The next window is announced before the old one is let go, and SHOW comes last. The backdrop
    // is shared by both, so there is no BAKE between them.
    EXPECT_EQ(Settle(), "OPEN(LANGUAGES) CLOSE(SETTINGS) SHOW(LANGUAGES) ");
    Manager().Close(LANGUAGES);
    EXPECT_EQ(Settle(), "OPEN(LEVEL_START) CLOSE(LANGUAGES) SHOW(LEVEL_START) ");

    // The end of a level opens the next window and closes its own while that one still pops in.
    Manager().Close(LEVEL_START);
    Manager().Open(LEVEL_START);
    // LEVEL_START was alone, so its close takes the backdrop down and the new request puts it up
    // again. No CLOSE is noted when the same window is asked for again this way.
    EXPECT_EQ(Settle(), "BAKE(false) BAKE(true) OPEN(LEVEL_START) SHOW(LEVEL_START) ");
    Manager().Close(LEVEL_START);
    Settle();
    Manager().Open(SETTINGS);
    Manager().Open(LEVEL_START);
    Manager().Close(SETTINGS);
    // All three requests came before any time had run. SETTINGS is still shown first, and its
    // close is applied after that, with LEVEL_START already waiting to take over.
    EXPECT_EQ(Settle(),
              "BAKE(true) OPEN(SETTINGS) SHOW(SETTINGS) OPEN(LEVEL_START) CLOSE(SETTINGS) SHOW(LEVEL_START) ");
    EXPECT_EQ(Manager().CurrentPopupId(), LEVEL_START);

    // A window asked for between two others waits behind those that were already waiting.
    Manager().Close(LEVEL_START);
    Settle();
    Manager().Open(SETTINGS);
    Manager().Open(LANGUAGES);
    Settle();
    Manager().Close(SETTINGS);
    Manager().Open(LEVEL_START);
    Settle();
    // The queue was SETTINGS, LANGUAGES; the close takes the first off and LEVEL_START joins at
    // the end, which leaves LANGUAGES, LEVEL_START.
    EXPECT_EQ(Manager().CurrentPopupId(), LANGUAGES);
    Manager().Close(LANGUAGES);
    Settle();
    EXPECT_EQ(Manager().CurrentPopupId(), LEVEL_START);

    // A close and an open that wait together: the closed window is still let go.
    Manager().Close(LEVEL_START);
    Settle();
    Manager().Open(SETTINGS);
    Manager().Close(SETTINGS);
    Manager().Open(LANGUAGES);
    EXPECT_EQ(Settle(), "BAKE(true) OPEN(SETTINGS) SHOW(SETTINGS) OPEN(LANGUAGES) CLOSE(SETTINGS) SHOW(LANGUAGES) ");

    // A repeated tap asks once.
    Manager().Close(LANGUAGES);
    Settle();
    Manager().Open(SETTINGS);
    Manager().Open(LANGUAGES);
    Manager().Open(LANGUAGES);
    Settle();
    // The list reads SETTINGS, LANGUAGES. The second request for LANGUAGES adds no third entry.
    EXPECT_EQ(std::ranges::count(Manager().WindowIdList(), LANGUAGES, &WindowIdData::Id), 1);
}

// What a chain that waits for a window asks: the window is still to come while its request waits for an animation's
// end, and no longer once the close of a window that it waits behind has dropped it unseen.
TEST_F(Windows, AWindowIsAskedForWhileItsRequestWaitsAndNoMoreOnceACloseDropsItUnseen) {
    Manager().Open(SETTINGS);
    Manager().Open(LANGUAGES);
    // While SETTINGS animates, the request is not in the list yet, so counting entries there would
    // miss it. `IsAsked` also looks at requests that wait.
    EXPECT_EQ(std::ranges::count(Manager().WindowIdList(), LANGUAGES, &WindowIdData::Id), 0);
    EXPECT_TRUE(Manager().IsAsked(LANGUAGES));
    Settle();
    EXPECT_TRUE(Manager().IsAsked(LANGUAGES));

    // Asked for again, the current window has an entry behind the waiting one, and its close ends the chain up to it.
    Manager().Open(SETTINGS);
    // The order is now SETTINGS, LANGUAGES, SETTINGS, and the close reaches as far as the last of
    // them, so LANGUAGES in the middle is dropped too.
    Manager().Close(SETTINGS);
    EXPECT_FALSE(Manager().IsAsked(LANGUAGES));
    EXPECT_FALSE(Manager().IsAsked(SETTINGS));
    EXPECT_EQ(Settle().find("OPEN(LANGUAGES)"), std::string::npos);
}

TEST_F(Windows, ACloseAllWhileAViewLoadsDropsItUnshownAndLetsLaterRequestsThrough) {
    // A template that is already on its way makes the window wait for its view.
    const auto slowSettings = [&] {
        return Prefabs().Get(std::string(WindowTable::Find(SETTINGS)->PrefabPath), false);
    };

    auto loading = slowSettings();
    Manager().Open(SETTINGS);
    Manager().CloseAll();
    // The close waits for the view to come: SHOW is still noted, and CLOSE and BAKE(false) follow
    // it.
    EXPECT_EQ(Settle(), "BAKE(true) OPEN(SETTINGS) SHOW(SETTINGS) CLOSE(SETTINGS) BAKE(false) ");
    EXPECT_EQ(Manager().TotalLoaded(), 0);
    Manager().Open(LANGUAGES);
    EXPECT_EQ(Settle(), "BAKE(true) OPEN(LANGUAGES) SHOW(LANGUAGES) ");
    Manager().CloseAll();
    Settle();

    loading = slowSettings();
    Manager().Open(SETTINGS);
    Manager().CloseAll();
    Manager().Open(LANGUAGES);
    // The same start as in the first round, but LANGUAGES is already asked for when SETTINGS goes,
    // so the backdrop stays: BAKE(true) stands once and BAKE(false) not at all.
    EXPECT_EQ(Settle(), "BAKE(true) OPEN(SETTINGS) SHOW(SETTINGS) CLOSE(SETTINGS) OPEN(LANGUAGES) SHOW(LANGUAGES) ");
    EXPECT_EQ(Manager().CurrentPopupId(), LANGUAGES);
    EXPECT_EQ(Manager().TotalLoaded(), 1);
}

TEST_F(Windows, CloseAsBackWithNothingBehindItCloses) {
    const auto data = std::make_shared<WindowData>();
    data->CloseAsBack = true;
    Manager().Open(SETTINGS, data);
    Settle();
    // Closed through its mediator, as the window itself would do it. `CloseAsBack` asks for the
    // window before, and as there is none, the close must go through instead of being lost.
    CurrentWindow(Manager().PopupController())->Close();
    EXPECT_EQ(Settle(), "BAKE(false) CLOSE(SETTINGS) ");
}

TEST_F(Windows, ATabbedWindowOpensOnTheTabOfItsDataAndWritesTheChoiceBack) {
    PutTemplate("Test/Chat", R"({"AsyncTabItemView": {}})");
    PutTemplate("Test/Members", R"({"AsyncTabItemView": {}})");
    PutTemplate(PathOf(CLANS), R"({"AsyncTabWindowView": {"container": ".", "toggles": ["A", "B"]}, "ToggleGroup": {},
        "children": [{"name": "A", "Toggle": {"group": ".."}}, {"name": "B", "Toggle": {"group": ".."}}]})");
    // The search leaves out inactive tabs, and an object is named after the last part of its
    // template's path. Names are joined without a gap, so two tabs shown at once would read
    // "ChatMembers" and match neither expected text.
    const auto shownTabs = [&] {
        Settle();
        std::string names;
        for (const auto* tab : root->GetComponentsInChildren<AsyncTabItemView>()) names += tab->Object().Name();
        return names;
    };
    const auto data = std::make_shared<TabWindowData>(1);
    Manager().Open(CLANS, data);
    EXPECT_EQ(shownTabs(), "Members");
    View().Object().Find("A")->RequireComponent<Toggle>().SetIsOn(true);
    EXPECT_EQ(shownTabs(), "Chat");
    // The window writes to the caller's own data object, so opening again with the same data would
    // start on the tab chosen last.
    EXPECT_EQ(data->TabId, 0);
}

TEST_F(Windows, AWaitingWindowShowsItsSpinnerInPlaceOfItsBodyOnlyAfterHalfASecond) {
    PutTemplate("Test/Body", R"({"AcyncLoadChildView": {}})");
    PutTemplate(PathOf(MORE_GAMES), R"({"AsyncLoadView": {"container": ".", "spinner": "Spinner"},
        "children": [{"name": "Spinner", "active": false}]})");
    Manager().Open(MORE_GAMES);
    // Taken before any time has run: the mediator is there as soon as `Open` returns, though its
    // body is not.
    auto& window = dynamic_cast<MoreGamesWindowMediator&>(*CurrentWindow(Manager().PopupController()));
    run.RunFor(0.4);
    EXPECT_FALSE(window.Target()->ShowSpinner());
    // 0.4 s and 0.2 s make 0.6 s, just past the half second, while the first check at 0.4 s lies
    // before it.
    run.RunFor(0.2);
    EXPECT_TRUE(window.Target()->ShowSpinner());
    EXPECT_EQ(root->GetComponentInChildren<AcyncLoadChildView>(), nullptr);
    // No frame runs after this call, so the spinner must go and the body must come within the call
    // itself.
    window.SetShowSpinner(false);
    EXPECT_FALSE(window.Target()->ShowSpinner());
    EXPECT_NE(root->GetComponentInChildren<AcyncLoadChildView>(), nullptr);
}

TEST_F(Windows, ASkinChangeClosesTheStartWindowWhichThenOpensInItsNewSkin) {
    Manager().Open(LEVEL_START);
    Settle();
    // No `Close` is called here: the event alone has to make the open start window go. Its new
    // skin is then picked at the next opening, not swapped into the window on screen.
    royalRush.OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<events::IRoyalRushManager>());
    Settle();
    EXPECT_EQ(Manager().TotalLoaded(), 0);
    Manager().Open(LEVEL_START);
    Settle();
    EXPECT_EQ(View().Object().Name(), "GoldenStart");
}

TEST_F(Windows, TheLocationHudFollowsTheLocationsState) {
    auto& location = context->Require<LocationStateManager>();
    // Settles before it looks, so a HUD that is still coming or going is not taken for its final
    // state.
    const auto isShown = [&] {
        Settle();
        return root->GetComponentInChildren<HudGeneralView>() != nullptr;
    };
    location.SetCurrent(LocationState::Loading);
    EXPECT_TRUE(isShown());
    location.SetCurrent(LocationState::Builder);
    EXPECT_FALSE(isShown());
}

TEST_F(Windows, AWindowThatIsSlowToShowGetsASpinnerAfterHalfASecondUntilAWindowShowsOrHides) {
    // Added here and not in the fixture, so the other tests run without a spinner. It has to be in
    // place before the first `Open`, as it acts on the manager's events.
    context->Install({TypeOf<shell::ImageOverrideSpinnerManager>(), TypeOf<GameSpinnerManager>()});
    // The object is looked up anew each time, and a missing one counts as not spinning, because it
    // need not exist before its first use.
    const auto isSpinning = [&] {
        const SceneObject* spinner = root->FindDescendant(GameSpinnerManager::kObjectName);
        return spinner && spinner->ActiveInHierarchy();
    };
    Manager().Open(SETTINGS);
    Settle();
    EXPECT_FALSE(isSpinning());

    // A request whose window has not come yet.
    Manager().OPEN.Invoke(LANGUAGES, nullptr);
    // OPEN was raised by hand, so no LANGUAGES window is on its way and no SHOW can end the wait.
    // The spinner must be absent at 0.4 s and present at 0.6 s.
    run.RunFor(0.4);
    EXPECT_FALSE(isSpinning());
    run.RunFor(0.2);
    // Has to stop the test on failure, since the next check follows the pointer to the spinner's
    // object.
    ASSERT_TRUE(isSpinning());
    EXPECT_TRUE(context->Require<shell::IUILayers>()
                    .GetLayer(shell::UILayer::NOTIFICATION)
                    .Contains(*root->FindDescendant(GameSpinnerManager::kObjectName)));

    // The spinner was started for LANGUAGES, but the hide of SETTINGS ends it: it does not matter
    // which window shows or hides.
    Manager().Close(SETTINGS);
    Settle();
    EXPECT_FALSE(isSpinning());

    // A window that cannot be shown neither shows nor hides, but is let go.
    const test::ExpectLoggedError error("BANK has no view");
    Manager().Open(BANK);
    // The 1.5 s run well past the half second, so a wait left over from BANK would show up as a
    // spinner here.
    Settle();
    EXPECT_FALSE(isSpinning());
}

}  // namespace
}  // namespace hv::ui
