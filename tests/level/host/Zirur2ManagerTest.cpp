/*
 * Runs the level host on a real board, from the goals window to a win, a loss, a retry or the
 * placing of boosters, with the surrounding managers replaced by small stubs. Play links
 * everything into a context, loads a level and closes the goals window; a test then taps cells,
 * closes windows and advances simulated time. Windows records what the host opens, and Tasks
 * counts the wins and losses it reports. Facts about the player that affect the start of a level
 * must be set before Play.
 */
#include "level/host/Zirur2Manager.hpp"

#include <gmock/gmock.h>

#include "contracts/persistence/save/SerializableProcessorManager.hpp"
#include "engine/config/LevelConfig.hpp"
#include "engine/host/Config.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "level/board/AnimationSettingsManager.hpp"
#include "level/host/LevelProgressAnalytics.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "stubs/IAdsFreeManager.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/ICrownRushManager.hpp"
#include "stubs/IDynamicDifficultyAdjustmentsManager.hpp"
#include "stubs/IExtraMovesManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IGameTutorialManager.hpp"
#include "stubs/IHillClimbManager.hpp"
#include "stubs/IHintManager.hpp"
#include "stubs/IInitialFlowManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/ILevelTasks.hpp"
#include "stubs/IMapAnimationManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IQuickTipManager.hpp"
#include "stubs/ISaveManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2AnalyticsManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "tests/support/board/TestBoard.hpp"
#include "tools/board/BoardWatcher.hpp"
#include "tools/board/PlainLevelHud.hpp"

