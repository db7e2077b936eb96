/*
 * Drives the map's HUD against stubs that answer from plain fields and write down what is asked of
 * them, while the lives manager, exit manager and link storage are the real ones. A test sets the
 * lives, opens the HUD, changes a field, raises the event that goes with it, and then reads a
 * panel's text or the recorded calls. Panels are reached through the shared link storage, so a
 * missing link means that the panel is not there. Later tests bind a level window's icon column to
 * the same services, and the last ones check the daily task's fill and the cross-promotion strip.
 */
#include <gtest/gtest.h>

#include "contracts/game/GameState.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "map/hud/EventIcons.hpp"
#include "map/hud/MainHud.hpp"
#include "map/hud/WeeklyEventIcons.hpp"
#include "map/progress/LivesManager.hpp"
#include "platform/core/Time.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IBankIconClickRouter.hpp"
#include "stubs/IClanManager.hpp"
#include "stubs/IDailyTaskManager.hpp"
#include "stubs/IFirstAttemptManager.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IGameTutorialManager.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IIconService.hpp"
#include "stubs/IInitialFlowManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IRoyalRushManager.hpp"
#include "stubs/ISkinManager.hpp"
#include "stubs/ISoundManager.hpp"
#include "stubs/ITreasureChestManager.hpp"
#include "stubs/IWheelOfFortuneManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/map/MapWorld.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "ui/hud/WindowIconColumn.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"
#include "ui/windows/ExitManager.hpp"

