/*
 * Checks three offer managers that share one bank, one player and one payment history: the chain
 * of promo packs, the multi offer with its three items, and the one-time offer picked by highest
 * purchase. The Offers fixture builds them in one context from two JSON files and fake product
 * lists. Tests change the fakes' fields directly and then either let time run, so the promo chain
 * moves by itself, or call a manager and read its state. The multi offer is left without Init,
 * because its test must first set the payer and the server dictionary.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "economy/offers/MultiOfferManager.hpp"
#include "economy/offers/OneTimeOfferManager.hpp"
#include "economy/offers/PromoPackManager.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Time.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IBankAnalyticsManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IKestruneBankManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IServerDictionaryManager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "tests/support/FakeDictionary.hpp"
#include "tests/support/FakeLocalData.hpp"

namespace hv::economy {
namespace {

using testing::ElementsAre;

// Gives each product the same store price of 4.99, whatever its catalogue price is. Choosing by
// price and showing a price can so be tested apart: multioffer0 costs 0.99 in the catalogue but
// shows as 4,99 €.
BankProductPtr Product(std::string id, EType type, float price, std::string guid = {}, int hours = 48,
                       int circles = 1) {
    auto product = std::make_shared<BankProductItem>();
    product->Id = std::move(id);
    product->Type = type;
    product->Price = price;
    product->GuidId = std::move(guid);
    product->WorkTimeHour = hours;
    product->ShowCircles = circles;
    // Copied from the product, since the parameter id has been moved from by now.
    product->Title = product->Id;
    product->LocalizePrice = "4,99 €";
    product->LocalizePriceValue = Decimal::FromDouble(4.99);
    return product;
}

// Hands out copies of its lists, but the pointers in them are shared, so a test that changes
// promo[0]->Id changes what the managers see.
struct Bank : IKestruneBankManagerStub {
    std::vector<BankProductPtr> PromoPacks() const override { return promo; }
    std::vector<BankProductPtr> MultiOfferPacks() const override { return multi; }
    std::vector<BankProductPtr> OneTimeOfferPacks() const override { return oneTime; }
    // Looks through the three lists in turn and returns a copy of the first match, or nothing for
    // an unknown id.
    std::optional<BankProductItem> GetProduct(const std::string& id) const override {
        for (const auto& list : {promo, multi, oneTime}) {
            for (const BankProductPtr& product : list) {
                if (product->Id == id) return *product;
            }
        }
        return std::nullopt;
    }
    /// Tells the chains that a purchase went through.
    void Buy(const std::string& id) { OnBuyEvent.Invoke(true, id, ""); }

    // The dear pack stands before the cheap one, so a chain that only followed the list would fail
    // the test for the cheapest. Starter packs come with two circles, and the hidden pack has 24
    // hours instead of 48.
    std::vector<BankProductPtr> promo = {
        Product("starterpack_1", EType::StarterPack, 0.99f, "s1", 48, 2),
        Product("starterpack_2", EType::StarterPack, 1.99f, "s2", 48, 2),
        Product("promo_dear", EType::PromoPack, 9.99f, "p2"),
        Product("promo_cheap", EType::PromoPack, 4.99f, "p1"),
        Product("hidden", EType::HiddenPack, 0, "h1", 24),
    };
    std::vector<BankProductPtr> multi = {Product("multioffer0", EType::MultiOffer, 0.99f),
                                         Product("multioffer1", EType::MultiOffer, 2.99f)};
    std::vector<BankProductPtr> oneTime = {Product("onetime_low", EType::OneTimeOffer, 0.99f),
                                           Product("onetime_high", EType::OneTimeOffer, 4.99f)};
};

// Level 0 keeps the level-bound offers away until a test raises it.
struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    bool IsPlayerSolvent() const override { return solvent; }
    int level = 0;
    bool solvent = false;
};
// A highest price of 0 stands for a player without purchases; tests change it to move between
// payment ranges.
struct Payer : services::IBankAnalyticsManagerStub {
    float MaxPurchasePrice() const override { return maxPrice; }
    DateTime LastPurchaseDate() const override { return DateTime{}; }
    float maxPrice = 0;
};
struct Analytics : services::IAnalyticManagerStub {
    void PromoAvailable(const std::string& name) override { promos.push_back(name); }
    void RewardCollect(const std::vector<persistence::RewardItem>&, services::Locations, const std::string&,
                       AdsPlacementId, int) override {}
    std::vector<std::string> promos;
};
// Adds up counts per item, so a grant made twice shows as a larger number.
struct Stock : IInventoryManagerStub {
    void Add(GeneralItemId id, int count, bool, const OptionalMovement&) override { granted[id] += count; }
    std::map<GeneralItemId, int> granted;
};
using Dictionary = hv::test::FakeDictionary;
/// Keeps the offer's uploads to itself.
struct MultiOffer : KestruneMultiOfferManager {
    void UploadProgress() override { ++uploads; }
    int uploads = 0;
};

// The ranges meet at 4.99: pack 0 serves payers from 0 up to there, pack 1 those above. Pack 0 has
// one free item with an empty id and two paid ones that match the bank's multi list, and a bonus
// of 300 coins on top.
constexpr const char* TwoPacks = R"({"Packs": [
  {"ID": 0, "MinPaymentRangeValue": 0, "MaxPaymentRangeValue": 4.99, "TimerInSeconds": 3600,
   "ExtraBonus": {"Type": "Coin", "Amount": 300},
   "Items": [{"Id": "", "Type": "Free", "Rewards": [{"Type": "Coin", "Amount": 50}]},
             {"Id": "multioffer0", "Type": "Discount", "DiscountFor": "50", "Rewards": [{"Type": "Eraser", "Amount": 1}]},
             {"Id": "multioffer1", "Type": "Discount", "DiscountFor": "60", "Rewards": [{"Type": "ColorMagnet", "Amount": 1}]}]},
  {"ID": 1, "MinPaymentRangeValue": 4.99, "MaxPaymentRangeValue": 100, "TimerInSeconds": 3600,
   "ExtraBonus": {"Type": "Coin", "Amount": 800}, "Items": []}
]})";

// Puts the offers' files in place, starts the managers and keeps pointers to two of them. The
// context owns the managers; packs and offer only borrow them.
struct Offers : shell::ShellFixture {
    Offers() {
        localData.files[persistence::LocalPathConstants::MULTI_OFFER] = TwoPacks;
        // The first two ranges overlap between 2 and 3, to show which one wins. The third names a
        // product the bank does not have.
        localData.files[persistence::LocalPathConstants::ONE_TIME_OFFER] =
            R"({"Enabled": true, "Level": 3, "Offers": [{"ID": "onetime_low", "Min": 0, "Max": 3},
               {"ID": "onetime_high", "Min": 2, "Max": 50}, {"ID": "missing", "Min": 60, "Max": 70}]})";
        // Five hours of 3,600 seconds: the player installed 18,000 seconds ago.
        player.DayInstall = TimeHelper::UtcTimestamp() - int64_t{5} * 3600;
        // The promo and multi offer managers are linked under their class as well as their
        // interface, so the tests can ask for the class and reach methods such as TestTimeLeft.
        Start({Link::ToBorrowed<persistence::ILocalDataManager>(localData),
               Link::ToBorrowed<IKestruneBankManager>(bank), Link::ToBorrowed<services::IPlayerManager>(player),
               Link::ToBorrowed<services::IBankAnalyticsManager>(payer),
               Link::ToBorrowed<services::IAnalyticManager>(analytics), Link::ToBorrowed<IInventoryManager>(stock),
               Link::ToBorrowed<events::IServerDictionaryManager>(dictionary),
               Link::Create<ManageableTaskScheduler, IManageableTaskScheduler>(),
               Link::Create<PromoPackManager, PromoPackManager>(), Link::Create<PromoPackManager, IPromoPackManager>(),
               Link::Create<MultiOffer, MultiOffer>(), Link::Create<MultiOffer, IKestruneMultiOfferManager>(),
               Link::Create<OneTimeOfferManager, IOneTimeOfferManager>()});
        packs = &context->Require<PromoPackManager>();
        offer = &context->Require<MultiOffer>();
        // Each manager is reset before its first initialisation. The one-time offer gets its
        // EarlyInit in its own test.
        packs->Reset();
        packs->Init();
        offer->Reset();
        offer->EarlyInit();
    }

    // Gives "none" when no pack runs, so a test can compare plain strings.
    std::string Current() const {
        const auto pack = packs->Pack();
        return pack ? pack->Id : "none";
    }
    /// Lets the current pack's time run out, and the chain move on.
    void TimeUp() {
        packs->TestTimeLeft();
        // The chain notices a change of time or level only while the run goes on, so it gets a
        // little over a second. A purchase needs no such wait.
        run.RunFor(1.1);
    }

    test::FakeLocalData localData;
    Bank bank;
    Player player;
    Payer payer;
    Analytics analytics;
    Stock stock;
    Dictionary dictionary;
    PromoPackManager* packs = nullptr;
    MultiOffer* offer = nullptr;
};

// Traces the chain from start to end: starterpack_1 twice, starterpack_2, the promo packs by
// rising price, the hidden pack, and then promo_dear again and again.
TEST_F(Offers, TheStarterPackComesAtTheTwelfthLevelAndAPurchaseMovesToTheCheapestPromoPack) {
    // One level below the threshold nothing starts, even after a wait; at 12 the first pack
    // appears.
    player.level = 11;
    run.RunFor(1.1);
    EXPECT_EQ(Current(), "none");
    player.level = 12;
    run.RunFor(1.1);
    EXPECT_EQ(Current(), "starterpack_1");
    EXPECT_TRUE(packs->IsEnableShowUI());

    // ShowCircles is 2, so the first expiry starts the same pack once more and only the second
    // moves on.
    TimeUp();
    EXPECT_EQ(Current(), "starterpack_1") << "a starter pack comes round twice";
    TimeUp();
    EXPECT_EQ(Current(), "starterpack_2");

    // The bought pack is not the one on show, yet the chain leaves the starter packs at once and
    // takes 4.99 before 9.99.
    bank.Buy("promo_dear");
    EXPECT_EQ(Current(), "promo_cheap") << "any purchase";
    bank.Buy("promo_cheap");
    EXPECT_EQ(Current(), "promo_dear");
    bank.Buy("promo_dear");
    EXPECT_EQ(Current(), "hidden");
    EXPECT_FALSE(packs->IsEnableShowUI()) << "the offer hides while the hidden pack runs";
    // A purchase does not cut the hidden pack short; only its time running out does.
    bank.Buy("promo_cheap");
    EXPECT_EQ(Current(), "hidden");
    TimeUp();
    EXPECT_EQ(Current(), "promo_dear");
    // The dearest promo pack is the end of the chain, so its expiry brings it back.
    TimeUp();
    EXPECT_EQ(Current(), "promo_dear");
}

TEST_F(Offers, APackThatTheCatalogueLostStartsTheChainAgain) {
    player.level = 20;
    // The saved id is not in the bank. The pack is empty at first, and the next turn of the chain
    // starts from the beginning instead of stopping for good.
    packs->ApplySaveDTO(persistence::PromoPackDTO{"gone", 0, 3});
    EXPECT_EQ(Current(), "none");
    run.RunFor(1.1);
    EXPECT_EQ(Current(), "starterpack_1");
}

// The number after the prefix is compared as a number: 4 meets 4, 3 does not, and 12 meets 5
// although "12" sorts before "5" as text. Spaces around the id are ignored, and a missing or
// unreadable number never passes.
TEST_F(Offers, TheMultiOfferWaitsForTheFourthStarterPack) {
    const struct {
        const char* id;
        int number;
        bool passes;
    } cases[] = {{"starterpack_4", 4, true},
                 {"starterpack_3", 4, false},
                 {" starterpack_12 ", 5, true},
                 {"starterpack_", 4, false},
                 {"starterpack_x4", 4, false}};
    player.level = 20;
    for (const auto& [id, number, passes] : cases) {
        // The product is shared with the bank's list, so the new id is what the manager finds once
        // Reset makes it choose again.
        bank.promo[0]->Id = id;
        packs->Reset();
        run.RunFor(1.1);
        EXPECT_EQ(offer->IsValidByPromoPack(number), passes) << id;
    }
}

TEST_F(Offers, AllThreeItemsGrantOnceEachAndTheBonusOnce) {
    // The value lies below the first range's minimum of 0 and must still lead to pack 0, which
    // analytics knows as MultiOffer_1.
    payer.maxPrice = -0.01f;  // What a player who never paid may read.
    // The dictionary entry has to be set before Init, which decides whether the offer starts.
    dictionary.values[persistence::ServerDictionaryConstants::MULTI_OFFER_IS_STARTER_PACK_WAS_SHOWED] = 1;
    offer->ApplyServerSaveDTO(persistence::SaveRecord(), false);
    offer->Init();
    ASSERT_TRUE(offer->IsActive());
    EXPECT_THAT(analytics.promos, ElementsAre("MultiOffer_1")) << "the pack of those who never paid";

    // The empty string is the id of the free item in TwoPacks.
    offer->ApplyFreePack("", true);
    offer->ApplyFreePack("", true);  // A second tap on the claimed card.
    offer->HandlePackBought("multioffer0");
    // Two of three items are done, so the bonus is still open and the offer must not ask to be
    // reset.
    EXPECT_FALSE(offer->IsPendingResetActivity());
    offer->HandlePackBought("multioffer1");
    EXPECT_EQ(offer->CurrentProgress(), 3);
    EXPECT_EQ(offer->TotalProgress(), 3);
    // The sum of 350 proves two things at once: the second tap added no further 50, and the bonus
    // of 300 came once.
    EXPECT_EQ(stock.granted[GeneralItemId::Coin], 50 + 300) << "the free item and the bonus";
    EXPECT_TRUE(offer->IsPendingResetActivity());
    EXPECT_EQ(offer->GetPackType("multioffer0"), MultiOfferItemState::Done);
}

// The record marks items as bits, so First | Second means two of three are done: the free item and
// multioffer0. The last item can still be bought, and the largest discount of the pack is 60.
TEST_F(Offers, ARestoreKeepsWhatWasBought) {
    const int64_t expiry = TimeHelper::UtcTimestamp() + 1800;
    offer->ApplyServerSaveDTO(persistence::MultiOffersDTO{expiry, 0, 0, First | Second, 0, 1}, true);
    EXPECT_TRUE(offer->IsActive());
    EXPECT_EQ(offer->CurrentProgress(), 2);
    EXPECT_EQ(offer->GetPackType(""), MultiOfferItemState::Done);
    EXPECT_EQ(offer->GetPackType("multioffer1"), MultiOfferItemState::Buy);
    EXPECT_EQ(offer->MaxDiscount(), 60);

    offer->ApplySaveDTO({});
    EXPECT_FALSE(offer->IsActive()) << "a local save without the offer's record starts it afresh";
    EXPECT_EQ(offer->CurrentProgress(), 0);
}

TEST_F(Offers, TheOldPriceIsFramedAsTheStoreWritesIt) {
    // One space between the figure and the currency, whichever space and side the store's own text used.
    const struct {
        // The decimal mark is taken from the store's text and the other mark groups the thousands:
        // 1234.5 becomes 1.234,50 after "4,99 €" and 1,234.50 after "CHF 4.99". The dollar sign
        // stays in front, while the other currencies go behind. Without a store text there is
        // nothing to copy, and "--" is shown.
        float value;
        std::string_view store, shown;
    } cases[] = {
        {9.98f, "$4.99", "$ 9.98"},             // en-US
        {1234.5f, "4,99 €", "1.234,50 €"},      // de-DE
        {9.98f, "4,99\u00a0€", "9,98 €"},       // fr-FR, a no-break space
        {9.98f, "4,99\u202f€", "9,98 €"},       // a narrow no-break space
        {9.98f, "£4.99", "9.98 £"},             // en-GB
        {9.98f, "4,99 zł", "9,98 zł"},          // pl-PL
        {1234.5f, "CHF 4.99", "1,234.50 CHF"},  // de-CH
        {9.98f, "", "--"},
    };
    for (const auto& [value, store, shown] : cases) {
        EXPECT_EQ(KestruneMultiOfferManager::FormatPrice(value, std::string(store)), shown) << store;
    }

    // The offer must be running for its prices to be read, here with 60 seconds left. The old
    // price is worked back from the discount: 4.99 / (1 - 0.50) = 9.98.
    offer->ApplyServerSaveDTO(persistence::MultiOffersDTO{TimeHelper::UtcTimestamp() + 60, 0, 0, 0, 0, 1}, true);
    EXPECT_EQ(offer->GetDataPrice("multioffer0").value().Price, "9,98 €") << "4.99 at half price";
    EXPECT_EQ(offer->GetDataPrice("multioffer0").value().SpecialPrice, "4,99 €");
    // An id outside the running pack gives no price data at all.
    EXPECT_FALSE(offer->GetDataPrice("unknown"));

    // A discount of 100 would make the divisor 1 - 1 = 0, so the current price stands in for the
    // old one.
    localData.files[persistence::LocalPathConstants::MULTI_OFFER] = R"({"Packs": [{"ID": 0, "TimerInSeconds": 60,
        "MaxPaymentRangeValue": 9, "Items": [{"Id": "multioffer0", "Type": "Discount", "DiscountFor": "100"}]}]})";
    offer->EarlyInit();
    EXPECT_EQ(offer->GetDataPrice("multioffer0").value().Price, "4,99 €") << "a whole discount has no old price";
}

// Item picks the product for the highest purchase and updates ActivePackId as it does so, which is
// why it is called even where its result is not used.
TEST_F(Offers, TheOneTimeOfferFollowsTheHighestPurchase) {
    auto& oneTime = context->Require<IOneTimeOfferManager>();
    oneTime.EarlyInit();
    player.level = 3;
    EXPECT_TRUE(oneTime.IsActive());
    EXPECT_TRUE(oneTime.Item());
    EXPECT_EQ(oneTime.ActivePackId(), "onetime_low");
    // 2.5 lies in both 0 to 3 and 2 to 50, and the earlier entry wins.
    payer.maxPrice = 2.5f;
    oneTime.Item();
    EXPECT_EQ(oneTime.ActivePackId(), "onetime_low") << "the first range that holds the price";
    payer.maxPrice = 10;
    oneTime.Item();
    EXPECT_EQ(oneTime.ActivePackId(), "onetime_high");
    // 65 falls in the range of the product the bank lacks. Item comes back empty, and the id
    // chosen before stays in place.
    payer.maxPrice = 65;
    EXPECT_FALSE(oneTime.Item());
    EXPECT_EQ(oneTime.ActivePackId(), "onetime_high");
}

}  // namespace
}  // namespace hv::economy