namespace hv::level {
namespace {

using economy::GeneralItemId;
using engine::PowerUp;
using testing::ElementsAre;
using ui::WindowId;

engine::Zirur2Events& Board() { return engine::Zirur2Events::Instance(); }

// Passes the host's requests on to the shared board events and Config, so that they act on the
// running board, and keeps what the tests or the host ask about later.
struct Bridge : IZirur2BridgeStub {
    int Zirur2SelectedIndex() const override { return 4; }
    Zirur2GameType GameType() const override { return Zirur2GameType::Normal; }
    void SetConfigIndex(int) override {}
    void OnGoalsShowComplete() override { goalsShown = true; }
    bool GoalsShown() const override { return goalsShown; }
    // The list is kept for the beginner test, while the call to Config makes the board really
    // withhold these kinds, which the Learner tests check.
    void DisableCombinations(const std::vector<PowerUp>& kinds) override {
        disabled = kinds;
        engine::Config::Instance().MatchConfig.DisablePowerUpsCombination(kinds);
    }
    void SetIsInputBlock(bool isBlocked) override { Board().IsInputBlock = isBlocked; }
    void SetReshuffleEnabled(bool isEnabled) override { Board().SetIsReshuffleEnabled(isEnabled); }
    bool IsMovesEmpty() const override { return Board().CountMove() == 0; }
    void ManualFinalization() override { Board().ManualFinalization(); }
    void TrySkipFinalization() override { Board().ForceDestroy(); }
    void SetBonusPowerUps(const std::vector<PowerUp>& kinds) override { Board().SetStartPowerUps(kinds); }
    std::vector<PowerUp> disabled;
    bool goalsShown = false;
};

// Holds at most one window at a time. Nothing closes by itself: a window stays current until Close
// is called or another one opens.
struct Windows : ui::IWindowsManagerStub {
    void Open(WindowId id, ui::WindowDataPtr data) override {
        // The window is recorded before OPEN is raised, so a listener that asks for the current
        // window already sees this one.
        opened.push_back(current = id);
        OPEN.Invoke(id, data);
    }
    void Close(WindowId id) override {
        // Cleared before CLOSE is raised. A listener may open the next window from inside the
        // event, and clearing afterwards would wipe that one out.
        current = WindowId::UNDEFINED;
        CLOSE.Invoke(id);
    }
    // The comparison turns into 0 or 1, which is enough with a single current window.
    int TotalOpened() const override { return current != WindowId::UNDEFINED; }
    WindowId CurrentPopupId() const override { return current; }
    std::vector<ui::WindowIdData> WindowIdList() const override {
        if (current == WindowId::UNDEFINED) return {};
        return {{.Id = current}};
    }
    bool IsAvailable(WindowId) const override { return true; }
    std::vector<WindowId> opened;
    WindowId current = WindowId::UNDEFINED;
};

struct Stock : economy::IInventoryManagerStub {
    const OrderedMap<GeneralItemId, economy::BoosterModel>& Inventory() const override { return stock; }
    const OrderedMap<GeneralItemId, bool>& SelectedBooster() const override { return selected; }
    // Takes the items from the stock and tells whether there were enough: with one in stock,
    // spending one leaves 0 and succeeds.
    bool TrySpendBooster(GeneralItemId item, int count) override { return (stock[item].Count -= count) >= 0; }
    void DeselectAllBoosters() override { selected = {}; }
    OrderedMap<GeneralItemId, economy::BoosterModel> stock;
    OrderedMap<GeneralItemId, bool> selected;
};

struct LevelAnalytics : services::IZirur2AnalyticsManagerStub {
    void StopTrackLevelEndTime() override {}
    void SendLevelStartedAnalytics(int) override {}
    void AddUsedPowerUps(GeneralItemId) override {}
    void SetGeneratedPowerUps(int) override {}
    // Returns a reference to a member, so what the host writes lasts as long as this object.
    backoffice::LevelAttemptInfo& LevelAttemptInfoMediator() override { return attempt; }
    backoffice::LevelAttemptInfo attempt;
};

// Counts each report separately, which lets a test tell one loss from two reported for the same
// attempt.
struct Tasks : ILevelTasksStub {
    void AddWinLevelAction(bool) override { ++wins; }
    void AddLoseLevelAction(LevelEndResult, bool) override { ++losses; }
    TaskPtr ReportMapProgressSilently() override {
        return std::make_shared<ActionTask>([] {});
    }
    // The action is handed over when the task is made, so a test has to set restart before it
    // calls Restart on the host.
    TaskPtr RestartGame() override { return std::make_shared<ActionTask>(restart); }
    TaskAction restart;
    int wins = 0;
    int losses = 0;
};

/// The rest of the game, reduced to a few facts about the player.
struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    // Lies beyond the levels 0 to 3 that the Learner tests go through, so an ordinary test has a
    // player past those steps.
    int level = 10;
};
struct InitialFlow : game::IInitialFlowManagerStub {
    bool IsCompletedInitialFlowLevels() const override { return isCompleted; }
    bool isCompleted = true;
};
struct HillClimb : events::IHillClimbManagerStub {
    bool IsHillClimbGame() const override { return isOn; }
    bool isOn = false;
};
struct CrownRush : events::ICrownRushManagerStub {
    // Always presented, so the list of boosters alone decides whether the crown rush has something
    // to give.
    bool IsPresented() const override { return true; }
    std::vector<persistence::RewardItem> BoostersToSpawn() const override { return boosters; }
    std::vector<persistence::RewardItem> boosters;
};
struct ExtraMoves : economy::IExtraMovesManagerStub {
    void Reset() override { ++resets; }
    int resets = 0;
};
struct Results : ILastLevelResultManagerStub {
    LevelResult& Result() override { return result; }
    LevelResult result;
};
struct Tutorial : tutorials::IGameTutorialManagerStub {
    // Completes inside the call, so a level start that waits for the tutorial goes on at once.
    void StartTutorial() override { TutorialCompleted.Invoke(); }
};
struct Hints : tutorials::IHintManagerStub {
    void HideNotification() override {}
};
struct QuickTip : economy::IQuickTipManagerStub {
    bool IsAvailable() const override { return false; }
};
struct AdsFree : economy::IAdsFreeManagerStub {
    bool IsEnableAdsFree() const override { return true; }
};
struct Analytics : services::IAnalyticManagerStub {
    void OutOfMovesPopUpOpen() override {}
};
struct Difficulty : map::IDynamicDifficultyAdjustmentsManagerStub {
    int GetConfigIndex(int) const override { return 0; }
};
struct Saves : persistence::ISaveManagerStub {
    // Reports success without writing anything or calling the callback.
    bool Save(const std::vector<persistence::ISavableManager*>&, persistence::SaveDone) override { return true; }
};
struct Progress : map::IMapProgressManagerStub {
    std::optional<map::MapPointProgress> FindPoint(int) const override { return {}; }
    /// Every level lies in Rome.
    const map::MapEpisodeProgress* GetEpisodeByLevelIndex(int) const override { return &city; }
    // Id and AssetName differ on purpose: the scenery test can tell from "Map/Rome/Board" that the
    // path uses the Id.
    map::MapEpisodeProgress city{.Id = "Rome", .AssetName = "Episode_3"};
};
struct States : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return &game::GameState::Game; }
};

