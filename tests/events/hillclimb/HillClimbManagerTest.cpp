/*
 * Runs the Hill Climb's manager, lives and skins together over hand-written fakes and follows a
 * climb through wins, losses, server answers, saves and restarts. The three real managers share
 * one injector, so a loss reported to the first also changes the lives held by the second. Start
 * plays a first launch and the server's answer, and Enter moves the game state into a level of the
 * climb, on which the effect of losses and resets depends. Tasks are kept but not run, and the
 * tests count them by type. A few tests at the end need no manager and check the map's and skins'
 * helpers directly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "contracts/game/GameState.hpp"
#include "contracts/level/LevelResult.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/requests/HillClimbRequestTasks.hpp"
#include "events/hillclimb/HillClimbManager.hpp"
#include "events/hillclimb/HillClimbMap.hpp"
#include "events/hillclimb/HillClimbSkinManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "map/hillclimb/HillClimbLivesManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Template.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IMapFlowTasks.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::events {
namespace {

using game::GameState;
using persistence::HillClimbActivityDTO;
using persistence::HillClimbProgressDTO;

/// Keeps the tasks that the managers start, without running them.
struct Scheduler final : IManageableTaskScheduler {
    void QueueTask(const TaskPtr& task) override { queued.push_back(task); }
    bool TryDequeue(const TaskPtr&) override { return false; }
    // Hands the task back without recording it, so a task started this way shows in neither list.
    TaskPtr StartListed(TaskPtr task) override { return task; }
    TaskPtr ExecuteImmediately(TaskPtr task) override {
        started.push_back(task);
        return task;
    }
    template <class T>
    static int Count(const std::vector<TaskPtr>& tasks) {
        return static_cast<int>(std::ranges::count_if(tasks, [](const TaskPtr& t) { return dynamic_cast<T*>(&*t); }));
    }
    // Progress sent by the climb's manager lands here and progress sent by the lives lands in
    // queued, so the tests can count the two apart.
    std::vector<TaskPtr> started;
    std::vector<TaskPtr> queued;
};

struct States final : game::IGameStateManagerStub {
    const GameState* Current() const override { return current; }
    void SetCurrent(const GameState& state) override {
        // States are compared by address. Setting the current one again raises no event and leaves
        // previous as it was.
        if (current == &state) return;
        // Both fields are updated before the event, so a listener that asks for the current or
        // previous state sees the new values.
        previous = std::exchange(current, &state);
        CHANGE_STATE.Invoke(state);
    }
    bool IsPreviousState(const GameState& state) const override { return previous == &state; }
    const GameState* current = &GameState::Main;
    const GameState* previous = nullptr;
};
struct Player final : services::IPlayerManagerStub {
    int Level() const override { return level; }
    int level = 20;
};
struct Inventory final : economy::IInventoryManagerStub {
    void Add(economy::GeneralItemId id, int count, bool, const economy::OptionalMovement& movement) override {
        added.push_back({id, count});
        if (movement) sources.push_back(movement->triggerId);
    }
    std::vector<persistence::RewardItem> added;
    std::vector<std::string> sources;
};
struct LastLevel final : level::ILastLevelResultManagerStub {
    level::LevelResult& Result() override { return result; }
    void Reset() override { ++resets; }
    level::LevelResult result;
    int resets = 0;
};
struct Windows final : ui::IWindowsManagerStub {
    void Open(ui::WindowId id, ui::WindowDataPtr) override { opened.push_back(id); }
    ui::WindowId CurrentPopupId() const override { return popup; }
    std::vector<ui::WindowId> opened;
    ui::WindowId popup = ui::WindowId::UNDEFINED;
};
struct NoAdverts final : game::IMapFlowTasksStub {
    TaskPtr InterstitialAdLevelComplete(bool, bool) override { return nullptr; }
};
struct Analytics final : services::IAnalyticManagerStub {};
struct Texts final : game::IHVLocalizationManagerStub {
    std::string Localize(std::string_view key, game::LocalesCategory) const override {
        const auto found = texts.find(std::string(key));
        // A missing text comes back as its own key, which lets the theme test tell a found text
        // from a missing one.
        return found == texts.end() ? std::string(key) : found->second;
    }
    std::map<std::string, std::string> texts;
};

struct HillClimb : testing::Test {
    HillClimb() {
        data.config.maxLives = 5;
        data.config.singleLifeTimeRegeneration = std::chrono::minutes(30);
        data.config.maxUnlimLivesDurationDays = 7;
        // Ten levels per episode; the reward ids 11 and 5 are expected below as Coin and
        // BombBooster.
        data.files[HillClimbManager::ConfigPath] =
            R"({"levelsCount": 10, "reward": [{"Id": 11, "Quantity": 500}, {"Id": 5, "Quantity": 2}]})";
        // The game ships the levels of two episodes.
        for (int index = 0; index < 20; ++index) data.files["HillClimb/level_" + std::to_string(index)] = "{}";
        injector.Map<IInjector>().ToValue(injector);
        injector.Map<persistence::ILocalDataManager>().ToValue(data);
        injector.Map<ITimer>().ToValue(timer);
        injector.Map<IManageableTaskScheduler>().ToValue(scheduler);
        injector.Map<game::IGameStateManager>().ToValue(states);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<economy::IInventoryManager>().ToValue(inventory);
        injector.Map<level::ILastLevelResultManager>().ToValue(lastLevel);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<game::IMapFlowTasks>().ToValue(adverts);
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
        injector.Map<game::IHVLocalizationManager>().ToValue(texts);
        injector.Map<IHillClimbLivesManager>().ToValue(lives);
        injector.Map<IHillClimbManager>().ToValue(manager);
        injector.Map<IHillClimbSkinManager>().ToValue(skins);
        // The bindings are complete before the first Inject, because the managers are bound in the
        // same injector and work on one another: a loss reported to manager takes a life from
        // lives.
        injector.Inject(lives);
        injector.Inject(manager);
        injector.Inject(skins);
    }

    /// A first start: no save, then the server names an event.
    void Start(const std::string& id = "hc_china_1", int episode = 1) {
        // Both managers go through the same steps as at a launch: EarlyInit, the save, Init. With
        // an empty save the lives begin at the configured 5.
        lives.EarlyInit();
        lives.ApplySaveDTO({});
        lives.Init();
        manager.EarlyInit();
        manager.ApplySaveDTO({});
        manager.Init();
        manager.OnEventActivityReceived({{.HcExpTime = 3 * 24 * 3600, .EventId = id, .Episode = episode}});
    }
    void Enter() {
        // Passing through HillClimb makes it the previous state when Game begins, so a listener
        // can tell a level of the climb from any other.
        states.SetCurrent(GameState::HillClimb);
        states.SetCurrent(GameState::Game);
    }
    void Win(int times) {
        for (int i = 0; i < times; ++i) manager.ReportWin();
    }
    // Looks at tasks executed immediately; the lives' own task is queued and does not count here.
    int ProgressSent() const { return Scheduler::Count<persistence::HillClimbSetProgressTask>(scheduler.started); }
    HillClimbProgressDTO ServerRecord() { return *manager.GetServerSaveDTO().As<HillClimbProgressDTO>(); }

    hv::test::TestRun run;
    hv::test::FakeLocalData data;
    ITimer timer;
    Scheduler scheduler;
    States states;
    Player player;
    Inventory inventory;
    LastLevel lastLevel;
    Windows windows;
    NoAdverts adverts;
    Analytics analytics;
    Texts texts;
    Injector injector;
    map::HillClimbLivesManager lives;
    HillClimbManager manager;
    HillClimbSkinManager skins;
};

TEST_F(HillClimb, TenWinsClimbTheLadderAndTheTopGrantsItsRewardOnce) {
    Start();
    Enter();
    Win(9);
    EXPECT_EQ(manager.Level(), 9);
    EXPECT_TRUE(inventory.added.empty());
    Win(1);
    // After the tenth win Level stays at 9, so IsRewardReceived is what tells a finished climb
    // from one with nine wins.
    EXPECT_TRUE(manager.IsRewardReceived());
    EXPECT_EQ(manager.Level(), 9) << "the ladder shows its last step as passed";
    EXPECT_FALSE(manager.CanTakeReward());
    const std::vector<persistence::RewardItem> reward{{economy::GeneralItemId::Coin, 500},
                                                      {economy::GeneralItemId::BombBooster, 2}};
    EXPECT_EQ(inventory.added, reward);
    EXPECT_EQ(inventory.sources, (std::vector<std::string>{"hc_china_1", "hc_china_1"}));
    EXPECT_EQ(ProgressSent(), 10);

    Win(3);
    EXPECT_EQ(inventory.added.size(), 2u) << "the top pays once";
    // Back to the climb, whose map opens the chest over itself, once.
    manager.SwitchToHillClimbMap();
    EXPECT_EQ(states.current, &GameState::HillClimb);
    EXPECT_TRUE(windows.opened.empty()) << "not over the board of the level just won";
    // The chest is opened on request, not by the switch to the map; the first call returns true
    // and uses up the pending reward.
    EXPECT_TRUE(manager.ShowPendingReward(nullptr));
    EXPECT_EQ(windows.opened, std::vector{ui::WindowId::REWARDS});
    EXPECT_FALSE(manager.ShowPendingReward(nullptr)) << "the chest is shown once";
    EXPECT_EQ(windows.opened.size(), 1u);
}

TEST_F(HillClimb, TheLevelFileFollowsTheEpisode) {
    Start("hc_china_2", 2);
    Enter();
    Win(3);
    EXPECT_EQ(manager.Level(), 3);
    EXPECT_EQ(manager.LevelNumber(), 4);
    // Episodes follow one another in the files: (2 - 1) * 10 + 3 = 13, so level_13 is next.
    // LevelNumber counts from 1 within the episode.
    EXPECT_EQ(manager.LevelIndex(), 13);
}

TEST_F(HillClimb, ALossSendsTheClimbBackToTheBottomForOneHillClimbLife) {
    Start();
    Enter();
    Win(7);
    // Seven by now, one for each win; the loss sends the eighth.
    const int sentBefore = ProgressSent();
    manager.ReportLose(false);
    EXPECT_EQ(manager.Level(), 0);
    EXPECT_EQ(lives.LivesCount(), 4);
    EXPECT_EQ(manager.AttemptsCount(), 1);
    EXPECT_FALSE(manager.IsLastLevelWon());
    EXPECT_EQ(ProgressSent(), sentBefore + 1);
    EXPECT_EQ(Scheduler::Count<persistence::HillClimbSetProgressTask>(scheduler.queued), 1) << "and once by the lives";
    // The server's record combines the level from the climb with the count from the lives manager.
    EXPECT_EQ(ServerRecord().HcLivesCount, 4);
    EXPECT_EQ(ServerRecord().HcLevel, 0);
}

TEST_F(HillClimb, OutsideTheClimbALossOnlyCountsAnAttempt) {
    Start();
    manager.ReportLose(false);
    manager.ReportLose(true);
    EXPECT_EQ(manager.AttemptsCount(), 2);
    EXPECT_EQ(lives.LivesCount(), 5);

    lastLevel.result.IsLastGameHillClimb = true;  // the game was killed inside a Hill Climb level
    // The state is still Main, but the marked result makes this loss count for the climb: 5 lives
    // become 4. The same call above, before the mark was set, took none.
    manager.ReportLose(true);
    EXPECT_EQ(lives.LivesCount(), 4);
    EXPECT_EQ(manager.Level(), 0);
    EXPECT_TRUE(scheduler.queued.size() == 1);
    EXPECT_FALSE(manager.IsHillClimbGame());
}

TEST_F(HillClimb, TheLastActivityCountsAndAPlayerBelowItsLevelWaitsForTheLevelUp) {
    Start();
    manager.OnEventActivityReceived({{.HcExpTime = 100, .EventId = "a"},
                                     {.HcExpTime = 100, .EventId = "b"},
                                     {.HcExpTime = 3600, .EventId = "hc_atlantis_2", .Episode = 2}});
    EXPECT_EQ(manager.EventId(), "hc_atlantis_2");
    EXPECT_EQ(manager.Episode(), 2);
    EXPECT_EQ(manager.Skin(), HillClimbSkin::Atlantis);
    EXPECT_TRUE(manager.IsIconAvailable());

    player.level = 14;
    manager.ResetEvent();
    manager.OnEventActivityReceived({{.HcExpTime = 3600, .EventId = "hc_china_4", .Episode = 4, .StartLevel = 15}});
    EXPECT_FALSE(manager.IsEventActive());
    EXPECT_EQ(manager.EventId(), "");
    // Start and the answers above may have started tasks, so only those from this index on are
    // counted.
    const size_t before = scheduler.started.size();
    player.level = 15;
    player.OnLevelUpEvent.Invoke();
    EXPECT_EQ(Scheduler::Count<persistence::HillClimbGetActivityServerTask>(
                  {scheduler.started.begin() + static_cast<long>(before), scheduler.started.end()}),
              1);

    manager.OnEventActivityReceived({{.HcExpTime = 0, .EventId = "hc_china_4", .Episode = 4}});
    EXPECT_FALSE(manager.IsEventActive()) << "no time left is no event";
}

TEST_F(HillClimb, ARunningEventIsNotFetchedAgain) {
    Start();
    const size_t before = scheduler.started.size();
    manager.RequestActivity();
    EXPECT_EQ(scheduler.started.size(), before);
}

TEST_F(HillClimb, ALateAnswerNamingTheRunningEventKeepsTheClimb) {
    Start();
    Enter();
    Win(10);
    states.SetCurrent(GameState::Main);
    manager.ReportLose(false);  // outside: nothing but the attempt
    // The id matches the running event, so the new remaining time neither restarts the climb nor
    // offers its reward again.
    manager.OnEventActivityReceived({{.HcExpTime = 3000, .EventId = "hc_china_1", .Episode = 1}});
    EXPECT_TRUE(manager.IsRewardReceived()) << "the reward is not offered again";
    EXPECT_EQ(manager.Level(), 9);
    EXPECT_EQ(lives.LivesCount(), 5);
}

TEST_F(HillClimb, AnEventWithServerProgressResumesItAndANewOneStartsAtTheBottom) {
    Start();
    // This record belongs to another event than the running one; its level and lives are checked
    // after an activity has named that event.
    manager.ApplyServerSaveDTO(
        std::vector<HillClimbProgressDTO>{
            {.HcLivesCount = 2, .HcLevel = 6, .HcEpisode = 2, .EventId = "hc_atlantis_2"}},
        true);
    manager.OnEventActivityReceived({{.HcExpTime = 3600, .EventId = "hc_atlantis_2", .Episode = 2}});
    EXPECT_EQ(manager.Level(), 6);
    EXPECT_EQ(lives.LivesCount(), 2);

    // No record was given for this id, so the climb starts at 0 instead of inheriting level 6.
    manager.OnEventActivityReceived({{.HcExpTime = 3600, .EventId = "hc_china_3", .Episode = 1}});
    EXPECT_EQ(manager.Level(), 0);
    EXPECT_EQ(lives.LivesCount(), 2) << "refilled only at the next start";
}

TEST_F(HillClimb, NothingIsWipedWhileThePlayerClimbs) {
    Start();
    Enter();
    Win(4);
    // The state is Game, entered from the climb, so this reset has no effect; the one after the
    // return to Main clears the event.
    manager.ResetEvent();
    EXPECT_EQ(manager.Level(), 4);
    states.SetCurrent(GameState::Main);
    manager.ResetEvent();
    EXPECT_EQ(manager.Level(), 0);
    EXPECT_EQ(manager.EventId(), "");
}

TEST_F(HillClimb, TheSaveKeepsTheClimbAndAnEventEndedAtTheTopWithoutItsRewardIsDropped) {
    Start("hc_atlantis_1");
    Enter();
    Win(5);
    const persistence::SaveRecord save = manager.GetSaveDTO();
    // A second manager over the same fakes plays the restart. It gets no activity, so what it
    // knows of the event comes from the save.
    HillClimbManager again;
    injector.Inject(again);
    again.EarlyInit();
    again.ApplySaveDTO(save);
    again.Init();
    EXPECT_EQ(again.Level(), 5);
    EXPECT_EQ(again.Skin(), HillClimbSkin::Atlantis);
    EXPECT_TRUE(again.IsEventActive());

    // Edits a copy: level 10 is the top of the ten-level ladder, and the end time lies five
    // seconds in the past.
    HillClimbSaveDTO ended = *save.As<HillClimbSaveDTO>();
    ended.Level = 10;
    ended.EventEndTime = static_cast<int>(TimeHelper::UtcTimestamp() - 5);
    HillClimbManager late;
    injector.Inject(late);
    late.EarlyInit();
    late.ApplySaveDTO(ended);
    late.Init();
    EXPECT_EQ(late.Level(), 0);
    EXPECT_EQ(late.EventId(), "");
}

TEST_F(HillClimb, AClimbOfAnEpisodeWhoseLevelsTheGameLacksIsNotOffered) {
    data.files.erase("HillClimb/level_17");  // the second episode lacks a step
    Start();
    // Episode 1 needs files 0 to 9 and episode 2 needs 10 to 19, where 17 is gone; episode 3 would
    // begin at 20. For the largest int, (episode - 1) * 10 does not fit an int, and the episode
    // must still be refused.
    const struct {
        int episode;
        bool offered;
    } cases[] = {{1, true}, {2, false}, {3, false}, {0, false}, {-1, false}, {std::numeric_limits<int>::max(), false}};
    for (const auto& [episode, offered] : cases) {
        SCOPED_TRACE(episode);
        manager.ResetEvent();
        manager.OnEventActivityReceived({{.HcExpTime = 3600, .EventId = "hc_china_9", .Episode = episode}});
        EXPECT_EQ(manager.IsEventActive(), offered);
        EXPECT_EQ(manager.IsIconAvailable(), offered);
        if (offered) EXPECT_EQ(manager.LevelIndex(), 0);
    }
    // The last case was refused, so no event is open here; a refused case has to stay last in the
    // table for this check.
    const size_t before = scheduler.started.size();
    player.OnLevelUpEvent.Invoke();
    EXPECT_EQ(Scheduler::Count<persistence::HillClimbGetActivityServerTask>(
                  {scheduler.started.begin() + static_cast<long>(before), scheduler.started.end()}),
              1)
        << "a level-up asks again, as for an event that is not open";
}

TEST_F(HillClimb, AClimbThatCameToNameAnEpisodeWithoutLevelsIsDropped) {
    Start("hc_china_1", 1);
    // The server's record of the event names an episode that this game has no levels for.
    manager.ApplyServerSaveDTO(
        std::vector<HillClimbProgressDTO>{{.HcLivesCount = 3, .HcLevel = 4, .HcEpisode = 5, .EventId = "hc_china_1"}},
        true);
    EXPECT_FALSE(manager.IsEventActive());
    EXPECT_EQ(manager.EventId(), "");

    Start("hc_china_1", 1);
    Enter();
    Win(2);
    states.SetCurrent(GameState::Main);
    HillClimbSaveDTO saved = *manager.GetSaveDTO().As<HillClimbSaveDTO>();
    saved.Episode = 4;
    HillClimbManager next;
    injector.Inject(next);
    next.EarlyInit();
    next.ApplySaveDTO(saved);
    next.Init();
    EXPECT_FALSE(next.IsEventActive()) << "a saved climb of such an episode is not resumed";
    EXPECT_FALSE(next.IsIconAvailable());
}

TEST_F(HillClimb, WithoutAConfigurationNoEventRuns) {
    data.files.clear();
    Start();
    EXPECT_FALSE(manager.IsEventActive());
    EXPECT_FALSE(manager.IsIconAvailable());
    Enter();
    manager.ReportWin();
    EXPECT_TRUE(inventory.added.empty());
}

TEST_F(HillClimb, RemainingHoursRoundUpOnlyBelowTheFirstHour) {
    Start();
    const struct {
        int seconds;
        double hours;
    } cases[] = {{7199, 1}, {30, 1}, {1, 1}, {3599, 1}, {3600, 1}, {7200, 2}, {14400, 4}, {0, 0}, {-20, 0}};
    // The id stays the same from pass to pass, and an answer with time left sets a new remaining
    // time. Hours are cut to whole ones, 7199 / 3600 giving 1, but anything from 1 to 3599 seconds
    // counts as 1.
    for (const auto& [seconds, hours] : cases) {
        manager.OnEventActivityReceived({{.HcExpTime = seconds, .EventId = "x", .Episode = 1}});
        if (seconds <= 0) {
            // An answer without time left opens nothing, so the event from the 14400 case is
            // cleared by hand before the hours are read.
            manager.ResetEvent();
        }
        EXPECT_EQ(manager.GetRemainingHours(), hours) << seconds;
    }
}

TEST(HillClimbMap, ADecorationPlaysItsDefaultIdleOneToThreeTimesBetweenTwoOthers) {
    hv::test::TestRun run;
    SceneObject& decoration =
        Template::FromJson(R"({"Animator": {}, "HillClimbSantaView": {"states": ["Idle"], "stateCount": 3}})")
            .Instantiate();
    auto& animator = *decoration.GetComponent<Animator>();
    auto& idles = *decoration.GetComponent<HillClimbSantaView>();
    int defaults = 0;
    int others = 0;
    for (int entry = 0; entry < 200; ++entry) {
        // Each call picks the next idle and writes its index to the animator; 0 is the default
        // and, with a stateCount of 3, 1 and 2 are the others.
        idles.OnStateEnter(animator);
        const int index = animator.GetInteger(HillClimbSantaView::IntParameterName);
        if (index == 0) {
            ++defaults;
            ASSERT_LE(defaults, 3) << "entry " << entry;
            continue;
        }
        ASSERT_TRUE(index == 1 || index == 2) << index;
        // Also fails when the very first entry is not the default, since the run is still 0.
        ASSERT_GE(defaults, 1) << "entry " << entry;
        defaults = 0;
        ++others;
    }
    // At most three defaults precede each other idle, so 200 entries hold at least 200 / 4 = 50
    // others, whatever the draw.
    EXPECT_GT(others, 30);
}

TEST(HillClimbMap, TheChestsHintWritesEachRewardAsItsPictureAndCount) {
    // For InfinityLives the quantity is a time, written through TimeHelper::Format instead of as
    // x3600; Ticket has no picture and keeps x2.
    const std::string line = HillClimbMapMediator::RewardLine({{economy::GeneralItemId::Coin, 500},
                                                               {economy::GeneralItemId::InfinityLives, 3600},
                                                               {economy::GeneralItemId::Ticket, 2}});
    EXPECT_TRUE(line.starts_with("<size=50> <sprite=7>x500  <sprite=8>")) << line;
    EXPECT_NE(line.find(TimeHelper::Format(3600, false, true, false, false) + "  "), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with("x2  </size>")) << "an item without a picture keeps its count: " << line;
}

TEST(HillClimbSkins, TheFirstThemeNamedInTheIdWins) {
    // Case does not matter, and Christmas is preferred to Atlantis even where it stands later in
    // the id, as atlantis_christmas shows. An id that names no theme, such as week12, gives China.
    const struct {
        const char* id;
        HillClimbSkin skin;
    } cases[] = {{"hc_CHRISTMAS_2", HillClimbSkin::Christmas},
                 {"Atlantis-7", HillClimbSkin::Atlantis},
                 {"week12", HillClimbSkin::China},
                 {"atlantis_christmas", HillClimbSkin::Christmas},
                 {"", HillClimbSkin::China}};
    for (const auto& [id, skin] : cases) EXPECT_EQ(SkinOfEventId(id), skin) << id;
}

TEST_F(HillClimb, ThemedNamesAndTextsFallBackToTheDefaultTheme) {
    Start("hc_atlantis_1");
    EXPECT_EQ(skins.GetValidSkin("HILLCLIMB"), "HILLCLIMBATLANTIS");
    EXPECT_EQ(skins.GetSkinLocalizeKey("TXT_HC_CHINA_REWARD"), "TXT_HC_ATLANTIS_REWARD");
    // Only the China text exists at first, so the Atlantis event shows that one; once its own text
    // is added, the next call uses it.
    texts.texts = {{"TXT_HC_CHINA_LOSE_LEVEL", "Lose the climb?"}};
    windows.popup = ui::WindowId::NO_MORE_MOVES;
    Enter();
    EXPECT_EQ(manager.LoseWarningData()->Message, "Lose the climb?");
    texts.texts["TXT_HC_ATLANTIS_LOSE_LEVEL"] = "Sink back?";
    EXPECT_EQ(manager.LoseWarningData()->Message, "Sink back?");
    // The open popup chooses the key: NO_MORE_MOVES leads to LOSE_LEVEL, UNDEFINED to QUIT_LEVEL.
    // Neither theme has a QUIT text here, so the China key itself comes back.
    windows.popup = ui::WindowId::UNDEFINED;
    EXPECT_EQ(manager.LoseWarningData()->Message, "TXT_HC_CHINA_QUIT_LEVEL");
    EXPECT_TRUE(manager.IsLoseWarningAvailable());

    manager.ResetEvent();
    states.SetCurrent(GameState::Main);
    manager.ResetEvent();
    manager.OnEventActivityReceived({{.HcExpTime = 3600, .EventId = "hc_china_2", .Episode = 2}});
    EXPECT_EQ(skins.GetValidSkin("HILLCLIMB"), "HILLCLIMB");
}

TEST_F(HillClimb, AResetOfTheLivesFillsThemAtTheNextStartEvenAfterARestart) {
    Start();
    lives.AddLives(-3);
    // The reset leaves a mark that travels in the save: the count of 2 stays for now, and the next
    // manager starts with 5.
    lives.ResetEvent();
    EXPECT_EQ(lives.LivesCount(), 2) << "shown as they are until the next start";
    const persistence::SaveRecord save = lives.GetSaveDTO();

    map::HillClimbLivesManager next;
    injector.Inject(next);
    next.EarlyInit();
    next.ApplySaveDTO(save);
    next.Init();
    EXPECT_EQ(next.LivesCount(), 5);
    EXPECT_FALSE(next.IsUnlimitedLives());
}

TEST_F(HillClimb, LivesAtZeroStayAtZeroAndSendNothing) {
    Start();
    lives.AddLives(-5);
    // Drops the task queued for the fall to 0, so that the check below sees only what the next
    // call adds.
    scheduler.queued.clear();
    lives.AddLives(-1);
    EXPECT_EQ(lives.LivesCount(), 0);
    EXPECT_TRUE(lives.IsNoLives());
    EXPECT_TRUE(scheduler.queued.empty());
    int ticks = 0;
    static_cast<IHillClimbLivesManager&>(lives).OnTimerChange.Add(&lives, [&] { ++ticks; });
    timer.ONE_SECOND_TICK.Invoke();
    EXPECT_EQ(ticks, 1) << "the Hill Climb's own timer event follows the tick";
}

}  // namespace
}  // namespace hv::events