namespace hv::map::test {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using ui::WindowId;

// Translates one key and hands every other key back as it came, so the text for full lives cannot
// be mistaken for a countdown or a raw key.
struct Texts final : game::IHVLocalizationManagerStub {
    std::string Localize(std::string_view key, game::LocalesCategory) const override {
        return key == "TXT_LIVES_FULL" ? "Full" : std::string(key);
    }
};
// Opening and closing are only written down: no window appears or goes, and `CLOSE` is not raised.
// A test that needs a window to have closed raises that event itself.
struct Windows final : ui::IWindowsManagerStub {
    void Open(WindowId id, ui::WindowDataPtr data) override {
        opened.push_back(id);
        withData.push_back(data != nullptr);
    }
    // The team window is the one that can be missing; every other id counts as available.
    bool IsAvailable(WindowId id) const override { return id != WindowId::CLANS || hasTeams; }
    int TotalOpened() const override { return shown; }
    void Close(WindowId id) override { closed.push_back(id); }
    std::vector<WindowId> opened;
    std::vector<WindowId> closed;
    /// For each opening, whether it came with data.
    std::vector<bool> withData;
    bool hasTeams = true;
    /// Windows on screen: those that `Open` records never show.
    int shown = 0;
};
struct Clans final : clans::IClanManagerStub {
    void SetShowMoreLives(bool value) override { moreLives.push_back(value); }
    std::vector<bool> moreLives;
};
struct Sounds final : game::ISoundManagerStub {
    void Play(game::AudioNames name, float, bool) override { played.push_back(name); }
    std::vector<game::AudioNames> played;
};
struct Game final : game::IGameManagerStub {
    bool StateIsBusy() const override { return busy; }
    bool HasNotch() const override { return false; }
    // Read afresh on each call, so a test can flip it while the HUD is open.
    bool busy = false;
};
struct Inventory final : economy::IInventoryManagerStub {
    int VisibleCoins() const override { return coins; }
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
    bool IsIconAvailable() const override { return false; }
    void ShowBanner(bool isShow) override { banners.push_back(isShow); }
    std::vector<bool> banners;
};

// Notes the location held at the moment of the call, so the caller has to set
// `TransactionLocation` before it navigates.
struct Bank final : economy::IBankIconClickRouterStub {
    void Navigate() override { locations.push_back(TransactionLocation); }
    std::vector<economy::BankTransactionLocations> locations;
};
struct Bridge final : level::IZirur2BridgeStub {
    void OpenMaxLevelStart() override { ++levelStarts; }
    int levelStarts = 0;
};
// Indexes here count from 0 and the play button counts from 1: the default opened index 11 is
// shown as level 12. `passed` trails `opened` by one, as in the middle of a city.
struct Progress final : IMapProgressManagerStub {
    std::optional<MapPointProgress> MaxOpenedPoint() const override { return Point(opened); }
    std::optional<MapPointProgress> MaxPassedPoint() const override { return Point(passed); }
    bool IsMaxLevelInGame() const override { return lastInGame; }
    // An absent index stays absent. Turning it into 0 would claim the first level instead of
    // saying that there is none.
    static std::optional<MapPointProgress> Point(std::optional<int> index) {
        if (!index) return std::nullopt;
        return MapPointProgress{.LevelIndex = *index};
    }
    std::optional<int> opened = 11;
    std::optional<int> passed = 10;
    bool lastInGame = false;
};
struct RoyalRush final : events::IRoyalRushManagerStub {
    bool IsActive() const override { return active; }
    bool IsIconAvailable() const override { return false; }
    bool active = false;
};
struct FirstAttempt final : events::IFirstAttemptManagerStub {
    bool IsIconActive() const override { return false; }
};
struct Skins final : game::ISkinManagerStub {
    shell::AsyncSpritePtr GetSpriteSkin(const std::string&) override { return nullptr; }
};
struct Icons final : game::IIconServiceStub {
    shell::AsyncSpritePtr GetDailyTaskHUDIcon(events::DailyTaskCondition) override { return nullptr; }
    shell::AsyncSpritePtr GetDailyTaskMapAnimationIcon(events::DailyTaskCondition) override { return nullptr; }
};
/// A task of `total` steps with `progress` done, of which `toAnimate` are still to fly onto the icon.
struct DailyTask final : events::IDailyTaskManagerStub {
    bool IsIconAvailable() const override { return available; }
    bool IsAvailable() const override { return true; }
    // Worked out anew on each call as 5 * 3600 = 18000 seconds from now, so the time left reads
    // five hours however long the test has already run.
    int64_t ExpireTime() const override {
        return DateOptions::ConvertToTimestamp(TimeHelper::Now()) + int64_t{3600} * 5;
    }
    int Progress() const override { return progress; }
    int AccumulatedProgress() const override { return toAnimate; }
    // Derived from the steps still to fly, so the flag and the count cannot disagree.
    bool IsNeedToAnimateProgressIcon() const override { return toAnimate > 0; }
    int Total() const override { return total; }
    events::DailyTaskCondition Condition() const override { return events::DailyTaskCondition::MovesLeft; }
    bool available = false;
    int progress = 0, toAnimate = 0, total = 20;
};

/// The map's HUD built from its templates, over lives that really regenerate.
struct MapHud : shell::ShellFixture {
    // `Start` comes first because the injector is taken from the context right after it. The
    // limits are written before the lives manager is injected or started, so it never meets a
    // config without them.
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
        injector.Map<clans::IClanManager>().ToValue(clans);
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
        injector.Map<economy::IBankIconClickRouter>().ToValue(bank);
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<IMapProgressManager>().ToValue(progress);
        injector.Map<events::IRoyalRushManager>().ToValue(royalRush);
        injector.Map<events::IFirstAttemptManager>().ToValue(firstAttempt);
        injector.Map<game::ISkinManager>().ToValue(skins);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<game::IIconService>().ToValue(icons);
        injector.Map<events::IDailyTaskManager>().ToValue(dailyTask);
        pool = SceneObject::Create("Pool");
        injector.Map<ui::UIPoolComponent>().ToValue(pool->AddComponent<ui::UIPoolComponent>());
        // Injected after the mappings, since the manager needs the local data and the timer from
        // this same injector. It is mapped above before it is injected, which works because the
        // mapping refers to the fixture's own object.
        injector.Inject(lives);
    }
    // Runs before any member is destroyed, so the mediator lets go of its events while the stubs
    // that own them still exist. A test that has already unmediated resets `hud`, and the null
    // check then keeps it from happening twice.
    ~MapHud() override {
        if (hud) hud->UnMediate();
    }