struct LevelHost : shell::ShellFixture {
    // The host is disposed first, while its managers still exist, and gets one more step before
    // the context goes. The context belongs to the base class and would otherwise outlive the
    // members of this fixture, which it borrows.
    ~LevelHost() override {
        host->DisposeZirur2();
        run.Step();
        context->Dispose();
        context.reset();
    }

    /// Up to the moment at which the goals window has closed.
    void Play(const test::Rows& rows, const test::LevelSetup& setup) {
        // Objects that tests read or change are members and are lent to the context; those that no
        // test touches are created by it.
        Start({Link::ToBorrowed<IZirur2Bridge>(bridge),
               Link::ToBorrowed<ui::IWindowsManager>(windows),
               Link::ToBorrowed<economy::IInventoryManager>(inventory),
               Link::ToBorrowed<ILevelTasks>(tasks),
               Link::ToBorrowed<services::IPlayerManager>(player),
               Link::ToBorrowed<game::IInitialFlowManager>(initialFlow),
               Link::ToBorrowed<events::IHillClimbManager>(hillClimb),
               Link::ToBorrowed<events::ICrownRushManager>(crownRush),
               Link::ToBorrowed<economy::IExtraMovesManager>(extraMoves),
               Link::Create<LevelAnalytics, services::IZirur2AnalyticsManager>(),
               Link::Create<Results, ILastLevelResultManager>(),
               Link::Create<Progress, map::IMapProgressManager>(),
               Link::Create<Tutorial, tutorials::IGameTutorialManager>(),
               Link::Create<Hints, tutorials::IHintManager>(),
               Link::Create<QuickTip, economy::IQuickTipManager>(),
               Link::Create<AdsFree, economy::IAdsFreeManager>(),
               Link::Create<economy::IAdsManagerStub, economy::IAdsManager>(),
               Link::Create<Analytics, services::IAnalyticManager>(),
               Link::Create<Difficulty, map::IDynamicDifficultyAdjustmentsManager>(),
               Link::Create<States, game::IGameStateManager>(),
               Link::Create<map::IMapAnimationManagerStub, map::IMapAnimationManager>(),
               Link::Create<ManageableTaskScheduler, IManageableTaskScheduler>(),
               Link::Create<Saves, persistence::ISaveManager>(),
               std::make_shared<game::SerializableProcessorManager>(),
               Link::Create<AnimationSettingsManager, IAnimationSettingsManager>(),
               host});
        Template::Load("Zirur2/BoardCameras").Instantiate();
        // The config has to be in place before SetupZirur2. A failed assertion leaves Play alone,
        // not the test that called it.
        ASSERT_TRUE(Board().SetConfig(std::make_shared<engine::LevelConfig>(test::MakeLevel(rows, setup)), false));
        host->SetupZirur2();
        hud.emplace();
        host->OpenGoalsWindow({});
        // Gives the host time to open the goals window, which the test then closes in the player's
        // place. The list is cleared so that tests see just the windows that follow.
        run.RunFor(0.1);
        windows.Close(WindowId::LEVEL_GOAL);
        windows.opened.clear();
    }

    // Presses and releases on the same point, then runs five seconds so that the move and what it
    // sets off can play out. That is also longer than the one-second delay before a board without
    // moves is lost.
    void Tap(Vec2i cell) {
        InputFeed::MouseDown(tools::ScreenPointOf(cell));
        InputFeed::MouseUp(tools::ScreenPointOf(cell));
        run.RunFor(5);
    }

