#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "standins/server/Database.hpp"

namespace hv::standins {

/// How many sign-in codes the account server mails to one address within a code's lifetime, new requests and resent
/// codes together: a few at one device's asking, so that a stranger who asks for them keeps the owner's own device
/// from nothing, and some more from all, so that no mailbox is flooded. A device that has been signed in to the
/// address's account is kept only to its own share.
///
/// Addresses are given in lower case.
class MailLimit {
public:
    /// `isSignedInTo(address)`: whether the caller's device has been signed in to the address's account.
    MailLimit(Database& database, std::function<bool(const std::string& address)> isSignedInTo);

    static constexpr int64_t CodesPerAddress = 5;
    static constexpr int64_t CodesPerAddressFromAll = 50;

    /// Counts a mail to the address at the asking of `asker` (the caller's key); false, and not counted, when the
    /// address has had its share lately, from this asker or from all.
    bool Take(const std::string& address, const std::string& asker);

private:
    Database& _db;
    std::function<bool(const std::string&)> _isSignedInTo;
};

}  // namespace hv::standins