    // Starts the manager the way a loaded save does: the record first, then the early and the main
    // initialisation. Each test that opens the HUD calls this before `Open`, so the panels find
    // their lives ready. An empty `nextIn` puts the next life at the present moment, which is used
    // here with a full stock.
    void LivesFrom(int count, TimeSpan nextIn) {
        lives.ApplySaveDTO(LivesSaveDTO{.LivesCount = count, .NewLifeReceiveTime = TimeHelper::UtcNow() + nextIn});
        lives.EarlyInit();
        lives.Init();
    }
    // The order matters: dependencies are injected before the view is set, and both are in place
    // when `Mediate` and `Show` run. The short run at the end gives the HUD some frames before a
    // test reads it. It can be called again after `hud` was unmediated and reset, and then builds
    // a new instance.
    void Open() {
        SceneObject& root = Prefabs().Get("BaseHud - Map", true)->Instantiate();
        hud = std::make_shared<MainHUDMediator>();
        context->Injector().Inject(*hud);
        hud->SetTarget(Handle<Component>(root.GetComponent<MainHUDView>()));
        hud->Mediate();
        hud->Show();
        run.RunFor(0.1);
    }
    // Follows the link without a check, as do the other panel getters that return a reference. A
    // test in which the panel may be absent asks `links.HasKey` first.
    LifePanelView& Lives() { return *links.GetComponent<LifePanelView>(ui::UILinkKey::BaseHudTopPanel_Lives); }
    CoinsPanelView& Coins() { return *links.GetComponent<CoinsPanelView>(ui::UILinkKey::BaseHudTopPanel_Coins); }
    SettingsPanelView& Settings() {
        return *links.GetComponent<SettingsPanelView>(ui::UILinkKey::BaseHudTopPanel_Settings);
    }
    // Clicks the button found at or below the panel's object, so it suits panels in which one
    // button does the work.
    static void Tap(Component& panel) { panel.Object().GetComponentInChildren<Button>()->Click(); }
    PlayPanelView& Play() { return *links.GetComponent<PlayPanelView>(ui::UILinkKey::BaseHudBottomPanel_Play); }
    TeamPanelView& Team() { return *links.GetComponent<TeamPanelView>(ui::UILinkKey::BaseHudBottomPanel_Team); }
    // The task's icon comes and goes while the HUD is open, so this one answers null when its link
    // is gone.
    ui::DailyTaskIconInnerView* Task() {
        return links.HasKey(ui::UILinkKey::BaseHudRightPanel_DailyTask)
                   ? links.GetComponent<ui::DailyTaskIconInnerView>(ui::UILinkKey::BaseHudRightPanel_DailyTask).Get()
                   : nullptr;
    }

    // The injector refers to these objects, which is why a field changed in the middle of a test
    // is seen by the HUD at its next question.
    FakeLocalData data;
    ITimer timer;
    LivesManager lives;
    Texts texts;
    Windows windows;
    Clans clans;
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
    Bank bank;
    Bridge bridge;
    Progress progress;
    RoyalRush royalRush;
    FirstAttempt firstAttempt;
    Skins skins;
    services::IPlayerManagerStub player;
    Icons icons;
    DailyTask dailyTask;
    Handle<SceneObject> pool;
    // Declared last and so destroyed first among the members, before the stubs and the link
    // storage it works with.
    std::shared_ptr<MainHUDMediator> hud;
};

TEST_F(MapHud, LivesCountDownEverySecondUntilFullAndThenStopRedrawing) {
    // Two seconds to the fifth life: one passes below with the countdown running, then two more
    // carry the clock beyond the due time.
    LivesFrom(4, seconds(2));
    Open();
    EXPECT_EQ(Lives().LifesCountText(), "4");
    EXPECT_EQ(Lives().TimerText(), TimeFormatter::ToTimeString(lives.ReceiveNewLifeTimeLeft()));

    const std::string before = Lives().TimerText();
    Clock::Skip(seconds(1));
    timer.ONE_SECOND_TICK.Invoke();
    EXPECT_NE(Lives().TimerText(), before) << "the countdown is redrawn each second";

    Clock::Skip(seconds(2));
    // The skipped time is turned into a life here; the tick that follows is what makes the panel
    // show it.
    lives.RecalculateLivesCount();
    timer.ONE_SECOND_TICK.Invoke();
    EXPECT_EQ(Lives().LifesCountText(), "5");
    EXPECT_EQ(Lives().TimerText(), "Full");

    // A marker in place of the text shows whether the tick writes at all. Comparing with "Full"
    // again could not tell a redraw from silence.
    Lives().SetTimerText("untouched");
    timer.ONE_SECOND_TICK.Invoke();
    EXPECT_EQ(Lives().TimerText(), "untouched") << "full lives are not redrawn";
}

