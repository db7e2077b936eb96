#include <fmt/format.h>

#include "platform/device/Store.hpp"
#include "platform/records/Codecs.hpp"
#include "standins/Endpoints.hpp"
#include "standins/StorePurchases.hpp"
#include "standins/game/GameEndpoints.hpp"

namespace hv::standins {

/// The stand-in store's purchases. Each one charged is a row under the game's request id; the servers answer the same
/// id again with their first answer (`RequestMemory`), so a purchase asked for again, or recalled by a game that died
/// before the answer, is charged once. A recall of an id that was never charged is answered `NoSuchPurchase`, which
/// is then the first answer to that id, so that a request that comes late finds nothing to charge either.
void AddStoreEndpoints(Router& router, ServerState& state) {
    Database& database = state.database;
    database.Run("CREATE TABLE IF NOT EXISTS store_purchases (rid TEXT PRIMARY KEY, product TEXT, tm INTEGER)");
    router.Add(HttpMethod::POST, StorePurchasePath, [&database](const ServerRequest& received) -> ServerAnswer {
        StorePurchaseRecord request;
        try {
            request = FromJson<StorePurchaseRecord>(received.body);
        } catch (const std::exception& error) {
            return {400, Value::Of({{"error", error.what()}}).ToJson()};
        }
        if (request.RequestId.empty() || request.ProductId.empty())
            return {400, R"({"error": "a purchase names its request id and product"})"};
        if (request.Recall) return {.body = ToJson(StoreChargeRecord{.Refused = NoSuchPurchase})};
        database.Run("INSERT INTO store_purchases VALUES (?, ?, ?)",
                     {request.RequestId, request.ProductId, ServerState::Now()});
        const int64_t transaction =
            database.One("SELECT rowid FROM store_purchases WHERE rid = ?", {request.RequestId}).AsInt64();
        return {.body = ToJson(StoreChargeRecord{.TransactionId = fmt::format("STANDIN.{}", transaction)})};
    });
}

}  // namespace hv::standins
