/*
 * Builds the map's HUD from its prefab over stub services and a real LivesManager, then reads the
 * outcome back from the panels and from what the stubs recorded. A test sets the lives and any
 * stub state first, then opens the HUD, and after that changes a stub and raises the matching
 * event by hand. The injector hands the HUD the fixture's own members, so a change to a stub field
 * is seen by the mediator. Time moves only where a test skips the clock or runs frames, which
 * makes the countdowns and counts repeatable.
 */
#include <gtest/gtest.h>

#include "framework/time/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "map/hud/MainHud.hpp"
#include "map/progress/LivesManager.hpp"
#include "platform/core/Time.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IInitialFlowManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/ISoundManager.hpp"
#include "stubs/IWheelOfFortuneManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/map/MapWorld.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"
#include "ui/windows/ExitManager.hpp"

namespace hv::map::test {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using ui::WindowId;

// Gives real text to the one key whose wording a test compares; any other key comes back
// unchanged.
struct Texts final : game::IHVLocalizationManagerStub {
    std::string Localize(std::string_view key, game::LocalesCategory) const override {
        return key == "TXT_LIVES_FULL" ? "Full" : std::string(key);
    }
};
// Keeps the ids in the order of opening and drops the window data, so a test can compare the whole
// sequence at once.
struct Windows final : ui::IWindowsManagerStub {
    void Open(WindowId id, ui::WindowDataPtr) override { opened.push_back(id); }
    std::vector<WindowId> opened;
};
struct Sounds final : game::ISoundManagerStub {
    void Play(game::AudioNames name, float, bool) override { played.push_back(name); }
    std::vector<game::AudioNames> played;
};
struct Game final : game::IGameManagerStub {
    bool StateIsBusy() const override { return busy; }
    bool HasNotch() const override { return false; }
    bool busy = false;
};
struct Inventory final : economy::IInventoryManagerStub {
    int VisibleCoins() const override { return coins; }
    // Four digits, so that the grouping of thousands shows: 1250 is drawn as "1 250".
    int coins = 1250;
};
struct Wheel final : rewards::IWheelOfFortuneManagerStub {
    rewards::WheelOfFortuneState State() const override { return rewards::WheelOfFortuneState::NotAvailable; }
};
struct Analytics final : services::IAnalyticManagerStub {
    void IconTap(const std::string& name, int) override { taps.push_back(name); }
    std::vector<std::string> taps;
};
struct InitialFlow final : game::IInitialFlowManagerStub {
    bool IsCompletedInitialFlowLevels() const override { return completed; }
    bool IsLastLevelOfInitialFlow() const override { return false; }
    bool completed = true;
};
struct Ads final : economy::IAdsManagerStub {
    void ShowBanner(bool isShow) override { banners.push_back(isShow); }
    std::vector<bool> banners;
};

/// The map's HUD built from its templates, over lives that really regenerate.
struct MapHud : shell::ShellFixture {
    // Everything is mapped before anything is injected or opened, so the HUD and the lives find
    // their services whatever order they ask in.
    MapHud() {
        Start();
        data.config.maxLives = 5;
        data.config.singleLifeTimeRegeneration = minutes(30);
        data.config.maxUnlimLivesDurationDays = 7;
        IInjector& injector = context->Injector();
        injector.Map<persistence::ILocalDataManager>().ToValue(data);
        injector.Map<ITimer>().ToValue(timer);
        injector.Map<ILivesManager>().ToValue(lives);
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<game::ISoundManager>().ToValue(sounds);
        injector.Map<game::IGameManager>().ToValue(gameManager);
        injector.Map<economy::IInventoryManager>().ToValue(inventory);
        injector.Map<rewards::IWheelOfFortuneManager>().ToValue(wheel);
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
        injector.Map<game::IInitialFlowManager>().ToValue(initialFlow);
        injector.Map<economy::IAdsManager>().ToValue(ads);
        injector.Map<ui::BasePopUpBlurManager>().ToValue(blur);
        injector.Map<ui::ExitManager>().ToValue(exit);
        injector.Map<ui::UILinkStorageManager>().ToValue(links);
        // The lives are a plain member which the injector did not create, so their own
        // dependencies have to be filled in by hand.
        injector.Inject(lives);
    }
    // Lets the mediator go while the members it listens to still exist, since members are
    // destroyed after this body. A test that has already reset the pointer skips it.
    ~MapHud() override {
        if (hud) hud->UnMediate();
    }

    // The time of the next life is relative to the clock's present, so seconds(2) means due in two
    // seconds and {} means due now. The saved state is applied before the two initialising steps
    // run on it.
    void LivesFrom(int count, TimeSpan nextIn) {
        lives.ApplySaveDTO(LivesSaveDTO{.LivesCount = count, .NewLifeReceiveTime = TimeHelper::UtcNow() + nextIn});
        lives.EarlyInit();
        lives.Init();
    }
    // Injection and the target come before Mediate, which works with both. The short run
    // afterwards gives the new panels some frames before a test reads them. A second call builds a
    // second HUD, so un-mediate and reset the first one before it.
    void Open() {
        SceneObject& root = Prefabs().Get("BaseHud - Map", true)->Instantiate();
        hud = std::make_shared<MainHUDMediator>();
        context->Injector().Inject(*hud);
        hud->SetTarget(Handle<Component>(root.GetComponent<MainHUDView>()));
        hud->Mediate();
        hud->Show();
        run.RunFor(0.1);
    }
    // These lookups dereference the link directly, so they are meant for a HUD that is open and
    // has its panels; with the initial flow not completed the lives link does not exist.
    LifePanelView& Lives() { return *links.GetComponent<LifePanelView>(ui::UILinkKey::BaseHudTopPanel_Lives); }
    CoinsPanelView& Coins() { return *links.GetComponent<CoinsPanelView>(ui::UILinkKey::BaseHudTopPanel_Coins); }
    SettingsPanelView& Settings() {
        return *links.GetComponent<SettingsPanelView>(ui::UILinkKey::BaseHudTopPanel_Settings);
    }
    // Clicks the first button found under the panel directly, without any pointer input.
    static void Tap(Component& panel) { panel.Object().GetComponentInChildren<Button>()->Click(); }

