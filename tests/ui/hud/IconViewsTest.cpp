/*
 * Checks the event icons of the HUD and the links that the launcher opens. The fixture builds a
 * frame and a content template, and an icon mediator joins them; its time left is set by hand and
 * its second tick is raised by hand, so countdowns need no waiting. Taps go through the frame's
 * real button, and the fakes count the sounds and the reactions. The launcher tests need none of
 * this and read the call log instead.
 */
#include <gtest/gtest.h>

#include "framework/tasks/ITimer.hpp"
#include "platform/net/CallLog.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/ISoundManager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "ui/hud/GameLauncher.hpp"
#include "ui/hud/IconViews.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"

namespace hv::ui {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

struct Sounds final : game::ISoundManagerStub {
    void Play(game::AudioNames, float, bool) override { ++played; }
    int played = 0;
};
struct Game final : game::IGameManagerStub {
    // The test switches this to play a map that is busy with something else.
    bool StateIsBusy() const override { return busy; }
    bool busy = false;
};

/// An event icon whose time left and clicks the test sets and counts.
struct EventIcon final : BaseIconPanelMediator {
    std::string ResourceId() const override { return "Test/Content"; }
    void Show() override {
        // Set before the base runs, so that the flag already holds when the icon is first shown.
        IsTimerAvailable = timed;
        BaseIconPanelMediator::Show();
    }
    int64_t TimeLeft() const override { return left; }
    void OnClickReact() override { ++reactions; }
    bool timed = true;
    int64_t left = 0;
    int reactions = 0;
};

struct IconBase : shell::ShellFixture {
    IconBase() {
        Start();
        PutTemplate("Test/Frame", R"({"BaseUIIconView": {"innerContainer": "Inner", "timerPanel": "Timer",
            "timer": "Timer/Text", "iconButton": "Button"}, "children": [
            {"name": "Inner"}, {"name": "Timer", "children": [{"name": "Text", "Text": {}}]},
            {"name": "Button", "Image": {}, "Button": {}}]})");
        PutTemplate("Test/Content", R"({"name": "Content"})");
        IInjector& injector = context->Injector();
        injector.Map<ITimer>().ToValue(timer);
        injector.Map<game::ISoundManager>().ToValue(sounds);
        injector.Map<game::IGameManager>().ToValue(gameManager);
        injector.Map<BasePopUpBlurManager>().ToValue(blur);
        pool = SceneObject::Create("Pool");
        injector.Map<UIPoolComponent>().ToValue(pool->AddComponent<UIPoolComponent>());
        frame = &Template::Load("Test/Frame").Instantiate();
        view = frame->GetComponent<BaseUIIconView>();
    }
    // Copies the fixture's time and flag into a new icon before it is shown. Later changes go to
    // the icon itself, because the fixture's fields are not read again.
    void Open(const std::shared_ptr<BasePanelData>& data = nullptr) {
        icon = std::make_shared<EventIcon>();
        icon->left = left;
        icon->timed = timed;
        context->Injector().Inject(*icon);
        if (data) icon->SetData(data);
        icon->SetTarget(Handle<Component>(view));
        icon->Mediate();
        icon->Show();
    }
    // One tick of the timer, without time passing; the icon reads its time left anew at each.
    void Second() { timer.ONE_SECOND_TICK.Invoke(); }
    bool TimerShown() const { return view->TimerPanelEnabled(); }
    void Tap() { frame->GetComponentInChildren<Button>()->Click(); }

    ITimer timer;
    Sounds sounds;
    Game gameManager;
    BasePopUpBlurManager blur;
    Handle<SceneObject> pool;
    SceneObject* frame = nullptr;
    BaseUIIconView* view = nullptr;
    std::shared_ptr<EventIcon> icon;
    int64_t left = 0;
    bool timed = true;
};

TEST_F(IconBase, TheCountdownReadsAClockUnderThreeDaysAndHidesAtTheEnd) {
    // One second short of three days still reads as a clock, 71:59:59, with the hours running past
    // 24. At 72 hours exactly the text changes to days and starts with "3 ".
    left = 72 * 3600 - 1;
    Open();
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(view->TimerText(), "71:59:59");
    icon->left = 300;
    Second();
    EXPECT_EQ(view->TimerText(), "0:05:00");
    icon->left = int64_t{72} * 3600;
    Second();
    EXPECT_TRUE(view->TimerText().starts_with("3 ")) << view->TimerText();

    icon->left = 0;
    Second();
    EXPECT_FALSE(TimerShown());
    EXPECT_TRUE(icon->IsExpired());
    view->SetTimerText("1:00:00");
    EXPECT_NE(view->TimerText(), "1:00:00") << "a hidden countdown is not written";
    // A time below zero is treated like zero and does not bring the countdown back.
    icon->left = -5;
    Second();
    EXPECT_FALSE(TimerShown());
}