    Bridge bridge;
    Windows windows;
    Stock inventory;
    Tasks tasks;
    Player player;
    InitialFlow initialFlow;
    HillClimb hillClimb;
    CrownRush crownRush;
    ExtraMoves extraMoves;
    std::shared_ptr<Zirur2Manager> host = std::make_shared<Zirur2Manager>();
    std::optional<tools::PlainLevelHud> hud;
};

// The two pairs lie in separate columns, so clearing the reds at (0, 0) leaves the greens at (2,
// 0) for a second tap. The other rows alternate and hold no pair.
const test::Rows TwoPairs = {"RRGG", "BYBY", "YBYB"};

TEST_F(LevelHost, AWinShowsTheLogoThenTheBonusRoundThenTheResultOnce) {
    // Two reds complete the goal with the first of four moves, which leaves three for the bonus
    // round.
    Play(TwoPairs, {.moves = 4, .goals = "R=2"});
    Tap({0, 0});
    ASSERT_THAT(windows.opened, ElementsAre(WindowId::GAME_LOGO));
    // The bonus round waits for the logo to close, and the result in turn waits for the bonus
    // round.
    windows.Close(WindowId::GAME_LOGO);
    run.RunFor(15);
    EXPECT_THAT(windows.opened, ElementsAre(WindowId::GAME_LOGO, WindowId::LEVEL_COMPLETE));
    EXPECT_EQ(tasks.wins, 1);
    EXPECT_EQ(tasks.losses, 0);
}

TEST_F(LevelHost, TheBoardStandsBeforeTheCityOfItsLevel) {
    Play(TwoPairs, {.moves = 4, .goals = "R=2"});
    std::vector<std::string> shown;
    for (const SpriteRenderer* renderer : Scene::FindComponents<SpriteRenderer>()) {
        const SceneObject& object = renderer->Object();
        // Objects already marked for destruction can still be found in the scene and must not
        // count as shown.
        if (object.Name() == "Scenery" && !object.IsDestroyPending()) shown.push_back(renderer->sprite.Name());
    }
    EXPECT_THAT(shown, testing::Contains("Map/Rome/Board"));
}

TEST_F(LevelHost, ASkipInTheMiddleOfTheBonusRoundStillEndsInOneResult) {
    Play(TwoPairs, {.moves = 4, .goals = "R=2"});
    Tap({0, 0});
    windows.Close(WindowId::GAME_LOGO);
    // Long enough for the bonus round to begin but not to finish, so the skip cuts into it. The
    // remaining time would reveal a second result.
    run.RunFor(0.1);
    bridge.TrySkipFinalization();
    run.RunFor(15);
    EXPECT_THAT(windows.opened, ElementsAre(WindowId::GAME_LOGO, WindowId::LEVEL_COMPLETE));
    EXPECT_EQ(tasks.wins, 1);
}

TEST_F(LevelHost, TheLastMoveBringsTheOfferAndMoreMovesResumePlay) {
    Play(TwoPairs, {.moves = 1});
    Tap({0, 0});
    ASSERT_THAT(windows.opened, ElementsAre(WindowId::NO_MORE_MOVES));
    // The moves are added while the offer is still open, so the board has moves again when it
    // closes. The next tap uses one of them: 0 + 5 - 1 = 4.
    Board().AddMove(5);
    windows.Close(WindowId::NO_MORE_MOVES);
    Tap({2, 0});
    EXPECT_EQ(Board().CountMove(), 4);
}

TEST_F(LevelHost, ABeginnerHasFewerPowerUpsAndLosesWithoutAnOffer) {
    // Both facts are set before Play, because the kinds of power-up are restricted while the level
    // is being set up.
    player.level = 1;
    initialFlow.isCompleted = false;
    Play(TwoPairs, {.moves = 1});
    EXPECT_THAT(bridge.disabled, ElementsAre(PowerUp::RadialBomb, PowerUp::ColorCompass));
    Tap({0, 0});
    // The retry window comes directly, with no NO_MORE_MOVES before it.
    EXPECT_THAT(windows.opened, ElementsAre(WindowId::LEVEL_RETRY));
    EXPECT_EQ(tasks.losses, 1);
}

/// A player's level says how many kinds of power-up they have been taught.
struct Learner : LevelHost, testing::WithParamInterface<int> {};

