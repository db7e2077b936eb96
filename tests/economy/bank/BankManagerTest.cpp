/*
 * Runs the bank, the store service and the purchase outbox together against a fake store and
 * checks catalogue loading, refusals, grants, recovery after a restart and price caching.
 * BankTest::Start stands for one launch of the game: it builds a new bank, service and injector,
 * while the store, outbox, price cache, inventory and collected answers live on in the fixture. A
 * test calls BuyProduct, then answers through store->listener as the store would. The outcome
 * comes back through OnBuyEvent into answers, and the fakes hold what was granted, saved and sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "contracts/requests/ReportRequestTasks.hpp"
#include "economy/bank/BankCacheManager.hpp"
#include "economy/bank/KestruneBankManager.hpp"
#include "economy/store/NativeStoreService.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "persistence/outbox/Outbox.hpp"
#include "platform/device/DeviceServices.hpp"
#include "stubs/IBankAnalyticsManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/ILivesManager.hpp"
#include "stubs/IRuntimeSaveManager.hpp"
#include "tests/economy/FakeStore.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/FakeNetwork.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::economy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Answer = std::tuple<bool, std::string, std::string>;

using test::Store;

// Counts real payments and keeps the prices and the size of each collected reward, so a test can
// tell a purchase that was tracked as a reward from one that was not.
struct Payer : services::IBankAnalyticsManagerStub {
    void TrackRealPayment(const StorePurchase&) override { ++payments; }
    void TrackLastPurchasePrice(float price) override { prices.push_back(price); }
    void TrackRewardCollect(const std::vector<persistence::RewardItem>& rewards, const std::string&) override {
        collected.push_back(rewards.size());
    }
    void TrackProductMovement(const std::string&) override {}
    int payments = 0;
    std::vector<float> prices;
    std::vector<size_t> collected;
};

// Separates coins that show in the HUD at once from the total. A grant that is to be animated must
// raise coins and leave visibleCoins alone.
struct Inventory : IInventoryManagerStub {
    void AddCoins(int value, bool isSyncVisible) override {
        coins += value;
        if (isSyncVisible) visibleCoins += value;
    }
    void Add(GeneralItemId item, int count, bool isSync, const OptionalMovement&) override {
        // Checked inside the fake, so any test that grants an item with the visible flag fails.
        EXPECT_FALSE(isSync) << "the flight to the HUD shows them";
        items[item] += count;
    }
    int coins = 0;
    int visibleCoins = 0;
    std::map<GeneralItemId, int> items;
};

// Adds up seconds of unlimited lives, not a number of lives.
struct Lives : map::ILivesManagerStub {
    void AddUnlimLives(int seconds) override { unlimited += seconds; }
    int unlimited = 0;
};

/// The game's save, which writes at once and counts what it held: the coins, and the purchases waiting.
struct Save : persistence::IRuntimeSaveManagerStub {
    bool SaveAtOnce(persistence::SaveDone onWritten) override {
        // The pair is taken before onWritten runs, so it shows what the save held and not what the
        // callback changes afterwards.
        written.push_back({inventory->coins, outbox->Waiting().size()});
        if (onWritten) onWritten(true);
        return true;
    }
    // Both pointers are borrowed from the fixture and read without a check, so BankTest sets them
    // before its first Start.
    const Inventory* inventory = nullptr;
    const persistence::IOutbox* outbox = nullptr;
    std::vector<std::pair<int, size_t>> written;
};

/// Keeps what the bank started, without running it.
struct Scheduler : IManageableTaskScheduler {
    void QueueTask(const TaskPtr& task) override { started.push_back(task); }
    bool TryDequeue(const TaskPtr&) override { return false; }
    TaskPtr StartListed(TaskPtr task) override { return started.emplace_back(std::move(task)); }
    TaskPtr ExecuteImmediately(TaskPtr task) override { return started.emplace_back(std::move(task)); }
    std::vector<TaskPtr> started;
};

// Six entries with five different ids: the last repeats pack0 with another type and price, to show
// which one holds. The bundle lists nine things, namely coins, seven kinds of item and 86,400
// seconds, or one day, of endless life. The hidden pack has neither a price nor contents.
constexpr char Catalogue[] = R"({"BankProductList": [
  {"id": "pack0", "type": "SimplePack", "price": 0.99, "bankProductStuff": [{"Type": "Coins", "Quantity": 100}]},
  {"id": "bundle0", "type": "Bundle", "price": 9.99, "bankProductStuff": [
    {"Type": "Coins", "Quantity": 1000}, {"Type": "Rocket", "Quantity": 2}, {"Type": "Bomb", "Quantity": 2},
    {"Type": "Compass", "Quantity": 2}, {"Type": "Hammer", "Quantity": 2}, {"Type": "ColorMagnet", "Quantity": 2},
    {"Type": "CrossFireworks", "Quantity": 2}, {"Type": "RocketMaker", "Quantity": 2},
    {"Type": "EndlessLife", "Quantity": 86400}]},
  {"id": "starterpack_1", "type": "StarterPack", "price": 0.99, "guidId": "s1",
   "bankProductStuff": [{"Type": "Coins", "Quantity": 200}]},
  {"id": "wheeloffortune0", "type": "WheelOfFortune", "price": 1.99, "bankProductStuff": [{"Type": "PaidSpin", "Quantity": 1}]},
  {"id": "Hidden pack", "type": "HiddenPack", "guidId": "h", "bankProductStuff": []},
  {"id": "pack0", "type": "Bundle", "price": 5, "bankProductStuff": []}
]})";

// Holds what outlives a launch as plain members and what a launch rebuilds behind unique_ptr. A
// test restarts the game by calling Start again, and coins, answers and the store's lists keep
// adding up across that call.
struct BankTest : testing::Test {
    BankTest() {
        // The fake store and the catalogue must be in place before Start, which reads both.
        DeviceServices::Current().store = store;
        localData.files["BankProductConfig"] = Catalogue;
        save.inventory = &inventory;
        save.outbox = &outbox;
        Start();
    }

    /// One run of the game: the save applied, early initialisation, then manager initialisation.
    void Start() {
        // On a second call these assignments destroy the objects of the launch before, so nothing
        // they held in memory reaches the next one except through the outbox, the cache and the
        // files.
        service = std::make_unique<NativeStoreService>();
        bank = std::make_unique<KestruneBankManager>();
        injector = std::make_unique<Injector>();
        injector->Map<persistence::INetworkManager>().ToValue(network);
        injector->Map<services::IBankAnalyticsManager>().ToValue(payer);
        injector->Map<IManageableTaskScheduler>().ToValue(scheduler);
        injector->Map<persistence::ILocalDataManager>().ToValue(localData);
        injector->Map<IInventoryManager>().ToValue(inventory);
        injector->Map<map::ILivesManager>().ToValue(lives);
        injector->Map<IBankCacheManager>().ToValue(cache);
        injector->Map<INativeStoreService>().ToValue(*service);
        injector->Map<IInjector>().ToValue(*injector);
        injector->Map<persistence::IRuntimeSaveManager>().ToValue(save);
        injector->Map<persistence::IOutbox>().ToValue(outbox);
        // The outbox is injected before the service and the bank that work with it, and again at
        // each start because the injector is new.
        injector->Inject(outbox);
        injector->Inject(*service);
        injector->Inject(*bank);
        // The catalogue is read here, before the store service starts, so the products are known
        // when they are to be registered.
        bank->EarlyInit();
        // The listener goes on the new bank at each start and before service->Init, so an answer
        // given that early would not be missed.
        bank->OnBuyEvent.Add(&owner, [this](bool success, const std::string& id, const std::string& text) {
            answers.emplace_back(success, id, text);
        });
        service->Init();
    }

    // Throws for an id the bank does not hold, since value() is called on an empty optional, so a
    // mistyped id ends the test at once.
    std::string PriceOf(const std::string& id) const { return bank->GetProduct(id).value().LocalizePrice; }

    test::TestRun run;
    // Shared with DeviceServices and kept over restarts, so registered, purchases and recalls grow
    // from one launch to the next.
    std::shared_ptr<Store> store = std::make_shared<Store>();
    test::FakeNetwork network;
    Payer payer;
    Scheduler scheduler;
    test::FakeLocalData localData;
    Inventory inventory;
    Lives lives;
    BankCacheManager cache;
    Save save;
    /// Kept from one start to the next, as the save keeps it.
    persistence::Outbox outbox;
    std::unique_ptr<Injector> injector;
    std::unique_ptr<NativeStoreService> service;
    std::unique_ptr<KestruneBankManager> bank;
    // Stands for the listener's owner in OnBuyEvent.
    Tracked owner;
    std::vector<Answer> answers;
};

// Five products remain of six entries, and the two groups of 3 and 2 add up to them. Registration
// keeps the catalogue's order and leaves out the hidden pack, which the store does not sell. An
// unknown id has the price 0 and is no error.
TEST_F(BankTest, TheCatalogueIsGroupedAndEveryPackButTheHiddenOneIsRegistered) {
    EXPECT_EQ(bank->Products().size(), 5u) << "the second pack0 is dropped";
    EXPECT_EQ(bank->Packs().size(), 3u);
    EXPECT_EQ(bank->PromoPacks().size(), 2u);
    EXPECT_EQ(bank->GetProduct("pack0").value().Type, EType::SimplePack) << "the first entry of an id holds";
    std::vector<std::string> registered;
    for (const auto& product : store->registered) registered.push_back(product.id);
    EXPECT_THAT(registered, ElementsAre("pack0", "bundle0", "starterpack_1", "wheeloffortune0"));
    EXPECT_EQ(bank->GetProductAbsolutePrice("bundle0"), 9.99f);
    EXPECT_EQ(bank->GetProductAbsolutePrice("nothing"), 0);
}

TEST_F(BankTest, AMissingCatalogueLeavesAnEmptyBank) {
    // The fixture has already started once with a catalogue, so the files are emptied and the game
    // started again.
    localData.files.clear();
    Start();
    EXPECT_TRUE(bank->Products().empty());
    // With the store open, the refusal can only come from the product itself and not from a store
    // that is not ready.
    store->Open();
    bank->BuyProduct("pack0");
    EXPECT_THAT(answers, ElementsAre(Answer{false, "pack0", "Product not found"}));
}

// The rows follow the order of the checks: connection first, then store, then product. The first
// row fails both of the first two and must name the network. The hidden pack counts among the
// products but can't be bought.
TEST_F(BankTest, EveryRefusalBecomesAFailedBuyEventAndLeavesNothingWaiting) {
    const struct {
        const char* product;
        bool online;
        bool open;
        const char* text;
    } cases[] = {{"pack0", false, false, "Network unreachable"},
                 {"pack0", true, false, "Native store not initialized"},
                 {"Hidden pack", true, true, "Product not found"},
                 {"nothing", true, true, "Product not found"}};
    for (const auto& c : cases) {
        network.online = c.online;
        // Open is not undone between rows, so rows that need a closed store have to stand before
        // those that open it.
        if (c.open) store->Open();
        answers.clear();
        bank->BuyProduct(c.product);
        EXPECT_THAT(answers, ElementsAre(Answer{false, c.product, c.text})) << c.product;
    }
    EXPECT_THAT(store->purchases, IsEmpty());
    EXPECT_TRUE(outbox.Waiting().empty()) << "the store was never asked, so nothing was paid";
}

// The guard works per product: a second pack0 is refused while bundle0 goes through. The store's
// failure ends the first attempt, so pack0 may be bought again, which gives the store three
// purchases in all.
TEST_F(BankTest, APurchaseUnderWayIsNotStartedTwiceAndCanBeRepeatedOnceAnswered) {
    store->Open();
    bank->BuyProduct("pack0");
    bank->BuyProduct("pack0");
    bank->BuyProduct("bundle0");
    EXPECT_THAT(answers, ElementsAre(Answer{false, "pack0", "Product already in buy process"}));
    store->listener.purchaseFailed("pack0", "UserCancelled");
    bank->BuyProduct("pack0");
    EXPECT_THAT(store->purchases, ElementsAre("pack0", "bundle0", "pack0"));
    EXPECT_THAT(answers, ElementsAre(Answer{false, "pack0", "Product already in buy process"},
                                     Answer{false, "pack0", "UserCancelled"}));
    EXPECT_EQ(inventory.coins, 0) << "a cancelled purchase grants nothing";
}

// One answer from the store must lead to the buy event, the grants, the analytics and the request
// to the server.
TEST_F(BankTest, ABoughtBundleGrantsEverythingAndTellsTheServer) {
    store->Open();
    bank->BuyProduct("bundle0");
    store->listener.purchased({.product = {.id = "bundle0"}, .transactionId = "t1"});
    EXPECT_THAT(answers, ElementsAre(Answer{true, "bundle0", ""}));
    EXPECT_EQ(inventory.coins, 1000);
    EXPECT_EQ(inventory.visibleCoins, 0) << "a bundle's coins fly to the HUD";
    EXPECT_EQ(inventory.items.size(), 7u);
    // The catalogue has no entry called RollingPin; one of its names is mapped to this item, so
    // the catalogue's names and the enum's differ.
    EXPECT_EQ(inventory.items[GeneralItemId::RollingPin], 2);
    EXPECT_EQ(lives.unlimited, 86400);
    EXPECT_EQ(payer.payments, 1);
    // One coin entry, seven items and one endless life make nine rewards in a single collection.
    EXPECT_THAT(payer.collected, ElementsAre(9u));
    ASSERT_FALSE(scheduler.started.empty());
    // The scheduler only keeps the task, so its type is all that is checked here.
    EXPECT_TRUE(dynamic_cast<persistence::RealPurchaseRequestTask*>(scheduler.started.back().get()));
}

// Follows purchases across restarts. A purchase is written down before the store hears of it and
// stays in the outbox until the store gives a clear answer. The next launch asks about it under
// the same request id and does not buy again.
TEST_F(BankTest, APurchaseWhoseAnswerAnEndedGameNeverHeardIsAskedForAtTheNextStartAndGrantedOnce) {
    using Written = std::pair<int, size_t>;
    store->Open();
    bank->BuyProduct("pack0");
    ASSERT_THAT(store->purchases, ElementsAre("pack0"));
    const std::string requestId = store->requestIds.back();
    // The id has 32 lowercase hexadecimal digits. It is kept here to compare it with the one used
    // after the restart.
    EXPECT_THAT(requestId, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(save.written.back(), (Written{0, 1})) << "on the disk before the store is asked";

    // The game ends before the store's answer. The next start asks the store what became of it once the store is
    // ready, under its first id, and starts no purchase.
    outbox.ApplySaveDTO(outbox.GetSaveDTO());
    Start();
    // Start alone asks nothing: the recall waits until the store is open.
    EXPECT_THAT(store->recalls, IsEmpty());
    store->Open();
    ASSERT_THAT(store->recalls, ElementsAre("pack0"));
    EXPECT_EQ(store->requestIds.back(), requestId);
    EXPECT_THAT(store->purchases, ElementsAre("pack0"));
    store->listener.purchased({.product = {.id = "pack0"}, .requestId = requestId});
    EXPECT_EQ(inventory.coins, 100);
    // The coins and the emptied outbox are in the same write. Two separate writes could be cut
    // apart by the game ending, and the purchase would then be granted twice or lost.
    EXPECT_EQ(save.written.back(), (Written{100, 0})) << "granted in the save that settles it";
    EXPECT_THAT(answers, ElementsAre(Answer{true, "pack0", ""}));
    // The store may repeat an answer. The request is no longer waiting, so it adds no second 100
    // coins.
    store->listener.purchased({.product = {.id = "pack0"}, .requestId = requestId});
    EXPECT_EQ(inventory.coins, 100) << "a second answer grants nothing";

    // A purchase whose outcome the store could not tell waits for the start after; one never paid is settled unpaid.
    bank->BuyProduct("bundle0");
    // An unknown outcome fails for the player but stays in the outbox, unlike the UserCancelled of
    // an ordinary failure, because the money may have been taken.
    store->listener.purchaseFailed("bundle0", PurchaseOutcomeUnknown);
    EXPECT_EQ(outbox.Waiting().size(), 1u);
    outbox.ApplySaveDTO(outbox.GetSaveDTO());
    Start();
    store->Open();
    // The list still holds pack0 from the launch before; only bundle0 is new.
    EXPECT_THAT(store->recalls, ElementsAre("pack0", "bundle0"));
    // The store knows of no such purchase, so the entry can go without a grant and the coins stay
    // at 100.
    store->listener.purchaseFailed("bundle0", NoSuchPurchase);
    EXPECT_TRUE(outbox.Waiting().empty());
    EXPECT_EQ(inventory.coins, 100);
}

// A starter pack's 200 coins are added as visible, where a bundle's are not. The spin reaches the
// inventory and its price is tracked, but the only collected reward is the starter pack's single
// entry.
TEST_F(BankTest, StarterCoinsShowAtOnceAndAPaidSpinIsNoCollectedReward) {
    store->Open();
    for (const char* id : {"starterpack_1", "wheeloffortune0"}) {
        bank->BuyProduct(id);
        store->listener.purchased({.product = {.id = id}});
    }
    EXPECT_EQ(inventory.visibleCoins, 200);
    EXPECT_EQ(inventory.items[GeneralItemId::PaidSpin], 1);
    EXPECT_THAT(payer.prices, ElementsAre(0.99f, 1.99f));
    EXPECT_THAT(payer.collected, ElementsAre(1u));
}

// Prices come from three places in turn: the catalogue's 0.99 before the store answers, the
// store's own text once it is open, and the cache when a later launch finds the store silent.
TEST_F(BankTest, StorePricesShowAndAreRememberedForARunWithTheStoreDown) {
    EXPECT_EQ(PriceOf("pack0"), "$0.99");
    store->Open();
    EXPECT_EQ(PriceOf("pack0"), "1,99 €");
    EXPECT_EQ(bank->GetProduct("pack0").value().Currency, "EUR");

    const persistence::SaveRecord saved = cache.GetSaveDTO();
    // Reset followed by ApplySaveDTO proves that the prices come back from the saved record and
    // not from memory.
    cache.Reset();
    cache.ApplySaveDTO(saved);
    Start();  // the store does not answer this time
    EXPECT_EQ(PriceOf("pack0"), "1,99 €");
    EXPECT_EQ(bank->GetProduct("bundle0").value().LocalizePriceValue, Decimal::FromDouble(1.99));

    // A cached price without its text keeps the catalogue's, but takes the value and the currency.
    cache.UpdateProductPrice("pack0", {"", Decimal::FromDouble(2), "GBP"});
    Start();
    EXPECT_EQ(PriceOf("pack0"), "$0.99");
    EXPECT_EQ(bank->GetProduct("pack0").value().Currency, "GBP");
}

// Two kinds of empty record mean different things. The cache's own record without prices leaves
// pack0 as it was, while a plain SaveRecord of another type clears the cache. Reading a missing
// price afterwards gives an empty text and does not fail.
TEST(BankCache, AKeptRecordWithoutPricesChangesNothingAndAnotherRecordResets) {
    BankCacheManager cache;
    cache.UpdateProductPrice("pack0", {"1 €", Decimal::FromDouble(1), "EUR"});
    cache.ApplySaveDTO(BankCacheSaveDTO{});
    EXPECT_TRUE(cache.IsProductPriceCached("pack0"));
    cache.ApplySaveDTO(persistence::SaveRecord());
    EXPECT_FALSE(cache.IsProductPriceCached("pack0"));
    EXPECT_TRUE(cache.GetProductPrice("pack0").LocalizePrice.empty());
}

}  // namespace
}  // namespace hv::economy
