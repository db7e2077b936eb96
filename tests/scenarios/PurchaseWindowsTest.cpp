/*
 * Opens purchase and reward windows over a game on the map and compares what they show, and what
 * they ask of the store, with the data behind them. The fixture forces a window open with data
 * that the test prepared, then counts matches in the driver's dumps of the screen or the scene.
 * The last test puts a recording router in the store's place, so that the test itself decides when
 * a purchase ends and how.
 */
#include <gmock/gmock.h>

#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "economy/offers/windows/PackWindows.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

using economy::GeneralItemId;
using ui::WindowId;

struct PurchaseWindows : GameOnTheMapAt {
    PurchaseWindows() : GameOnTheMapAt(3) {}

    // Returns only once the window is reported open, so a count that follows doesn't run too
    // early.
    void Open(WindowId id, ui::WindowDataPtr data) {
        game.Require<ui::IWindowsManager>().ForceOpen(id, std::move(data));
        driver.Do("until window " + EnumName(id));
    }

    /// The paths on screen that hold `part`.
    int Count(std::string_view part) {
        const Value nodes = driver.Do("nodes");
        int count = 0;
        // Adds one for each node whose path holds the part, however often it occurs there. Nodes
        // below a matching one have it in their paths too, so pass a part that ends at a leaf.
        for (const Value& node : nodes["nodes"].Items())
            count += node["path"].AsString().find(part) != std::string::npos;
        return count;
    }

    /// The active objects of that name in the scene.
    int Objects(std::string_view name) {
        const std::string tree = ToJson(driver.Do("tree"));
        int count = 0;
        // Searches the serialised tree as plain text, so a longer name that contains this one
        // counts as well. Each search resumes one character after the last match.
        for (size_t at = tree.find(name); at != std::string::npos; at = tree.find(name, at + 1)) ++count;
        return count;
    }
};

TEST_F(PurchaseWindows, TheOverlayFillsItsAnchorsWithCoinsOrShowsEachItemOnce) {
    // Coins fill all eight places even when there are only three. Other items take one place each,
    // up to eight: one booster gives 1 icon, ten erasers give 8.
    const struct {
        std::vector<GeneralItemId> items;
        int icons;
    } cases[] = {{{GeneralItemId::Coin, GeneralItemId::Coin, GeneralItemId::Coin}, 8},
                 {{GeneralItemId::BombBooster}, 1},
                 {std::vector<GeneralItemId>(10, GeneralItemId::Eraser), 8}};
    for (const auto& c : cases) {
        auto data = std::make_shared<economy::AchieveRewardOverlayWindowData>();
        data->Items = c.items;
        Open(WindowId::ACHIEVE_REWARD_OVERLAY, data);
        EXPECT_EQ(Objects("AchieveRewardOverlayItemView"), c.icons) << c.items.size() << " items";
        // The count covers the whole scene, so icons left over from this case would be added to
        // the next one's.
        game.Require<ui::IWindowsManager>().Close(WindowId::ACHIEVE_REWARD_OVERLAY);
        driver.Do("until idle");
    }
}

TEST_F(PurchaseWindows, TheOutcomeShowsTheErrorSignOnlyForAFailureOrAnUnknownProduct) {
    const struct {
        const char* product;
        bool success;
        int signs;
    } cases[] = {{"bundle2", true, 0}, {"bundle2", false, 1}, {"no such product", true, 1}};
    // The third case reports success, yet expects the sign because its product id is unknown.
    for (const auto& c : cases) {
        auto data = std::make_shared<economy::BankPurchaseCompleteWindowData>();
        data->ProductId = c.product;
        data->IsSuccessful = c.success;
        Open(WindowId::BANK_PURCHASE_COMPLETE, data);
        EXPECT_EQ(Count("Error/Mark"), c.signs) << c.product << (c.success ? " bought" : " failed");
        driver.Do("tap Continue");
        driver.Do("until idle");
    }
}