TEST_F(MapHud, CoinsShowGroupedAndCountToANewAmountOnlyWhileShown) {
    LivesFrom(5, {});
    Open();
    // The thousands are set apart by a thin space, U+2009, and not by a plain one, so the literal
    // must keep the escape.
    EXPECT_EQ(Coins().CoinsText(), "1\u2009250") << "grouped as the shop writes amounts";

    inventory.coins = 1500;
    inventory.OnChange.Invoke();
    // A fifth of a second falls inside the count from 1250 to 1500, so the text is neither the old
    // amount nor the new one. The further second below is enough for it to finish.
    run.RunFor(0.2f);
    EXPECT_NE(Coins().CoinsText(), "1\u2009250");
    EXPECT_NE(Coins().CoinsText(), "1\u2009500") << "it counts, it does not jump";
    run.RunFor(1);
    EXPECT_EQ(Coins().CoinsText(), "1\u2009500");

    // The same change and event as before, now with the HUD hidden: 1500 stays although the
    // inventory holds 90.
    hud->Hide();
    inventory.coins = 90;
    inventory.OnChange.Invoke();
    run.RunFor(1);
    EXPECT_EQ(Coins().CoinsText(), "1\u2009500") << "a hidden panel does not follow the inventory";
}

TEST_F(MapHud, ButtonsOpenTheirWindowsExceptDuringAStateChange) {
    LivesFrom(5, {});
    Open();
    EXPECT_TRUE(Lives().Object().Find("Plus")->ActiveSelf()) << "with teams to ask for lives";
    Tap(Settings());
    Tap(Lives());
    Tap(Coins());
    Tap(Team());
    Tap(Play());
    exit.ESCAPE_PRESSED.Invoke();
    // Six inputs open four windows. The coins go to the bank router and the play button to the
    // level bridge, so neither appears in this list; the back key adds the last entry.
    EXPECT_EQ(windows.opened, (std::vector{WindowId::SETTINGS, WindowId::CLANS, WindowId::CLANS, WindowId::QUIT}));
    EXPECT_EQ(windows.withData, (std::vector{false, true, false, false}))
        << "the lives open the team window on asking for lives, the team button plainly";
    EXPECT_EQ(clans.moreLives, std::vector{true});
    EXPECT_EQ(analytics.taps, std::vector<std::string>{"Bank"});
    EXPECT_EQ(bank.locations, std::vector{economy::BankTransactionLocations::Map}) << "the coins open the bank";
    EXPECT_EQ(bridge.levelStarts, 1);
    // Five taps and one press of the back key give five sounds.
    EXPECT_EQ(sounds.played.size(), 5u);

    windows.opened.clear();
    sounds.played.clear();
    // The second round repeats the same inputs during a state change. Only the windows and sounds
    // were cleared, so the other records must keep the sizes they had after the first round.
    gameManager.busy = true;
    EXPECT_TRUE(Lives().Object().Find("Plus")->ActiveSelf()) << "with teams to ask for lives";
    Tap(Settings());
    Tap(Lives());
    Tap(Coins());
    Tap(Team());
    Tap(Play());
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(clans.moreLives.size(), 1u);
    EXPECT_EQ(analytics.taps.size(), 1u);
    EXPECT_EQ(bank.locations.size(), 1u);
    EXPECT_EQ(bridge.levelStarts, 1);
    // The coin button plays its click before it gives up, while its analytics and its bank visit
    // are both held back.
    EXPECT_EQ(sounds.played, std::vector{game::AudioNames::TapButtonSound}) << "only the coins still click";
    EXPECT_EQ(ads.banners, std::vector{false}) << "the map hides the banner";

    // With the state free again, the one thing left to stop the quit window is the count of
    // windows on screen.
    gameManager.busy = false;
    windows.shown = 1;
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_TRUE(windows.opened.empty()) << "a dialog over the map takes the back key itself";
}

