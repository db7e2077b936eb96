/*
 * Keeps a row for each mail granted and decides from the rows of the last code lifetime whether
 * another may go out. Take both asks and records, so a true answer has already used up one mail of
 * the share.
 */
#include "standins/account/MailLimit.hpp"

#include "standins/Endpoints.hpp"
#include "standins/account/AccountMail.hpp"

namespace hv::standins {

MailLimit::MailLimit(Database& database, std::function<bool(const std::string& address)> isSignedInTo)
    : _db(database), _isSignedInTo(std::move(isSignedInTo)) {
    _db.Run("CREATE TABLE IF NOT EXISTS cid_codes_sent (email TEXT, asker TEXT, sent INTEGER)");
    _db.Run("CREATE INDEX IF NOT EXISTS cid_codes_sent_by_asker ON cid_codes_sent (email, asker)");
    _db.Run("CREATE INDEX IF NOT EXISTS cid_codes_sent_by_time ON cid_codes_sent (sent)");
}

bool MailLimit::Take(const std::string& address, const std::string& asker) {
    const int64_t now = ServerState::Now();
    _db.Run("DELETE FROM cid_codes_sent WHERE sent <= ?", {now - CodeLifetime});
    if (_db.One("SELECT COUNT(*) FROM cid_codes_sent WHERE email = ? AND asker = ?", {address, asker}).AsInt64() >=
            CodesPerAddress ||
        (!_isSignedInTo(address) &&
         _db.One("SELECT COUNT(*) FROM cid_codes_sent WHERE email = ?", {address}).AsInt64() >= CodesPerAddressFromAll))
        return false;
    // A refused asking leaves no row and so does not prolong the wait: after mails at 0, 100, 200,
    // 300 and 400 seconds, the same asker is refused at 500 and has room again at 900.
    _db.Run("INSERT INTO cid_codes_sent VALUES (?, ?, ?)", {address, asker, now});
    return true;
}

}  // namespace hv::standins
