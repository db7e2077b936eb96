/*
 * Checks the gift for a player who returns after an absence, measured from the player's last
 * session date to the present. The fixture loads four thresholds, and ReturnAfter moves the last
 * session back before it runs Init, which picks the gift and stores its id as pending.
 * CollectReward pays that gift, while Reset and an empty server record clear it.
 */
#include <gtest/gtest.h>

#include "framework/time/TimeHelper.hpp"
#include "rewards/bonus/WelcomeBackManager.hpp"
#include "tests/rewards/RewardFakes.hpp"

namespace hv::rewards {
namespace {

using economy::GeneralItemId;

struct WelcomeBack : testing::Test, test::RewardWorld {
    WelcomeBack() {
        localData.files["WelcomeBack"] = R"({"Rewards": [
            {"ID": 1, "MissingTime": 86400, "Reward": [{"Id": 11, "Quantity": 50}]},
            {"ID": 2, "MissingTime": 259200, "Reward": [{"Id": 11, "Quantity": 100}, {"Id": 4, "Quantity": 2}]},
            {"ID": 3, "MissingTime": 604800, "Reward": [{"Id": 11, "Quantity": 300}]},
            {"ID": 4, "MissingTime": 604800, "Reward": [{"Id": 11, "Quantity": 400}]}]})";
        injector.Inject(manager);
        manager.EarlyInit();
    }

    /// A start-up that long after the last one.
    void ReturnAfter(int64_t seconds) {
        player.LastSessionDate = TimeHelper::UtcTimestamp() - seconds;
        manager.Init();
    }

    WelcomeBackManager manager;
};

TEST_F(WelcomeBack, TheLargestThresholdReachedWinsAndTheLaterOfEqualOnes) {
    // With thresholds of 86400, 259200 and twice 604800 seconds: 300000 passes the first two and
    // earns gift 2; 86400 equals the first, which is enough for gift 1; 700000 passes them all,
    // and of the two equal ones the later, 4, wins.
    const struct {
        int64_t absence;
        int pending;
    } cases[] = {{300'000, 2}, {86'400, 1}, {700'000, 4}};
    for (const auto& [absence, pending] : cases) {
        // A pending gift outlives a start that earns none, so it is cleared to keep one case from
        // showing in the next.
        manager.Reset();
        ReturnAfter(absence);
        EXPECT_EQ(manager.PendingRewardID, pending) << absence << " s away";
        EXPECT_EQ(player.LastSessionDate, TimeHelper::UtcTimestamp());
    }
}

TEST_F(WelcomeBack, AShortAbsenceKeepsAnUnclaimedGiftAndAFirstStartEarnsNone) {
    ReturnAfter(300'000);
    ReturnAfter(60);
    EXPECT_EQ(manager.PendingRewardID, 2);
    manager.Reset();
    player.LastSessionDate = 0;
    manager.Init();
    EXPECT_FALSE(manager.HasPendingReward());
    EXPECT_NE(player.LastSessionDate, 0);
}

TEST_F(WelcomeBack, OfflineTheAbsenceKeepsGrowing) {
    network.isOnline = false;
    ReturnAfter(300'000);
    EXPECT_FALSE(manager.HasPendingReward());
    EXPECT_EQ(player.LastSessionDate, TimeHelper::UtcTimestamp() - 300'000);
}

TEST_F(WelcomeBack, TheGiftIsPaidOnceItemByItemAndReportedAsOne) {
    ReturnAfter(300'000);
    manager.CollectReward();
    manager.CollectReward();
    // The two grants are the two items of gift 2, not two payments: the second CollectReward finds
    // nothing pending.
    ASSERT_EQ(inventory.grants.size(), 2u);
    EXPECT_EQ(inventory.grants[1], (test::Items{{GeneralItemId::LineBooster, 2}}));
    ASSERT_TRUE(inventory.movements[1]);
    EXPECT_EQ(inventory.movements[1]->triggerSourceId, economy::ProductMovementDTO::TriggerSourceId::WelcomeBack);
    EXPECT_EQ(inventory.movements[1]->triggerId, "11");
    ASSERT_EQ(analytics.collects.size(), 1u);
    EXPECT_EQ(analytics.collects[0].items.size(), 2u);
    EXPECT_FALSE(manager.HasPendingReward());
}

TEST_F(WelcomeBack, ThePendingGiftTravelsInTheServerDictionary) {
    ReturnAfter(300'000);
    // The record itself is empty; the call leaves its result in the dictionary, under the
    // manager's own key.
    EXPECT_FALSE(manager.GetServerSaveDTO());
    EXPECT_EQ(dictionary.values[WelcomeBackManager::WelcomeBackPendingRewardID], 2);
    dictionary.values.clear();
    manager.ApplyServerSaveDTO({}, true);
    EXPECT_EQ(manager.PendingRewardID, -1);
}

TEST_F(WelcomeBack, AnUnknownPendingIdPaysNothing) {
    manager.PendingRewardID = 9;
    EXPECT_FALSE(manager.PendingRewardItems());
    EXPECT_FALSE(manager.HasPendingReward()) << "the window is not offered for it";
    manager.CollectReward();
    EXPECT_TRUE(inventory.grants.empty());
    EXPECT_FALSE(manager.HasPendingReward());
}

}  // namespace
}  // namespace hv::rewards