TEST_F(MapHud, TheFirstLevelsHaveNoPanelsAndUnMediatingLetsGoOfThem) {
    LivesFrom(5, {});
    // Has to be set before `Open`, as the panels are chosen when the HUD is built.
    initialFlow.completed = false;
    Open();
    EXPECT_FALSE(links.HasKey(ui::UILinkKey::BaseHudTopPanel_Lives));
    hud->UnMediate();
    hud.reset();

    initialFlow.completed = true;
    Open();
    ASSERT_TRUE(links.HasKey(ui::UILinkKey::BaseHudTopPanel_Lives));
    hud->UnMediate();
    // Destroying the mediator before the events are raised makes the check strict: a handler left
    // behind would reach an object that no longer exists.
    hud.reset();
    timer.ONE_SECOND_TICK.Invoke();
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_TRUE(windows.opened.empty()) << "nothing of the HUD still listens";
}

TEST_F(MapHud, WithoutTeamsTheTeamButtonIsGoneAndTheLivesAskNobody) {
    // Set before `Open`, so the HUD is built without teams from the start.
    windows.hasTeams = false;
    LivesFrom(4, std::chrono::minutes(10));
    Open();
    // The link still leads to the team panel; its object is switched off, not removed.
    EXPECT_FALSE(Team().Object().ActiveSelf());
    Tap(Lives());
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_FALSE(Lives().Object().Find("Plus")->ActiveSelf()) << "no plus offers lives that nobody gives";
}

TEST_F(MapHud, ThePlayButtonShowsTheLevelToPlayEvenWhileTheNextCityIsStillToOpen) {
    LivesFrom(5, {});
    Open();
    EXPECT_EQ(Play().LevelText(), "12");
    // Cases without an opened level, so the text has to come from the last passed one. Index 19 is
    // level 20, and the next is 19 + 2 = 21. At the end of the game the last level itself stays,
    // 2619 + 1 = 2620. With neither index the first level is shown.
    const struct {
        std::optional<int> opened, passed;
        bool lastInGame;
        const char* shown;
    } cases[] = {
        {std::nullopt, 19, false, "21"},     // a city's last level won: the next city sweeps in
        {std::nullopt, 2619, true, "2620"},  // nothing is left to open
        {std::nullopt, std::nullopt, false, "1"},
    };
    for (const auto& [opened, passed, lastInGame, shown] : cases) {
        progress.opened = opened;
        progress.passed = passed;
        progress.lastInGame = lastInGame;
        // The stub is changed first because the event prompts the button to ask again. With
        // nothing passed the event carries 0, yet "1" is expected and not the 2 that a passed
        // index of 0 would give.
        progress.OnPointPassedEvent.Invoke(passed.value_or(0));
        EXPECT_EQ(Play().LevelText(), shown) << "passed " << passed.value_or(-1);
    }
}

TEST_F(MapHud, ThePlayButtonShowsNoLevelAndNoBlankBadgeDuringTheRoyalRush) {
    LivesFrom(5, {});
    Open();
    // `ActiveInHierarchy` also counts the parents, so the badge passes as hidden whether it or an
    // object above it is switched off.
    const SceneObject& badge = *Play().Object().FindDescendant("Pin");
    EXPECT_TRUE(badge.ActiveInHierarchy());
    royalRush.active = true;
    royalRush.OnChange.Invoke();
    EXPECT_EQ(Play().LevelText(), "");
    EXPECT_FALSE(badge.ActiveInHierarchy());
    royalRush.active = false;
    royalRush.OnChange.Invoke();
    EXPECT_TRUE(badge.ActiveInHierarchy()) << "it comes back with the number";
}

TEST_F(MapHud, TheDailyTaskIconComesWithItsTaskAndFillsAVisibleSliver) {
    LivesFrom(5, {});
    Open();
    EXPECT_EQ(Task(), nullptr);
    // Progress is 5 with 3 steps still to fly, so the icon starts from 5 - 3 = 2. That is 2 / 20 =
    // 0.1, which the floor lifts to 0.14. The fields are set before the event, since the icon is
    // built from them when it arrives.
    dailyTask.progress = 5;
    dailyTask.toAnimate = 3;
    dailyTask.available = true;
    dailyTask.OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<events::IDailyTaskManager>());
    ASSERT_NE(Task(), nullptr);
    EXPECT_FLOAT_EQ(Task()->Progress(), 0.14f) << "2 of 20 shown, raised to the floor";
    timer.ONE_SECOND_TICK.Invoke();
    EXPECT_EQ(Task()->TimerText(), "5:00:00") << "the countdown starts with the next second";

    dailyTask.available = false;
    dailyTask.OnIconAvailabilityChangedEvent.Invoke(TypeId::Of<events::IDailyTaskManager>());
    EXPECT_EQ(Task(), nullptr);
}

