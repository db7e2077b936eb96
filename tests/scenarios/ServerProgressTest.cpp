#include <gmock/gmock.h>

#include <memory>

#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/IConflictManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/rewards/IPostcardManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "persistence/sync/ApplyServerProgressTasks.hpp"
#include "tests/scenarios/DriverSteps.hpp"

// The server's progress, taken over after a conflict, may name what the content has never had: a postcard of a city
// that is not there, levels past the last. The content is fetched once more, and what it still lacks is dropped.
namespace hv::drive {
namespace {

using persistence::CompletedLevelDTO;

struct ServerProgress : GameOnTheMapAt {
    ServerProgress() : GameOnTheMapAt(12) {}

    /// Runs the task as the start's queue does and gives it the time of a content reload.
    bool Finishes(const std::shared_ptr<Task>& task) {
        game.Require<IManageableTaskScheduler>().ExecuteImmediately(task);
        driver.Do("wait 30");
        return task->IsCompleted();
    }

    IInjector& Injector() { return game.FindContext()->Injector(); }
};

TEST_F(ServerProgress, PostcardsThatTheContentLacksAreDroppedAfterOneReloadAndTheOthersTaken) {
    auto& postcards = game.Require<rewards::IPostcardManager>();
    const rewards::PostcardCollectionMeta collection = postcards.CollectionsMeta().at(0);
    const std::string known = collection.Postcards.back().Id;
    persistence::PostcardStorageDTO storage{
        .ChestProgress = persistence::PostcardChestProgressDTO{
            .Collections = {{.Id = collection.Id,
                             .Postcards = {{.Id = known, .IsAchieved = true},
                                           {.Id = "of-no-city", .IsAchieved = true}}},
                            {.Id = "no-city", .Postcards = {{.Id = "of-no-city-2"}}}},
            .DispatchRewardIndex = 2}};
    persistence::GetAllProgressResponseDTO progress;
    progress.PostCardStorage = game.Require<persistence::ILocalDataManager>().Serialize(storage);
    game.Require<persistence::IConflictManager>().SetConflictingProgress(progress);

    ASSERT_TRUE(Finishes(std::make_shared<persistence::ApplyServerPostcardProgressTask>(Injector())))
        << "it fetches the content again without end";
    const auto taken = postcards.FindPostcardProgress(known);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->State, rewards::PostcardStates::Passed);
    EXPECT_FALSE(postcards.FindPostcardProgress("of-no-city"));
}

TEST_F(ServerProgress, LevelsPastTheContentAreDroppedAfterOneReloadAndTheOthersTaken) {
    auto& map = game.Require<map::IMapProgressManager>();
    std::vector<CompletedLevelDTO> levels = map.GenerateServerProgress().value();
    ASSERT_EQ(levels.size(), 11u) << "levels 1 to 11 passed";
    levels.push_back(levels.back());
    levels.back().LevelNumber = game.Require<map::IMapMetaManager>().MaxLevelIndexInGame() + 3;
    levels.erase(levels.begin() + 10);  // The server has not heard of the last level won here.
    levels.at(9).EpisodeID = 977;       // Nor is this level's episode one of ours.
    persistence::GetAllProgressResponseDTO progress;
    progress.CompletedLevels = levels;
    game.Require<persistence::IConflictManager>().SetConflictingProgress(progress);

    ASSERT_TRUE(Finishes(std::make_shared<persistence::ApplyServerMapProgressTask>(Injector())))
        << "it fetches the content again without end";
    EXPECT_EQ(map.MaxOpenedLevelIndex(), 10) << "levels 1 to 10 passed, and the eleventh open";
    const auto tenth = map.FindPoint(9);
    ASSERT_TRUE(tenth);
    EXPECT_EQ(tenth->State, map::MapPointStates::Passed);
}

}  // namespace
}  // namespace hv::drive
