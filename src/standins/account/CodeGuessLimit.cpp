/*
 * Counts wrong sign-in codes in the database by request and by address, and turns a flood at one
 * address into a timed void. CountWrong feeds both counts, and CountForAddress starts the void
 * that IsVoidFor later reads. The void's row outlives its end, because the length of the next one
 * is worked out from it.
 */
#include "standins/account/CodeGuessLimit.hpp"

#include <algorithm>

#include "standins/Endpoints.hpp"
#include "standins/account/AccountMail.hpp"
#include "standins/server/StoredHash.hpp"

namespace hv::standins {

CodeGuessLimit::CodeGuessLimit(Database& database, std::function<bool(const std::string& address)> isSignedInTo)
    : _db(database), _isSignedInTo(std::move(isSignedInTo)) {
    _db.Run("CREATE TABLE IF NOT EXISTS cid_wrong_codes (req TEXT PRIMARY KEY, count INTEGER)");
    _db.Run("CREATE TABLE IF NOT EXISTS cid_address_wrong_codes (email TEXT, at INTEGER)");
    _db.Run("CREATE INDEX IF NOT EXISTS cid_address_wrong_codes_by_email ON cid_address_wrong_codes (email)");
    _db.Run("CREATE TABLE IF NOT EXISTS cid_address_voids (email TEXT PRIMARY KEY, until INTEGER, floods INTEGER)");
}

bool CodeGuessLimit::IsVoidFor(const std::string& address) {
    const Value until = _db.One("SELECT until FROM cid_address_voids WHERE email = ?", {address});
    return !until.IsNull() && ServerState::Now() < until.AsInt64() && !_isSignedInTo(address);
}

bool CodeGuessLimit::CountWrong(const std::string& req, const std::string& address) {
    _db.Run("INSERT INTO cid_wrong_codes VALUES (?, 1) ON CONFLICT (req) DO UPDATE SET count = count + 1", {req});
    // The address is counted on the left because `||` stops at a true left side: the other way
    // round, a request's fifth wrong code would never reach the address's count.
    return CountForAddress(address) ||
           _db.One("SELECT count FROM cid_wrong_codes WHERE req = ?", {req}).AsInt64() >= WrongCodesAllowed;
}

void CodeGuessLimit::Forget(const std::string& req) { _db.Run("DELETE FROM cid_wrong_codes WHERE req = ?", {req}); }

// Must run only once over the same rows: a second run would hash the hashes, and the counts would
// no longer match their requests.
void CodeGuessLimit::HashEarlierRequests() {
    for (const auto& row : _db.Run("SELECT req FROM cid_wrong_codes"))
        _db.Run("UPDATE cid_wrong_codes SET req = ? WHERE req = ?", {HashOf(row[0].AsString()), row[0]});
}

bool CodeGuessLimit::CountForAddress(const std::string& address) {
    const int64_t now = ServerState::Now();
    const auto voided = _db.Run("SELECT until, floods FROM cid_address_voids WHERE email = ?", {address});
    // While they are void, the signed-in devices' own codes count for nothing more.
    if (!voided.empty() && now < voided[0][0].AsInt64()) return false;
    _db.Run("DELETE FROM cid_address_wrong_codes WHERE at <= ?", {now - CodeLifetime});
    _db.Run("INSERT INTO cid_address_wrong_codes VALUES (?, ?)", {address, now});
    if (_db.One("SELECT COUNT(*) FROM cid_address_wrong_codes WHERE email = ?", {address}).AsInt64() <
        WrongCodesPerAddress)
        return false;
    // The wrong codes that set off this void do not count again towards the next.
    _db.Run("DELETE FROM cid_address_wrong_codes WHERE email = ?", {address});
    const int64_t floods =
        !voided.empty() && now < voided[0][0].AsInt64() + LongestVoid ? voided[0][1].AsInt64() + 1 : 1;
    // Floods 1, 2 and 3 void for 900, 1800 and 3600 seconds; the eighth would give 115200 and is
    // held to 86400. The shift stops at 16, so that a large count cannot overflow it.
    const int64_t seconds = std::min(LongestVoid, CodeLifetime << std::min<int64_t>(floods - 1, 16));
    _db.Run("REPLACE INTO cid_address_voids VALUES (?, ?, ?)", {address, now + seconds, floods});
    return true;
}

}  // namespace hv::standins
