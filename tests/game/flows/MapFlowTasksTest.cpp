/*
 * Runs the map's pop-up and advert tasks on real schedulers, with time moved on by hand. A task is
 * handed to the manageable scheduler, and Pass then ticks the run so that it can proceed. Windows
 * are not shown but recorded with their data, and the tests play the player's part by calling the
 * callbacks in that data. A task that waits for an answer therefore stays open until the test
 * gives one.
 */
#include <gmock/gmock.h>

#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "game/flows/MapFlowTasks.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IAdsOfferCommonRouter.hpp"
#include "stubs/ITreasureChestManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/support/FakeNetwork.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::game {
namespace {

using rewards::ChestType;
using testing::ElementsAre;

// Keeps the data of opened windows alive, so a test can still call its callbacks after the opening
// task has moved on.
struct Windows : ui::IWindowsManagerStub {
    void Open(ui::WindowId id, ui::WindowDataPtr data) override { opened.emplace_back(id, std::move(data)); }
    std::vector<std::pair<ui::WindowId, ui::WindowDataPtr>> opened;
};

// By default the chest is available but neither active nor still to be presented, which leaves the
// regular chest task nothing to show.
struct Chest : events::ITreasureChestManagerStub {
    bool IsAvailable() const override { return true; }
    bool IsActive() const override { return isActive; }
    bool IsPresented() const override { return isPresented; }
    int ReceivedChests() const override { return 0; }
    bool isActive = false;
    bool isPresented = true;
};

// Makes separate rewards of ten coins, not one sum: Coins(7) gives seven entries, which is what
// the limit per window counts.
std::vector<persistence::RewardItem> Coins(int count) {
    return std::vector<persistence::RewardItem>(count, {economy::GeneralItemId::Coin, 10});
}

struct MapFlowTasksTest : testing::Test {
    MapFlowTasksTest() {
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<events::ITreasureChestManager>().ToValue(chest);
        injector.Map<TaskScheduler>().ToValue(scheduler);
        injector.Map<IManageableTaskScheduler>().ToValue(manageable);
        // The scheduler is injected too, so the mappings above have to be in place first.
        injector.Inject(manageable);
    }

    void Pass(int count = 3) { hv::test::RunTicked(run, tick, count); }
    template <class Data>
    Data& Opened(size_t at) {
        // Fails loudly on a wrong assumption: at() throws when no such window was opened, and the
        // reference cast throws when its data is of another type.
        return dynamic_cast<Data&>(*windows.opened.at(at).second);
    }

