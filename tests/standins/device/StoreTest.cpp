/*
 * Runs the desktop store against embedded servers and checks what the game hears of start-up,
 * purchases, refusals and recalls. The fixture's listener turns each callback into a journal line,
 * so one comparison covers both the outcomes and their order. Answers arrive while the canvas
 * runs, which is why the tests let time pass before they read the journal. Purchases are decided
 * either by taps on the sheet or by an answer set beforehand.
 */
#include <gmock/gmock.h>

#include "platform/core/Application.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/device/DesktopStore.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::test {
namespace {

using standins::StoreAnswer;
using testing::ElementsAre;

/// What the store told the game, one line each.
class Store : public testing::Test {
protected:
    Store() {
        // What the store charges, it keeps on the servers.
        standins::StandInServers::StartEmbedded();
        // A failed start is written as its bare reason, a refused purchase as product id and
        // reason, such as "pack0 PaymentDeclined".
        listener = {.initialized = {&owner,
                                    [this](const std::vector<StoreProduct>& products) {
                                        journal.push_back(fmt::format("ready {}", products.size()));
                                        offered = products;
                                    }},
                    .initializeFailed = {&owner, [this](const std::string& reason) { journal.push_back(reason); }},
                    .purchased = {&owner,
                                  [this](const StorePurchase& purchase) {
                                      journal.push_back("bought " + purchase.product.id);
                                      // Kept apart from the journal, whose lines name only the
                                      // product: two purchases of pack0 look alike there, but
                                      // differ here by request id or transaction.
                                      transactions.push_back(purchase.requestId + " " + purchase.transactionId);
                                  }},
                    .purchaseFailed = {&owner, [this](const std::string& id, const std::string& reason) {
                                           journal.push_back(id + " " + reason);
                                       }}};
    }

    // May be called again after a failed start, with the same products and listener.
    void Start() {
        store.Initialize({{.id = "pack0"}, {.id = "bundle4"}}, listener);
        canvas.run.RunFor(0.1);
    }

    void Tap(std::string_view name) {
        canvas.run.RunFor(1);
        const SceneObject& object = *Scene::Find(name);
        canvas.Tap(Canvas::WorldToScreen(object, object.Position()) - Vec2(Screen::Size()) / 2.0f);
        // Buy is told only after the servers have answered, so the journal is not complete right
        // after the tap.
        canvas.run.RunFor(0.1);
    }

