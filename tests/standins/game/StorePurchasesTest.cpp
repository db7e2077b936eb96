#include <gmock/gmock.h>

#include <string>

#include "platform/device/Store.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Codecs.hpp"
#include "standins/Endpoints.hpp"
#include "standins/StorePurchases.hpp"
#include "tests/standins/EarlierServer.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using standins::StoreChargeRecord;
using standins::StorePurchaseRecord;

const std::string Ann(32, 'a');
const std::string Ben(32, 'b');
const std::string Cy(32, 'c');

/// The servers of an earlier folder, whose store kept one purchase, transaction 7, under the id alone.
class StorePurchases : public testing::Test {
protected:
    static constexpr char EarlierId[] = "bought-before-the-upgrade";

    StorePurchases()
        : server([](standins::Database& db) {
              db.Run("CREATE TABLE store_purchases (rid TEXT PRIMARY KEY, product TEXT, tm INTEGER)");
              db.Run("INSERT INTO store_purchases (rowid, rid, product, tm) VALUES (7, ?, 'pack0', 0)", {EarlierId});
          }) {}

    standins::ServerAnswer Send(const std::string& secret, const std::string& id, bool recall = false) {
        const StorePurchaseRecord purchase{.RequestId = id, .ProductId = "pack0", .Recall = recall};
        standins::ServerRequest request{.method = "POST",
                                        .path = standins::StorePurchasePath,
                                        .headers = {{"Content-Type", "application/json"}},
                                        .body = ToJson(purchase)};
        if (!secret.empty()) request.headers[ServerSecret::Header] = secret;
        return server.Servers().Answer(request);
    }
    /// The transaction charged, or the refusal, as the store reads it.
    std::string Charge(const std::string& secret, const std::string& id, bool recall = false) {
        const standins::ServerAnswer answer = Send(secret, id, recall);
        EXPECT_EQ(answer.status, 200) << answer.body;
        const auto charge = FromJson<StoreChargeRecord>(answer.body);
        return charge.TransactionId.empty() ? charge.Refused : charge.TransactionId;
    }
    /// As after the days for which the servers keep answers: what the purchases' table holds alone answers.
    void ForgetTheKeptAnswers() { server.Servers().Data().Run("DELETE FROM request_answers"); }

    const TestRun run;
    EarlierServer server;
};

// One caller's request id is nobody else's purchase: another caller's request under it is charged as its own, never
// refused by the first one's row, and each asks again or recalls only what it was charged itself.
TEST_F(StorePurchases, AnIdIsEachCallersOwnPurchaseAndARecallFindsTheCallersOwn) {
    const std::string anns = Charge(Ann, "shared-id");
    const std::string bens = Charge(Ben, "shared-id");
    EXPECT_THAT(anns, testing::StartsWith("STANDIN."));
    EXPECT_THAT(bens, testing::StartsWith("STANDIN."));
    EXPECT_NE(anns, bens);
    EXPECT_EQ(Charge(Cy, "shared-id", true), NoSuchPurchase) << "nothing was charged to Cy under it";

    for (const bool forgotten : {false, true}) {
        SCOPED_TRACE(forgotten ? "answered from the purchases" : "answered from the kept answers");
        if (forgotten) ForgetTheKeptAnswers();
        EXPECT_EQ(Charge(Ann, "shared-id"), anns);
        EXPECT_EQ(Charge(Ann, "shared-id", true), anns);
        EXPECT_EQ(Charge(Ben, "shared-id", true), bens);
    }
    EXPECT_EQ(server.Servers().Data().One("SELECT COUNT(*) FROM store_purchases").AsInt(), 3) << "each charged once";

    // A purchase that nobody could ask for again is refused in words, and charges nothing.
    const standins::ServerAnswer unproven = Send("", "shared-id");
    EXPECT_TRUE(unproven.headers.contains(ServerSecret::RefusedHeader)) << unproven.status << " " << unproven.body;
    EXPECT_EQ(server.Servers().Data().One("SELECT COUNT(*) FROM store_purchases").AsInt(), 3);
}

// What an earlier server charged under the id alone is the purchase of the first caller that asks for that id again,
// as the game that bought it does at its next start, under the transaction that it was told; nobody else's after.
TEST_F(StorePurchases, AnEarlierFoldersPurchaseIsTakenByTheFirstCallerThatAsksForItsIdAgain) {
    EXPECT_EQ(Charge(Ann, EarlierId, true), "STANDIN.7");
    EXPECT_EQ(Charge(Ben, EarlierId, true), NoSuchPurchase);
    ForgetTheKeptAnswers();
    EXPECT_EQ(Charge(Ann, EarlierId, true), "STANDIN.7");
    EXPECT_THAT(Charge(Ben, EarlierId), testing::AllOf(testing::StartsWith("STANDIN."), testing::Ne("STANDIN.7")));
}

}  // namespace
}  // namespace hv::test
