#include "standins/account/AccountTokens.hpp"

#include <algorithm>

#include "platform/storage/Crypto.hpp"
#include "standins/Endpoints.hpp"
#include "standins/server/StoredHash.hpp"

namespace hv::standins {
namespace {

constexpr char SessionVoucher[] = "account-session:";

}  // namespace

AccountTokens::AccountTokens(Database& database, PlayerSecrets& secrets) : _database(database), _secrets(secrets) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS cid_sessions (hash TEXT PRIMARY KEY, id INTEGER, made INTEGER, expires INTEGER, "
        "session TEXT, parent TEXT, network TEXT, network_ends INTEGER)");
    database.Run("CREATE INDEX IF NOT EXISTS cid_sessions_by_end ON cid_sessions (expires)");
    bool isEarlier = false;
    if (!database.HasColumn("cid_sessions", "session")) {
        // Each token of an earlier server was a session of its own.
        database.Run("ALTER TABLE cid_sessions ADD COLUMN session TEXT");
        database.Run("ALTER TABLE cid_sessions ADD COLUMN parent TEXT");
        database.Run("UPDATE cid_sessions SET session = hash");
        isEarlier = true;
    }
    if (!database.HasColumn("cid_sessions", "network")) {
        // Every session of an earlier server was begun as a mail sign-in's: it keeps the account's whole life.
        database.Run("ALTER TABLE cid_sessions ADD COLUMN network TEXT");
        database.Run("ALTER TABLE cid_sessions ADD COLUMN network_ends INTEGER");
    }
    // An earlier server kept no mark of a network sign-in on a copy: its sessions are taken as their account's own.
    if (!database.HasColumn("cid_sessions", "on_copy"))
        database.Run("ALTER TABLE cid_sessions ADD COLUMN on_copy INTEGER");
    database.Run("CREATE INDEX IF NOT EXISTS cid_sessions_by_session ON cid_sessions (session)");
    database.Run("CREATE INDEX IF NOT EXISTS cid_sessions_by_account ON cid_sessions (id)");
    database.Run("CREATE INDEX IF NOT EXISTS cid_sessions_by_parent ON cid_sessions (parent)");
    // A session that an earlier server made below one begun through a network's token named no network: it stands on
    // that one's from now on, down the chain.
    const Database::Sql takeFromAbove(
        "UPDATE cid_sessions SET (network, network_ends, on_copy) = (SELECT above.network, above.network_ends, "
        "above.on_copy FROM cid_sessions AS above WHERE above.session = cid_sessions.parent AND above.network IS NOT "
        "NULL LIMIT 1) WHERE network IS NULL AND parent IS NOT NULL AND EXISTS (SELECT 1 FROM cid_sessions AS above "
        "WHERE above.session = cid_sessions.parent AND above.network IS NOT NULL)");
    do {
        database.Run(takeFromAbove);
    } while (database.One("SELECT changes()").AsInt64() > 0);
    // An older server kept its tokens as they are and without an end: they are kept by their hash, and last a
    // whole life from now.
    database.Run("CREATE TABLE IF NOT EXISTS cid_tokens (tk TEXT PRIMARY KEY, id INTEGER)");
    const int64_t now = ServerState::Now();
    for (const auto& row : database.Run("SELECT tk, id FROM cid_tokens")) {
        const std::string hash = HashOf(row[0].AsString());
        database.Run("INSERT OR IGNORE INTO cid_sessions (hash, id, made, expires, session) VALUES (?, ?, ?, ?, ?)",
                     {hash, row[1], now, now + Lifetime, hash});
        isEarlier = true;
    }
    database.Run("DELETE FROM cid_tokens");
    // What the earlier tokens granted had no end: their sessions vouch from now on, and their holders have their
    // account again at their next sign-in.
    if (isEarlier) {
        for (const auto& row : database.Run("SELECT session, max(expires) FROM cid_sessions GROUP BY session"))
            secrets.Vouch(SessionVoucher + row[0].AsString(), row[1].AsInt64());
    }
}

std::string AccountTokens::Voucher(const Held& held) { return SessionVoucher + held.session; }

bool AccountTokens::IsThrough(const std::string& voucher, const std::string& network) const {
    const std::string_view prefix = SessionVoucher;
    return voucher.starts_with(prefix) && !_database
                                               .One("SELECT 1 FROM cid_sessions WHERE session = ? AND network = ?",
                                                    {voucher.substr(prefix.size()), network})
                                               .IsNull();
}

bool AccountTokens::MayEndAll(const std::string& session) const {
    return !_database
                .One("SELECT 1 FROM cid_sessions WHERE session = ? AND parent IS NULL AND ifnull(on_copy, 0) = 0",
                     {session})
                .IsNull();
}

bool AccountTokens::IsThroughNetwork(const std::string& voucher) const {
    const std::string_view prefix = SessionVoucher;
    return voucher.starts_with(prefix) &&
           !_database
                .One("SELECT 1 FROM cid_sessions WHERE session = ? AND network IS NOT NULL",
                     {voucher.substr(prefix.size())})
                .IsNull();
}