    TestCanvas canvas{R"({"name": "Game", "Rect": {"anchor": "fill"}, "Image": {}, "Button": {}})"};
    standins::DesktopStore store;
    Tracked owner;
    StoreListener listener;
    std::vector<std::string> journal;
    /// Of each purchase told: its request id and transaction.
    std::vector<std::string> transactions;
    std::vector<StoreProduct> offered;
};

TEST_F(Store, SellsTheCatalogueInEurosOnAnHonestSheet) {
    // Set before the start, because the price texts arrive with the products.
    Device::SetAppLanguage("de");
    Start();
    // An assertion that stops the test, since offered[1] is read next and must exist.
    ASSERT_THAT(journal, ElementsAre("ready 2"));
    EXPECT_EQ(offered[1].localizedPriceText, "54,99\u00a0€") << "in the game's language";
    EXPECT_EQ(offered[1].isoCurrencyCode, "EUR");

    store.Purchase("bundle4", "r1");
    canvas.run.RunFor(0.5);
    EXPECT_EQ(Scene::Find("Price")->GetComponent<Text>()->GetText(), "54,99\u00a0€");
    EXPECT_THAT(Scene::Find("Note")->GetComponent<Text>()->GetText(), testing::HasSubstr("No money is taken"));
    Tap("Cancel");
    // A new request id, as r1 has ended with the cancel. No answer has been set, so the sheet
    // opens again and waits for a tap.
    store.Purchase("bundle4", "r2");
    Tap("Buy");
    EXPECT_THAT(journal, ElementsAre("ready 2", "bundle4 UserCancelled", "bought bundle4"));
    EXPECT_EQ(canvas.HitAt({0, 0}), "Game") << "the sheet has gone";
}

TEST_F(Store, NamesEachProductOnItsSheetInWords) {
    // An id may carry a number that the name leaves out, may already be in words, or may give no
    // hint of its name, as pack0 does for 100 Coins.
    const struct {
        const char* id;
        const char* name;
    } cases[] = {{"starterpack_1", "Starter Pack"},
                 {"Diamond Pack", "Diamond Pack"},
                 {"bundle4", "Bundle Grand Tour"},
                 {"onetimeoffer_0", "One Time Offer"},
                 {"pack0", "100 Coins"}};
    std::vector<ProductDefinition> products;
    for (const auto& entry : cases) products.push_back({.id = entry.id});
    store.Initialize(products, listener);
    canvas.run.RunFor(0.1);
    for (const auto& [id, name] : cases) {
        // The product id serves as request id too, which keeps the five requests distinct.
        store.Purchase(id, id);
        canvas.run.RunFor(0.5);
        EXPECT_EQ(Scene::Find("Product")->GetComponent<Text>()->GetText(), name) << id;
        // Closes this sheet before the next opens, so that the lookup of Product by name finds the
        // new one.
        Tap("Cancel");
    }
}

TEST_F(Store, CanBeToldToRefuseToStartToDeclineOrToAnswerAtOnce) {
    store.SetDown(true);
    Start();
    // The listener that was told of the failure is used again, and now hears "ready 2".
    store.SetDown(false);
    Start();
    store.SetAnswer(StoreAnswer::Fail);
    store.Purchase("pack0", "r1");
    // The answer counts from the moment of the purchase: r1 is still declined although this
    // changes it before any time has passed.
    store.SetAnswer(StoreAnswer::Buy);
    store.Purchase("pack0", "r2");
    // Asked for after r2 but told before it, since this refusal does not wait for a charge.
    store.Purchase("not sold here", "r3");
    canvas.run.RunFor(0.1);
    // A purchase is told once the servers have charged it.
    EXPECT_THAT(journal, ElementsAre("PurchasingUnavailable", "ready 2", "pack0 PaymentDeclined",
                                     "not sold here ProductUnavailable", "bought pack0"));
}

TEST_F(Store, ChargesARequestIdOnceAndTellsARecallWhatBecameOfIt) {
    Start();
    store.SetAnswer(StoreAnswer::Buy);
    store.Purchase("pack0", "first");
    canvas.run.RunFor(0.2);
    // Stops the test if nothing was told, since transactions[0] is read below.
    ASSERT_THAT(transactions, ElementsAre(testing::MatchesRegex("first STANDIN\\.[0-9]+")));
    // The same id again, asked for or recalled, is the same purchase, charged once.
    store.Purchase("pack0", "first");
    canvas.run.RunFor(0.2);
    // A recall that finds its purchase is told through the same callback as a new one, with the
    // same request id and transaction.
    store.Recall("pack0", "first");
    canvas.run.RunFor(0.2);
    EXPECT_THAT(transactions, ElementsAre(transactions[0], transactions[0], transactions[0]));
    // An id under which nothing was paid is recalled as none, and stays unpaid should its purchase come late.
    store.Recall("bundle4", "never");
    canvas.run.RunFor(0.2);
    // Were this charged, the player would pay for something the game has already been told was not
    // bought.
    store.Purchase("bundle4", "never");
    canvas.run.RunFor(0.2);
    EXPECT_THAT(journal, ElementsAre("ready 2", "bought pack0", "bought pack0", "bought pack0",
                                     "bundle4 NoSuchPurchase", "bundle4 NoSuchPurchase"));
    // Without an answer of the servers, the store cannot tell.
    standins::StandInServers::Embedded()->SetFault({standins::FaultKind::Fail});
    // A fresh id, so no earlier charge can answer for it. The outcome is reported as unknown
    // rather than as a refusal.
    store.Purchase("pack0", "unheard");
    canvas.run.RunFor(0.2);
    EXPECT_EQ(journal.back(), std::string("pack0 ") + PurchaseOutcomeUnknown);
}

// PriceText is called without a store, so no canvas or servers are needed. Tags with a region,
// joined by a hyphen or an underscore, are covered too: fr_FR puts the comma in 2,99 and the sign
// last, while zh-TW shows the same form as en.
TEST(StorePrices, FollowTheGamesLanguage) {
    const struct {
        std::string_view language, shown;
    } cases[] = {{"en", "€2.99"},       {"en_US", "€2.99"},       {"ja", "€2.99"},      {"zh-TW", "€2.99"},
                 {"de", "2,99\u00a0€"}, {"fr_FR", "2,99\u00a0€"}, {"ru", "2,99\u00a0€"}};
    for (const auto& [language, shown] : cases)
        EXPECT_EQ(standins::DesktopStore::PriceText(2.99, language), shown) << language;
}

}  // namespace
}  // namespace hv::test
