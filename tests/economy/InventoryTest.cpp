/*
 * Checks the rules by which the inventory keeps coins, boosters and timed grants, and how a bonus
 * is paid into it. The real inventory runs against a recording analytics fake and a fixed game
 * state. Many tests turn on the difference between what is owned and what the HUD already shows: a
 * grant made as unshown counts at once but stays out of the visible figures until they are synced.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "economy/InventoryManager.hpp"
#include "economy/bank/UserBonus.hpp"
#include "framework/injection/Injector.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::economy {
namespace {

using enum GeneralItemId;

// Movements and rewards are kept in the order they arrive, since the bonus test reads them by
// position.
struct QuietAnalytics : services::IAnalyticManagerStub {
    void GoldBalance() override {}
    void PowerUpUpdate(GeneralItemId) override {}
    void ProductMovement(const ProductMovementDTO& dto) override { movements.push_back(dto); }
    void RewardCollect(const std::vector<persistence::RewardItem>& reward, services::Locations, const std::string&,
                       AdsPlacementId, int) override {
        collected.push_back(reward);
    }
    std::vector<ProductMovementDTO> movements;
    std::vector<std::vector<persistence::RewardItem>> collected;
};

struct OnTheMap : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return &game::GameState::Main; }
};

struct Inventory : testing::Test {
    Inventory() {
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
        injector.Map<game::IGameStateManager>().ToValue(states);
        injector.Inject(inventory);
    }

    test::TestRun run;
    QuietAnalytics analytics;
    OnTheMap states;
    Injector injector;
    InventoryManager inventory;
};

// Spending 60 of 100 leaves 40 and brings the visible coins, still 0 until then, up to the same
// figure. Adding the largest int to those 40 would overflow, so the sum stops at the limit.
TEST_F(Inventory, CoinsAreNeitherOverdrawnNorOverflowed) {
    inventory.AddCoins(100, false);
    EXPECT_EQ(inventory.VisibleCoins(), 0) << "they have yet to fly to the HUD";
    EXPECT_FALSE(inventory.TrySpendCoins(101, true, {}));
    EXPECT_TRUE(inventory.TrySpendCoins(60, true, {}));
    EXPECT_EQ(inventory.VisibleCoins(), 40);
    inventory.AddCoins(std::numeric_limits<int>::max(), true);
    EXPECT_EQ(inventory.Coins(), std::numeric_limits<int>::max());
}

TEST_F(Inventory, ABoosterCanBeSelectedWhileItIsOwnedOrUnlimited) {
    EXPECT_FALSE(inventory.TrySelectBooster(BombBooster, 1));
    inventory.Add(LineBooster, 1, true, {});
    EXPECT_TRUE(inventory.TrySelectBooster(LineBooster, 1));

    inventory.Add(InfinityBombBooster, 60, true, {});
    EXPECT_TRUE(inventory.TrySelectBooster(BombBooster, 1));
    // The unlimited use lasts 60 seconds and no bomb booster is owned, so once 62 have passed
    // there is nothing left to select.
    run.RunFor(62);
    EXPECT_FALSE(inventory.TrySelectBooster(BombBooster, 1));
}

TEST_F(Inventory, AMarkerItemHoldsItsLastGrantAndShowsOnce) {
    inventory.Add(Spin, 2, false, {});
    inventory.Add(Spin, 1, false, {});
    EXPECT_EQ(inventory.Count(Spin), 1) << "a marker is replaced, not added to";
    // Nothing here grants ExtraMoves, yet it counts as 1, while Ticket, not granted either, is not
    // contained.
    EXPECT_EQ(inventory.Count(ExtraMoves), 1);
    EXPECT_FALSE(inventory.IsContains(Ticket));
    EXPECT_FALSE(inventory.IsBoostersOutOfSync()) << "a marker has no counter to fly to";
}

TEST_F(Inventory, UnshownGrantsWaitForTheFlightToTheHud) {
    inventory.Add(LineBooster, 5, false, {});
    inventory.Add(InfinityBombBooster, 3600, false, {});
    // A grant of 0 seconds neither adds to the waiting 3600 nor replaces it.
    inventory.Add(InfinityBombBooster, 0, false, {});
    ASSERT_TRUE(inventory.IsBoostersOutOfSync());
    // Asking for the unshown grants uses up the periods but not the units, so the second call
    // below gives a different answer from the first.
    auto unshown = inventory.GenerateDeSyncBoosters();
    EXPECT_EQ(unshown[LineBooster], 5);
    EXPECT_EQ(unshown[BombBooster], -3600) << "seconds of unlimited use count negative";
    unshown = inventory.GenerateDeSyncBoosters();
    EXPECT_FALSE(unshown.contains(BombBooster)) << "a period is shown once";
    EXPECT_TRUE(unshown.contains(LineBooster)) << "units stay unshown until the counters are synced";
    inventory.ForceSyncVisibleItems();
    EXPECT_FALSE(inventory.IsBoostersOutOfSync());
}

TEST_F(Inventory, WealthAndTheLeastOwnedBoosterFollowTheCounts) {
    inventory.AddCoins(100, true);
    inventory.Add(BombBooster, 1, true, {});
    inventory.Add(ColorMagnet, 2, true, {});
    EXPECT_EQ(inventory.UserCost(), 100 + 16 + 166) << "each kind is rounded down on its own";

    // Bomb, line and color bomb boosters now stand at 1 each and the color magnet at 2, so the
    // least owned is decided by a tie.
    for (const GeneralItemId booster : {LineBooster, ColorBombBooster}) inventory.Add(booster, 1, true, {});
    EXPECT_EQ(inventory.LowestCountBooster(), LineBooster) << "a tie keeps the earlier kind";
    inventory.Add(InfinityBombBooster, 60, true, {});
    // Line boosters drop to 0 and are the least owned. With 3 more they pass the color bomb's 1,
    // and the bomb booster, also at 1, is left out while unlimited.
    inventory.TrySpendItem(LineBooster, 1);
    EXPECT_EQ(inventory.LowestCountBooster(), LineBooster);
    inventory.Add(LineBooster, 3, true, {});
    EXPECT_EQ(inventory.LowestCountBooster(), ColorBombBooster) << "an unlimited booster is never the least owned";
}

// Of the three entries, the endless life is left out of both reports: two movements arrive, and
// one reward that lists two items.
TEST_F(Inventory, AUserBonusReportsEachGrantAsAMovementAndTheWholeAsOneReward) {
    const BonusUserItem bonus{
        .stuffList = {{EStuffType::Coins, 100}, {EStuffType::EndlessLife, 3600}, {EStuffType::Bomb, 2}}};
    bonus.Execute(inventory, analytics);
    EXPECT_EQ(inventory.Coins(), 100);
    EXPECT_EQ(inventory.VisibleCoins(), 100);
    EXPECT_EQ(inventory.Count(BombBooster), 2);
    // The count must be right before the loop below reads both movements by index.
    ASSERT_EQ(analytics.movements.size(), 2U) << "unlimited lives are not given this way";
    for (const auto& [movement, item, amount] :
         {std::tuple{analytics.movements[0], Coin, 100}, std::tuple{analytics.movements[1], BombBooster, 2}}) {
        EXPECT_EQ(movement.action, ProductMovementDTO::Action::Rewarded);
        EXPECT_EQ(movement.productType, item);
        EXPECT_EQ(movement.amount, amount);
    }
    ASSERT_EQ(analytics.collected.size(), 1U);
    EXPECT_EQ(analytics.collected[0].size(), 2U);
}

}  // namespace
}  // namespace hv::economy
