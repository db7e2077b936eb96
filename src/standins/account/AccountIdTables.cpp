#include "standins/account/AccountIdTables.hpp"

#include "standins/server/StoredHash.hpp"

namespace hv::standins {
namespace {

/// An earlier server kept the ids of the code requests and the link tokens as they are, and so named their
/// columns: they are hashed once, at the folder's first opening since, in the transaction that makes the
/// servers' tables, so that a folder is hashed whole or not at all. The wrong codes counted for a request follow
/// its id.
void HashEarlierCredentials(Database& db, CodeGuessLimit& guesses) {
    if (db.HasColumn("cid_requests", "req")) {
        db.Run("ALTER TABLE cid_requests RENAME COLUMN req TO hash");
        db.Run("ALTER TABLE cid_requests RENAME COLUMN ltk TO link_hash");
        for (const auto& row : db.Run("SELECT hash, link_hash FROM cid_requests")) {
            db.Run("UPDATE cid_requests SET hash = ?, link_hash = ? WHERE hash = ?",
                   {HashOf(row[0].AsString()), row[1].IsNull() ? Value() : Value(HashOf(row[1].AsString())), row[0]});
        }
        guesses.HashEarlierRequests();
    }
    if (db.HasColumn("cid_link_tokens", "ltk")) {
        db.Run("ALTER TABLE cid_link_tokens RENAME COLUMN ltk TO hash");
        for (const auto& row : db.Run("SELECT hash FROM cid_link_tokens"))
            db.Run("UPDATE cid_link_tokens SET hash = ? WHERE hash = ?", {HashOf(row[0].AsString()), row[0]});
    }
}

/// An earlier server named nothing that a link or a link token stood on. Each is settled once, at the folder's
/// first opening since: a link stands for good, unless the identity has a profile of its own that was never
/// signed in to the account that it is linked to, but through that link (a session begun through the network's
/// token, while it is kept), which only a copy of that profile's token could have linked;
/// such a link has ended. So has a link token of an identity that has a profile of its own, which asks for a new
/// one at its next sign-in through the network.
void SettleEarlierLinks(Database& db, const PlayerSecrets& secrets, const AccountTokens& tokens) {
    const std::string ended = "ended";
    if (!db.HasColumn("cid_links", "voucher")) {
        db.Run("ALTER TABLE cid_links ADD COLUMN voucher TEXT");
        db.Run("ALTER TABLE cid_links ADD COLUMN voucher_ends INTEGER");
        for (const auto& row : db.Run("SELECT lid, id, type, iid FROM cid_links")) {
            const std::string through = AccountTokens::Through(row[2].AsString(), row[3].AsString());
            if (secrets.IsOwnedApartFrom(PlayerSecrets::Network(row[2].AsString(), row[3].AsString()),
                                         PlayerSecrets::Account(row[1].AsInt64()), [&](const std::string& voucher) {
                                             return tokens.IsThrough(voucher, through);
                                         }))
                db.Run("UPDATE cid_links SET voucher = ?, voucher_ends = 0 WHERE lid = ?", {ended, row[0]});
        }
    }
    if (!db.HasColumn("cid_link_tokens", "voucher")) {
        db.Run("ALTER TABLE cid_link_tokens ADD COLUMN voucher TEXT");
        db.Run("ALTER TABLE cid_link_tokens ADD COLUMN voucher_ends INTEGER");
        for (const auto& row : db.Run("SELECT hash, type, iid FROM cid_link_tokens")) {
            if (secrets.IsOwnedApartFrom(PlayerSecrets::Network(row[1].AsString(), row[2].AsString()), {}))
                db.Run("UPDATE cid_link_tokens SET voucher = ?, voucher_ends = 0 WHERE hash = ?", {ended, row[0]});
        }
    }
}

}  // namespace

void MakeAccountIdTables(Database& db, const PlayerSecrets& secrets, const AccountTokens& tokens,
                         CodeGuessLimit& guesses) {
    db.Run("CREATE TABLE IF NOT EXISTS cid_accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT UNIQUE)");
    db.Run(
        "CREATE TABLE IF NOT EXISTS cid_requests (hash TEXT PRIMARY KEY, email TEXT, code INTEGER, "
        "link_hash TEXT, sent INTEGER, created INTEGER)");
    // A link, and a link token, made on a network token's word name that token and its end, and last as long;
    // one made on a proof that lasts names none. A link made in a session begun through a network's token names
    // that session as well (`session`), and ends with it, at that token's end (`voucher_ends`) at the latest.
    db.Run(
        "CREATE TABLE IF NOT EXISTS cid_links (lid TEXT PRIMARY KEY, id INTEGER, type TEXT, iid TEXT, "
        "name TEXT, voucher TEXT, voucher_ends INTEGER, session TEXT, UNIQUE (type, iid))");
    db.Run(
        "CREATE TABLE IF NOT EXISTS cid_link_tokens (hash TEXT PRIMARY KEY, type TEXT, iid TEXT, name TEXT, "
        "voucher TEXT, voucher_ends INTEGER)");
    HashEarlierCredentials(db, guesses);
    SettleEarlierLinks(db, secrets, tokens);
    // The links of an earlier server were made in no session that they end with.
    if (!db.HasColumn("cid_links", "session")) db.Run("ALTER TABLE cid_links ADD COLUMN session TEXT");
    db.Run("CREATE INDEX IF NOT EXISTS cid_links_by_end ON cid_links (voucher_ends)");
    db.Run("CREATE INDEX IF NOT EXISTS cid_links_by_session ON cid_links (session)");
    db.Run("CREATE INDEX IF NOT EXISTS cid_link_tokens_by_end ON cid_link_tokens (voucher_ends)");
}

}  // namespace hv::standins
