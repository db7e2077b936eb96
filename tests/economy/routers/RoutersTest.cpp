/*
 * Plays whole purchase, advert and wheel flows through the economy routers, with in-memory fakes
 * for the windows, the store, the coins and the adverts. One injector connects the fakes and the
 * shared routers, so a flow that passes from one router to another can be followed from a single
 * test. A test sets a router's inputs, subscribes with Listen, calls Navigate and then acts as the
 * outside world: it raises the store's and the adverts' events and presses the windows' buttons.
 * Several fakes write to one journal, which gives the order of steps across them, while the
 * outcomes of the flows collect in results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "contracts/economy/ShopConfigs.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/level/LevelWindowData.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "economy/routers/AdsOfferCommonRouter.hpp"
#include "economy/routers/BankBuyBoosterRouter.hpp"
#include "economy/routers/BankBuyLivesRouter.hpp"
#include "economy/routers/BankBuyMovesRouter.hpp"
#include "economy/routers/BankCommonBuyRouter.hpp"
#include "economy/routers/BankIconClickRouter.hpp"
#include "economy/routers/CommonAchieveRewardOverlayRouter.hpp"
#include "economy/routers/WheelOfFortuneCommonRouter.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IBankAnalyticsManager.hpp"
#include "stubs/ICoinsShopManager.hpp"
#include "stubs/IConfirmationWindowService.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IHintManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IKestruneBankManager.hpp"
#include "stubs/ISettings.hpp"
#include "stubs/IWheelOfFortuneManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/support/FakeNetwork.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::economy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using ui::WindowId;
using Journal = std::vector<std::string>;

/// What the flows did, in order, as "open BANK", "close SPINNER" and the like.
struct Windows : ui::IWindowsManagerStub {
    explicit Windows(Journal& journal) : journal(journal) {}
    void Open(WindowId id, ui::WindowDataPtr data) override {
        journal.push_back("open " + EnumName(id));
        // Window data can carry the router behind the window's buttons, so keeping it lets a test
        // press them later. Opening the same window again replaces the earlier data.
        last[id] = std::move(data);
    }
    void ForceOpen(WindowId id, ui::WindowDataPtr data, bool) override {
        // A forced opening gets its own verb, so a count of "open" lines does not include it.
        journal.push_back("force " + EnumName(id));
        last[id] = std::move(data);
    }
    // The stored data stays after a close, which is why ConfirmPurchase can press the button of a
    // window that has already gone.
    void Close(WindowId id) override { journal.push_back("close " + EnumName(id)); }
    template <class Data>
    Data& Last(WindowId id) {
        // Both steps throw, at for a window that was never opened and the cast for data of another
        // type, so a flow that went elsewhere fails the test here.
        return dynamic_cast<Data&>(*last.at(id));
    }
    Journal& journal;
    std::map<WindowId, ui::WindowDataPtr> last;
};

struct Bank : IKestruneBankManagerStub {
    explicit Bank(Journal& journal) : journal(journal) {}
    // The purchase stays pending after this call; the test delivers the outcome through
    // StoreAnswers.
    void BuyProduct(const std::string& id) override { journal.push_back("store " + id); }
    std::optional<BankProductItem> GetProduct(const std::string& id) const override {
        BankProductItem product;
        product.Id = id;
        // Any id is a known product with these contents. The 500 coins are not credited to Shop,
        // so a test that goes on to spend them sets Shop's coins itself.
        product.StuffList = {{EStuffType::Coins, 500}, {EStuffType::Bomb, 1}};
        return product;
    }
    std::optional<BankProductItem> ActiveDailyBonusPack() const override { return GetProduct("wheeloffortune0"); }
    Journal& journal;
};

/// Coins that pay for the shop's goods, at a price each.
struct Shop : ICoinsShopManagerStub {
    explicit Shop(Journal& journal) : journal(journal) {}
    bool TryBuyItem(GeneralItemId item) override {
        // An item without a listed price costs 100. Asking contains first keeps operator[] from
        // adding the item at a price of 0.
        const int price = prices.contains(item) ? prices[item] : 100;
        // Exactly enough is enough: 90 coins pay a price of 90 and leave 0. A refusal changes no
        // coins and writes nothing to the journal.
        if (coins < price) return false;
        coins -= price;
        journal.push_back("paid " + EnumName(item));
        return true;
    }
    std::optional<persistence::ShopItemVO> GetShopItem(GeneralItemId item) override {
        // The cost shown here is a constant 100 and does not follow prices, which affects
        // TryBuyItem alone.
        return persistence::ShopItemVO{.id = static_cast<int>(item), .cost = 100, .quantity = 3};
    }
    Journal& journal;
    int coins = 0;
    std::map<GeneralItemId, int> prices;
};

struct Inventory : IInventoryManagerStub {
    void ForceSyncCoins() override { ++syncs; }
    void ForceSyncVisibleItems() override {}
    // An item that was never put into owned counts as 0, and asking does not add it.
    int Count(GeneralItemId item) const override { return owned.contains(item) ? owned.at(item) : 0; }
    bool TrySelectBooster(GeneralItemId item, int) override {
        // Selection succeeds whatever is owned, so a test learns from this list which boosters a
        // flow picked, and in what order.
        selected.push_back(item);
        return true;
    }
    int syncs = 0;
    std::map<GeneralItemId, int> owned;
    std::vector<GeneralItemId> selected;
};

struct Ads : IAdsManagerStub {
    explicit Ads(Journal& journal) : journal(journal) {}
    bool IsPlacementAvailable(AdsPlacementId) const override { return available; }
    void SendAvailabilityAnalytics(AdsPlacementId) override {}
    // Nothing plays. The test has to raise both OnRewardedWindowShownEvent and
    // OnAdsClosedCompletely, in the order it wants to examine.
    void PresentRewardedVideoForPlacement(AdsPlacementId id) override { journal.push_back("video " + EnumName(id)); }
    void AchieveReward(AdsPlacementId id) override { journal.push_back("reward " + EnumName(id)); }
    std::vector<persistence::RewardItem> GetPendingRewards(AdsPlacementId) const override { return pays; }
    void ExtraMovesSkipped() override { journal.push_back("video skipped"); }
    Journal& journal;
    bool available = true;
    // A reward worth something by default; setting the amount to 0 gives the case where there is
    // nothing to show.
    std::vector<persistence::RewardItem> pays{{GeneralItemId::Coin, 25}};
};

struct Confirmations : system::IConfirmationWindowServiceStub {
    explicit Confirmations(Journal& journal) : journal(journal) {}
    void OpenNoInternetConnectionWindow(system::ConfirmationWindowCallback callback,
                                        system::RouterPtr router) override {
        journal.push_back("no connection");
        // Neither is called here, so a test can press the button through router or leave the
        // window unanswered.
        this->callback = std::move(callback);
        this->router = std::move(router);
    }
    Journal& journal;
    system::ConfirmationWindowCallback callback;
    system::RouterPtr router;
};

struct Bridge : level::IZirur2BridgeStub {
    explicit Bridge(Journal& journal) : journal(journal) {}
    void SetIsZirur2Block(bool blocked) override {
        // Blocking is left out of the journal, so the exact journal lists in the tests need to
        // name just the moment the board is released.
        if (!blocked) journal.push_back("board free");
    }
    void SetIsInputBlock(bool) override {}
    Journal& journal;
};

struct States : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return state; }
    // A pointer, so that a test can move the game from a level to the map in the middle of a
    // flow's setup.
    const game::GameState* state = &game::GameState::Game;
};

struct Settings : game::ISettingsStub {
    bool Music() const override { return music; }
    void SetMusic(bool on) override { music = on; }
    // Starts on, so that a test can see it go off for a video and come back afterwards.
    bool music = true;
};

struct Hints : tutorials::IHintManagerStub {
    void Notify(tutorials::HintData) override {}
    void HideNotification() override {}
};

struct Payer : services::IBankAnalyticsManagerStub {
    void TrackBankLocation(BankTransactionLocations) override {}
};

struct Wheel : rewards::IWheelOfFortuneManagerStub {};

// Every test gets a fresh set of fakes and routers, so the journal and results start empty and
// Shop starts with 0 coins.
struct Routers : testing::Test {
    Routers() {
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<IKestruneBankManager>().ToValue(bank);
        injector.Map<ICoinsShopManager>().ToValue(shop);
        injector.Map<IInventoryManager>().ToValue(inventory);
        injector.Map<IAdsManager>().ToValue(ads);
        injector.Map<persistence::INetworkManager>().ToValue(network);
        injector.Map<system::IConfirmationWindowService>().ToValue(confirmations);
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<game::IGameStateManager>().ToValue(states);
        injector.Map<game::ISettings>().ToValue(settings);
        injector.Map<tutorials::IHintManager>().ToValue(hints);
        injector.Map<services::IBankAnalyticsManager>().ToValue(payer);
        injector.Map<rewards::IWheelOfFortuneManager>().ToValue(wheel);
        injector.Map<TaskScheduler>().ToValue(scheduler);
        injector.Map<IManageableTaskScheduler>().ToValue(manageable);
        // These four routers are mapped as well as injected, so the instance that another router
        // starts is the one a test can inspect and drive, as with the overlay during a store
        // purchase.
        injector.Map<ICommonAchieveRewardOverlayRouter>().ToValue(overlay);
        injector.Map<IBankCommonBuyRouter>().ToValue(commonBuy);
        injector.Map<IWheelOfFortuneCommonRouter>().ToValue(wheelRouter);
        injector.Map<IAdsOfferCommonRouter>().ToValue(adsRouter);
        // Injection comes after all the mappings, so that the order of this list does not decide
        // whether one router can find another.
        for (Injectable* object : std::initializer_list<Injectable*>{&manageable, &overlay, &commonBuy, &wheelRouter,
                                                                     &adsRouter, &icon, &lives, &moves, &booster})
            injector.Inject(*object);
    }

    // Turns seconds into steps of 0.05, so 0.3 seconds makes 6. Rounding matters: 0.3 / 0.05 comes
    // out slightly below 6 in floating point, and truncation would lose a step.
    void Pass(double seconds = 0.1) { hv::test::RunTicked(run, tick, std::lround(seconds / 0.05), 0.05); }

    template <class Router>
    std::vector<bool>& Listen(Router& router) {
        // All listened routers append to the same results. Listening twice to one router would
        // record each outcome twice, unless the subscription of owner is removed in between.
        router.OnDoneEvent.Add(&owner, [this](bool result) { results.push_back(result); });
        return results;
    }

    /// The store's answer, as the bank raises it.
    void StoreAnswers(bool success, const std::string& id = "pack1") { bank.OnBuyEvent.Invoke(success, id, ""); }
    /// The overlay reports the rewards dispatched, and the purchase-complete window is confirmed.
    void ConfirmPurchase() {
        // The check lets this helper serve failed purchases and repeated confirmations too, when
        // no overlay is waiting. The purchase-complete window must have been opened before, or
        // Last throws.
        if (overlay.IsRunning()) overlay.OnRewardDispatched();
        windows.Last<BankPurchaseCompleteWindowData>(WindowId::BANK_PURCHASE_COMPLETE).Router->OnConfirmClicked();
    }

    // Declaration order matters here: the timer needs tick, the scheduler needs the timer, and the
    // fakes hold a reference to journal. Destruction runs in reverse, so the routers go before the
    // fakes they were given.
    test::TestRun run;
    TickManager tick;
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    ManageableTaskScheduler manageable;
    Journal journal;
    Windows windows{journal};
    Bank bank{journal};
    Shop shop{journal};
    Inventory inventory;
    Ads ads{journal};
    test::FakeNetwork network;
    Confirmations confirmations{journal};
    Bridge bridge{journal};
    States states;
    Settings settings;
    Hints hints;
    Payer payer;
    Wheel wheel;
    Injector injector;
    CommonAchieveRewardOverlayRouter overlay;
    BankCommonBuyRouter commonBuy;
    WheelOfFortuneCommonRouter wheelRouter;
    AdsOfferCommonRouter adsRouter;
    BankIconClickRouter icon;
    BankBuyLivesRouter lives;
    BankBuyMovesRouter moves;
    BankBuyBoosterRouter booster;
    Tracked owner;
    std::vector<bool> results;
};

TEST_F(Routers, AStorePurchaseShowsSpinnerOverlayAndOutcomeAndEndsOnceConfirmed) {
    commonBuy.ProductId = "pack1";
    commonBuy.TransactionLocation = BankTransactionLocations::Map;
    Listen(commonBuy);
    commonBuy.Navigate();
    commonBuy.Navigate();  // a second tap while the store works changes nothing the player would see
    StoreAnswers(true);
    ASSERT_TRUE(overlay.IsRunning());
    // The bank's stuff types arrive as shop items: Coins becomes Coin and Bomb becomes
    // BombBooster, in the product's order.
    EXPECT_THAT(overlay.Items, ElementsAre(GeneralItemId::Coin, GeneralItemId::BombBooster));
    ConfirmPurchase();
    // The second press reaches the router of a window already closed. It must add no second result
    // and no second coin synchronisation.
    ConfirmPurchase();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(commonBuy.isBoughtSomething) << "it outlives the flow";
    EXPECT_EQ(inventory.syncs, 1);
    EXPECT_EQ(std::ranges::count(journal, "force SPINNER"), 2);
    EXPECT_EQ(journal.back(), "close BANK_PURCHASE_COMPLETE");
}

TEST_F(Routers, AFailedOrImpossiblePurchaseEndsFalseAndSaysSo) {
    commonBuy.ProductId = "pack1";
    commonBuy.TransactionLocation = BankTransactionLocations::Map;
    Listen(commonBuy);
    commonBuy.Navigate();
    StoreAnswers(false);
    EXPECT_FALSE(windows.Last<BankPurchaseCompleteWindowData>(WindowId::BANK_PURCHASE_COMPLETE).IsSuccessful);
    ConfirmPurchase();

    // Without a network the flow stops at the no-connection window and ends false once that is
    // confirmed. The single "store pack1" line belongs to the first, online attempt.
    network.online = false;
    commonBuy.ProductId = "pack1";
    commonBuy.Navigate();
    ASSERT_TRUE(confirmations.router);
    confirmations.router->OnConfirmClicked();
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_THAT(journal, testing::Contains("store pack1").Times(1));

    commonBuy.ProductId.clear();
    EXPECT_EQ(test::ErrorOf([&] { commonBuy.Navigate(); }), "ProductId need to be set!");
}

TEST_F(Routers, ANoConnectionWindowClosedAnotherWayLeavesTheNextPurchasesWindowToItsButton) {
    commonBuy.ProductId = "pack1";
    commonBuy.TransactionLocation = BankTransactionLocations::Map;
    Listen(commonBuy);
    network.online = false;
    // Nobody presses the button of this window, so the first attempt is still undecided when the
    // next Navigate begins.
    commonBuy.Navigate();
    network.online = true;
    commonBuy.Navigate();
    StoreAnswers(false);
    ConfirmPurchase();
    EXPECT_EQ(journal.back(), "close BANK_PURCHASE_COMPLETE");
    // Two calls of Navigate but one result: the abandoned attempt reports nothing of its own, and
    // the confirmation counts for the second purchase.
    EXPECT_THAT(results, ElementsAre(false));
}

// The two events may come in either order, and the flow must wait for both. Each case runs on the
// same router, which also shows that nothing carries over from the flow before.
TEST_F(Routers, AVideoIsDecidedOnceItsResultAndItsCloseHaveBothCome) {
    struct Case {
        const char* name;
        bool resultFirst;
        RewardedVideoShownResult result;
        bool rewarded;
    } cases[] = {{"watched, then closed", true, RewardedVideoShownResult::Watched, true},
                 {"closed, then watched", false, RewardedVideoShownResult::Watched, true},
                 {"skipped", true, RewardedVideoShownResult::Skipped, false},
                 {"closed, then skipped", false, RewardedVideoShownResult::Skipped, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        results.clear();
        adsRouter.Placement = AdsPlacementId::NoMoreLives;
        adsRouter.SetRootWindow(WindowId::MORE_LIVES);
        Listen(adsRouter);
        adsRouter.Navigate();
        EXPECT_FALSE(settings.music) << "music is off during the video";
        if (c.resultFirst) ads.OnRewardedWindowShownEvent.Invoke(c.result);
        ads.OnAdsClosedCompletely.Invoke();
        // 0.2 seconds is still inside the 0.3 second wait. When the result came first, the later
        // Pass(0.3) brings the total to 0.5 and the flow is decided.
        Pass(0.2);
        EXPECT_THAT(results, IsEmpty()) << "not before 0.3 seconds after the close";
        if (!c.resultFirst) {
            // Far longer than the wait, so it is the absent result, not the delay, that holds the
            // flow here.
            Pass(1);
            EXPECT_THAT(results, IsEmpty()) << "the result has yet to come";
            ads.OnRewardedWindowShownEvent.Invoke(c.result);
        }
        Pass(0.3);
        EXPECT_THAT(results, ElementsAre(c.rewarded));
        EXPECT_EQ(std::ranges::count(journal, "reward NoMoreLives"), c.rewarded ? 1 : 0);
        EXPECT_TRUE(settings.music);
        EXPECT_EQ(journal.back(), "open MORE_LIVES") << "back to where it started";
        // Each case listens anew, so without this the second case would record its outcome twice.
        adsRouter.OnDoneEvent.RemoveAll(&owner);
    }
    // A late event of an ended flow pays for nothing.
    ads.OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Watched);
    // The last case was skipped and left no reward line in the journal, so a count of 0 shows that
    // this late pair of events earned nothing.
    ads.OnAdsClosedCompletely.Invoke();
    Pass(1);
    EXPECT_EQ(std::ranges::count(journal, "reward NoMoreLives"), 0);
}

TEST_F(Routers, AnUnavailableVideoEndsAtOnceAndOnTheMapARewardFlies) {
    ads.available = false;
    Listen(adsRouter);
    adsRouter.Placement = AdsPlacementId::MapScreen;
    // No video event and no passing of time is needed for this outcome; false arrives within the
    // call.
    adsRouter.Navigate();
    EXPECT_THAT(results, ElementsAre(false));

    ads.available = true;
    states.state = &game::GameState::Main;
    adsRouter.Navigate();
    ads.OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Watched);
    ads.OnAdsClosedCompletely.Invoke();
    Pass(0.5);
    ASSERT_EQ(journal.back(), "force ACHIEVE_REWARD");
    // Takes the place of the finished animation: the window calls back, and the flow's true is
    // expected after that.
    windows.Last<rewards::AnimateAchieveRewardWindowData>(WindowId::ACHIEVE_REWARD).Callback();
    EXPECT_THAT(results, ElementsAre(false, true));

    // The advert after a level pays no coins: nothing flies, the coins are synchronised and the flow goes on.
    journal.clear();
    ads.pays = {{GeneralItemId::Coin, 0}};
    adsRouter.Placement = AdsPlacementId::LevelComplete;
    // The flow before may have synchronised too, so the check compares with this count instead of
    // a fixed number.
    const int syncs = inventory.syncs;
    adsRouter.Navigate();
    ads.OnRewardedWindowShownEvent.Invoke(RewardedVideoShownResult::Watched);
    ads.OnAdsClosedCompletely.Invoke();
    Pass(0.5);
    EXPECT_THAT(journal, Not(Contains("force ACHIEVE_REWARD")));
    EXPECT_THAT(journal, Contains("reward LevelComplete"));
    EXPECT_EQ(inventory.syncs, syncs + 1);
    EXPECT_THAT(results, ElementsAre(false, true, true));
}

TEST_F(Routers, LeavingTheBankOfTheLivesFlowClosesItAndReturnsToTheRoot) {
    lives.LivesItemId = GeneralItemId::FillLives;
    lives.SetRootWindow(WindowId::MORE_LIVES);
    Listen(lives);
    // With 0 coins against the default price of 100 the lives cannot be paid for, so the flow
    // closes its root window and goes to the bank.
    lives.Navigate();
    EXPECT_THAT(journal, ElementsAre("close MORE_LIVES", "open BANK"));
    // Leaving without a purchase undoes the steps in reverse, and the board is released last, once
    // the root window is back.
    lives.OnCloseClicked(false);
    EXPECT_THAT(journal, ElementsAre("close MORE_LIVES", "open BANK", "close BANK", "open MORE_LIVES", "board free"));
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Routers, LivesBoughtInTheBankRefillAndEndTheFlow) {
    lives.LivesItemId = GeneralItemId::FillLives;
    lives.SetRootWindow(WindowId::MORE_LIVES);
    Listen(lives);
    lives.Navigate();
    lives.OnBuyClicked("pack1");
    // A second tap while the store works must not order the pack again; the journal has to show
    // one order and one payment.
    lives.OnBuyClicked("pack1");
    // Has to be set before the purchase is confirmed, since the flow then pays for the lives: 500
    // - 100 leaves 400.
    shop.coins = 500;  // what the pack brought
    StoreAnswers(true);
    ConfirmPurchase();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(journal, testing::Contains("store pack1").Times(1));
    EXPECT_THAT(journal, testing::Contains("paid FillLives").Times(1));
}

TEST_F(Routers, MovesBoughtWithCoinsLeaveTheOutOfMovesWindowClosed) {
    // Exactly the price of the moves, so the first flow pays at once and leaves 0, which sends the
    // next one to the bank.
    shop.coins = 90;
    shop.prices[GeneralItemId::ExtraMoves] = 90;
    moves.AdsForExtraMovesAvailable = true;
    moves.SetRootWindow(WindowId::NO_MORE_MOVES);
    Listen(moves);
    moves.Navigate();
    // The root window closes after the payment and is not reopened. With an advert on offer,
    // paying in coins also reports it as skipped.
    EXPECT_THAT(journal, ElementsAre("paid ExtraMoves", "close NO_MORE_MOVES", "board free", "video skipped"));

    // Too few coins: the bank; a pack bought there pays for the moves.
    journal.clear();
    moves.SetRootWindow(WindowId::NO_MORE_MOVES);
    moves.Navigate();
    EXPECT_EQ(journal.back(), "open BANK");
    moves.OnBuyClicked("pack1");
    shop.coins = 550;
    StoreAnswers(true);
    ConfirmPurchase();
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_EQ(std::ranges::count(journal, "open NO_MORE_MOVES"), 0) << "play goes on";

    // A failed purchase goes back to the window.
    moves.SetRootWindow(WindowId::NO_MORE_MOVES);
    // The flow before left 550 - 90 = 460 coins, which would pay for the moves directly, so they
    // are taken away to reach the bank again.
    shop.coins = 0;
    moves.Navigate();
    moves.OnBuyClicked("pack1");
    StoreAnswers(false);
    ConfirmPurchase();
    EXPECT_THAT(results, ElementsAre(true, true, false));
    EXPECT_EQ(journal.back(), "open NO_MORE_MOVES");
}

TEST_F(Routers, TheBankIconRouterTellsOfEachPurchaseAndClosesWithTheFirstWhenAsked) {
    Listen(icon);
    icon.TransactionLocation = BankTransactionLocations::Map;
    icon.Navigate();
    icon.OnBuyClicked("pack1");
    StoreAnswers(true);
    ConfirmPurchase();
    // This router reports each purchase while it keeps running, so a result here does not mean
    // that the flow has ended.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(icon.IsRunning()) << "the bank stays open";

    icon.CloseOnPurchaseComplete = true;
    icon.OnBuyClicked("pack1");
    StoreAnswers(true);
    ConfirmPurchase();
    // The second purchase adds two results, one for the purchase and one for the end of the flow,
    // which makes three in all.
    EXPECT_THAT(results, ElementsAre(true, true, true));
    EXPECT_FALSE(icon.IsRunning());
    EXPECT_EQ(std::ranges::count(journal, "close BANK"), 1);
}

TEST_F(Routers, ABoosterBoughtAfterTheBankClosesTheBankAndReturnsToTheLevel) {
    // The test keeps its own share of the data handed to the router, so it can see the flag that
    // the flow sets on it.
    auto start = std::make_shared<level::LevelStartWindowData>();
    booster.BoosterToBuy = GeneralItemId::BombBooster;
    booster.SetRootWindow(WindowId::LEVEL_START, start);
    Listen(booster);
    booster.Navigate();
    // True does not mean paid: with 0 coins against a price of 100 the call leads to the bank.
    EXPECT_TRUE(booster.TryBuy(static_cast<int>(GeneralItemId::BombBooster))) << "too few coins: to the bank";
    EXPECT_EQ(journal.back(), "open BANK");
    shop.coins = 100;  // as if the exit offer paid
    // Closing the bank tries the booster again. Now 100 coins meet the price, so the flow ends
    // true and the booster is selected without any store purchase.
    booster.OnCloseClicked(false);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(inventory.selected, ElementsAre(GeneralItemId::BombBooster));
    EXPECT_TRUE(start->IsBankProcessed);
    const auto closed = [&](const char* id) { return std::ranges::count(journal, fmt::format("close {}", id)); };
    EXPECT_EQ(closed("BANK"), 1);
    EXPECT_EQ(closed("BUY_BOOSTER"), 2) << "once for the bank, once at the end";
    EXPECT_EQ(journal.back(), "board free");
}

TEST_F(Routers, AVideoThatEndsAfterTheBoosterFlowWasLeftOpensNothingAgain) {
    booster.BoosterToBuy = GeneralItemId::BombBooster;
    booster.SetRootWindow(WindowId::LEVEL_START, std::make_shared<level::LevelStartWindowData>());
    Listen(booster);
    booster.Navigate();
    booster.TryBuy(static_cast<int>(GeneralItemId::BombBooster));
    booster.OnCloseClicked(true);
    ASSERT_TRUE(adsRouter.IsRunning()) << "leaving the bank offers a video";
    // The video has not ended yet. These two closes leave the booster flow itself, which ends
    // false while the advert flow is still open.
    booster.OnCloseClicked(true);
    booster.OnCloseClicked();
    ASSERT_THAT(results, ElementsAre(false));
    journal.clear();
    adsRouter.OnCloseClicked();
    // Gives any delayed step of the advert flow time to run before the journal is checked for a
    // returning window.
    Pass(1);
    EXPECT_THAT(journal, testing::Not(testing::Contains("open BUY_BOOSTER"))) << "a window of the ended flow came back";
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Routers, APurchaseFromTheBankThatIsClosingEndsTheBoosterFlowWithoutItsBuyWindow) {
    booster.BoosterToBuy = GeneralItemId::BombBooster;
    Listen(booster);
    booster.Navigate();
    booster.TryBuy(static_cast<int>(GeneralItemId::BombBooster));
    booster.OnCloseClicked(false);
    ASSERT_EQ(journal.back(), "open BUY_BOOSTER") << "too few coins: back to the buy window";
    // The bank has already been closed, yet its purchase still arrives. It must finish the flow
    // and take the reopened buy window down.
    booster.OnBuyClicked("pack1");
    shop.coins = 500;
    StoreAnswers(true);
    ConfirmPurchase();
    ASSERT_THAT(results, ElementsAre(true));
    // Searches from the end, so it finds the latest line about the buy window, whether open or
    // close. The assertion above on "open BUY_BOOSTER" ensures there is one to dereference.
    const auto last = std::ranges::find_if(journal.rbegin(), journal.rend(),
                                           [](const std::string& line) { return line.ends_with("BUY_BOOSTER"); });
    EXPECT_EQ(*last, "close BUY_BOOSTER") << "the buy window of the ended flow stayed";
}

TEST_F(Routers, TheWheelEndsWithWhetherASpinWasActivated) {
    Listen(wheelRouter);
    wheelRouter.Navigate();
    wheelRouter.OnBuySpinClicked();
    EXPECT_EQ(wheel.TransactionLocationCached, BankTransactionLocations::Map);
    // The answer carries the id of the pack that the fake bank offers as the active daily bonus.
    StoreAnswers(true, "wheeloffortune0");
    ConfirmPurchase();
    // The outcome depends on this activation. The second run goes to the bank without one and ends
    // false, so the first run's true is not carried over.
    wheelRouter.OnActivatePaidSpinClicked();
    wheelRouter.OnCloseClicked();
    wheelRouter.Navigate();
    wheelRouter.OnShowBankClicked();
    EXPECT_THAT(results, ElementsAre(true, false));
}

}  // namespace
}  // namespace hv::economy
