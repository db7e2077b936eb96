/*
 * Runs the win and lose actions of LevelTasks against stubbed managers and checks who hears of a
 * level's end, in what order and with which values. The fixture binds the stubs in an injector and
 * injects the tasks, after which the tests call the actions directly. The event stubs and the
 * result stub write into one shared journal, so the order across separate managers can be compared
 * as a single list. The other stubs keep counters or the last value given to them, and those pile
 * up over a test unless it clears them.
 */
#include <gtest/gtest.h>

#include "contracts/requests/ReportRequestTasks.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "game/flows/LevelTasks.hpp"
#include "stubs/ICrownRushManager.hpp"
#include "stubs/IDynamicDifficultyAdjustmentsManager.hpp"
#include "stubs/IFirstAttemptManager.hpp"
#include "stubs/IHillClimbManager.hpp"
#include "stubs/IInitialFlowManager.hpp"
#include "stubs/IKestruneTopScoresManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/ILivesManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IRoyalRushManager.hpp"
#include "stubs/ISocialServiceConnection.hpp"
#include "stubs/ITopTeamManager.hpp"
#include "stubs/ITreasureChestManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::game {
namespace {

using level::LevelEndResult;
using Journal = std::vector<std::string>;

/// Notes the reports of one live event.
template <class Stub>
struct Event final : Stub {
    // The journal is kept by reference and has to outlive the stub. The name becomes the first
    // word of the lines, so level 6 won under "crown" is noted as "crown win 6".
    Event(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void ReportWin(int level) override { journal.push_back(name + " win " + std::to_string(level)); }
    void ReportLose(int level) override { journal.push_back(name + " lose " + std::to_string(level)); }
    Journal& journal;
    std::string name;
};

/// Notes each level end that the difficulty hears.
struct Difficulty final : map::IDynamicDifficultyAdjustmentsManagerStub {
    // A line is the index and the name of the end, such as "6 Complete". The last argument is
    // dropped, so no expectation here depends on it.
    void ReportLevelEnd(int levelIndex, map::LevelEndResult result, int) override {
        heard.push_back(std::to_string(levelIndex) + " " + EnumName(result));
    }
    Journal heard;
};

// Fixes the level at 6, which is why the journal lines of the events end in that number. The tests
// change the result through the public field, and the tasks reach the same object through
// Result().
struct Results final : level::ILastLevelResultManagerStub {
    explicit Results(Journal& journal) : journal(journal) {}
    level::LevelResult& Result() override { return result; }
    int Level() const override { return 6; }
    int Attempts() const override { return 2; }
    // Fills the result as well as the journal. Among these stubs the score is set nowhere else, so
    // the 4200 that the win test finds in the friends' cache shows that the score was read after
    // this report.
    void Report(LevelEndResult end, bool) override {
        journal.push_back("result " + EnumName(end));
        result.PreviousLevelEndResult = end;
        result.Score = 4200;
    }
    Journal& journal;
    level::LevelResult result;
};

// Hands tasks back without running them, so nothing is sent. The cast gives null for other kinds
// of task, which keeps levelReports a count of completed-level reports alone.
struct Scheduler final : IManageableTaskScheduler {
    TaskPtr ExecuteImmediately(TaskPtr task) override {
        if (std::dynamic_pointer_cast<persistence::ReportLevelCompletedServerTask>(task)) ++levelReports;
        return task;
    }
    TaskPtr StartListed(TaskPtr task) override { return task; }
    void QueueTask(const TaskPtr&) override {}
    bool TryDequeue(const TaskPtr&) override { return false; }
    int levelReports = 0;
};

struct HillClimb final : events::IHillClimbManagerStub {
    bool IsHillClimbGame() const override { return isHillClimb; }
    // A recovery is not counted as a lost climb attempt.
    void ReportLose(bool isRecover) override { lost += isRecover ? 0 : 1; }
    bool isHillClimb = false;
    int lost = 0;
};
struct Bridge final : level::IZirur2BridgeStub {
    level::Zirur2GameType GameType() const override { return gameType; }
    level::Zirur2GameType gameType = level::Zirur2GameType::Normal;
};
struct Progress final : map::IMapProgressManagerStub {
    std::vector<map::MapPointProgress> GetNotSyncedLevels() const override { return {}; }
};
struct Lives final : map::ILivesManagerStub {
    // The count is signed: a lost life arrives as -1 and lowers the sum, which starts at 0.
    void AddLives(int count) override { lives += count; }
    int lives = 0;
};
struct FirstLevels final : IInitialFlowManagerStub {
    bool IsCompletedInitialFlowLevels() const override { return true; }
};
struct Social final : services::ISocialServiceConnectionStub {
    bool IsConnected() const override { return true; }
    const services::UserServiceData* GetUserData() const override { return &user; }
    void SetPlayerScoreForComplete(persistence::FriendScoreItemDTO score) override { cached = score; }
    // The ID is too large for 32 bits, so a narrowing on its way to the friends' score would
    // change the text the win test compares.
    services::UserServiceData user{.ID = 1234567890123, .userName = "Ada"};
    // Stays empty until a score arrives, which tells "nothing cached" apart from a cached score of
    // 0.
    std::optional<persistence::FriendScoreItemDTO> cached;
};

struct LevelEndReports : testing::Test {
    LevelEndReports() {
        injector.Map<IInjector>().ToValue(injector);
        injector.Map<level::ILastLevelResultManager>().ToValue(results);
        injector.Map<IManageableTaskScheduler>().ToValue(scheduler);
        injector.Map<events::ICrownRushManager>().ToValue(crownRush);
        injector.Map<events::ITreasureChestManager>().ToValue(treasure);
        injector.Map<events::IKestruneTopScoresManager>().ToValue(topScores);
        injector.Map<events::ITopTeamManager>().ToValue(topTeam);
        injector.Map<events::IFirstAttemptManager>().ToValue(firstAttempt);
        injector.Map<events::IRoyalRushManager>().ToValue(royalRush);
        injector.Map<events::IHillClimbManager>().ToValue(hillClimb);
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<map::ILivesManager>().ToValue(lives);
        injector.Map<IInitialFlowManager>().ToValue(firstLevels);
        injector.Map<services::ISocialServiceConnection>().ToValue(social);
        injector.Map<map::IMapProgressManager>().ToValue(progress);
        injector.Map<map::IDynamicDifficultyAdjustmentsManager>().ToValue(difficulty);
        // Comes after the mappings, because injection is the point at which the tasks are given
        // their managers.
        injector.Inject(tasks);
    }