std::string AccountTokens::Insert(const Held& held) {
    const std::string token = crypto::ToHex(crypto::SecureRandomBytes(16));
    const std::string hash = HashOf(token);
    const std::string session = held.session.empty() ? hash : held.session;
    const bool isThrough = !held.network.empty();
    const int64_t expires = isThrough ? std::min(held.expires, held.networkEnds) : held.expires;
    _database.Run(
        "INSERT INTO cid_sessions (hash, id, made, expires, session, parent, network, network_ends, on_copy) VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {hash, held.account, held.made, expires, session, held.parent.empty() ? Value() : Value(held.parent),
         isThrough ? Value(held.network) : Value(), isThrough ? Value(held.networkEnds) : Value(),
         int64_t{held.isOnCopy}});
    _secrets.Vouch(SessionVoucher + session, expires);
    return token;
}

std::string AccountTokens::Make(int64_t account) {
    const int64_t now = ServerState::Now();
    return Insert({.account = account, .made = now, .expires = now + Lifetime});
}

std::string AccountTokens::MakeThrough(int64_t account, const std::string& network, int64_t ends, bool isOnCopy) {
    const int64_t now = ServerState::Now();
    return Insert({.account = account,
                   .made = now,
                   .expires = now + Lifetime,
                   .network = network,
                   .networkEnds = ends,
                   .isOnCopy = isOnCopy});
}

std::string AccountTokens::MakeFrom(const Held& from) {
    EndSessions(_database.Run("SELECT DISTINCT session FROM cid_sessions WHERE parent = ?", {from.session}));
    const int64_t now = ServerState::Now();
    return Insert({.account = from.account,
                   .made = now,
                   .expires = std::min(now + Lifetime, from.expires),
                   .parent = from.session,
                   .network = from.network,
                   .networkEnds = from.networkEnds,
                   .isOnCopy = from.isOnCopy});
}

std::string AccountTokens::MakeInPlaceOf(const Held& held) {
    const int64_t now = ServerState::Now();
    if (!held.parent.empty() &&
        _database.One("SELECT 1 FROM cid_sessions WHERE session = ? AND expires > ?", {held.parent, now}).IsNull())
        return crypto::ToHex(crypto::SecureRandomBytes(16));
    Held replacement = held;
    replacement.session.clear();
    replacement.made = now;
    // A session below another is not renewed, so its end is its own; any other lasts a life from now, one begun
    // through a network's token no longer than that token.
    if (held.parent.empty()) replacement.expires = now + Lifetime;
    return Insert(replacement);
}

std::optional<AccountTokens::Held> AccountTokens::Find(const std::string& token) {
    if (token.empty()) return std::nullopt;
    const int64_t now = ServerState::Now();
    _database.Run("DELETE FROM cid_sessions WHERE expires <= ?", {now});
    const auto rows = _database.Run(
        "SELECT id, made, expires, session, ifnull(parent, ''), ifnull(network, ''), ifnull(network_ends, 0), "
        "ifnull(on_copy, 0) FROM cid_sessions WHERE hash = ?",
        {HashOf(token)});
    if (rows.empty()) return std::nullopt;
    const Database::Row& row = rows.front();
    return Held{row[0].AsInt64(),  row[1].AsInt64(),  row[2].AsInt64(), row[3].AsString(),
                row[4].AsString(), row[5].AsString(), row[6].AsInt64(), row[7].AsInt64() != 0};
}

std::string AccountTokens::Renewed(const std::string& token, const Held& held) {
    const int64_t now = ServerState::Now();
    if (!held.parent.empty() || now - held.made < Lifetime / 2) return token;
    // One begun through a network's token is renewed only to that token's end.
    Held renewal = held;
    renewal.made = now;
    renewal.expires = now + Lifetime;
    return Insert(renewal);
}

void AccountTokens::End(const std::string& token) {
    const Value session = _database.One("SELECT session FROM cid_sessions WHERE hash = ?", {HashOf(token)});
    if (session.IsString()) EndSession(session.AsString());
}

void AccountTokens::EndAll(int64_t account) {
    EndSessions(_database.Run("SELECT DISTINCT session FROM cid_sessions WHERE id = ?", {account}));
}

void AccountTokens::EndThrough(int64_t account, const std::string& network) {
    EndSessions(
        _database.Run("SELECT DISTINCT session FROM cid_sessions WHERE id = ? AND network = ?", {account, network}));
}

void AccountTokens::EndSessions(const std::vector<Database::Row>& sessions) {
    for (const auto& row : sessions) EndSession(row[0].AsString());
}

void AccountTokens::EndSession(const std::string& session) {
    EndSessions(_database.Run("SELECT DISTINCT session FROM cid_sessions WHERE parent = ?", {session}));
    _database.Run("DELETE FROM cid_sessions WHERE session = ?", {session});
    _secrets.EndVoucher(SessionVoucher + session);
}

}  // namespace hv::standins
