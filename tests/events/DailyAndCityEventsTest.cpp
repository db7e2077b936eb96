#include <gtest/gtest.h>

#include "contracts/events/ManagerHelper.hpp"
#include "events/dailytask/DailyTaskManager.hpp"
#include "events/firstattempt/FirstAttemptManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IMapMetaManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "stubs/IZirur2Manager.hpp"
#include "tests/events/EventWorld.hpp"

namespace hv::events {
namespace {

using namespace fakes;
using economy::GeneralItemId;
using enum persistence::DailyTaskStatus;

struct Bridge : level::IZirur2BridgeStub {
    int Zirur2SelectedIndex() const override { return selected; }
    level::Zirur2GameType GameType() const override { return level::Zirur2GameType::Normal; }
    int selected = 0;
};

// Result hands out a reference, so a test can fill in the result before the manager looks at it.
// End changes the flag first and then raises the event, because listeners read the result when
// called.
struct LastLevel : level::ILastLevelResultManagerStub {
    level::LevelResult& Result() override { return result; }
    int Attempts() const override { return result.Attempts; }
    int FirstCompletionAttempts() const override { return result.FirstCompletionAttempts; }
    /// The level ends, and says so.
    void End(bool isWon) {
        result.IsLevelComplete = isWon;
        RaiseOnChanged();
    }
    level::LevelResult result;
};

struct Board : level::IZirur2ManagerStub {};

// The base constructor has already started the context, so these can be mapped here. It has to
// happen before a derived fixture calls Join, which injects them.
struct Neighbours : EventWorld {
    Neighbours() {
        context->Injector().Map<level::IZirur2Bridge>().ToValue(bridge);
        context->Injector().Map<level::ILastLevelResultManager>().ToValue(lastLevel);
        context->Injector().Map<level::IZirur2Manager>().ToValue(board);
    }
    Bridge bridge;
    LastLevel lastLevel;
    Board board;
};

/// Every weekday asks for bombs; the reward is as many coins as the day's number plus one.
DailyTaskConfig Week(int total = 5) {
    DailyTaskConfig config{.LevelToStart = 5};
    // Day 0 pays 1 coin and day 6 pays 7, so the amount granted tells which day's reward was paid.
    for (int day = 0; day < 7; ++day)
        config.DailyTasks.push_back({day, DailyTaskCondition::CreateBombPU, {GeneralItemId::Coin, day + 1}, total});
    return config;
}

// The selected level equals the player's level of 10, which makes a win count as a new level, and
// 10 is past the LevelToStart of 5.
struct DailyTasks : Neighbours {
    DailyTasks() {
        player->level = 10;
        bridge.selected = 10;
        Join(task);
        task.SetConfig(Week());
        task.ApplySaveDTO({});
        task.Init();
    }
    /// A level starts and its board makes that many bombs.
    void Bombs(int count) {
        board.OnLevelStart.Invoke();
        for (int i = 0; i < count; ++i) bridge.OnDailyTaskProgressChanged.Invoke(DailyTaskCondition::CreateBombPU);
    }
    /// Time up to a second past the next local midnight.
    void ToNextDay() {
        const int64_t now = DailyTaskManager::LocalNow();
        // Ten seconds before midnight this steps 11 seconds. The short pass after it gives the
        // scheduled work time to run on the new day.
        run.Step(static_cast<double>(DailyTaskManager::NextMidnight(now) - now + 1));
        Pass();
    }
    DailyTaskManager task;
};

TEST_F(DailyTasks, OnlyAWonNewLevelCommitsWhatItGathered) {
    ASSERT_TRUE(task.IsAvailable());
    EXPECT_EQ(task.DailyTaskId(), DailyTaskManager::WeekDay(DailyTaskManager::LocalNow()));
    Bombs(3);
    task.ReportLose();
    lastLevel.End(false);
    EXPECT_EQ(task.Progress(), 0) << "a lost level";
    Bombs(3);
    lastLevel.End(true);
    EXPECT_EQ(task.Progress(), 3);
    // Level 4 is below the player's 10, so the win is a replay and its three bombs are dropped.
    bridge.selected = 4;
    Bombs(3);
    lastLevel.End(true);
    EXPECT_EQ(task.Progress(), 3) << "a replay of an old level";
    bridge.selected = 10;
    Bombs(9);
    // With 3 of 5 already committed there is room for 2, so nine bombs gather no more than that
    // until the win adds them.
    EXPECT_EQ(task.AccumulatedProgress(), 2) << "the level's count stops at the goal";
    lastLevel.End(true);
    EXPECT_EQ(task.Progress(), 5);
    EXPECT_EQ(task.Status(), Pending);
}

TEST_F(DailyTasks, AGoalReachedOneDayAndClaimedTheNextPaysThatDayAndStartsTheNewDaysTask) {
    const int monday = task.DailyTaskId();
    Bombs(5);
    lastLevel.End(true);
    ASSERT_EQ(task.Status(), Pending);
    ToNextDay();
    EXPECT_EQ(task.Status(), Pending) << "a reached goal outlives its day";
    EXPECT_EQ(task.DailyTaskId(), monday);
    // Claiming pays the reward, and UpdateActivity then moves the task on to the current day.
    task.ApplyRewardSilence();
    task.UpdateActivity();
    EXPECT_EQ(inventory->Granted(GeneralItemId::Coin), monday + 1) << "the reward of the day it was reached";
    // The weekday wraps round: a task of day 6 pays 7 coins and is followed by day 0.
    EXPECT_EQ(task.DailyTaskId(), (monday + 1) % 7);
    EXPECT_EQ(task.Status(), Active);
    EXPECT_TRUE(task.IsAvailable());

    // One midnight has passed already, so the count goes on from 2. If the first id was 5, the
    // seven ids here run from 0 to 6.
    for (int day = 2; day <= 8; ++day) {
        ToNextDay();
        EXPECT_EQ(task.DailyTaskId(), (monday + day) % 7) << "every midnight of a long run turns over";
    }
    Bombs(2);
    lastLevel.End(true);
    EXPECT_EQ(task.Progress(), 2) << "the weekday of a claimed task counts again a week later";
}

TEST_F(DailyTasks, AClaimedTaskCountsNothingMoreThatDay) {
    Bombs(5);
    lastLevel.End(true);
    task.ApplyRewardSilence();
    task.UpdateActivity();
    EXPECT_EQ(task.Status(), Completed);
    EXPECT_FALSE(task.IsAvailable());
    EXPECT_FALSE(task.IsIconAvailable());
    Bombs(2);
    lastLevel.End(true);
    EXPECT_EQ(task.Progress(), 0);
    task.ApplyRewardSilence();
    // The second ApplyRewardSilence finds a completed task and must not pay again.
    EXPECT_EQ(inventory->grants.size(), 1u) << "one claim, one reward";
    EXPECT_EQ(task.Condition(), DailyTaskCondition::CreateBombPU) << "the configuration is left alone";
}

TEST_F(DailyTasks, ARestoreWithAnotherDaysTaskTakesThatTasksGoalAndAMissingDayIsUnavailable) {
    DailyTaskConfig config = Week(5);
    config.DailyTasks[2].Total = 2;
    config.DailyTasks[2].Condition = DailyTaskCondition::MovesLeft;
    task.SetConfig(config);
    // The save holds day 2 with 4 done and ends 100 seconds from now, so it is still current. Day
    // 2 now has a goal of 2, and the 4 is cut down to it.
    task.ApplyServerSaveDTO(persistence::DailyTaskDTO{DailyTaskManager::LocalNow() + 100, 2, 4, Active}, true);
    EXPECT_EQ(task.Condition(), DailyTaskCondition::MovesLeft);
    EXPECT_EQ(task.Total(), 2);
    EXPECT_EQ(task.Progress(), 2) << "kept within the new goal";

    // Week adds the days in order, so position 2 is day 2. The restored id then has no task to
    // match.
    config.DailyTasks.erase(config.DailyTasks.begin() + 2);
    task.SetConfig(config);
    task.ApplyServerSaveDTO(persistence::DailyTaskDTO{DailyTaskManager::LocalNow() + 100, 2, 0, Active}, true);
    EXPECT_FALSE(task.IsAvailable()) << "no task for the day";
}

// Open changes the data without telling anyone. A test that switches city must raise
// OnEpisodeOpenedEvent itself afterwards.
struct MapProgress : map::IMapProgressManagerStub {
    std::optional<map::MapEpisodeProgress> MaxOpenedEpisode() const override { return city; }
    bool LastEpisodeInGame() const override { return false; }
    bool IsMaxLevelInGame() const override { return false; }
    /// A city of `points` levels from `first`, of which the first `crowns` were won at the first attempt.
    void Open(int first, int points, int crowns, const std::string& id) {
        city = map::MapEpisodeProgress{.Id = id};
        for (int i = 0; i < points; ++i) {
            map::MapPointProgress point{.LevelIndex = first + i};
            if (i < crowns) point.Attempt = {{map::AttemptMechanics::FA, 1, 1}};
            city->Points.push_back(point);
        }
    }
    std::optional<map::MapEpisodeProgress> city;
};

struct Meta : map::IMapMetaManagerStub {
    std::optional<map::MapEpisodeMeta> GetEpisodeById(const std::string& id) const override {
        return map::MapEpisodeMeta{.Id = id, .NameLocale = "CITY_" + id};
    }
};

// The chests are listed with thresholds 9, 3, 6 and 12, out of order on purpose of the check that
// they are reached by threshold. In the first location the thresholds are a third, so 3, 1, 2 and
// 4, and the coins equal the default threshold; elsewhere the coins are ten times it.
FirstAttemptConfig FourChests() {
    using enum rewards::ChestType;
    FirstAttemptConfig config{.Enabled = true, .FirstLocationLevels = 20};
    const std::pair<rewards::ChestType, int> chests[] = {
        {FirstAttempt_2, 9}, {FirstAttempt_0, 3}, {FirstAttempt_1, 6}, {FirstAttempt_3, 12}};
    int id = 0;
    for (const auto& [type, crowns] : chests)
        config.Chests.push_back({.Id = ++id,
                                 .RewardItemsForFirstLocation = {{GeneralItemId::Coin, crowns}},
                                 .RewardItemsDefault = {{GeneralItemId::Coin, crowns * 10}},
                                 .Type = type,
                                 .CrownCountDefault = crowns,
                                 .CrownCountForFirstLocation = crowns / 3});
    return config;
}

struct FirstAttempts : Neighbours {
    FirstAttempts() {
        context->Injector().Map<map::IMapProgressManager>().ToValue(map);
        context->Injector().Map<map::IMapMetaManager>().ToValue(meta);
        // The city must be open before the event joins and starts. Its levels are 100 to 114.
        map.Open(100, 15, 0, "paris");
        Join(event);
        event.SetConfig(FourChests());
        event.ApplySaveDTO({});
        event.Init();
    }
    // The result is filled in before ReportWin. The last number of the attempt entry is 1 for a
    // crown and 0 for a win that brings none.
    void Win(int levelIndex, bool atFirstAttempt) {
        lastLevel.result.IsLevelComplete = true;
        lastLevel.result.AttemptsStructure = {{map::AttemptMechanics::FA, 1, atFirstAttempt ? 1 : 0}};
        event.ReportWin(levelIndex);
    }
    MapProgress map;
    Meta meta;
    FirstAttemptManager event;
};

TEST_F(FirstAttempts, CrownsFillTheChestsAndTheCitysLastLevelOffersTheLargestReached) {
    EXPECT_EQ(event.CurrentCity(), "CITY_paris");
    for (int level = 100; level < 103; ++level) Win(level, true);
    // Three crowns meet the threshold of 3, but the chest stays unreported until
    // TryToUpdateNextChestData takes up the pending change.
    EXPECT_FALSE(event.ReachedChest());
    EXPECT_TRUE(event.IsPendingChestChangeEffect()) << "the first chest, in threshold order, is reached";
    event.TryToUpdateNextChestData();
    ASSERT_TRUE(event.ReachedChest());
    EXPECT_EQ(event.ReachedChest()->CrownCount, 3);
    // Level 103 brings no crown and 104 to 106 bring three, so progress goes from 3 to 6.
    for (int level = 103; level < 107; ++level) Win(level, level != 103);
    EXPECT_EQ(event.Progress(), 6);
    EXPECT_TRUE(event.IsPendingChestChangeEffect());
    event.TryToUpdateNextChestData();
    EXPECT_EQ(event.ReachedChest()->CrownCount, 6);
    // Progress towards a chest counts from the last one reached: 9 less 6 leaves 3 to gather, with
    // none of them so far.
    EXPECT_EQ(event.NextChestProgressData().Total, 3);
    EXPECT_EQ(event.ProgressForChest(), 0);
    EXPECT_FALSE(event.IsRewardPending());

    // Level 114 is the last of the city. Its crown makes 7, still short of 9, so the chest offered
    // is the one for 6 with its 60 coins.
    Win(114, true);
    ASSERT_TRUE(event.IsRewardPending());
    ASSERT_TRUE(event.WinChest());
    EXPECT_EQ(event.WinChest()->Type, rewards::ChestType::FirstAttempt_1);
    EXPECT_EQ(event.RewardItems(), (std::vector<persistence::RewardItem>{{GeneralItemId::Coin, 60}}))
        << "a city of 15 points takes the default lists";
    EXPECT_EQ(event.GetChestType(), FirstAttemptChestType::Medium);

    // The new city is in place before the event is raised, so the manager finds it when it asks
    // the map.
    map.Open(115, 20, 0, "rome");
    map.OnEpisodeOpenedEvent.Invoke("rome", 2);
    EXPECT_EQ(event.Progress(), 0) << "the next city starts again";
    EXPECT_FALSE(event.IsRewardPending());
    EXPECT_FALSE(event.ReachedChest()) << "no chest of the last city is kept";
    EXPECT_EQ(event.ProgressForChest(), 0);
    EXPECT_EQ(event.Chests().front().CrownCount, 1) << "a city of 20 points has the first location's thresholds";
}

TEST_F(FirstAttempts, ACityWonBeforeTheFirstThresholdGivesNoChestAndHillClimbAddsNothing) {
    Win(100, true);
    Win(101, false);
    EXPECT_EQ(event.Progress(), 1);
    // This second crown still leaves the city below the lowest threshold of 3.
    Win(114, true);
    EXPECT_FALSE(event.IsRewardPending());
    EXPECT_FALSE(event.WinChest());
    const int64_t now = ManagerHelper::Now();
    EXPECT_EQ(event.EventExpireTS(), now + 1);
}

TEST_F(FirstAttempts, WithoutAConfigurationOrChestsTheEventIsUnavailable) {
    FirstAttemptConfig empty = FourChests();
    empty.Chests.clear();
    event.SetConfig(empty);
    // This manager is never joined, configured or started, and its availability must still be
    // answerable.
    FirstAttemptManager unconfigured;
    for (const FirstAttemptManager* manager : {&event, &unconfigured}) {
        EXPECT_FALSE(manager->IsAvailable());
        EXPECT_FALSE(manager->IsIconActive());
    }
    Win(114, true);
    EXPECT_EQ(event.Progress(), 0);
    EXPECT_FALSE(event.IsRewardPending());
}

}  // namespace
}  // namespace hv::events