    FakeLocalData data;
    ITimer timer;
    LivesManager lives;
    Texts texts;
    Windows windows;
    Sounds sounds;
    Game gameManager;
    Inventory inventory;
    Wheel wheel;
    Analytics analytics;
    InitialFlow initialFlow;
    Ads ads;
    ui::BasePopUpBlurManager blur;
    ui::ExitManager exit;
    ui::UILinkStorageManager links;
    std::shared_ptr<MainHUDMediator> hud;
};

// Starts one life short of the maximum of 5, with the missing life due in 2 seconds.
TEST_F(MapHud, LivesCountDownEverySecondUntilFullAndThenStopRedrawing) {
    LivesFrom(4, seconds(2));
    Open();
    EXPECT_EQ(Lives().LifesCountText(), "4");
    EXPECT_EQ(Lives().TimerText(), TimeFormatter::ToTimeString(lives.ReceiveNewLifeTimeLeft()));

    const std::string before = Lives().TimerText();
    // Skipping moves the clock alone; the label changes when the timer's tick is raised.
    Clock::Skip(seconds(1));
    timer.ONE_SECOND_TICK.Invoke();
    EXPECT_NE(Lives().TimerText(), before) << "the countdown is redrawn each second";

    // Now 3 seconds have been skipped in all, past the 2 that the life needed, so recalculating
    // gives the fifth life before the tick draws it.
    Clock::Skip(seconds(2));
    lives.RecalculateLivesCount();
    timer.ONE_SECOND_TICK.Invoke();
    EXPECT_EQ(Lives().LifesCountText(), "5");
    EXPECT_EQ(Lives().TimerText(), "Full");

    // A marker text that any redraw would overwrite, which is how the missing redraw is seen.
    Lives().SetTimerText("untouched");
    timer.ONE_SECOND_TICK.Invoke();
    EXPECT_EQ(Lives().TimerText(), "untouched") << "full lives are not redrawn";
}

TEST_F(MapHud, CoinsShowGroupedAndCountToANewAmountOnlyWhileShown) {
    LivesFrom(5, {});
    Open();
    EXPECT_EQ(Coins().CoinsText(), "1 250");

    inventory.coins = 1500;
    inventory.OnChange.Invoke();
    run.RunFor(0.2f);
    // Two inequalities are needed: the first shows that the count has started, the second that it
    // has not yet arrived.
    EXPECT_NE(Coins().CoinsText(), "1 250");
    EXPECT_NE(Coins().CoinsText(), "1 500") << "it counts, it does not jump";
    run.RunFor(1);
    EXPECT_EQ(Coins().CoinsText(), "1 500");

    hud->Hide();
    inventory.coins = 90;
    inventory.OnChange.Invoke();
    run.RunFor(1);
    EXPECT_EQ(Coins().CoinsText(), "1 500") << "a hidden panel does not follow the inventory";
}

TEST_F(MapHud, ButtonsOpenTheirWindowsExceptDuringAStateChange) {
    LivesFrom(5, {});
    Open();
    Tap(Settings());
    Tap(Lives());
    Tap(Coins());
    // Escape comes through the exit manager and not through a panel. It adds a window but no
    // sound: four inputs give three windows and three sounds.
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_EQ(windows.opened, (std::vector{WindowId::SETTINGS, WindowId::CLANS, WindowId::QUIT}));
    EXPECT_EQ(analytics.taps, std::vector<std::string>{"Bank"});
    EXPECT_EQ(sounds.played.size(), 3u);

    // The analytics are not cleared, so one entry further down still means that no new tap was
    // reported.
    windows.opened.clear();
    sounds.played.clear();
    gameManager.busy = true;
    Tap(Settings());
    Tap(Lives());
    Tap(Coins());
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(analytics.taps.size(), 1u);
    EXPECT_EQ(sounds.played, std::vector{game::AudioNames::TapButtonSound}) << "only the coins still click";
    EXPECT_EQ(ads.banners, std::vector{false}) << "the map hides the banner";
}

TEST_F(MapHud, TheFirstLevelsHaveNoPanelsAndUnMediatingLetsGoOfThem) {
    LivesFrom(5, {});
    initialFlow.completed = false;
    Open();
    EXPECT_FALSE(links.HasKey(ui::UILinkKey::BaseHudTopPanel_Lives));
    // Un-mediated and reset here because Open replaces the pointer with a new mediator, and the
    // destructor would reach only the last one.
    hud->UnMediate();
    hud.reset();

    initialFlow.completed = true;
    Open();
    ASSERT_TRUE(links.HasKey(ui::UILinkKey::BaseHudTopPanel_Lives));
    hud->UnMediate();
    hud.reset();
    // Raised after the mediator is gone: a handler left on the exit manager would open the quit
    // window, and one left on the timer would run for a dead object.
    timer.ONE_SECOND_TICK.Invoke();
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_TRUE(windows.opened.empty()) << "nothing of the HUD still listens";
}

}  // namespace
}  // namespace hv::map::test
