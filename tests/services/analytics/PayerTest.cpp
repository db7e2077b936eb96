/*
 * Checks how BankAnalyticsManager keeps a player's payment history and reports purchases. Prices
 * go to the server and back through a shared dictionary, while the locations and the purchase
 * number travel in the local save. Payments and product movements land in a recording analytics
 * fake, and a counter on OnChange shows which calls alter the state. A location has to be tracked
 * before the payment or the movement that is to carry it.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/injection/Injector.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/device/Store.hpp"
#include "services/analytics/BankAnalyticsManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IKestruneBankManager.hpp"
#include "stubs/IServerDictionaryManager.hpp"
#include "tests/services/Fakes.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

using economy::BankTransactionLocations;
using economy::GeneralItemId;

using fakes::Dictionary;

struct Analytics : IAnalyticManagerStub {
    void RealPayment(const PaymentInfo& payment, const StorePurchase&) override { payments.push_back(payment); }
    void ProductMovement(const economy::ProductMovementDTO& dto) override { movements.push_back(dto); }
    std::vector<PaymentInfo> payments;
    std::vector<economy::ProductMovementDTO> movements;
};

struct Catalogue : economy::IKestruneBankManagerStub {
    std::optional<economy::BankProductItem> GetProduct(const std::string& id) const override {
        // Any id yields a product with the same three entries, so differences between ids in the
        // tests come from the manager and not from the catalogue.
        economy::BankProductItem product(economy::BankProductItemDTO{.id = id, .GPlayId = id});
        product.StuffList = {{economy::EStuffType::Coins, 100},
                             {economy::EStuffType::EndlessLife, 3600},
                             {economy::EStuffType::PaidSpin, 2}};
        return product;
    }
    // The dollar price is fixed and does not depend on the store's currency. It is what
    // absolutePriceInDollar has to show for a purchase made in EUR.
    double GetProductAbsolutePrice(const std::string&) const override { return 4.99; }
};

struct Payer : testing::Test {
    Payer() {
        injector.Map<events::IServerDictionaryManager>().ToValue(dictionary);
        injector.Map<IAnalyticManager>().ToValue(analytics);
        injector.Map<economy::IKestruneBankManager>().ToValue(catalogue);
        injector.Map<events::IHillClimbManager>().ToValue(hillClimb);
        injector.Inject(bank);
        // Counts notifications and not altered fields, so a call that changes several values but
        // notifies once adds 1.
        bank.OnChange.Add(&watcher, [this] { ++changes; });
    }

    test::TestRun run;
    Dictionary dictionary;
    Analytics analytics;
    Catalogue catalogue;
    fakes::NoHillClimb hillClimb;
    Injector injector;
    BankAnalyticsManager bank;
    int changes = 0;
    Tracked watcher;
};

TEST_F(Payer, TheHighestPriceGoesToTheServerInWholeCents) {
    // 4.99f is stored slightly below 4.99, so cutting off its cents could give 498. The value has
    // to be rounded to 499.
    for (const auto& [price, cents] : {std::pair{4.99f, 499}, {0.99f, 99}, {19.99f, 1999}}) {
        // Needed because only a higher price replaces the maximum: without it 0.99 would be
        // ignored after 4.99.
        bank.Reset();
        bank.TrackLastPurchasePrice(price);
        // Called for its effect: it writes the values into the dictionary, and the returned record
        // is not used. ApplyServerSaveDTO below reads them from there, although it is given an
        // empty record.
        bank.GetServerSaveDTO();
        EXPECT_EQ(dictionary.values.at("BANK_MAX_PURCHASE_PRICE"), cents) << price;
        bank.ApplyServerSaveDTO({}, false);
        EXPECT_FLOAT_EQ(bank.MaxPurchasePrice(), price) << "it comes back as it went";
    }
    dictionary.values.clear();
    // With nothing stored the maximum becomes -0.01, which is minus one cent. Any real price is
    // higher, so a first purchase still counts as a change.
    bank.ApplyServerSaveDTO({}, false);
    EXPECT_FLOAT_EQ(bank.MaxPurchasePrice(), -0.01f);
    EXPECT_EQ(bank.LastPurchaseDate(), DateTime::UnixEpoch());
}

TEST_F(Payer, OnlyAHigherPriceCountsAsAChange) {
    bank.TrackLastPurchasePrice(2);
    bank.TrackLastPurchasePrice(2);
    EXPECT_EQ(changes, 1);
    // A price of 0 leaves the maximum at 2. The purchase date is still the epoch after all three
    // calls, so tracking a price does not set it.
    bank.TrackLastPurchasePrice(0);
    EXPECT_EQ(bank.LastPurchaseDate(), DateTime::UnixEpoch());
    EXPECT_FLOAT_EQ(bank.MaxPurchasePrice(), 2);
}

TEST_F(Payer, APaymentIsCountedBeforeItIsReported) {
    StorePurchase purchase{.product = {.id = "coins_small", .localizedPrice = 4.99, .isoCurrencyCode = "EUR"},
                           .transactionId = "T1"};
    // No location has been tracked, so the payment is reported with None and still makes the
    // player a payer.
    bank.TrackRealPayment(purchase);
    ASSERT_EQ(analytics.payments.size(), 1u);
    EXPECT_EQ(analytics.payments[0].location, Locations::None) << "no purchase flow was recorded";
    EXPECT_TRUE(bank.IsPayer());

    bank.TrackBankLocation(BankTransactionLocations::NoMoreMoves);
    // The same purchase with the same transaction id is tracked again and counts again, which
    // brings the sequence number to 2. The two payments give two changes, and the location in
    // between adds none.
    bank.TrackRealPayment(purchase);
    EXPECT_EQ(analytics.payments[1].location, Locations::NoMoreMoves);
    EXPECT_DOUBLE_EQ(analytics.payments[1].absolutePriceInDollar, 4.99);
    EXPECT_EQ(bank.PurchaseSequenceNumber(), 2);
    EXPECT_EQ(changes, 2);
}

TEST_F(Payer, AProductsMovementsLeaveOutEndlessLives) {
    bank.TrackBankLocation(BankTransactionLocations::Map);
    bank.TrackProductMovement("coins_small");
    // Three entries in the product give two movements, because EndlessLife is skipped. The indexes
    // below therefore refer to Coins and PaidSpin.
    ASSERT_EQ(analytics.movements.size(), 2u);
    EXPECT_EQ(analytics.movements[0].productType, GeneralItemId::Coin);
    EXPECT_EQ(analytics.movements[0].triggerSourceId, economy::ProductMovementDTO::TriggerSourceId::Bank);
    EXPECT_EQ(analytics.movements[1].productType, GeneralItemId::Coin) << "a paid spin is reported as coins";
    EXPECT_EQ(analytics.movements[1].amount, 2);

    // The catalogue would return a product for this id too, so it is the id itself that keeps the
    // movements from being reported.
    bank.TrackProductMovement("wheeloffortune_spin");
    EXPECT_EQ(analytics.movements.size(), 2u);
}

TEST_F(Payer, TheLocationsSurviveASaveInOrder) {
    bank.TrackBankLocation(BankTransactionLocations::Map);
    // The same location twice on purpose: the save has to keep repeats as well as the order, so it
    // cannot be reduced to a set.
    bank.TrackBankLocation(BankTransactionLocations::Map);
    bank.TrackBankLocation(BankTransactionLocations::OneTimeOffer);
    bank.TrackPurchaseSequence();
    const auto saved = bank.GetSaveDTO();
    // Clears the manager first, so the values checked below can only come from the saved record.
    bank.Reset();
    bank.ApplySaveDTO(saved);
    EXPECT_EQ(bank.TransactionLocations(), (std::vector{BankTransactionLocations::Map, BankTransactionLocations::Map,
                                                        BankTransactionLocations::OneTimeOffer}));
    EXPECT_EQ(bank.PurchaseSequenceNumber(), 1);

    // A record that holds a bare number is not this manager's data. It must bring the sequence
    // number back to 0 and not keep the 1 just restored.
    bank.ApplySaveDTO(persistence::SaveRecord(42));
    EXPECT_EQ(bank.PurchaseSequenceNumber(), 0) << "another record resets";
}

}  // namespace
}  // namespace hv::services
