/*
 * Checks bank products from a single catalogue entry up to the built-in configuration: what a
 * product made from a BankProductItemDTO shows, compares and copies, which shapes the entry
 * builders give, and how contents and locations map to other enums. The last two tests read the
 * ShopData and BankProductConfig resources, so they check data rather than code and can fail after
 * an edit to a resource alone. Those two hold a TestRun while they read; the others need no
 * set-up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/ShopConfigs.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::economy {
namespace {

using testing::ElementsAre;

// The discount is a fraction, 0.3 for 30 percent. Products made here share the identifier "p", so
// a test that needs two different ones has to set Id itself.
BankProductItem Product(float price, float discount = 0) {
    return BankProductItem(BankProductItemDTO{.price = price, .discount = discount, .id = "p"});
}

TEST(BankProduct, ShowsItsCataloguePriceUntilTheStoreAnswers) {
    const BankProductItem product = Product(4.99f);
    EXPECT_EQ(product.LocalizePrice, "$4.99");
    EXPECT_EQ(product.Currency, "USD");
    // The price enters as a float, and 4.99f widened to a double is about 4.9899998. The decimal
    // still has to equal the one made from the double 4.99.
    EXPECT_EQ(product.LocalizePriceValue, Decimal::FromDouble(4.99));
    EXPECT_EQ(product.PriceToString(), "$4.99");
}

TEST(BankProduct, WritesDiscountsAndQuantitiesAsTheCardsShowThem) {
    // No discount gives an empty text, not "-0%".
    EXPECT_EQ(Product(1).DiscountToString(), "");
    EXPECT_EQ(Product(1, 0.3f).DiscountToString(), "-30%");
    EXPECT_EQ(Product(1, 0.5f).DiscountToString(), "-50%");

    BankProductItem product = Product(1);
    // Endless life is held in seconds, so 7200 / 3600 reads as 2h, while coins stand bare and
    // rockets get an x. The second coin line, 9, is neither added to the 500 nor shown.
    product.StuffList = {
        {EStuffType::EndlessLife, 7200}, {EStuffType::Coins, 500}, {EStuffType::Coins, 9}, {EStuffType::Rocket, 3}};
    EXPECT_EQ(product.QuantityToString(EStuffType::EndlessLife), "2h");
    EXPECT_EQ(product.QuantityToString(EStuffType::Coins), "500") << "the first line of a type";
    EXPECT_EQ(product.QuantityToString(EStuffType::Rocket), "x3");
    // A type that the product does not contain gives an empty text, not "x0".
    EXPECT_EQ(product.QuantityToString(EStuffType::Bomb), "");
}

TEST(BankProduct, ComparesPricesLooselyAndPacksByTheirIdentifier) {
    // These prices differ by about 0.000001 and count as equal. Beyond that tolerance the sign
    // tells where the first argument stands: -1 when it is cheaper, 1 when it is dearer.
    EXPECT_EQ(BankProductItem::SortByPrice(Product(1.990001f), Product(1.99f)), 0);
    EXPECT_EQ(BankProductItem::SortByPrice(Product(0.99f), Product(1.99f)), -1);
    EXPECT_EQ(BankProductItem::SortByPrice(Product(2.99f), Product(1.99f)), 1);

    BankProductItem a = Product(1), b = Product(2);
    // Id and price both differ between the two, so the equality below can come from neither of
    // them; changing GuidId is enough to end it.
    a.Id = "a";
    a.GuidId = b.GuidId = "starter-1";
    EXPECT_TRUE(a.Equals(b));
    b.GuidId = "starter-2";
    EXPECT_FALSE(a.Equals(b));
}

TEST(BankProduct, TakesItsColoursFromItsType) {
    // A colour text that cannot be read falls back to black instead of failing, while #FF0000
    // becomes red with channels that run from 0 to 1.
    const BankProductItem promo(
        BankProductItemDTO{.colorBackHtml = "not a colour", .colorBankBackHtml = "#FF0000", .type = EType::PromoPack});
    EXPECT_EQ(promo.MainColor, Color::Black());
    EXPECT_EQ(promo.ColorBank, (Color{1, 0, 0, 1}));
    // With no colour texts in the entry the type decides: red for a starter pack, and fully clear
    // for a multi offer.
    EXPECT_EQ(BankProductItem(BankProductItemDTO{.type = EType::StarterPack}).MainColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(BankProductItem(BankProductItemDTO{.type = EType::MultiOffer}).MainColor, Color::Clear());
}

TEST(BankProduct, ACatalogueCopyLosesTheExpiryOfARunningOffer) {
    BankProductItem product = Product(1);
    product.ExpireTimeStamp = 1000;
    // The expiry belongs to one running offer, not to the catalogue, so the copy goes back to 0
    // while the price carries over.
    EXPECT_EQ(product.CatalogueCopy().ExpireTimeStamp, 0);
    EXPECT_EQ(product.CatalogueCopy().Price, 1);
}

TEST(CatalogueEntry, BuildersGiveTheStandardShapes) {
    const BankProductItemDTO bundle = BankProductItemDTO::GetBundle(2, 9.99f, 1000, 2, 24, "TITLE");
    EXPECT_EQ(bundle.id, "bundle2");
    EXPECT_EQ(bundle.GPlayId, "com.corvella.halvane.bundle2");
    ASSERT_EQ(bundle.bankProductStuff.size(), 9u);
    EXPECT_EQ(bundle.bankProductStuff.back().Type, EStuffType::EndlessLife);
    // The builder takes hours and stores seconds: 24 * 3600 = 86400. Passing seconds to it would
    // stretch the time 3600-fold.
    EXPECT_EQ(bundle.bankProductStuff.back().Quantity, 86400);

    const BankProductItemDTO multi = BankProductItemDTO::GetMultiOffer(3, 0.99f, 0, 1, 2);
    EXPECT_EQ(multi.id, "multioffer3");
    ASSERT_EQ(multi.bankProductStuff.size(), 2u) << "no line for 0 coins";
    EXPECT_EQ(multi.bankProductStuff[0].Type, EStuffType::ColorMagnet) << "sorted by type";

    const BankProductItemDTO promo =
        BankProductItemDTO::GetPromoPack(4.99f, 600, 1, 2, 0.3f, 48, "T", "Professional Pack", "g", 0x19B8C9, 0xF29B1D);
    // The builder takes colours as numbers and stores them as #RRGGBB texts, the form that a
    // product reads its colours from.
    EXPECT_EQ(promo.colorBackHtml, "#19B8C9");
    EXPECT_TRUE(BankProductItemDTO::GetHiddenPack(24, "h").GPlayId.empty());
}

TEST(BankHelper, MapsContentsAndLocations) {
    EXPECT_EQ(BankHelper::StuffTypeToGeneralItemId(EStuffType::CrossFireworks), GeneralItemId::RollingPin);
    EXPECT_EQ(BankHelper::StuffTypeToGeneralItemId(EStuffType::EndlessLife), GeneralItemId::InfinityLives);
    // A value with no mapping gives None, so a caller has to be ready for None.
    EXPECT_EQ(BankHelper::StuffTypeToGeneralItemId(static_cast<EStuffType>(42)), GeneralItemId::None);
    // The mapping is not one to one: an offer location can have no counterpart and give None, and
    // creating a team is filed under TeamHelp.
    EXPECT_EQ(services::BankTransactionLocationsToLocation(BankTransactionLocations::OneTimeOffer),
              services::Locations::None);
    EXPECT_EQ(services::BankTransactionLocationsToLocation(BankTransactionLocations::CreateTeam),
              services::Locations::TeamHelp);
}

TEST(BuiltInShop, PricesEveryItem) {
    const test::TestRun run;
    const auto json = Resources::ReadJson(ResourceKind::Config, "ShopData");
    ASSERT_TRUE(json);
    const auto items = FromValue<std::vector<persistence::ShopItemVO>>(*json, {.strict = true});
    // Without this check an empty list would pass, because the loop below would have nothing to
    // test.
    ASSERT_FALSE(items.empty());
    for (const persistence::ShopItemVO& item : items) EXPECT_GT(item.cost, 0) << item.id;
}

TEST(BuiltInCatalogue, HoldsEveryProductThatTheGameSells) {
    const test::TestRun run;
    const auto json = Resources::ReadJson(ResourceKind::Config, "BankProductConfig");
    ASSERT_TRUE(json);
    const auto config = FromValue<persistence::BankProductConfig>(*json, {.strict = true});
    std::set<std::string> ids, chainGuids;
    std::map<EType, int> kinds;
    for (const BankProductItemDTO& entry : config.BankProductList) {
        // The second part of insert's result is false for an identifier already in the set, so a
        // duplicate fails at its second entry and is named in the message.
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        ++kinds[entry.type];
        // The three types share one set, so a guid must be unique across all of them, not just
        // within its own type. The empty check comes first, so an empty guid fails without being
        // inserted.
        if (entry.type == EType::StarterPack || entry.type == EType::PromoPack || entry.type == EType::HiddenPack)
            EXPECT_TRUE(!entry.guidId.empty() && chainGuids.insert(entry.guidId).second) << entry.id;
    }
    for (const char* id : {"bundle0", "bundle5", "starterpack_1", "starterpack_5", "Professional Pack", "Advanced Pack",
                           "Superior Pack", "Diamond Pack", "Luxury Pack", "adsfree1"})
        EXPECT_TRUE(ids.contains(id)) << id;
    // Indexing the map gives 0 for a type that the list lacks, so a missing kind fails its check
    // instead of throwing.
    EXPECT_GE(kinds[EType::SimplePack], 2);
    EXPECT_EQ(kinds[EType::HiddenPack], 1);
    EXPECT_GE(kinds[EType::WheelOfFortune], 1);
    EXPECT_GE(kinds[EType::MultiOffer], 3);
    EXPECT_GE(kinds[EType::OneTimeOffer], 2);
}

}  // namespace
}  // namespace hv::economy
