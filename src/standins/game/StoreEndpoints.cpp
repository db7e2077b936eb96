#include <fmt/format.h>

#include "platform/device/Store.hpp"
#include "platform/records/Codecs.hpp"
#include "standins/Endpoints.hpp"
#include "standins/StorePurchases.hpp"
#include "standins/game/GameEndpoints.hpp"

namespace hv::standins {

namespace {

/// Purchases were once kept under the request id alone, which made one caller's id another's refusal: each is the
/// caller's now. An earlier folder's purchases name no caller (''), and are taken by the first caller that asks for
/// their id again, as the game that bought them does at its next start. Called in the transaction that makes the
/// servers' tables.
void MakePurchaseTable(Database& database) {
    const bool isEarlier =
        !database.One("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'store_purchases'").IsNull() &&
        !database.HasColumn("store_purchases", "caller");
    if (isEarlier) database.Run("ALTER TABLE store_purchases RENAME TO earlier_store_purchases");
    database.Run(
        "CREATE TABLE IF NOT EXISTS store_purchases (caller TEXT NOT NULL, rid TEXT NOT NULL, product TEXT, "
        "tm INTEGER, PRIMARY KEY (caller, rid))");
    if (!isEarlier) return;
    // The row ids are the transactions' numbers, which the game may already hold.
    database.Run(
        "INSERT INTO store_purchases (rowid, caller, rid, product, tm) "
        "SELECT rowid, '', rid, product, tm FROM earlier_store_purchases");
    database.Run("DROP TABLE earlier_store_purchases");
}

/// The transaction of the caller's purchase under that id, taking an earlier folder's that names nobody.
std::optional<int64_t> PurchaseOf(Database& database, const std::string& caller, const std::string& id) {
    const Value own = database.One("SELECT rowid FROM store_purchases WHERE caller = ? AND rid = ?", {caller, id});
    if (!own.IsNull()) return own.AsInt64();
    const Value earlier = database.One("SELECT rowid FROM store_purchases WHERE caller = '' AND rid = ?", {id});
    if (earlier.IsNull()) return std::nullopt;
    database.Run("UPDATE store_purchases SET caller = ? WHERE rowid = ?", {caller, earlier.AsInt64()});
    return earlier.AsInt64();
}

StoreChargeRecord Charged(int64_t transaction) { return {.TransactionId = fmt::format("STANDIN.{}", transaction)}; }

}  // namespace

/// The stand-in store's purchases. Each one charged is a row under the caller (the key of its secret) and the game's
/// request id; the servers answer the same id from the same caller again with their first answer (`RequestMemory`),
/// and the table does the same when that memory has forgotten it, so a purchase asked for again, or recalled by a
/// game that died before the answer, is charged once. Another caller's request under the same id is its own purchase.
/// A recall of an id that the caller was never charged is answered `NoSuchPurchase`, which is then the first answer
/// to that id, so that a request that comes late finds nothing to charge either. A purchase is a player's: one that
/// brings no secret is refused, as nobody could ask for it again.
void AddStoreEndpoints(Router& router, ServerState& state) {
    Database& database = state.database;
    MakePurchaseTable(database);
    router.Add(HttpMethod::POST, StorePurchasePath, [&database](const ServerRequest& received) -> ServerAnswer {
        StorePurchaseRecord request;
        try {
            request = FromJson<StorePurchaseRecord>(received.body);
        } catch (const std::exception& error) {
            return {400, Value::Of({{"error", error.what()}}).ToJson()};
        }
        if (request.RequestId.empty() || request.ProductId.empty())
            return {400, R"({"error": "a purchase names its request id and product"})"};
        const std::string caller = PlayerSecrets::KeyIn(received);
        if (caller.empty()) throw NotThePlayers();
        if (const auto charged = PurchaseOf(database, caller, request.RequestId))
            return {.body = ToJson(Charged(*charged))};
        if (request.Recall) return {.body = ToJson(StoreChargeRecord{.Refused = NoSuchPurchase})};
        database.Run("INSERT INTO store_purchases (caller, rid, product, tm) VALUES (?, ?, ?, ?)",
                     {caller, request.RequestId, request.ProductId, ServerState::Now()});
        return {.body = ToJson(Charged(*PurchaseOf(database, caller, request.RequestId)))};
    });
}

}  // namespace hv::standins
