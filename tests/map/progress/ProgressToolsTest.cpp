/*
 * Checks three managers that work around the map's progress: one picks a level's difficulty
 * variant, one brings old saves up to date, and one carries out level cheats. Each fixture maps
 * small stubs into an injector and then injects the manager, in that order. The stubs are plain
 * objects that the test keeps: it sets their fields to steer the manager and reads them to see
 * what the manager did. For migration and cheats a ProgressWorld is played to its starting state
 * before the manager is injected.
 */
#include <gtest/gtest.h>

#include "map/progress/MapCheatsManager.hpp"
#include "map/progress/MigrationManager.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IStarChestManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/map/MapWorld.hpp"

namespace hv::map::test {
namespace {

struct Thresholds : level::IZirur2BridgeStub {
    // An empty optional stands for a configuration without thresholds, which is also the state
    // before a test sets them.
    std::optional<std::vector<int>> AlternativeColorConfigsIndexes() const override { return thresholds; }
    std::optional<std::vector<int>> thresholds;
};

struct NotAbandoned : level::ILastLevelResultManagerStub {
    level::LevelResult& Result() override { return result; }
    level::LevelResult result;
};

struct Difficulty : testing::Test {
    Difficulty() {
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<level::ILastLevelResultManager>().ToValue(last);
        injector.Inject(difficulty);
    }

    hv::test::TestRun run;
    // The stubs stand before the injector and the manager, so they are destroyed after them. The
    // tests change the stub's thresholds after injection and the manager sees the change, so it
    // works with this very object.
    Thresholds bridge;
    NotAbandoned last;
    Injector injector;
    DynamicDifficultyAdjustmentsManager difficulty;
};

TEST_F(Difficulty, FailedAttemptsChooseTheVariantAndAWinFreezesIt) {
    bridge.thresholds = {{3, 6}};
    // With thresholds 3 and 6, failing attempt 1 already gives variant 1 and failing attempt 4
    // gives variant 2. A report therefore reaches a threshold two attempts before its number: 1 +
    // 2 = 3 and 4 + 2 = 6.
    const int expected[] = {1, 1, 1, 2};
    for (int attempt = 1; attempt <= 4; ++attempt) {
        difficulty.ReportLevelEnd(7, LevelEndResult::Fail, attempt);
        EXPECT_EQ(difficulty.GetConfigIndex(7), expected[attempt - 1]) << attempt;
    }
    difficulty.ReportLevelEnd(7, LevelEndResult::Complete, 5);
    // Under the new threshold a ninth failed attempt would choose variant 1. The level keeps 2,
    // because the win has settled it.
    bridge.thresholds = {{1}};
    difficulty.ReportLevelEnd(7, LevelEndResult::Fail, 9);
    EXPECT_EQ(difficulty.GetConfigIndex(7), 2) << "frozen by the win";

    // This manager is never injected, so the index it gives can come only from the save.
    DynamicDifficultyAdjustmentsManager restored;
    restored.ApplySaveDTO(difficulty.GetSaveDTO());
    EXPECT_EQ(restored.GetConfigIndex(7), 2);
}

TEST_F(Difficulty, TheLastThresholdReachedChoosesByItsFirstPlace) {
    const struct {
        std::optional<std::vector<int>> thresholds;
        int attempt;
        int index;
    } cases[] = {{std::vector{0, 5}, 1, 0}, {std::vector{6, 3}, 4, 2}, {std::vector{3, 3}, 3, 1}, {std::nullopt, 9, 0}};
    for (const auto& [thresholds, attempt, index] : cases) {
        bridge.thresholds = thresholds;
        EXPECT_EQ(difficulty.CalculateAlternateColorConfigIndex(attempt), index) << attempt;
    }
}

TEST_F(Difficulty, TheServersCounterFreezesALevel) {
    difficulty.ProcessConfigIndex(3, 1);
    // The server's counter of 2 replaces the local index 1 and completes the level. Level 4 comes
    // without a counter and is not touched.
    difficulty.ApplyServerSaveDTO(3, MapPointAttemps{AttemptMechanics::DDA, 2, 0});
    difficulty.ApplyServerSaveDTO(4, std::nullopt);
    EXPECT_EQ(difficulty.GetConfigIndex(3), 2);
    EXPECT_TRUE(difficulty.IsConfigIndexCompleted(3));
    EXPECT_FALSE(difficulty.IsConfigIndexProcessing(4));
}

struct Inventory : economy::IInventoryManagerStub {
    int Stars() const override { return stars; }
    void Add(economy::GeneralItemId id, int count, bool, const economy::OptionalMovement&) override {
        // Counts stars only, so that any other item a manager hands out cannot distort the totals.
        if (id == economy::GeneralItemId::Star) stars += count;
    }
    int stars = 0;
};

struct StarChest : rewards::IStarChestManagerStub {
    void SetTotalStars(int value) override { total = value; }
    int NeedStars() const override { return 20; }
    // Marks that no total was set. A 0 would not do, as it could also be a real total.
    int total = -1;
};

struct Ads : economy::IAdsManagerStub {
    void Reset() override { ++resets; }
    int resets = 0;
};

struct Migration : testing::Test {
    Migration() : world({Episode("Amsterdam", 1, 10)}) {
        world.progress.CheckEmbeddedEpisodes();
        world.OpenFirstPointOfNewest();
        world.Win(1);
        // One star and eight times three make 25, more than the 20 that the chest needs, so the
        // clamping can be seen.
        for (int level = 0; level < 8; ++level) world.Win(3);  // 25 stars in all.
        world.injector.Map<economy::IInventoryManager>().ToValue(inventory);
        world.injector.Map<rewards::IStarChestManager>().ToValue(chest);
        world.injector.Map<economy::IAdsManager>().ToValue(ads);
        world.injector.Inject(migration);
    }

