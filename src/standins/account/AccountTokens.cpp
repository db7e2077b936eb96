#include "standins/account/AccountTokens.hpp"

#include "platform/storage/Crypto.hpp"
#include "standins/Endpoints.hpp"

namespace hv::standins {
namespace {

std::string HashOf(const std::string& token) { return crypto::ToHex(crypto::Sha256(token)); }

}  // namespace

AccountTokens::AccountTokens(Database& database) : _database(database) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS cid_sessions (hash TEXT PRIMARY KEY, id INTEGER, made INTEGER, expires INTEGER)");
    database.Run("CREATE INDEX IF NOT EXISTS cid_sessions_by_end ON cid_sessions (expires)");
    // An older server kept its tokens as they are and without an end: they are kept by their hash, and last a
    // whole life from now.
    database.Run("CREATE TABLE IF NOT EXISTS cid_tokens (tk TEXT PRIMARY KEY, id INTEGER)");
    const int64_t now = ServerState::Now();
    for (const auto& row : database.Run("SELECT tk, id FROM cid_tokens"))
        database.Run("INSERT OR IGNORE INTO cid_sessions VALUES (?, ?, ?, ?)",
                     {HashOf(row[0].AsString()), row[1], now, now + Lifetime});
    database.Run("DELETE FROM cid_tokens");
}

std::string AccountTokens::Make(int64_t account) {
    const std::string token = crypto::ToHex(crypto::SecureRandomBytes(16));
    const int64_t now = ServerState::Now();
    _database.Run("INSERT INTO cid_sessions VALUES (?, ?, ?, ?)", {HashOf(token), account, now, now + Lifetime});
    return token;
}

std::optional<AccountTokens::Held> AccountTokens::Find(const std::string& token) {
    if (token.empty()) return std::nullopt;
    const int64_t now = ServerState::Now();
    _database.Run("DELETE FROM cid_sessions WHERE expires <= ?", {now});
    const auto rows = _database.Run("SELECT id, made, expires FROM cid_sessions WHERE hash = ?", {HashOf(token)});
    if (rows.empty()) return std::nullopt;
    return Held{rows[0][0].AsInt64(), rows[0][1].AsInt64(), rows[0][2].AsInt64()};
}

std::string AccountTokens::Renewed(const std::string& token, const Held& held) {
    if (ServerState::Now() - held.made < Lifetime / 2) return token;
    return Make(held.account);
}

void AccountTokens::End(const std::string& token) {
    _database.Run("DELETE FROM cid_sessions WHERE hash = ?", {HashOf(token)});
}

}  // namespace hv::standins