TEST_P(Learner, AGroupOfNineLeavesOnlyAPowerUpThatThePlayerKnows) {
    // Indexed by the player's level. The same nine cells leave a compass at level 3, but at level
    // 2 a bomb, at level 1 a rocket and at level 0 nothing.
    const PowerUp leaves[] = {PowerUp::None, PowerUp::LinePowerUp, PowerUp::RadialBomb, PowerUp::ColorCompass};
    player.level = GetParam();
    // The nine reds are the only group, as no neighbours in the other rows match.
    Play({"RRRRRRRRR", "GBYGBYGBY", "BYGBYGBYG"}, {});
    Tap({0, 0});
    const auto& game = test::TestBoard::Game();
    const PowerUp left = game.Any<engine::RocketComponent>()         ? PowerUp::LinePowerUp
                         : game.Any<engine::BombComponent>()         ? PowerUp::RadialBomb
                         : game.Any<engine::ColorCompassComponent>() ? PowerUp::ColorCompass
                                                                     : PowerUp::None;
    EXPECT_EQ(left, leaves[GetParam()]);
}
// The end of the range is excluded, so the levels are 0 to 3, one for each entry of leaves.
INSTANTIATE_TEST_SUITE_P(PlayerLevels, Learner, testing::Range(0, 4));

TEST_F(LevelHost, ALevelThatWasGivenUpBehindTheLogoCanBeWonOnRetry) {
    const test::LevelSetup setup{.goals = "R=2"};
    Play(TwoPairs, setup);
    Tap({0, 0});
    // The goal is already met and the logo is still open, so the win is under way when the level
    // is given up. What it left behind must not block the win after the retry.
    host->LoseLevel(LevelEndResult::Quit, false, false);
    run.RunFor(1);

    // Does the work of a restart: loads the level again, this time with true as the second
    // argument where Play passes false, and builds a new display. The captured references stay
    // valid, since the task runs within this test.
    tasks.restart = {this, [&] {
                         Board().SetConfig(std::make_shared<engine::LevelConfig>(test::MakeLevel(TwoPairs, setup)),
                                           true);
                         hud.emplace();
                     }};
    host->Restart(WindowId::LEVEL_RETRY);
    run.RunFor(1);
    // The restart shows the goals again, and play resumes once they are closed.
    windows.Close(WindowId::LEVEL_GOAL);
    windows.opened.clear();
    // The attempt before used one move, so the full number shows that the level really started
    // over.
    EXPECT_EQ(Board().CountMove(), setup.moves);
    Tap({0, 0});
    EXPECT_THAT(windows.opened, ElementsAre(WindowId::GAME_LOGO));
}

TEST_F(LevelHost, ARetryLeftBeforeItsGoalsClosedMakesNoRestartOfTheNextLevel) {
    // The Game state skips hiding the loading screen for a restart, so a flag left over covers every later level.
    Play(TwoPairs, {});
    host->LoseLevel(LevelEndResult::Quit, false, false);
    run.RunFor(1);
    host->Restart(WindowId::LEVEL_RETRY);
    run.RunFor(1);
    // The goals window is still open at this point, so the restart has not yet run its course and
    // the flag is set.
    ASSERT_TRUE(host->IsLevelRestart);
    // The fixture's destructor disposes the host again, so DisposeZirur2 has to bear a second
    // call.
    host->DisposeZirur2();
    EXPECT_FALSE(host->IsLevelRestart);
}

TEST_F(LevelHost, ABoardWithoutAMoveIsLostOnceAfterASecond) {
    Play(TwoPairs, {});
    // Both signals say that no move is left; together they may cost one loss, not two.
    Board().OnEndedPossibleMoves.Invoke();
    Board().NoMoves();
    // Just short of the second that the loss waits; the next run goes well past it and would also
    // show a repeat.
    run.RunFor(0.9);
    EXPECT_EQ(tasks.losses, 0);
    run.RunFor(3);
    EXPECT_EQ(tasks.losses, 1);
    EXPECT_THAT(windows.opened, ElementsAre(WindowId::LEVEL_RETRY));
}