// A running chest event with an hour left at every reading. Chest id 2 is the one that the icon
// shows as the silver chest.
struct Treasure final : events::ITreasureChestManagerStub {
    bool IsIconAvailable() const override { return true; }
    int ActiveChestId() const override { return 2; }
    int64_t EventExpireTS() const override { return TimeHelper::UtcTimestamp() + 3600; }
};

TEST_F(MapHud, ALevelWindowsIconsShowTheTreasureChestBeingPlayedForAndItsTimeLeft) {
    Treasure treasure;
    context->Injector().Map<events::ITreasureChestManager>().ToValue(treasure);
    // A bare window around the game's own icon template, so the column is tried on the real layout
    // without the rest of a level window.
    PutTemplate("Test/Window", R"({"Rect": {}, "children": [
        {"name": "Icons", "include": "Windows/LevelWindows/LevelItems - General/EventIcons"}]})");
    SceneObject& window = Template::Load("Test/Window").Instantiate();
    const auto data = std::make_shared<ui::WindowData>();
    ui::WindowIconColumn column;
    column.Bind(context->Injector(), window, WindowId::LEVEL_START, data);
    // No HUD is opened in this test, so the link can come only from the column.
    ASSERT_TRUE(links.HasKey(ui::UILinkKey::BaseHudRightPanel_TreasureChest));
    // Inactive objects are searched as well, so the icon is found whether or not it is switched on
    // yet.
    auto* inner = window.GetComponentInChildren<ui::TreasureChestIconInnerView>(Inactive::Include);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->ChestType(), rewards::ChestType::TreasureSilver);

    column.Unbind();
    EXPECT_FALSE(links.HasKey(ui::UILinkKey::BaseHudRightPanel_TreasureChest));
}

// Starts inside a level. A test moves `current` to another state to stand for leaving it.
struct States final : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return current; }
    const game::GameState* current = &game::GameState::Game;
};

/// The frontier level, untold until it is played; with or without a lesson of its own.
struct LevelLessons final : tutorials::IGameTutorialManagerStub {
    int CurrentTutorialID() const override { return 24; }
    bool IsTutorialComplete(int) const override { return false; }
    bool HasTutorial(int) const override { return hasLesson; }
    // The one answer that varies: the lesson's id is fixed and no lesson is ever complete, so this
    // flag alone decides whether one is still to come.
    bool hasLesson = false;
};

TEST_F(MapHud, ALevelStartsTreasureChestIconOpensItsWindowUnlessTheLevelHasALessonToCome) {
    States states;
    Treasure treasure;
    LevelLessons lessons;
    context->Injector().Map<events::ITreasureChestManager>().ToValue(treasure);
    context->Injector().Map<tutorials::IGameTutorialManager>().ToValue(lessons);
    context->Injector().Map<game::IGameStateManager>().ToValue(states);
    PutTemplate("Test/Window", R"({"Rect": {}, "children": [
        {"name": "Icons", "include": "Windows/LevelWindows/LevelItems - General/EventIcons"}]})");
    SceneObject& window = Template::Load("Test/Window").Instantiate();
    // Declared after the stubs it is bound to, so it is destroyed before them.
    ui::WindowIconColumn column;
    column.Bind(context->Injector(), window, WindowId::LEVEL_START, std::make_shared<ui::WindowData>());
    auto& icon = *links.GetComponent<ui::BaseUIIconView>(ui::UILinkKey::BaseHudRightPanel_TreasureChest);

    lessons.hasLesson = true;
    Tap(icon);
    run.RunFor(0.1);
    EXPECT_TRUE(windows.opened.empty()) << "the lesson keeps its window";

    lessons.hasLesson = false;
    Tap(icon);
    run.RunFor(0.1);
    // The level window gives way to the chest's window. Since the stub only records the closing,
    // the icon stays alive and can be tapped again further down.
    EXPECT_EQ(windows.closed, std::vector{WindowId::LEVEL_START});
    EXPECT_EQ(windows.opened, std::vector{WindowId::TREASURE_CHEST});
    windows.CLOSE.Invoke(WindowId::TREASURE_CHEST);
    EXPECT_EQ(windows.opened.back(), WindowId::LEVEL_START) << "and the level start comes back";

    // The level is left while the chest's window is open: its window does not come back over the map.
    windows.opened.clear();
    Tap(icon);
    run.RunFor(0.1);
    ASSERT_EQ(windows.opened, std::vector{WindowId::TREASURE_CHEST});
    // Changed after the tap and before the close, so the way back has to be decided when the
    // chest's window closes and not when it opens.
    states.current = &game::GameState::Main;
    windows.CLOSE.Invoke(WindowId::TREASURE_CHEST);
    EXPECT_EQ(windows.opened, std::vector{WindowId::TREASURE_CHEST});
    column.Unbind();
}