    test::TestRun run;
    // Declared ahead of the stubs that refer to it. Members are built in this order and destroyed
    // in reverse, so the journal exists for as long as any of them.
    Journal journal;
    Injector injector;
    Results results{journal};
    Scheduler scheduler;
    Event<events::ICrownRushManagerStub> crownRush{journal, "crown"};
    Event<events::ITreasureChestManagerStub> treasure{journal, "treasure"};
    Event<events::IKestruneTopScoresManagerStub> topScores{journal, "tickets"};
    Event<events::ITopTeamManagerStub> topTeam{journal, "team"};
    Event<events::IFirstAttemptManagerStub> firstAttempt{journal, "first"};
    Event<events::IRoyalRushManagerStub> royalRush{journal, "rush"};
    HillClimb hillClimb;
    Bridge bridge;
    Lives lives;
    FirstLevels firstLevels;
    Social social;
    Progress progress;
    Difficulty difficulty;
    // Declared last and therefore destroyed first, while the managers injected into it are still
    // alive.
    LevelTasks tasks;
};

TEST_F(LevelEndReports, AWinReportsInItsOrderSendsTheLevelAndCachesTheScoreForTheFriends) {
    // Starts above zero so that the 0 checked below has to come from the win.
    results.result.RRAttempts = 4;
    tasks.AddWinLevelAction(false);
    // The whole list is compared, so a missing, extra or moved report fails. Three events hear of
    // the win before the result is stored and three after it.
    EXPECT_EQ(journal, (Journal{"crown win 6", "treasure win 6", "tickets win 6", "result Complete", "team win 6",
                                "first win 6", "rush win 6"}));
    EXPECT_EQ(scheduler.levelReports, 1);
    EXPECT_EQ(results.result.RRAttempts, 0);
    ASSERT_TRUE(social.cached);
    const auto cached = social.cached.value_or(persistence::FriendScoreItemDTO{});
    EXPECT_EQ(cached.Id, "1234567890123");
    EXPECT_EQ(cached.Score, 4200);
}

TEST_F(LevelEndReports, AWinOfAWonFirstAttemptSkipsThatEventAndNoClimbOrRushSendsTheLevel) {
    // Marks the first attempt as already won, the condition under which its event must not hear of
    // another win.
    results.result.AttemptsStructure = {{.Mechanics = map::AttemptMechanics::FA, .Completed = 1}};
    // The two wins test one condition each: first a Royal Rush game without a climb, then a climb
    // with the normal game type. The counter runs over both, so 0 at the end means that neither
    // sent the level.
    bridge.gameType = level::Zirur2GameType::RoyalRush;
    tasks.AddWinLevelAction(false);
    EXPECT_EQ(std::ranges::count(journal, "first win 6"), 0);
    bridge.gameType = level::Zirur2GameType::Normal;
    hillClimb.isHillClimb = true;
    tasks.AddWinLevelAction(false);
    EXPECT_EQ(scheduler.levelReports, 0);
}

TEST_F(LevelEndReports, ALossCostsALifeOutsideTheClimbAndTheClimbsOwnInsideIt) {
    tasks.AddLoseLevelAction(LevelEndResult::Quit, false);
    // On a loss the result is stored before any event hears of it, unlike on a win, where three
    // events come first.
    EXPECT_EQ(journal, (Journal{"result Quit", "team lose 6", "crown lose 6", "treasure lose 6", "tickets lose 6"}));
    EXPECT_EQ(lives.lives, -1);

    // The journal starts afresh but the lives do not: they remain at -1 from the first loss, so an
    // unchanged -1 below means that the second loss took none.
    journal.clear();
    hillClimb.isHillClimb = true;
    tasks.AddLoseLevelAction(LevelEndResult::Fail, false);
    // Inside the climb the crown, treasure and tickets events stay silent, while the team still
    // hears of the loss.
    EXPECT_EQ(journal, (Journal{"result Fail", "team lose 6"}));
    EXPECT_EQ(lives.lives, -1) << "the climb keeps lives of its own";
    EXPECT_EQ(hillClimb.lost, 1);
}

TEST_F(LevelEndReports, OnlyAMapLevelsEndReachesTheDifficultyNeverAClimbsOfTheSameIndex) {
    tasks.AddWinLevelAction(false);
    tasks.AddLoseLevelAction(LevelEndResult::Fail, false);
    EXPECT_EQ(difficulty.heard, (Journal{"6 Complete", "6 Fail"}));

    // Both kinds of end are repeated with the same index 6, now inside a climb. The index alone
    // could not tell the two apart, so an empty list shows that the climb itself is checked.
    difficulty.heard.clear();
    hillClimb.isHillClimb = true;
    tasks.AddWinLevelAction(false);
    tasks.AddLoseLevelAction(LevelEndResult::Quit, false);
    EXPECT_EQ(difficulty.heard, Journal{});
}

}  // namespace
}  // namespace hv::game