TEST_F(PurchaseWindows, ThePromoPackShowsEveryThingItHoldsEachTimeItOpens) {
    // The second opening would show doubled tiles if those of the first were kept.
    for (int opening = 0; opening < 2; ++opening) {
        driver.Do("open PROMO_PACK");
        driver.Do("until window PROMO_PACK");
        const std::optional<economy::BankProductItem> pack = game.Require<economy::IPromoPackManager>().Pack();
        ASSERT_TRUE(pack);
        const auto things = std::ranges::count_if(pack->StuffList, [](const economy::BankProductStuff& stuff) {
            return stuff.Type != economy::EStuffType::Coins;
        });
        // Keeps the comparison below from passing on a pack with nothing but coins, where both
        // sides would be 0.
        EXPECT_GE(things, 5);
        EXPECT_EQ(Count("Contents/Items/Pack - Item"), things) << "a tile with its amount for each, once";
        game.Require<ui::IWindowsManager>().Close(WindowId::PROMO_PACK);
        driver.Do("until idle");
    }
}

/// The store's side of a purchase, ended by the test.
struct BuyRouter final : economy::IBankCommonBuyRouter {
    // Notes the request and leaves the purchase under way until the test calls End, which gives
    // the test time to tap again in between.
    void Navigate() override {
        AbstractRouter::Navigate();
        ++started;
        bought = ProductId;
        location = TransactionLocation;
        autoConfirm = IsAutoConfirm;
    }
    void End(bool result) { RaiseOnDone(result); }
    int started = 0;
    std::string bought;
    economy::BankTransactionLocations location = economy::BankTransactionLocations::None;
    // Starts as true, so that the false expected after the first tap can only have come through
    // Navigate.
    bool autoConfirm = true;
};

TEST_F(PurchaseWindows, APackIsBoughtThroughTheStoreAndOnlyASuccessClosesItsWindowAndMovesTheChainOn) {
    using Locations = economy::BankTransactionLocations;
    BuyRouter router;
    IInjector& injector = game.FindContext()->Injector();
    // Mapped before either window opens, so that their purchases arrive at this router.
    injector.Map<economy::IBankCommonBuyRouter>().ToValue(router);
    const struct {
        WindowId window;
        ui::WindowDataPtr (*sample)(IInjector&);
        const char* buy;
        Locations location;
    } cases[] = {
        {WindowId::STARTER_PACK, &economy::StarterPackWindowMediator::SampleData, "StarterPackWindow/Frame/Content/Buy",
         Locations::Map},
        {WindowId::PROMO_PACK, &economy::PromoPackWindowMediator::SampleData, "PromoPackWindow/Frame/Content/Buy",
         Locations::PromoOfferWindow},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(EnumName(one.window));
        // One router serves both cases, so its count has to start again for each.
        router.started = 0;
        int aborted = 0;
        // The sample comes back as the base window data. The cast gives null, and the assertion
        // stops the test, if a window's data carries no sequence.
        auto data = std::dynamic_pointer_cast<ui::SequenceWindowData>(one.sample(injector));
        ASSERT_TRUE(data);
        data->Sequence = std::make_shared<ui::SequenceData>();
        // The sequence's next step is replaced by a counter, which shows whether the window has
        // handed control on.
        data->Sequence->ABORTED = [&] { ++aborted; };
        Open(one.window, data);
        driver.Do("until idle");
        const std::optional<economy::BankProductItem> pack = game.Require<economy::IPromoPackManager>().Pack();
        ASSERT_TRUE(pack);

        driver.Do(std::string("tap ") + one.buy);
        EXPECT_EQ(router.bought, pack->Id);
        EXPECT_EQ(router.location, one.location);
        EXPECT_FALSE(router.autoConfirm);
        driver.Do(std::string("tap ") + one.buy);
        // The second tap came before any End, so the count must stay at 1.
        EXPECT_EQ(router.started, 1) << "a purchase under way takes no second";

        router.End(false);
        driver.Do("until idle");
        EXPECT_TRUE(IsOpen(driver, EnumName(one.window))) << "a failed purchase leaves the pack on offer";
        EXPECT_EQ(aborted, 0);

        driver.Do(std::string("tap ") + one.buy);
        // The failure must also free the button: this tap starts the second purchase, and a count
        // still at 1 would mean that the window was stuck waiting.
        ASSERT_EQ(router.started, 2);
        router.End(true);
        driver.Do("until idle");
        EXPECT_FALSE(IsOpen(driver, EnumName(one.window)));
        EXPECT_EQ(aborted, 1);
        // Raises the outcome once more with the window closed. A handler still attached would move
        // the sequence on again and bring the count to 2.
        router.End(true);
        EXPECT_EQ(aborted, 1) << "the window no longer listens";
    }
}

}  // namespace
}  // namespace hv::drive