// The floor depends on the length of the task: 1 of 20 is 0.05 and is raised to 0.14, while 1 of
// 10 stays at 0.1. No progress or a negative one fills nothing, so the floor never invents a
// start, and a total of 0 gives 0 without a division.
TEST(DailyTaskFill, SmallProgressOnLongTasksStaysVisible) {
    const struct {
        int progress, total;
        float fill;
    } cases[] = {{1, 20, 0.14f}, {1, 10, 0.1f}, {0, 20, 0}, {-1, 20, 0}, {10, 20, 0.5f}, {3, 0, 0}};
    for (const auto& [progress, total, fill] : cases) {
        EXPECT_FLOAT_EQ(DailyTaskFill::Of(progress, total), fill) << progress << " of " << total;
    }
}

// The name is the last part of the package id in a store link. A link of another form yields no
// name.
TEST(CrossPromo, OnlyTheMakersLinksNameAGame) {
    EXPECT_EQ(CrossPromoPanelMediator::ProjectName("market://details?id=com.corvella.lumenfarm"), "lumenfarm");
    EXPECT_EQ(CrossPromoPanelMediator::ProjectName("https://example.org/app"), "");
}

struct CrossPromoStrip : shell::ShellFixture {
    // The icon's template is registered before the strip is built, because the strip refers to it
    // by name.
    CrossPromoStrip() {
        Start();
        PutTemplate("Test/PromoIcon", R"({"CrossPromoIconInnerView": {"iconButton": "Button"},
            "children": [{"name": "Button", "Image": {}, "Button": {}}]})");
        strip = &Template::FromJson(R"({"CrossPromoIconView": {"iconTemplate": "Test/PromoIcon"}})")
                     .Instantiate()
                     .GetComponent<CrossPromoIconView>()
                     ->Object();
    }
    CrossPromoIconView& View() const { return *strip->GetComponent<CrossPromoIconView>(); }
    // The index counts the buttons that exist now, so it shifts down when an icon before it is
    // removed.
    void Tap(int icon) { strip->GetComponentsInChildren<Button>().at(icon)->Click(); }

    SceneObject* strip = nullptr;
};

TEST_F(CrossPromoStrip, ATapGivesTheLinkAndARemovalTakesTheFirstIconOfItsName) {
    std::vector<std::string> links;
    // The handler writes to a local list, so it must not be called after the test ends; the
    // disposal at the bottom is expected to drop it.
    View().OnIconClicked.Add(this, [&](const std::string& link) { links.push_back(link); });
    View().CreateIcon({.name = "lumenfarm", .link = "first"}, nullptr);
    View().CreateIcon({.name = "lumenfarm", .link = "second"}, nullptr);
    View().CreateIcon({.name = "tidebound", .link = "third"}, nullptr);
    Tap(1);
    EXPECT_EQ(links, std::vector<std::string>{"second"}) << "the link, never the name";

    // A name that no icon has leaves the strip as it was.
    View().RemoveIcon("quillquest");
    EXPECT_EQ(View().IconCount(), 3u);
    View().RemoveIcon("lumenfarm");
    // The removal gets a frame to finish before the icons are counted and tapped.
    run.RunFrames(1);
    ASSERT_EQ(View().IconCount(), 2u);
    Tap(0);
    EXPECT_EQ(links.back(), "second") << "the first of the two has gone";

    View().Dispose();
    run.RunFrames(1);
    EXPECT_EQ(View().IconCount(), 0u);
    // Raised by hand after the disposal: the list keeps the two links from the taps.
    View().OnIconClicked.Invoke("late");
    EXPECT_EQ(links.size(), 2u) << "no handler outlives the strip's disposal";
}

}  // namespace
}  // namespace hv::map::test