    // The save has to be applied before Init, which decides by the saved version which steps to
    // run.
    void StartFrom(std::string version) {
        migration.ApplySaveDTO(ClientSaveDTO{.Version = std::move(version)});
        migration.Init();
    }

    ProgressWorld world;
    Inventory inventory;
    StarChest chest;
    Ads ads;
    MigrationManager migration;
};

TEST_F(Migration, AnOldSaveGetsItsMapStarsOnceAndEachLaterStepRunsBySavedVersion) {
    ASSERT_EQ(world.progress.TotalStars(), 25);
    StartFrom("1.1.11");
    EXPECT_EQ(inventory.stars, 25);
    // The migration also marks the passed levels as synced, so that none is left waiting to be
    // sent.
    EXPECT_TRUE(world.progress.GetNotSyncedLevels().empty());
    EXPECT_EQ(chest.total, 20) << "the chest's total is clamped to what it needs";
    EXPECT_EQ(ads.resets, 1);
    EXPECT_EQ(migration.ClientVersion(), MigrationManager::RuntimeVersion());

    // Runs Init twice more, once on the same manager and once on a new one that knows only the
    // save. Both find the current version recorded and repeat no step.
    migration.Init();
    MigrationManager restarted;
    world.injector.Inject(restarted);
    restarted.ApplySaveDTO(migration.GetSaveDTO());
    restarted.Init();
    EXPECT_EQ(inventory.stars, 25) << "once";
    EXPECT_EQ(ads.resets, 1);
}

TEST_F(Migration, EachStepLooksAtTheVersionThatWroteTheSave) {
    const struct {
        const char* version;
        int starsBefore;
        int starsAfter;
        bool chestSet;
        int resets;
    } cases[] = {{"1.1.11", 10, 10, true, 1}, {"1.1.16", 0, 0, false, 1}, {"1.1.19", 0, 0, false, 0}};
    for (const auto& [version, before, after, chestSet, resets] : cases) {
        // The stubs live through all the cases, so what the previous round left in them has to be
        // cleared first.
        inventory.stars = before;
        chest.total = -1;
        ads.resets = 0;
        StartFrom(version);
        EXPECT_EQ(inventory.stars, after) << version;
        EXPECT_EQ(chest.total != -1, chestSet) << version;
        EXPECT_EQ(ads.resets, resets) << version;
    }
    migration.ApplySaveDTO({});
    ads.resets = 0;
    migration.Init();
    EXPECT_EQ(ads.resets, 0) << "a save without the record counts as written by this version";
}

struct Player : services::IPlayerManagerStub {
    void CheatSetLevel(int level, bool) override { this->level = level; }
    int level = -1;
};

struct Cheats : testing::Test {
    // The episodes hold 10, 5 and 5 levels: indexes 0 to 9, 10 to 14 and 15 to 19. Only Amsterdam
    // is open at the start.
    Cheats() : world({Episode("Amsterdam", 1, 10), Episode("Paris", 2, 5), Episode("Rome", 3, 5)}) {
        world.progress.CheckEmbeddedEpisodes();
        world.OpenFirstPointOfNewest();
        world.injector.Map<economy::IInventoryManager>().ToValue(inventory);
        world.injector.Map<services::IPlayerManager>().ToValue(player);
        world.injector.Inject(cheats);
    }

    ProgressWorld world;
    Inventory inventory;
    Player player;
    MapCheatsManager cheats;
};

TEST_F(Cheats, PassingALevelPassesThoseBeforeItAndOpensTheNext) {
    MapPointProgress second = world.progress.GetPoint(1).value();
    second.State = MapPointStates::Passed;
    second.StarsCount = 2;
    // Reported straight to the progress, which does not touch the inventory. The stars counted
    // below therefore all come from the cheat.
    world.progress.ReportPoint(second);

    MapPointProgress seventh = world.progress.GetPoint(6).value();
    seventh.State = MapPointStates::Passed;
    cheats.ChangeLevel(seventh);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(world.progress.GetPoint(i).value().State, MapPointStates::Passed) << i;
    EXPECT_EQ(world.progress.GetPoint(1).value().StarsCount, 2) << "stars that it had stay";
    // Levels 0 to 6 are seven, and level 1 already had its stars, so six levels are paid three
    // each.
    EXPECT_EQ(inventory.stars, 6 * 3);
    EXPECT_EQ(world.progress.GetPoint(7).value().State, MapPointStates::Opened);
    EXPECT_EQ(player.level, 7);

    MapPointProgress closed = world.progress.GetPoint(9).value();
    // Handing in a point that is still Closed does not pass or open it.
    cheats.ChangeLevel(closed);
    EXPECT_EQ(world.progress.GetPoint(9).value().State, MapPointStates::Closed);
}

TEST_F(Cheats, OpeningALevelFarAheadOpensTheOfferedEpisodesInTurn) {
    // Index 12 is the third level of Paris. All ten levels of Amsterdam have to be passed first,
    // and then Paris is opened from the offer.
    cheats.OpenLevel(12);
    EXPECT_EQ(world.progress.Episodes().size(), 2u);
    EXPECT_EQ(world.progress.MaxOpenedPoint().value().LevelIndex, 12);
    EXPECT_EQ(world.progress.GetPoint(9).value().State, MapPointStates::Passed);

    cheats.OpenLevel(5000);
    // The three episodes hold 20 levels, so 5000 is cut down to index 19, and Rome is opened on
    // the way.
    EXPECT_EQ(world.progress.MaxOpenedPoint().value().LevelIndex, 19) << "beyond the map is its last level";
    EXPECT_EQ(player.level, 19);
}

}  // namespace
}  // namespace hv::map::test
