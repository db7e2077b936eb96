/*
 * Checks how the tasks that follow a level carry its result into the map's progress, the star
 * count and the player's level. The fixture leaves the stored point with fewer stars than the
 * result reports, so a test can tell whether the result was taken over. The tasks run on a real
 * scheduler that advances only when the tests tick it, and the stub services keep what they are
 * given.
 */
#include <gtest/gtest.h>

#include "framework/context/TimerManager.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "map/animations/AchieveStarsTasks.hpp"
#include "map/flow/AfterLevelTasks.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "tests/map/MapWorld.hpp"
#include "tests/support/framework/RunTicked.hpp"

namespace hv::map::test {
namespace {

struct Results : level::ILastLevelResultManagerStub {
    level::LevelResult& Result() override { return result; }
    level::LevelResult result;
};

struct Inventory : economy::IInventoryManagerStub {
    int Stars() const override { return stars; }
    // Counts stars and ignores other items. It adds instead of replacing, so stars given twice
    // show up as a sum.
    void Add(economy::GeneralItemId id, int count, bool, const economy::OptionalMovement&) override {
        if (id == economy::GeneralItemId::Star) stars += count;
    }
    int stars = 0;
};

struct Player : services::IPlayerManagerStub {
    void SetLevel(int value) override { level = value; }
    // Starts at a value that is no level index, so an unset level cannot pass for a set one.
    int level = -1;
};

/// A won level of the first city, as the level reported it; the map has not shown it yet.
struct AfterLevel : testing::Test {
    // The episode has to be checked in and its first point opened before Win can pass it. Win(1)
    // stores one star, while the result below says three, and StarsToAdd is the difference of two.
    AfterLevel() : world({Episode("Amsterdam", 1, 10)}) {
        world.progress.CheckEmbeddedEpisodes();
        world.OpenFirstPointOfNewest();
        world.Win(1);
        world.injector.Map<level::ILastLevelResultManager>().ToValue(results);
        world.injector.Map<economy::IInventoryManager>().ToValue(inventory);
        world.injector.Map<services::IPlayerManager>().ToValue(player);
        results.result = {.Level = 1,
                          .Score = 5000,
                          .Stars = 3,
                          .StarsToAdd = 2,
                          .Attempts = 4,
                          .FirstCompletionAttempts = 2,
                          .IsLevelComplete = true,
                          .IsDirty = true};
    }

    // Three ticks have to be enough for the task to complete. A failed assertion leaves this
    // helper but not the test that called it.
    void Run(const TaskPtr& task) {
        scheduler.RunTask(task);
        hv::test::RunTicked(world.run, tick, 3);
        ASSERT_EQ(task->State(), TaskState::Completed);
    }

    // The order of the members matters: the timer is built on the tick manager and the scheduler
    // on the timer, and destruction runs the other way round.
    ProgressWorld world;
    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    Results results;
    Inventory inventory;
    Player player;
};

TEST_F(AfterLevel, ASilentReportPassesThePointOpensTheNextAndMovesThePlayerOn) {
    Run(std::make_shared<ReportMapProgressSilentlyTask>(world.injector));
    const MapPointProgress point = world.progress.FindPoint(1).value();
    EXPECT_EQ(point.State, MapPointStates::Passed);
    // Raised from the one star that the fixture stored.
    EXPECT_EQ(point.StarsCount, 3);
    EXPECT_EQ(point.Score, 5000);
    EXPECT_EQ(point.FirstCompletionAttempts, 2);
    EXPECT_EQ(world.progress.FindPoint(2).value().State, MapPointStates::Opened);
    // The inventory receives the two new stars and not all three.
    EXPECT_EQ(inventory.stars, 2);
    // The player's level is the zero-based index of the open point, not its level number.
    EXPECT_EQ(player.level, world.progress.MaxOpenedPoint().value().LevelIndex);
    EXPECT_TRUE(results.result.IsDirty) << "the caller clears the result";
}

TEST_F(AfterLevel, ARoyalRushResultChangesNoPointOfTheMapButItsStarsStillCount) {
    results.result.LastGameMode = level::Zirur2GameType::RoyalRush;
    // A copy taken before the tasks run; it still has the single star from the fixture.
    const MapPointProgress before = world.progress.FindPoint(1).value();
    Run(std::make_shared<ReportMapProgressSilentlyTask>(world.injector));
    // Each of the two tasks adds two stars, which makes the four expected below.
    Run(std::make_shared<AchieveStarsImmediateTask>(world.injector, 1, 2, true, true));
    const MapPointProgress after = world.progress.FindPoint(1).value();
    EXPECT_EQ(after.State, before.State);
    EXPECT_EQ(after.StarsCount, before.StarsCount);
    EXPECT_EQ(after.FirstCompletionAttempts, before.FirstCompletionAttempts);
    EXPECT_EQ(inventory.stars, 4) << "both the report and the stars task give the player the level's stars";
}

}  // namespace
}  // namespace hv::map::test