TEST_F(LevelHost, ALostLevelThatIsThenGivenUpFromItsSettingsIsLostOnce) {
    Play(TwoPairs, {});
    host->LoseLevel(LevelEndResult::Fail, false, false);
    run.RunFor(1);
    // The attempt has already been counted and the retry window is open, so quitting now adds
    // neither a loss nor a window.
    host->LoseLevel(LevelEndResult::Quit, false, false);
    run.RunFor(1);
    EXPECT_EQ(tasks.losses, 1) << "one life for one attempt";
    EXPECT_THAT(windows.opened, ElementsAre(WindowId::LEVEL_RETRY));
}

TEST_F(LevelHost, ThatLossIsDroppedWhenTheGoalsCompleteMeanwhile) {
    Play(TwoPairs, {.goals = "R=2"});
    // Starts the delayed loss. The tap completes the goal before the delay is over and then runs
    // past it, so a loss that was not dropped would show up.
    Board().NoMoves();
    Tap({0, 0});
    EXPECT_EQ(tasks.losses, 0);
    EXPECT_THAT(windows.opened, ElementsAre(WindowId::GAME_LOGO));
}

TEST_F(LevelHost, QuittingAHillClimbLevelIsItsOnlyLossAndResetsTheOffer) {
    // Set before Play, since it also decides whether the two bombs of the crown rush are placed at
    // the start.
    hillClimb.isOn = true;
    crownRush.boosters = {{GeneralItemId::BombBooster, 2}};
    Play(TwoPairs, {});
    Board().NoMoves();
    // Quits while the delayed loss is pending. The three seconds outlast the delay, so a count of
    // 1 shows that it did not follow.
    host->LoseLevel(LevelEndResult::Quit, false, false);
    run.RunFor(3);
    EXPECT_EQ(tasks.losses, 1);
    EXPECT_EQ(extraMoves.resets, 1);
    // A hill climb level ends without the retry window that other lost levels open.
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_FALSE(test::TestBoard::Game().Any<engine::BombComponent>()) << "the crown rush gives nothing here";
}

TEST_F(LevelHost, SelectedGrantedAndUnlimitedBoostersArePlacedInThatOrder) {
    inventory.stock[GeneralItemId::LineBooster] = {GeneralItemId::LineBooster, 1};
    // A count of 0 with time on it: this booster is placed because its time is running, though it
    // is neither in stock nor selected.
    inventory.stock[GeneralItemId::ColorBombBooster] = {GeneralItemId::ColorBombBooster, 0};
    inventory.stock[GeneralItemId::ColorBombBooster].SetTime(600);
    inventory.selected[GeneralItemId::LineBooster] = true;
    crownRush.boosters = {{GeneralItemId::BombBooster, 2}};
    // Listens before Play, so that no placement can be missed.
    const test::Heard placed(Board().OnStartPowerUpAdded);
    Play(TwoPairs, {});
    // Input stays blocked after the goals close until the boosters are on the board, so the player
    // can't tap in between.
    EXPECT_TRUE(Board().IsInputBlock);
    run.RunFor(2);
    // First the selected line booster, then the two granted bombs, then the compass from the timed
    // booster. Only the selected one is paid for from the stock, which drops from 1 to 0.
    EXPECT_THAT(placed.values,
                ElementsAre(PowerUp::LinePowerUp, PowerUp::RadialBomb, PowerUp::RadialBomb, PowerUp::ColorCompass));
    EXPECT_EQ(inventory.stock[GeneralItemId::LineBooster].Count, 0);
    EXPECT_FALSE(Board().IsInputBlock);
}

TEST(LevelProgressAnalytics, AGoalOfNothingCountsAsDone) {
    const auto goal = [](int left, int total) {
        return std::make_shared<engine::LevelGoalInfo>(
            engine::LevelGoalInfo{.CountGoal = left, .CountGoalTotal = total});
    };
    LevelAnalytics analytics;
    // A total of 0 can't be divided by and counts as 100 percent. The other goal has 3 of 4 left,
    // so 25 percent is done, and the mean is (100 + 25) / 2 = 62.5.
    UpdateGoalAnalytics(analytics, {goal(0, 0), goal(3, 4)});
    EXPECT_EQ(analytics.Counters.Closeness, 62) << "62.5 goes to the even neighbour";
}

}  // namespace
}  // namespace hv::level
