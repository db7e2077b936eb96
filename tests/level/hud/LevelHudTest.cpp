/*
 * Drives the level HUD's mediator and view over a playable test board and checks what they show,
 * open and let through. Recording stubs take the place of the services around the HUD: the tests
 * set plain fields on them before or after opening it, and read back the lists that the HUD
 * filled. The fixture owns board, context and stubs and maps the stubs into the injector, but
 * leaves opening the HUD to the test, so what the HUD reads while opening must be set first. Input
 * arrives as board taps, button clicks or directly raised events, and time moves on through the
 * board's run. The last tests reach the screen's density without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "contracts/level/IZirur2Manager.hpp"
#include "engine/base/LetterBox.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "engine/views/ViewHud.hpp"
#include "framework/actions/ActionManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "level/hud/LevelHud.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/PrefabPathProviders.hpp"
#include "shell/startup/BaseGameContext.hpp"
#include "stubs/IAdsFreeManager.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IBuyBoosterRouter.hpp"
#include "stubs/IFadeManager.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IGameStateFlowManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IGameTutorialManager.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IHintManager.hpp"
#include "stubs/IInitialFlowManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/ISoundManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2AnalyticsManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/support/board/TestBoard.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"
#include "ui/windows/ExitManager.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::level {
namespace {

using game::GameFlowStates;
using ui::WindowId;

struct Texts final : game::IHVLocalizationManagerStub {
    // Returns the key itself, so tests compare hint keys such as TXT_BEAT_LEVEL_ROCKET_MAKER
    // instead of translated text.
    std::string Localize(std::string_view key, game::LocalesCategory) const override { return std::string(key); }
};
struct Windows final : ui::IWindowsManagerStub {
    void Open(WindowId id, ui::WindowDataPtr) override { opened.push_back(id); }
    int TotalOpened() const override { return total; }
    std::vector<WindowId> opened;
    // Set by hand: Open above only records the id and neither raises this count nor invokes CLOSE.
    // A test that acts out an open window must set both the count and the event itself.
    int total = 0;
};
struct Sounds final : game::ISoundManagerStub {
    void Play(game::AudioNames name, float, bool) override { played.push_back(name); }
    std::vector<game::AudioNames> played;
};
struct Game final : game::IGameManagerStub {
    bool HasNotch() const override { return false; }
};
struct Flow final : game::IGameStateFlowManagerStub {
    GameFlowStates State() const override { return state; }
    GameFlowStates state = GameFlowStates::Initialize;
};
/// The level's host, which these HUD tests never ask to start a level.
struct Host final : IZirur2Manager {
    void Start(ui::WindowId) override {}
    void WinLevel(bool) override {}
    void LoseLevel(LevelEndResult, bool, bool) override {}
};

// Besides the fixed answers here, the inherited SelectedAbility is what the tests read to learn
// which booster the HUD has armed.
struct Bridge final : IZirur2BridgeStub {
    int Zirur2SelectedIndex() const override { return selected; }
    Zirur2GameType GameType() const override { return Zirur2GameType::Normal; }
    void TrySkipFinalization() override {}
    bool IsMovesEmpty() const override { return false; }
    bool GoalsShown() const override { return true; }
    int selected = 0;
};
struct Player final : services::IPlayerManagerStub {
    int Level() const override { return level; }
    int level = 0;
};
struct Hints final : tutorials::IHintManagerStub {
    // As the hints do: none is taken while one shows.
    void Notify(tutorials::HintData hint) override {
        // std::exchange marks a hint as showing and yields the former value in one step, so a
        // second hint is dropped unless HideNotification came in between. Two entries in shown
        // therefore prove that the HUD hid the first hint before it gave the second.
        if (std::exchange(showing, true)) return;
        shown.push_back(hint.messageKey);
    }
    void HideNotification() override { showing = false; }
    bool IsBusy() const override { return showing; }
    std::vector<std::string> shown;
    bool showing = false;
};
struct Stock final : economy::IInventoryManagerStub {
    int Count(economy::GeneralItemId item) const override {
        // The hammer is the item Eraser and has its own count; the other three boosters share one
        // number, which is 0 unless a test raises it.
        return item == economy::GeneralItemId::Eraser ? hammers : others;
    }
    int hammers = 3;
    int others = 0;
    // Agrees to the spending without lowering a count. Tests change hammers themselves and then
    // invoke OnChange, which keeps the moment of the change in their hands.
    bool TrySpendBooster(economy::GeneralItemId, int) override { return true; }
    const OrderedMap<economy::GeneralItemId, economy::BoosterModel>& Inventory() const override { return models; }
    bool InfinityByTutorial(economy::GeneralItemId item) const override { return item == lent; }
    bool AvailableAfterTutorial(economy::GeneralItemId item) const override { return std::ranges::count(open, item); }
    OrderedMap<economy::GeneralItemId, economy::BoosterModel> models;
    std::vector<economy::GeneralItemId> open;
    // The one item that a lesson lends without limit. It is independent of open, so an item can be
    // lent though it has not been reached yet.
    economy::GeneralItemId lent = economy::GeneralItemId::None;
};
struct Fades final : hv::system::IFadeManagerStub {
    void Fade(const std::vector<ui::UILinkKey>& keys) override { lit.push_back(keys); }
    void UnFade() override { ++lifted; }
    // Answers from the list at the time of the call, so a test can lift a button after the HUD has
    // been opened.
    bool IsLifted(ui::UILinkKey key) const override { return std::ranges::count(aboveTheLesson, key) > 0; }
    std::vector<std::vector<ui::UILinkKey>> lit;
    int lifted = 0;
    /// What a lesson's blocker keeps bright.
    std::vector<ui::UILinkKey> aboveTheLesson;
};
struct BuyBooster final : economy::IBuyBoosterRouterStub {
    // BoosterToBuy comes from the router's base and has to be set before Navigate; recording it
    // here shows which booster the HUD wanted to sell.
    void Navigate() override { bought.push_back(BoosterToBuy); }
    std::vector<economy::GeneralItemId> bought;
};
struct BuyMoves final : economy::IBankBuyMovesRouter {
    // Ends the visit to the bank that Navigate began. RaiseOnDone belongs to the base class, so
    // this method opens it to the tests.
    void Finish() { RaiseOnDone(false); }
};
struct BuyLives final : economy::IBankBuyLivesRouter {
    void Finish() { RaiseOnDone(false); }
};
struct Ads final : economy::IAdsManagerStub {
    void ShowBanner(bool isShow) override { shown = isShow; }
    bool shown = false;
};
struct AdsFree final : economy::IAdsFreeManagerStub {
    bool IsEnableAdsFree() const override { return on; }
    // On by default, so that no banner shifts the footer. The banner test turns it off before
    // Open.
    bool on = true;
};
struct Analytics final : services::IZirur2AnalyticsManagerStub {};
struct States final : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return &game::GameState::Game; }
};
struct FirstLevels final : game::IInitialFlowManagerStub {
    bool IsCompletedInitialFlowLevels() const override { return true; }
};
struct Lessons final : tutorials::IGameTutorialManagerStub {
    bool IsTutorialComplete(int) const override { return !running; }
    bool running = false;
};

/// A board played by real taps under the level's HUD, built from its templates.
struct LevelHud : testing::Test, Tracked {
    // The first row starts with two reds, so a tap at (0, 0) takes a group of two: the red goal
    // goes from 5 to 3, the blue one stays at 3 and 20 moves become 19. Changing the rows or the
    // default goals breaks the numbers expected below.
    explicit LevelHud(const test::LevelSetup& setup = {.moves = 20, .goals = "R=5 B=3"})
        : board({"RRGGYY", "BYBYGB", "YBYBRG"}, setup) {
        context = std::make_unique<shell::BaseGameContext>();
        context->Install({std::make_shared<shell::PrefabPathExtenstion>(), TypeOf<ActionManager>(),
                          Link::Create<ManageableTaskScheduler, IManageableTaskScheduler>()});
        context->Initialize();
        // Bound to this object, so the destructor has to unsubscribe the same pair; otherwise a
        // later frame would call into a destroyed fixture.
        Frame::Subscribe(FramePhase::Tick, {this, &LevelHud::Tick});
        IInjector& injector = context->Injector();
        // The stubs are members and stay changeable after mapping: a test that edits a field later
        // changes what the HUD reads next. Mapping must come before Open, which injects the
        // mediator.
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<game::ISoundManager>().ToValue(sounds);
        injector.Map<game::IGameManager>().ToValue(gameManager);
        injector.Map<game::IGameStateFlowManager>().ToValue(flow);
        injector.Map<IZirur2Bridge>().ToValue(bridge);
        injector.Map<IZirur2Manager>().ToValue(host);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<tutorials::IHintManager>().ToValue(hints);
        injector.Map<economy::IInventoryManager>().ToValue(inventory);
        injector.Map<economy::IAdsManager>().ToValue(ads);
        injector.Map<economy::IAdsFreeManager>().ToValue(adsFree);
        injector.Map<services::IZirur2AnalyticsManager>().ToValue(analytics);
        injector.Map<ui::BasePopUpBlurManager>().ToValue(blur);
        injector.Map<ui::ExitManager>().ToValue(exit);
        injector.Map<ui::UILinkStorageManager>().ToValue(links);
        injector.Map<tutorials::IGameTutorialManager>().ToValue(lessons);
        injector.Map<hv::system::IFadeManager>().ToValue(fades);
        injector.Map<game::IGameStateManager>().ToValue(states);
        injector.Map<game::IInitialFlowManager>().ToValue(firstLevels);
        injector.Map<economy::IBuyBoosterRouter>().ToValue(buyBooster);
        injector.Map<economy::IBankBuyMovesRouter>().ToValue(buyMoves);
        injector.Map<economy::IBankBuyLivesRouter>().ToValue(buyLives);
    }
    ~LevelHud() override {
        // The HUD lets go first, while context and stubs are still alive, then the frames stop,
        // then the context is disposed. The pointer is null when a test did not open the HUD or
        // has already unmediated and reset it, which spares it a second UnMediate.
        if (hud) hud->UnMediate();
        Frame::Unsubscribe(FramePhase::Tick, {this, &LevelHud::Tick});
        context->Dispose();
    }

    void Tick() {
        context->Require<ITick>().Tick();
        context->Require<ITick>().PostTick();
    }
    // Follows the order the mediator needs: create the view from its prefab, inject the services,
    // set the target, mediate, show, and only then announce the initialized game. It can be called
    // again once the former HUD has been unmediated, and it replaces view and hud.
    void Open() {
        SceneObject& root = context->Require<shell::IPrefabManager>().Get("BaseHud - Field", true)->Instantiate();
        view = root.GetComponent<GameHUDView>();
        hud = std::make_shared<GameHUDMediator>();
        context->Injector().Inject(*hud);
        hud->SetTarget(Handle<Component>(*view));
        hud->Mediate();
        hud->Show();
        // The state is stored before the event is raised, so a handler that asks State() gets the
        // same answer as its argument.
        flow.state = GameFlowStates::Initialized;
        flow.OnStateChangedEvent.Invoke(GameFlowStates::Initialized);
        // Gives the HUD a few frames to settle. This is well under the first second in which the
        // back key is still ignored, so tests of that key wait longer themselves.
        board.run.RunFor(0.1);
    }
    // Skips hidden slots, so the result holds the visible goals in slot order: {"5", "3"} for the
    // default level, though four mediators exist.
    std::vector<std::string> ShownGoals() const {
        std::vector<std::string> counts;
        for (const auto& goal : hud->Goals()) {
            if (goal->Target()->Object().ActiveSelf()) counts.push_back(goal->Target()->Count());
        }
        return counts;
    }
    MovesView& Moves() const { return *view->_head->_movesView; }
    LevelAbilityView& Gauge() const { return *view->_footer->_levelAbility; }
    void PressSettings() const { view->_footer->_settingsButton->Click(); }

    // Declared first and so destroyed last: the run inside it outlives the context, the stubs and
    // the HUD.
    test::TestBoard board;
    std::unique_ptr<shell::BaseGameContext> context;
    Texts texts;
    Windows windows;
    Sounds sounds;
    Game gameManager;
    Flow flow;
    Bridge bridge;
    Host host;
    Player player;
    Hints hints;
    Stock inventory;
    Ads ads;
    AdsFree adsFree;
    Analytics analytics;
    Lessons lessons;
    Fades fades;
    States states;
    FirstLevels firstLevels;
    BuyBooster buyBooster;
    BuyMoves buyMoves;
    BuyLives buyLives;
    ui::BasePopUpBlurManager blur;
    ui::ExitManager exit;
    ui::UILinkStorageManager links;
    // Kept apart from the mediator, so a test can still destroy the view's object after it has
    // reset hud.
    Handle<GameHUDView> view;
    std::shared_ptr<GameHUDMediator> hud;
};

TEST_F(LevelHud, TwoGoalsFillTwoOfFourSlotsWhichTheBoardFliesToAndCountsDown) {
    Open();
    ASSERT_EQ(hud->Goals().size(), 4u);
    EXPECT_EQ(ShownGoals(), (std::vector<std::string>{"5", "3"}));
    // The two slots without a goal are hidden but still handed over, so this list must not be
    // taken for the visible goals.
    EXPECT_EQ(view->_head->viewHud->ListTarget.size(), 4u) << "the board is given all four slots";
    EXPECT_TRUE(links.HasKey(ui::UILinkKey::GameHud_Targets));
    EXPECT_EQ(Moves().Count(), "20");

    board.Tap(0, 0);
    board.run.RunFor(0.1);
    EXPECT_EQ(Moves().Count(), "19") << "a spent move shows at once";
    EXPECT_EQ(ShownGoals(), (std::vector<std::string>{"3", "3"}));
}

struct LevelWithoutGoals : LevelHud {
    // The edit hook empties the goals in the level's configuration, which the base then uses to
    // build the board. The mediator still makes four slots, and all of them have to be hidden.
    LevelWithoutGoals() : LevelHud({.edit = [](engine::LevelConfig& level) { level.Goals.clear(); }}) {}
};

TEST_F(LevelWithoutGoals, HidesAllFourSlots) {
    Open();
    ASSERT_EQ(hud->Goals().size(), 4u);
    EXPECT_TRUE(ShownGoals().empty());
}

struct LevelScored : LevelHud {
    // The thresholds are moved into the edit lambda, which outlives this parameter. A lambda that
    // is not mutable holds them as const, so the assignment to StarsScores copies them.
    explicit LevelScored(std::vector<int> scores)
        : LevelHud({.goals = "R=5",
                    .edit = [scores = std::move(scores)](engine::LevelConfig& level) { level.StarsScores = scores; }}) {
    }
    StarsProgressView& Bar() const { return *view->_head->_starsProgress; }
};
struct FourThresholds : LevelScored {
    // The first two are so low that a single tap passes them, the others far out of reach. The
    // fill is measured against the highest, 200000, and not against the third star's 100000.
    FourThresholds() : LevelScored({1, 2, 100000, 200000}) {}
};
struct UnorderedThresholds : LevelScored {
    // Deliberately out of order: the bar has to sort them before it gives them to Star1, Star2 and
    // Star3.
    UnorderedThresholds() : LevelScored({3000, 1000, 2000}) {}
    float StarX(std::string_view name) const {
        return Bar().Object().Find(name)->FindRectTransform()->AnchoredPosition().x;
    }
};
struct NoTopScore : LevelScored {
    // A highest threshold of 0 leaves no range to fill, so the bar has to be hidden rather than
    // divide by it.
    NoTopScore() : LevelScored({0}) {}
};

TEST_F(FourThresholds, LightTheStarsThatFitAndFillTowardsTheTop) {
    Open();
    board.Tap(0, 0);
    board.run.RunFor(0.1);
    // Guards the checks below: with a score of 2 or less the second star could be dark for a good
    // reason.
    ASSERT_GT(board.Score(), 2);
    EXPECT_TRUE(Bar().IsStarActive(0));
    EXPECT_TRUE(Bar().IsStarActive(1));
    EXPECT_FALSE(Bar().IsStarActive(2));
    EXPECT_NEAR(Bar().ProgressFill(), static_cast<float>(board.Score()) / 200000, 1e-4);
}

TEST_F(UnorderedThresholds, SitAlongTheCurveInTheirOrderAndLightWithASoundEach) {
    Open();
    board.run.RunFor(0.2);
    // The positions are spread over 640 units around the middle, x = score / 3000 * 640 - 320. A
    // threshold of 1000 gives -106.7, 2000 gives 106.7 and 3000 gives 320, the right end.
    EXPECT_NEAR(StarX("Star1"), -640.f / 6, 1);
    EXPECT_NEAR(StarX("Star2"), 640.f / 6, 1);
    EXPECT_NEAR(StarX("Star3"), 320, 1);
    // Drops whatever opening the HUD has played, so that the counts below stem from the star
    // updates alone.
    sounds.played.clear();
    test::TestBoard::Events().OnUpdateCountStars.Invoke(0);
    EXPECT_FALSE(Bar().IsStarActive(0)) << "a score of 0 changes nothing";
    // Reaches the sorted thresholds 1000 and 2000 in one update: two stars and two sounds. The
    // 2500 that follows passes no further threshold, so the count of sounds has to stay at 2.
    test::TestBoard::Events().OnUpdateCountStars.Invoke(2000);
    EXPECT_TRUE(Bar().IsStarActive(0));
    EXPECT_TRUE(Bar().IsStarActive(1));
    EXPECT_FALSE(Bar().IsStarActive(2));
    EXPECT_EQ(std::ranges::count(sounds.played, game::AudioNames::StarCollectedSound), 2);
    test::TestBoard::Events().OnUpdateCountStars.Invoke(2500);
    EXPECT_EQ(std::ranges::count(sounds.played, game::AudioNames::StarCollectedSound), 2) << "once a star";
}

TEST_F(NoTopScore, HidesTheBar) {
    Open();
    EXPECT_FALSE(Bar().Object().ActiveSelf());
}

TEST_F(LevelHud, BoughtMovesCountUpOverAFifthOfASecond) {
    Open();
    test::TestBoard::Events().AddMove(5);
    // Half of the fifth of a second: the label must be strictly between 20 and 25. After 0.3
    // seconds in all it has to stand at exactly 25.
    board.run.RunFor(0.1);
    const int between = std::stoi(Moves().Count());
    EXPECT_GT(between, 20);
    EXPECT_LT(between, 25);
    board.run.RunFor(0.2);
    EXPECT_EQ(Moves().Count(), "25");
}

TEST_F(LevelHud, GoalsReachTheSlotsWhileCoveredAndHandlersAreNotDoubled) {
    Open();
    hud->Hide();
    board.Tap(0, 0);
    board.run.RunFor(0.1);
    EXPECT_EQ(ShownGoals(), (std::vector<std::string>{"3", "3"})) << "a covered HUD still follows the goals";

    hud->Show();
    // The second Show in a row is intended. Had it attached the handlers again, the single press
    // below would open the settings twice and the comparison with a one-element list would fail.
    hud->Show();
    PressSettings();
    EXPECT_EQ(windows.opened, std::vector{WindowId::LEVEL_SETTINGS});

    hud->Hide();
    PressSettings();
    EXPECT_EQ(windows.opened.size(), 1u) << "no button works under a window";
}

TEST_F(LevelHud, TheMascotWorriesOnceAtFiveMovesAndTheEndOfTheGameLocksTheButtons) {
    Open();
    // Six moves lie just above the limit and five on it, which pins the comparison to "five or
    // fewer".
    test::TestBoard::Events().OnEditCountMoves.Invoke(6);
    EXPECT_FALSE(hud->IsMascotWorried());
    test::TestBoard::Events().OnEditCountMoves.Invoke(5);
    EXPECT_TRUE(hud->IsMascotWorried());

    // Passes the first second, in which the back key does nothing anyway. Without this wait the
    // empty list below would not show that the end of the game is what holds the key.
    board.run.RunFor(1.1);
    test::TestBoard::Events().OnFinishGame.Invoke();
    PressSettings();
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_TRUE(windows.opened.empty()) << "after the end only bought moves or a restart free the buttons";

    host.OnLevelRestart.Invoke();
    EXPECT_FALSE(hud->IsMascotWorried());
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_EQ(windows.opened, std::vector{WindowId::LEVEL_QUIT});
}

/// Notes what the level HUD asks of its fox.
struct Fox final : ICharacterFieldManager {
    void SetSkin(const std::string&, float) override {}
    void Spawn(Vec3 position, SceneObject* parent, float scale) override {
        asked.push_back(fmt::format("spawn {} {} {}", position.x, position.y, scale));
        EXPECT_NE(parent, nullptr);
    }
    void Despawn() override { asked.emplace_back("despawn"); }
    // Goes through the longer overload, so both ways of asking land in the same list; the suffix
    // "then idle" marks the calls that want the idle loop afterwards.
    void PlayAnimation(CharacterAnimationType type) override { PlayAnimation(type, false); }
    void PlayAnimation(CharacterAnimationType type, bool isIdleLoop) override {
        current = type;
        asked.push_back(EnumName(type) + (isIdleLoop ? " then idle" : ""));
    }
    CharacterAnimationType GetCharacterAnimationType() const override { return current; }
    CharacterAnimationType current = CharacterAnimationType::Idle;
    std::vector<std::string> asked;
};

TEST_F(LevelHud, TheFoxIsSpawnedInTheHeadWorriesUntilItIdlesAgainAndGoesWithTheHud) {
    // Local to the test, so it is gone before the fixture's destructor runs. The test must
    // therefore unmediate and reset the HUD itself, or the despawn would reach a dead object.
    Fox fox;
    context->Injector().Map<ICharacterFieldManager>().ToValue(fox);
    Open();
    test::TestBoard::Events().OnEditCountMoves.Invoke(5);
    // Adds no entry: the fox still reports Worry from the update to 5. Once current is Idle again,
    // the update to 3 makes it worry a second time, which gives the two "Worry then idle" entries.
    test::TestBoard::Events().OnEditCountMoves.Invoke(4);
    fox.current = CharacterAnimationType::Idle;  // the worry has played out
    test::TestBoard::Events().OnEditCountMoves.Invoke(3);
    host.OnLevelRestart.Invoke();
    hud->UnMediate();
    hud.reset();
    EXPECT_EQ(fox.asked, (std::vector<std::string>{"spawn -22 -403 0.8", "Idle", "Worry then idle", "Worry then idle",
                                                   "Idle", "despawn"}));
}

TEST_F(LevelHud, BackOpensTheQuitWindowOnlyAfterTheFirstSecond) {
    Open();
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_TRUE(windows.opened.empty());
    board.run.RunFor(1.1);
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_EQ(windows.opened, std::vector{WindowId::LEVEL_QUIT});
}

TEST_F(LevelHud, BackOpensNoQuitWindowWhileTheBankSellsMovesOrLives) {
    Open();
    // Gets past the first second, so that the routers alone can be what holds back the quit
    // window.
    board.run.RunFor(1.1);
    // From Navigate until the router is done, the back key must open nothing. Both routers go
    // through this in turn, and the last press shows that neither leaves the key blocked.
    buyMoves.Navigate();
    exit.ESCAPE_PRESSED.Invoke();
    buyMoves.Finish();
    buyLives.Navigate();
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_TRUE(windows.opened.empty());
    buyLives.Finish();
    exit.ESCAPE_PRESSED.Invoke();
    EXPECT_EQ(windows.opened, std::vector{WindowId::LEVEL_QUIT});
}

TEST_F(LevelHud, TheFourBoostersShowWhatThePlayerOwns) {
    Open();
    // Other tests address the boosters by index, in this order: Eraser, ColorMagnet, RollingPin,
    // BoxOfSoda. A new order would make them press the wrong buttons.
    ASSERT_EQ(hud->Boosters().size(), 4u);
    std::vector<std::string> counts;
    for (const auto& booster : hud->Boosters()) counts.push_back(booster->Target()->Count());
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "0", "0", "0"}));
}

TEST_F(LevelHud, EachBoosterShowsOnePictureOnItsButtonOnTheBoardAndInTheShop) {
    // Names of one picture share its place in the atlas.
    const auto picture = [](const Sprite& sprite) { return std::pair(sprite.GetTexture(), sprite.Area()); };
    Open();
    const struct {
        const char* flown;
        const char* icon;
        const char* shop;
    } boosters[] = {{"HAMMERABILITY", "ICON_HAMMER", "SHOP_HAMMER"},
                    {"COLORMAGNETABILITY", "ICON_MAGNET", "SHOP_MAGNET"},
                    {"CROSSFIREWORKSABILITY", "ICON_ROLLING", "SHOP_ROLLING"},
                    {"ROCKETMAKERABILITY", "ICON_BOX", "SHOP_BOX"}};
    ASSERT_EQ(hud->Boosters().size(), std::size(boosters));
    for (size_t i = 0; i < std::size(boosters); ++i) {
        const auto& [flown, icon, shop] = boosters[i];
        const Sprite& button = hud->Boosters()[i]->Target()->Icon();
        SceneObject& item = context->Require<shell::IPrefabManager>().Get(flown, true)->Instantiate();
        ASSERT_TRUE(button) << icon;
        EXPECT_EQ(picture(item.FindDescendant("Body")->GetComponent<Image>()->GetSprite()), picture(button)) << flown;
        EXPECT_EQ(picture(Sprite::Find(std::string("Scriptable/") + icon)), picture(button)) << icon;
        EXPECT_EQ(picture(Sprite::Find(std::string("Scriptable/") + shop)), picture(button)) << shop;
        // Removes the instance made for this round, so that the items do not pile up in the scene.
        item.Destroy();
    }
}

TEST_F(LevelHud, BoughtBoostersCountUpOneByOneOnlyWhenTheBankComesBack) {
    // Without this the hammer would be locked, as the stub opens no booster by default.
    inventory.open = {economy::GeneralItemId::Eraser};
    Open();
    HudBoosterItemView& hammer = *hud->Boosters()[0]->Target();
    inventory.hammers = 2;
    inventory.OnChange.Invoke();
    EXPECT_EQ(hammer.Count(), "2") << "a booster spent shows at once";

    // A fall shows at once but a rise does not: the label stays at 2 until a router reports that
    // it is done, and then runs through 3 and 4 to 5.
    inventory.hammers = 5;
    inventory.OnChange.Invoke();
    board.run.RunFor(0.1);
    EXPECT_EQ(hammer.Count(), "2") << "a purchase waits for the bank to come back";

    for (auto* router : std::initializer_list<economy::AbstractRouter*>{&buyBooster, &buyMoves}) {
        // Begins with the label's present number and then takes a value only when it differs from
        // the last, so a skipped or repeated step would show in the list.
        std::vector<std::string> shown{hammer.Count()};
        router->OnDoneEvent.Invoke(true);
        // 70 frames of 1/60 second make about 1.17 seconds, a little more than the second that the
        // counting takes.
        for (int frame = 0; frame < 70; ++frame) {
            board.run.RunFor(1.0 / 60);
            if (hammer.Count() != shown.back()) shown.push_back(hammer.Count());
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "4", "5"})) << "each number in turn, over a second";
        // Prepares the next router: the fall to 2 is announced and shows at once, while the new 5
        // is stored without OnChange. The count up then has to come from the router's event, with
        // the HUD reading the stock itself.
        inventory.hammers = 2;
        inventory.OnChange.Invoke();
        inventory.hammers = 5;
    }
}

TEST_F(LevelHud, EachBoosterShowsWhetherItIsLockedLentCountedOrToBuy) {
    using enum economy::GeneralItemId;
    inventory.open = {Eraser, ColorMagnet};
    // BoxOfSoda is missing from open, yet Unlimited is expected: being lent goes before being
    // locked. RollingPin is neither open nor lent and so is Closed, while ColorMagnet is open with
    // a count of 0 and so Empty.
    inventory.lent = BoxOfSoda;
    Open();
    std::vector<BoosterItemState> states;
    for (const auto& booster : hud->Boosters()) states.push_back(booster->Target()->State());
    using enum BoosterItemState;
    EXPECT_EQ(states, (std::vector{NotSelected, Empty, Closed, Unlimited}))
        << "three hammers; no magnet; fireworks not reached; the lesson lends the rocket";

    hud->Boosters()[2]->Target()->ClickButton().Click();
    EXPECT_EQ(hints.shown, std::vector<std::string>{"TXT_BEAT_LEVEL_CROSS_FIREWORKS"}) << "a locked one tells how";

    hud->Boosters()[1]->Target()->ClickButton().Click();
    EXPECT_EQ(buyBooster.bought, std::vector{ColorMagnet}) << "an empty one starts the purchase";
    windows.total = 1;
    hud->Boosters()[0]->Target()->ClickButton().Click();
    EXPECT_FALSE(test::TestBoard::Events().IsAbilitySelect()) << "the buttons wait while the bank is open";
    hud->Boosters()[2]->Target()->ClickButton().Click();
    EXPECT_EQ(hints.shown.size(), 2u) << "a locked one tells how without the checks of a booster's tap";
    // The stub links nothing here, so the test both lowers the count and raises CLOSE, as it acts
    // out a closing bank. The same hammer tap that did nothing before now arms the booster.
    windows.total = 0;
    windows.CLOSE.Invoke(WindowId::BUY_BOOSTER);
    hud->Boosters()[0]->Target()->ClickButton().Click();
    EXPECT_TRUE(test::TestBoard::Events().IsAbilitySelect());
}

TEST_F(LevelHud, EachLockedButtonTappedInTurnTellsItsOwnWay) {
    inventory.open = {economy::GeneralItemId::Eraser};
    Open();
    hud->Boosters()[3]->Target()->ClickButton().Click();
    // Half a second does not end the first hint in the stub, which drops new ones while showing.
    // The second key gets into the list only if the HUD hides the first hint before it notifies.
    board.run.RunFor(0.5);
    hud->Boosters()[1]->Target()->ClickButton().Click();
    EXPECT_EQ(hints.shown, (std::vector<std::string>{"TXT_BEAT_LEVEL_ROCKET_MAKER", "TXT_BEAT_LEVEL_COLOR_MAGNET"}))
        << "the second replaces the first";
}

TEST_F(LevelHud, AnArmedBoosterDimsAllElseAndHoldsTheOthersUntilTappedAgain) {
    using enum economy::GeneralItemId;
    inventory.open = {Eraser};
    // Makes the rocket usable, so its refusal below comes from the armed hammer and not from an
    // empty stock or a lock.
    inventory.lent = BoxOfSoda;
    Open();
    HudBoosterItemMediator& hammer = *hud->Boosters()[0];
    HudBoosterItemMediator& rocket = *hud->Boosters()[3];
    hammer.Target()->ClickButton().Click();
    ASSERT_TRUE(test::TestBoard::Events().IsAbilitySelect());
    EXPECT_EQ(bridge.SelectedAbility, Eraser);
    // Exactly one fade with exactly one key: the armed button alone stays bright.
    EXPECT_EQ(fades.lit, std::vector<std::vector<ui::UILinkKey>>{{ui::UILinkKey::GameHud_Hammer}});
    EXPECT_TRUE(hammer.Target()->IsSelected());

    rocket.Target()->ClickButton().Click();
    EXPECT_EQ(bridge.SelectedAbility, Eraser) << "the other three wait";
    EXPECT_FALSE(rocket.Target()->IsSelected());
    hud->Boosters()[1]->Target()->ClickButton().Click();
    EXPECT_TRUE(hints.shown.empty()) << "a locked one tells nothing while another is armed";

    hammer.Target()->ClickButton().Click();
    EXPECT_FALSE(test::TestBoard::Events().IsAbilitySelect()) << "the second tap disarms it on the board too";
    EXPECT_EQ(bridge.SelectedAbility, None);
    EXPECT_EQ(fades.lifted, 1);
    EXPECT_EQ(hammer.Target()->State(), BoosterItemState::NotSelected);
}

TEST_F(LevelHud, EachBoosterFliesFromTheHudsContainerStartingAtItsOwnSizeOnTheButton) {
    using enum economy::GeneralItemId;
    inventory.open = {Eraser, ColorMagnet, RollingPin, BoxOfSoda};
    // Gives the other three a stock; at 0 a tap would lead to the purchase instead of arming them.
    inventory.others = 1;
    Open();
    // The starting size of each flying icon, in the order of hud->Boosters().
    const float scales[] = {0.5f, 0.4f, 1.0f, 1.0f};
    for (size_t i = 0; i < std::size(scales); ++i) {
        HudBoosterItemMediator& booster = *hud->Boosters()[i];
        ASSERT_TRUE(booster.FlyingIcon()) << EnumName(booster.Item()) << " was loaded when the HUD opened";
        SceneObject& icon = booster.FlyingIcon()->Object();
        EXPECT_EQ(icon.Parent(), view->AbilityContainer()) << EnumName(booster.Item());
        EXPECT_FALSE(icon.ActiveSelf()) << EnumName(booster.Item()) << " waits hidden";
        booster.Target()->ClickButton().Click();
        ASSERT_TRUE(test::TestBoard::Events().IsAbilitySelect()) << EnumName(booster.Item());
        EXPECT_EQ(icon.LocalScale(), Vec3(scales[i])) << EnumName(booster.Item());
        EXPECT_EQ(icon.Position(), booster.Target()->Object().Position()) << EnumName(booster.Item());
        // Disarms it before the next round, since an armed booster makes the other buttons ignore
        // taps.
        booster.Target()->ClickButton().Click();
        ASSERT_FALSE(test::TestBoard::Events().IsAbilitySelect()) << EnumName(booster.Item());
    }
}

TEST_F(LevelHud, TheBoostersPictureIsSeenFlyingToTheCellAndGoesOnceItHasStruck) {
    inventory.open = {economy::GeneralItemId::Eraser};
    Open();
    HudBoosterItemMediator& hammer = *hud->Boosters()[0];
    hammer.Target()->ClickButton().Click();
    ASSERT_TRUE(test::TestBoard::Events().IsAbilitySelect());
    SceneObject& icon = hammer.FlyingIcon()->Object();
    // Strikes a cell of the board with the armed booster, which starts the flight. A fifth of a
    // second later the icon must still be visible and larger than its starting 0.5.
    board.Click({0, 0});
    board.run.RunFor(0.2);
    EXPECT_TRUE(icon.ActiveSelf()) << "on its way";
    EXPECT_GT(icon.LocalScale().x, 0.5f) << "growing from its size on the button";
    board.Settle();
    // The icon stays for IconLinger after the blow; the extra 0.1 keeps the check clear of that
    // boundary.
    board.run.RunFor(HudBoosterItemMediator::IconLinger + 0.1);
    EXPECT_FALSE(icon.ActiveSelf()) << "gone after the blow";
}

TEST_F(LevelHud, AnArmedBoosterThatCostsNothingKeepsItsEndlessMark) {
    inventory.lent = economy::GeneralItemId::BoxOfSoda;
    Open();
    HudBoosterItemView& rocket = *hud->Boosters()[3]->Target();
    rocket.ClickButton().Click();
    ASSERT_TRUE(test::TestBoard::Events().IsAbilitySelect());
    // Arming a counted booster marks it as selected, but a lent one keeps Unlimited. Whether it is
    // armed therefore has to be asked of the board, not of the button's state.
    EXPECT_EQ(rocket.State(), BoosterItemState::Unlimited);
    EXPECT_TRUE(rocket.IsEndlessShown());
    EXPECT_FALSE(rocket.IsSelected()) << "no tick over the endless mark";
}

TEST_F(LevelHud, DuringALessonOnlyTheBoosterThatItLiftsIsArmedAndItLeavesTheDimmingToTheLesson) {
    inventory.lent = economy::GeneralItemId::Eraser;
    lessons.running = true;
    Open();
    HudBoosterItemMediator& hammer = *hud->Boosters()[0];
    hammer.Target()->ClickButton().Click();
    ASSERT_FALSE(test::TestBoard::Events().IsAbilitySelect())
        << "a hammer armed between the lesson's steps would take the move that the lesson waits for";
    // Set after Open and after a refused tap, so the HUD has to ask IsLifted at each tap and not
    // keep an earlier answer.
    fades.aboveTheLesson = {ui::UILinkKey::GameHud_Hammer};
    hammer.Target()->ClickButton().Click();
    ASSERT_TRUE(test::TestBoard::Events().IsAbilitySelect());
    EXPECT_TRUE(fades.lit.empty()) << "the lesson has lit its cells; a fade of the booster's own would dim them";
    // Outside a lesson this second tap would disarm the hammer and lift the fade. Here it must do
    // neither, which is why lifted stays 0.
    hammer.Target()->ClickButton().Click();
    EXPECT_TRUE(test::TestBoard::Events().IsAbilitySelect()) << "the lesson's booster stays armed";
    EXPECT_EQ(fades.lifted, 0);
}

TEST_F(LevelHud, DuringALessonABoosterThatItLiftsOpensNoBankEvenWhenNoneIsLeft) {
    inventory.open = {economy::GeneralItemId::Eraser};
    // Open with none left is the case that leads to the purchase outside a lesson; here the tap
    // must neither buy nor arm.
    inventory.hammers = 0;
    lessons.running = true;
    fades.aboveTheLesson = {ui::UILinkKey::GameHud_Hammer};
    Open();
    hud->Boosters()[0]->Target()->ClickButton().Click();
    EXPECT_TRUE(buyBooster.bought.empty()) << "the bank would open under the lesson, over what it points at";
    EXPECT_FALSE(test::TestBoard::Events().IsAbilitySelect());
}

TEST_F(LevelHud, TheFooterStandsOnTheBannersStripWhileTheBannerShows) {
    adsFree.on = false;
    Open();
    const RectTransform& footer = *view->_footer->Object().FindRectTransform();
    // Measured with the banner showing, so Hide has to bring the footer down by the strip and Show
    // back to exactly this height.
    const float lifted = footer.AnchoredPosition().y;
    EXPECT_TRUE(ads.shown);
    EXPECT_TRUE(view->IsBannerShown());
    hud->Hide();
    EXPECT_FALSE(ads.shown);
    // The strip is 50 units times the density, but at least 92. A density of 2.4 gives 120, while
    // one of 1.2 would give 60 and so is raised to 92.
    const float strip = std::max(92.f, 50 * GameHUDView::AndroidDensity());
    EXPECT_FLOAT_EQ(footer.AnchoredPosition().y, lifted - strip) << "the strip is at least the banner's height";
    hud->Show();
    hud->Show();
    EXPECT_FLOAT_EQ(footer.AnchoredPosition().y, lifted) << "showing twice lifts it once";
}

TEST(GameHUDView, TheScreensDensityTakesTheMakersCorrectionsForShortScreens) {
    struct Case {
        Vec2i screen;
        float density;
    };
    // The screen's dots per inch are a fifth of its longer side here.
    const Case cases[] = {{{1080, 1920}, 384 / 160.f}, {{720, 1480}, 296 / 160.f * 1.45f}, {{540, 960}, 1.2f * 2.8f}};
    for (const Case& one : cases) {
        // A new run for each case, because the density is kept once it has been computed. Within
        // the run, swapping the screen's sides must leave the figure as it was.
        test::TestRun run;
        Screen::SetSize(one.screen);
        EXPECT_FLOAT_EQ(GameHUDView::AndroidDensity(), one.density) << one.screen.x << "x" << one.screen.y;
        Screen::SetSize({one.screen.y, one.screen.x});
        EXPECT_FLOAT_EQ(GameHUDView::AndroidDensity(), one.density) << "computed once in a run";
    }
}

// The screen's figures are for the developers: their log takes them, and a player's terminal never shows them.
TEST(GameHUDView, TheScreensFiguresGoToTheDevelopersLogAndNotToThePlayersConsole) {
    for (const bool isDevelopersLogOn : {false, true}) {
        // A new run for each pass, so that the density is computed, and its figures logged, again;
        // a kept value would leave the second pass without lines.
        test::TestRun run;
        if (isDevelopersLogOn) {
            DebugLogger::SetLoggerEnabled(true);
            DebugLogger::AddTag(LogTags::Default);
        }
        std::vector<ConsoleLine> lines;
        // Declared after lines, so it is destroyed before the vector that its callback writes to.
        const Console::Subscription listening{[&](const ConsoleLine& line) { lines.push_back(line); }};
        Screen::SetSize({540, 960});
        GameHUDView::AndroidDensity();
        if (!isDevelopersLogOn) {
            // The streamed message is evaluated only when the check fails, so front() is not
            // called on an empty vector.
            EXPECT_TRUE(lines.empty()) << lines.front().text;
            continue;
        }
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NE(lines[0].text.find(">>>  Screen.width = 540"), std::string::npos) << lines[0].text;
        for (const ConsoleLine& line : lines) EXPECT_EQ(line.type, LogType::Warning);
    }
}

TEST_F(LevelHud, TheGaugeUnlocksAtTheThirteenthLevel) {
    const struct {
        int playerLevel;
        int selected;
        bool locked;
    } cases[] = {{11, 11, true}, {12, 11, true}, {12, 12, false}, {20, 3, false}};
    for (const auto& c : cases) {
        player.level = c.playerLevel;
        bridge.selected = c.selected;
        // The HUD is opened in the first round only. The later rounds change the player and the
        // level beneath it and rely on the closing of the goal window to make the gauge look
        // again.
        windows.CLOSE.Invoke(WindowId::LEVEL_GOAL);
        if (!hud) Open();
        EXPECT_EQ(Gauge().IsLocked(), c.locked) << "player " << c.playerLevel << ", level " << c.selected;
    }
}

TEST_F(LevelHud, TheGaugeFollowsTheChargeAndDrainsOnlyAfterActivating) {
    // Well past the unlocking level, as the charge is to be tested on an open gauge.
    player.level = 20;
    Open();
    auto& events = test::TestBoard::Events();
    events.OnUpdateLevelAbilityProgress.Invoke(0.2f);
    events.OnUpdateLevelAbilityProgress.Invoke(0.4f);
    events.OnUpdateLevelAbilityProgress.Invoke(0.6f);
    EXPECT_EQ(Gauge().Animation(), "Charge");
    // The target jumps with the event while the displayed value moves after it, so time has to
    // pass before ProgressValue can be compared.
    board.run.RunFor(2);
    EXPECT_NEAR(Gauge().ProgressValue(), 0.6f, 0.01f);

    events.OnUpdateLevelAbilityProgress.Invoke(0);
    EXPECT_FLOAT_EQ(Gauge().TargetProgress(), 0.6f) << "an update of 0 is not a drain";

    events.OnLevelAbilityStart.Invoke();
    EXPECT_EQ(Gauge().Animation(), "Activate");
    EXPECT_EQ(analytics.Counters.LevelAbilitiesCollected, 1);
    // Starting Activate must leave the target at 0.6; it falls to 0 during the two seconds that
    // follow.
    EXPECT_FLOAT_EQ(Gauge().TargetProgress(), 0.6f);
    board.run.RunFor(2);
    EXPECT_FLOAT_EQ(Gauge().TargetProgress(), 0) << "it drains once Activate has ended";
    EXPECT_NEAR(Gauge().ProgressValue(), 0, 0.01f);
}

TEST_F(LevelHud, TheGaugesFlyingItemGoesWithItsHudSoThatLevelsAfterLevelsKeepOne) {
    player.level = 20;
    const auto items = [] {
        // Counts the scene's root objects that hold such a view, hidden ones included, since an
        // item that waits for its next use may be inactive.
        return std::ranges::count_if(Scene::Roots(), [](const SceneObject* root) {
            return root->GetComponentInChildren<engine::AbilityItemView>(Inactive::Include) != nullptr;
        });
    };
    const shell::PrefabResultPtr item = context->Require<shell::IPrefabManager>().Get("LEVELABILITY", true);
    // The board's own HUD has one.
    const auto before = items();
    for (int level = 1; level <= 3; ++level) {
        Open();
        EXPECT_TRUE(item->HasLink()) << "level " << level << ": the gauge has its item";
        // The order of a level's end: unmediate, drop the mediator, destroy the view, then let a
        // frame pass before the link is checked. The reset also keeps the fixture's destructor
        // from unmediating again.
        hud->UnMediate();
        hud.reset();
        view->Object().Destroy();
        board.run.Step();
        EXPECT_FALSE(item->HasLink()) << "level " << level << ": nothing left that what is unused would not unload";
    }
    // Three levels have been opened and closed, yet only one item has been added to the count
    // taken before; a new one for each level would make it before + 3.
    EXPECT_EQ(items(), before + 1) << "the next level takes the item of the last";
}

}  // namespace
}  // namespace hv::level