    test::TestRun run;
    // The order matters here: the timer is built on the tick manager and the scheduler on the
    // timer.
    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    Injector injector;
    ManageableTaskScheduler manageable;
    Windows windows;
    Chest chest;
};

TEST_F(MapFlowTasksTest, PendingRewardsShowEachChestTypeWithItsFlightAndAtMostFiveAtATime) {
    // Seven wood rewards exceed one window's limit of five and one gold reward does not, so three
    // windows are expected: wood with 5, wood with 2, gold with 1.
    chest.PendingRewards[ChestType::TreasureWood] = Coins(7);
    chest.PendingRewards[ChestType::TreasureGold] = Coins(1);
    const auto task = std::make_shared<TreasureChestRewardHierarchyPopUpsOpenSequenceTask>(injector);
    manageable.ExecuteImmediately(task);
    Pass();

    // Plays one chest to its end. The last opened window is the chest; receiving its rewards opens
    // the flight window, so the same index expression then finds that one, and its callback opens
    // the next chest. No tick passes in between, so these steps have to follow at once. The
    // reference stays valid while the list grows, because it refers to the data and not to the
    // list's element.
    const auto take = [&] {
        auto& shown = Opened<rewards::RewardsWindowData>(windows.opened.size() - 1);
        EXPECT_TRUE(shown.IgnoreRewardDispatch);
        // Copied before the callbacks run, so the values compared are those the window was opened
        // with.
        const auto result = std::pair(shown.Type, shown.Rewards.size());
        shown.OnRewardReceived(shown.Rewards);
        Opened<rewards::AnimateAchieveRewardWindowData>(windows.opened.size() - 1).Callback();
        return result;
    };
    EXPECT_EQ(take(), std::pair(ChestType::TreasureWood, size_t{5}));
    EXPECT_EQ(take(), std::pair(ChestType::TreasureWood, size_t{2}));
    EXPECT_EQ(take(), std::pair(ChestType::TreasureGold, size_t{1}));
    Pass();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(chest.PendingRewards.empty());
}

TEST_F(MapFlowTasksTest, ATreasureChestWithNothingToShowAbortsItsStep) {
    // The sequence is shared by both halves of the test: the first needs its abort, the second
    // checks that the window receives this very object.
    const auto sequence = std::make_shared<ui::SequenceData>();
    int aborted = 0;
    sequence->ABORTED = [&] { ++aborted; };
    const auto task = std::make_shared<RegularTreasureChestHierarchyPopUpsOpenSequenceTask>(injector, sequence);
    manageable.ExecuteImmediately(task);
    Pass();
    EXPECT_EQ(aborted, 1);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(windows.opened.empty());

    // An active chest that has not been shown opens with at least the first level.
    chest.isActive = true;
    chest.isPresented = false;
    manageable.ExecuteImmediately(
        std::make_shared<RegularTreasureChestHierarchyPopUpsOpenSequenceTask>(injector, sequence));
    Pass();
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].first, ui::WindowId::TREASURE_CHEST);
    EXPECT_EQ(Opened<rewards::TreasureChestWindowData>(0).LevelToShow, 1);
    EXPECT_EQ(Opened<rewards::TreasureChestWindowData>(0).Sequence, sequence);
}

struct Ads final : economy::IAdsManagerStub {
    // Answers for one placement only, so a task that asked about another would find no advert.
    bool IsPlacementAvailable(economy::AdsPlacementId placement) const override {
        return available && placement == economy::AdsPlacementId::LevelComplete;
    }
    bool available = true;
};
struct Router final : economy::IAdsOfferCommonRouterStub {
    // Counts the start and returns without reporting an end, which leaves the task waiting until
    // the test raises OnDoneEvent.
    void Navigate() override { ++started; }
    int started = 0;
};

TEST_F(MapFlowTasksTest, TheAdvertAfterALevelWaitsForItsRouterOnlyWhenThereIsOne) {
    Ads ads;
    test::FakeNetwork network;
    Router router;
    injector.Map<economy::IAdsManager>().ToValue(ads);
    injector.Map<persistence::INetworkManager>().ToValue(network);
    injector.Map<economy::IAdsOfferCommonRouter>().ToValue(router);
    // Either condition is missing once: offline with an advert at hand, then online without one.
    // In both cases the task has to complete by itself and leave the router alone.
    const struct {
        bool online, available;
    } without[] = {{false, true}, {true, false}};
    for (const auto& [online, available] : without) {
        network.online = online;
        ads.available = available;
        const TaskPtr task =
            manageable.ExecuteImmediately(std::make_shared<InterstitialAdLevelCompleteTask>(injector, false, true));
        Pass();
        EXPECT_TRUE(task->IsCompleted()) << online << available;
    }
    EXPECT_EQ(router.started, 0);

    network.online = ads.available = true;
    const TaskPtr task =
        manageable.ExecuteImmediately(std::make_shared<InterstitialAdLevelCompleteTask>(injector, true, false));
    Pass();
    EXPECT_EQ(router.started, 1);
    EXPECT_EQ(router.Placement, economy::AdsPlacementId::LevelComplete);
    EXPECT_FALSE(router.IsShowOffer);
    EXPECT_TRUE(router.IsHideAnimateRewards);
    EXPECT_FALSE(router.IsForceSyncCoins);
    EXPECT_FALSE(task->IsCompleted()) << "the advert is still on";
    // The router reports false and the task still completes, so the wait ends with the event and
    // not with a favourable value.
    router.OnDoneEvent.Invoke(false);
    Pass();
    EXPECT_TRUE(task->IsCompleted());
}

}  // namespace
}  // namespace hv::game