TEST_F(IconBase, WithoutACountdownThePanelStaysHidden) {
    timed = false;
    left = 3600;
    Open();
    EXPECT_FALSE(TimerShown());
    Second();
    EXPECT_FALSE(TimerShown());
}

TEST_F(IconBase, ABusyMapOnlySoundsATapButAWindowsIconReactsAtOnce) {
    left = 60;
    Open();
    gameManager.busy = true;
    Tap();
    EXPECT_EQ(sounds.played, 1);
    gameManager.busy = false;
    // The map is free again and a tick goes by, which is the chance for a delayed reaction to show
    // itself; none may.
    Second();
    EXPECT_EQ(icon->reactions, 0) << "nothing of a tap on a busy map is done later";
    Tap();
    EXPECT_EQ(icon->reactions, 1);

    // The first icon is hidden and taken down before another is put on the same frame, or both
    // would hear the next tap. The new icon starts with no reactions.
    icon->Hide();
    icon->UnMediate();
    // With a window's data the icon skips the wait for the map: its reaction comes although the
    // game is busy.
    Open(std::make_shared<BasePanelData>(WindowId::LEVEL_START, nullptr, true));
    gameManager.busy = true;
    Tap();
    EXPECT_EQ(icon->reactions, 1);
}

TEST_F(IconBase, UnMediatingParksTheContentAndForgetsTheClicks) {
    left = 60;
    Open();
    ASSERT_NE(view->Content(), nullptr);
    SceneObject* content = view->Content();
    // The content hangs inside the frame's inner container while the icon is mediated.
    EXPECT_EQ(content->Parent(), frame->Find("Inner"));
    EXPECT_EQ(view->GetContentView<BaseUIIconView>(), nullptr) << "the content has no view of its own";

    icon->UnMediate();
    // Hiding after the icon was taken down must do no harm; here the two calls come in the
    // opposite order to the usual one.
    icon->Hide();
    EXPECT_EQ(view->Content(), nullptr);
    // The frame outlives its icon and its button can still be clicked, but neither the reaction
    // nor the sound may follow.
    Tap();
    EXPECT_EQ(icon->reactions, 0);
    EXPECT_EQ(sounds.played, 0);
}

TEST(GameLauncher, OpensOnlyWebAndStoreLinks) {
    test::TestRun run;
    CallLog::Start();
    // Empties the log, so that the first link is charged with its own calls alone.
    CallLog::Take();
    const struct {
        const char* link;
        bool opened;
    } cases[] = {{"https://example.org/game", true},
                 {"HTTP://example.org", true},
                 {"market://details?id=com.a.b", true},
                 {"itms-apps://apps.apple.com/app/1", false},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"--help", false},
                 {"https://", false},
                 {"", false}};
    for (const auto& [link, opened] : cases) {
        EXPECT_EQ(GameLauncher::IsOpenableLink(link), opened) << link;
        // Each link is really launched as well as judged: an accepted one leaves one call in the
        // log, a refused one leaves none. Take empties the log for the next.
        GameLauncher::LaunchOnStandalone(link);
        EXPECT_EQ(CallLog::Take().size(), opened ? 1u : 0u) << link;
    }
}

TEST(GameLauncher, TheStoreLinkNamesThePackageAndTheGame) {
    const std::string link = "https://play.example.org/store/apps/details?id=com.corvella.lumenfarm&hl=en";
    // The package is the value of the id parameter and ends at the ampersand; the game's name is
    // the part after the last dot. A link without an id, or an empty package, gives an empty text.
    EXPECT_EQ(GameLauncher::PackageId(link), "com.corvella.lumenfarm");
    EXPECT_EQ(GameLauncher::GameName("com.corvella.lumenfarm"), "lumenfarm");
    EXPECT_EQ(GameLauncher::PackageId("https://example.org/app"), "");
    EXPECT_EQ(GameLauncher::GameName(""), "");
}

}  // namespace
}  // namespace hv::ui
