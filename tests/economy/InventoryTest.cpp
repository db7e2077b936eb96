#include <gtest/gtest.h>

#include <limits>

#include "economy/InventoryManager.hpp"
#include "framework/injection/Injector.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::economy {
namespace {

using enum GeneralItemId;

struct QuietAnalytics : services::IAnalyticManagerStub {
    void GoldBalance() override {}
    void PowerUpUpdate(GeneralItemId) override {}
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
    run.RunFor(62);
    EXPECT_FALSE(inventory.TrySelectBooster(BombBooster, 1));
}

}  // namespace
}  // namespace hv::economy
