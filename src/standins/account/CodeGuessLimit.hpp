#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "standins/server/Database.hpp"

namespace hv::standins {

/// How many wrong sign-in codes the account server takes, so that the six digits cannot be tried through, by one
/// device or by any number of made-up ones: a code request is void after a few wrong codes, and every open code of an
/// address is void for a while after a flood of wrong codes to it, whoever sent them. A device that has been signed in
/// to the address's account keeps its own codes meanwhile.
///
/// Addresses are given in lower case.
class CodeGuessLimit {
public:
    /// `isSignedInTo(address)`: whether the caller's device has been signed in to the address's account.
    CodeGuessLimit(Database& database, std::function<bool(const std::string& address)> isSignedInTo);

    /// The wrong codes after which a request is void.
    static constexpr int64_t WrongCodesAllowed = 5;
    /// The wrong codes that all the requests of one address take within a code's lifetime, whoever sends them. Past
    /// them every open code of the address is void, and no new one is sent, for a code's lifetime.
    static constexpr int64_t WrongCodesPerAddress = 10;
    /// A flood that comes again within this time of the last one's end voids the codes twice as long as that one, up
    /// to this time.
    static constexpr int64_t LongestVoid = int64_t{24} * 60 * 60;

    /// Whether the address's codes are void for the caller: for a while after a flood of wrong codes, for every device
    /// but those that have been signed in to the address's account.
    bool IsVoidFor(const std::string& address);
    /// Counts a wrong code of the request `req` to the address; true when the request is void from now on, having had
    /// its share, or the address's codes are.
    bool CountWrong(const std::string& req, const std::string& address);
    /// The request is answered or gone: its wrong codes are forgotten.
    void Forget(const std::string& req);
    /// An earlier server kept the ids of the code requests as they are: once the account server has hashed them, the
    /// wrong codes counted for each follow its id.
    void HashEarlierRequests();

private:
    /// Counts a wrong code of the address; true when it is one too many, and the address's codes are void from now on.
    bool CountForAddress(const std::string& address);

    Database& _db;
    std::function<bool(const std::string&)> _isSignedInTo;
};

}  // namespace hv::standins
