/*
 * Takes DailyTaskManager through levels, claims and midnights with a task for each weekday.
 * Progress has two stages: bombs reported through the bridge gather in AccumulatedProgress while a
 * level runs, and a won new level commits them to Progress. At the goal the status becomes Pending
 * and waits for ApplyRewardSilence; UpdateActivity then either starts the new day's task or leaves
 * the claimed one Completed.
 */
#include <gtest/gtest.h>

#include "events/dailytask/DailyTaskManager.hpp"
#include "tests/events/LevelNeighbours.hpp"

namespace hv::events {
namespace {

using namespace fakes;
using economy::GeneralItemId;
using enum persistence::DailyTaskStatus;

/// Every weekday asks for bombs; the reward is as many coins as the day's number plus one.
DailyTaskConfig Week(int total = 5) {
    DailyTaskConfig config{.LevelToStart = 5};
    for (int day = 0; day < 7; ++day)
        config.DailyTasks.push_back({day, DailyTaskCondition::CreateBombPU, {GeneralItemId::Coin, day + 1}, total});
    return config;
}

struct DailyTasks : Neighbours {
    DailyTasks() {
        player->level = 10;
        // The selected level equals the player's own, which makes it a new one; a test picks 4 to
        // make it a replay.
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
        // One second before midnight this steps 2 s, so the clock lands inside the new day and not
        // on its edge.
        const int64_t now = DailyTaskManager::LocalNow();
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
    bridge.selected = 4;
    Bombs(3);
    lastLevel.End(true);
    EXPECT_EQ(task.Progress(), 3) << "a replay of an old level";
    bridge.selected = 10;
    Bombs(9);
    // With 3 of 5 already committed there is room for 2, so nine bombs count as 2.
    EXPECT_EQ(task.AccumulatedProgress(), 2) << "the level's count stops at the goal";
    lastLevel.End(true);
    EXPECT_EQ(task.Progress(), 5);
    EXPECT_EQ(task.Status(), Pending);
}

TEST_F(DailyTasks, AGoalReachedOneDayAndClaimedTheNextPaysThatDayAndStartsTheNewDaysTask) {
    // The test may run on any weekday, so later days are worked out from this id modulo 7: day 6
    // is followed by day 0.
    const int monday = task.DailyTaskId();
    Bombs(5);
    lastLevel.End(true);
    ASSERT_EQ(task.Status(), Pending);
    ToNextDay();
    EXPECT_EQ(task.Status(), Pending) << "a reached goal outlives its day";
    EXPECT_EQ(task.DailyTaskId(), monday);
    // The claim comes before the turnover, because the reward has to be read from the old day's
    // task.
    task.ApplyRewardSilence();
    task.UpdateActivity();
    EXPECT_EQ(inventory->Granted(GeneralItemId::Coin), monday + 1) << "the reward of the day it was reached";
    EXPECT_EQ(task.DailyTaskId(), (monday + 1) % 7);
    EXPECT_EQ(task.Status(), Active);
    EXPECT_TRUE(task.IsAvailable());

    // The claim has already moved the task to monday + 1, so the loop starts at 2. Day 7 comes
    // round to the weekday that was claimed, and day 8 is one past it.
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
    // A second claim on a completed task must find nothing left to pay.
    task.ApplyRewardSilence();
    EXPECT_EQ(inventory->grants.size(), 1u) << "one claim, one reward";
    EXPECT_EQ(task.Condition(), DailyTaskCondition::CreateBombPU) << "the configuration is left alone";
}

TEST_F(DailyTasks, ARestoreWithAnotherDaysTaskTakesThatTasksGoalAndAMissingDayIsUnavailable) {
    DailyTaskConfig config = Week(5);
    config.DailyTasks[2].Total = 2;
    config.DailyTasks[2].Condition = DailyTaskCondition::MovesLeft;
    task.SetConfig(config);
    // The save carries progress 4 for day 2, whose goal is now 2, so it is cut to 2.
    task.ApplyServerSaveDTO(persistence::DailyTaskDTO{DailyTaskManager::LocalNow() + 100, 2, 4, Active}, true);
    EXPECT_EQ(task.Condition(), DailyTaskCondition::MovesLeft);
    EXPECT_EQ(task.Total(), 2);
    EXPECT_EQ(task.Progress(), 2) << "kept within the new goal";

    // Position 2 now holds day 3's task. The event is unavailable only if the task is found by its
    // day number and not by its position.
    config.DailyTasks.erase(config.DailyTasks.begin() + 2);
    task.SetConfig(config);
    task.ApplyServerSaveDTO(persistence::DailyTaskDTO{DailyTaskManager::LocalNow() + 100, 2, 0, Active}, true);
    EXPECT_FALSE(task.IsAvailable()) << "no task for the day";
}

}  // namespace
}  // namespace hv::events
