/*
 * Runs the purchase of extra moves from the out-of-moves window to the board, with the real
 * inventory, shop, ladder and routers over faked services. The fixture wires everything through
 * one injector, and its Buy method takes one purchase through the router and returns the coins it
 * cost. The fakes record what reaches them, so a test can look at the board's moves or the last
 * opened window. Where a purchase needs the bank, the test plays the store's part itself: it
 * grants the coins, raises the bought event and confirms.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/backoffice/LevelAttemptInfo.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/persistence/save/SerializableProcessorManager.hpp"
#include "economy/CoinsShopManager.hpp"
#include "economy/ExtraMovesManager.hpp"
#include "economy/InventoryManager.hpp"
#include "economy/routers/BankBuyMovesRouter.hpp"
#include "economy/routers/BankCommonBuyRouter.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IBankAnalyticsManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IHillClimbManager.hpp"
#include "stubs/IKestruneBankManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IRoyalRushManager.hpp"
#include "stubs/ISaveManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2AnalyticsManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/FakeNetwork.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::economy {
namespace {

using testing::ElementsAre;
using ui::WindowId;

struct Analytics : services::IAnalyticManagerStub {
    void GoldBalance() override {}
    void PowerUpUpdate(GeneralItemId) override {}
    void InAppPurchase(GeneralItemId, int, int) override {}
};
// The attempt is handed out by reference, so what one purchase writes into it is still there for
// the next.
struct LevelAnalytics : services::IZirur2AnalyticsManagerStub {
    void AddSpentGold(double) override {}
    backoffice::LevelAttemptInfo& LevelAttemptInfoMediator() override { return attempt; }
    backoffice::LevelAttemptInfo attempt;
};
struct InALevel : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return &game::GameState::Game; }
};
struct MainLevels : events::IHillClimbManagerStub {
    bool IsHillClimbGame() const override { return false; }
};
struct NoRush : events::IRoyalRushManagerStub {
    bool IsRoyalRushGame() const override { return false; }
};
struct Player : services::IPlayerManagerStub {
    int Level() const override { return 11; }
};
// Moves are summed over all purchases of a test. The block starts as true, so finding it false
// shows that the purchase lifted it.
struct Board : level::IZirur2BridgeStub {
    void AddMove(int count) override { moves += count; }
    void SetBonusPowerUps(const std::vector<engine::PowerUp>&) override {}
    void SetIsZirur2Block(bool blocked) override { isBlocked = blocked; }
    int moves = 0;
    bool isBlocked = true;
};
// Reports success at once and leaves the completion callback uncalled.
struct Saves : persistence::ISaveManagerStub {
    bool Save(const std::vector<persistence::ISavableManager*>&, persistence::SaveDone) override { return true; }
};
// Both ways of opening add to one list and closing removes nothing, so this is a history whose
// last entry is the newest window. It also keeps each window's data, through which the tests reach
// the routers.
struct Windows : ui::IWindowsManagerStub {
    void Open(WindowId id, ui::WindowDataPtr data) override { opened.emplace_back(id, std::move(data)); }
    void ForceOpen(WindowId id, ui::WindowDataPtr data, bool) override { opened.emplace_back(id, std::move(data)); }
    void Close(WindowId) override {}
    std::vector<std::pair<WindowId, ui::WindowDataPtr>> opened;
};
/// A store whose coin pack adds 500 coins when it is bought.
struct Bank : IKestruneBankManagerStub {
    // Only notes the id. The purchase stays open until the test adds the coins and raises
    // OnBuyEvent.
    void BuyProduct(const std::string& id) override { pending = id; }
    std::optional<BankProductItem> GetProduct(const std::string&) const override { return std::nullopt; }
    std::string pending;
};
struct Payer : services::IBankAnalyticsManagerStub {
    void TrackBankLocation(BankTransactionLocations) override {}
};
struct Ads : IAdsManagerStub {
    void ExtraMovesSkipped() override {}
};

struct ExtraMovesJourney : testing::Test {
    ExtraMovesJourney() {
        // The ladder must be in place before EarlyInit runs at the end of this constructor. A test
        // that changes it has to call EarlyInit again.
        localData.files["ExtraMovesConfig"] = R"({"Items": [
            {"Number": 1, "Coins": 90, "Rewards": [{"Id": 8, "Count": 5}]},
            {"Number": 2, "Coins": 150, "Rewards": [{"Id": 8, "Count": 5}]},
            {"Number": 3, "Coins": 250, "Rewards": [{"Id": 8, "Count": 5}]}]})";
        injector.Map<IInjector>().ToValue(injector);
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
        injector.Map<services::IZirur2AnalyticsManager>().ToValue(levelAnalytics);
        injector.Map<game::IGameStateManager>().ToValue(states);
        injector.Map<events::IHillClimbManager>().ToValue(hillClimb);
        injector.Map<events::IRoyalRushManager>().ToValue(royalRush);
        injector.Map<services::IPlayerManager>().ToValue(player);
        injector.Map<level::IZirur2Bridge>().ToValue(board);
        injector.Map<persistence::ISaveManager>().ToValue(saves);
        injector.Map<game::SerializableProcessorManager>().ToValue(serializable);
        injector.Map<persistence::ILocalDataManager>().ToValue(localData);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<IKestruneBankManager>().ToValue(bank);
        injector.Map<services::IBankAnalyticsManager>().ToValue(payer);
        injector.Map<IAdsManager>().ToValue(ads);
        injector.Map<persistence::INetworkManager>().ToValue(network);
        injector.Map<TaskScheduler>().ToValue(scheduler);
        injector.Map<IManageableTaskScheduler>().ToValue(manageable);
        injector.Map<IInventoryManager>().ToValue(inventory);
        injector.Map<ICoinsShopManager>().ToValue(shop);
        injector.Map<IExtraMovesManager>().ToValue(extraMoves);
        injector.Map<IBankCommonBuyRouter>().ToValue(commonBuy);
        // The objects injected here are mapped for one another too, so every mapping is made
        // before the first injection, and EarlyInit comes after the last.
        for (Injectable* object :
             std::initializer_list<Injectable*>{&manageable, &inventory, &shop, &extraMoves, &commonBuy, &moves})
            injector.Inject(*object);
        extraMoves.EarlyInit();
    }

    /// The player taps Buy in the out-of-moves window, and the board takes what was bought.
    int Buy() {
        // The result is the difference in coins, so 0 means that nothing was paid, as when the
        // bank opens instead.
        const int coins = inventory.Coins();
        moves.SetRootWindow(WindowId::NO_MORE_MOVES);
        moves.Navigate();
        // Navigate only starts the purchase; these ticks let its tasks run before the coins are
        // counted again.
        hv::test::RunTicked(run, tick, 3);
        return coins - inventory.Coins();
    }

    // The order matters: members are built from top to bottom, and the timer takes the tick
    // manager and the scheduler takes the timer.
    test::TestRun run;
    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    ManageableTaskScheduler manageable;
    Analytics analytics;
    LevelAnalytics levelAnalytics;
    InALevel states;
    MainLevels hillClimb;
    NoRush royalRush;
    Player player;
    Board board;
    Saves saves;
    game::SerializableProcessorManager serializable;
    test::FakeLocalData localData;
    Windows windows;
    Bank bank;
    Payer payer;
    Ads ads;
    test::FakeNetwork network;
    Injector injector;
    InventoryManager inventory;
    CoinsShopManager shop;
    ExtraMovesManager extraMoves;
    BankCommonBuyRouter commonBuy;
    BankBuyMovesRouter moves;
};

// The ladder has three steps, so the fourth purchase pays the third price, 250, again. The
// purchase id goes on counting past the top and reaches 4. Four purchases of 5 moves give the
// board 20.
TEST_F(ExtraMovesJourney, EachPurchaseClimbsTheLadderUntilItsTopAndALossStartsItAgain) {
    inventory.AddCoins(1000, true);
    EXPECT_EQ(extraMoves.PurchaseId(), "ExtraMoves_0");
    std::vector<int> prices(4);
    for (int& price : prices) price = Buy();
    EXPECT_THAT(prices, ElementsAre(90, 150, 250, 250));
    EXPECT_EQ(board.moves, 20);
    EXPECT_EQ(extraMoves.PurchaseId(), "ExtraMoves_4");
    extraMoves.Reset();  // the level was lost
    EXPECT_EQ(Buy(), 90);
}

// With 40 coins the first step at 90 is out of reach, so the bank opens. The pack brings 540, and
// paying 90 leaves 450.
TEST_F(ExtraMovesJourney, TooFewCoinsOpenTheBankWhoseCoinsThenPayAndPlayGoesOn) {
    inventory.AddCoins(40, true);
    EXPECT_EQ(Buy(), 0);
    ASSERT_FALSE(windows.opened.empty());
    ASSERT_EQ(windows.opened.back().first, WindowId::BANK);
    auto& bankWindow = dynamic_cast<BankWindowData&>(*windows.opened.back().second);

    bankWindow.Router->OnBuyClicked("pack1");
    ASSERT_EQ(bank.pending, "pack1");
    // Added without being shown and before the event, so that the waiting purchase finds them. The
    // visible coins checked at the end must have caught up by then.
    inventory.AddCoins(500, false);  // what the bank grants
    bank.OnBuyEvent.Invoke(true, "pack1", "");
    ASSERT_FALSE(windows.opened.empty());
    // The pointer form of the cast gives null for another kind of window, which the next check
    // reports; the reference form used above would throw.
    const auto* complete = dynamic_cast<BankPurchaseCompleteWindowData*>(windows.opened.back().second.get());
    ASSERT_TRUE(complete) << "the bank says that the purchase is complete";
    // Confirming this window lets the interrupted purchase go on without a second Buy.
    complete->Router->OnConfirmClicked();
    hv::test::RunTicked(run, tick, 3);
    EXPECT_EQ(inventory.Coins(), 450);
    EXPECT_EQ(inventory.VisibleCoins(), 450);
    EXPECT_EQ(board.moves, 5);
    EXPECT_FALSE(board.isBlocked);
    EXPECT_FALSE(moves.IsRunning());
}

// The shop data holds a single entry, so goods outside it have no price and must be refused even
// with 1000 coins at hand. The listed one costs 200 and gives 3 pieces, which leaves 800.
TEST_F(ExtraMovesJourney, GoodsWithoutAPriceAreRefusedAndCostNothing) {
    localData.files["ShopData"] = R"([{"id": 5, "visibleName": "", "cost": 200, "quantity": 3, "description": ""}])";
    inventory.AddCoins(1000, true);
    EXPECT_FALSE(shop.TryBuyItem(GeneralItemId::ColorMagnet));
    EXPECT_FALSE(shop.TryBuyItem(GeneralItemId::FillLives));
    EXPECT_FALSE(shop.EnoughtMoney(GeneralItemId::CreateClan));
    EXPECT_EQ(inventory.Coins(), 1000);
    EXPECT_TRUE(shop.TryBuyItem(GeneralItemId::BombBooster));
    EXPECT_EQ(inventory.Coins(), 800);
    EXPECT_EQ(inventory.Count(GeneralItemId::BombBooster), 3);
}

// An empty ladder still gives a price of 100 right after EarlyInit, but the 5 moves come only with
// UpdateRewardsData; until then the count is 0.
TEST_F(ExtraMovesJourney, AnEmptyLadderFallsBackToOneStep) {
    localData.files["ExtraMovesConfig"] = R"({"Items": []})";
    extraMoves.EarlyInit();
    EXPECT_EQ(extraMoves.Price(), 100);
    EXPECT_EQ(extraMoves.AddCount(), 0);
    extraMoves.UpdateRewardsData();
    EXPECT_EQ(extraMoves.AddCount(), 5);
}

}  // namespace
}  // namespace hv::economy
