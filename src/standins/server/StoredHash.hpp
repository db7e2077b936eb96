#pragma once

#include <string>
#include <string_view>

namespace hv::standins {

/// What the servers keep of a credential that callers send (a player's secret, an account's token, the chat's token,
/// a file store's access token, a link token, a code request): its SHA-256 in hex, by which it is looked up. A copy of
/// the database holds no credential, and what it does hold opens nothing when sent, since that is hashed in its turn.
std::string HashOf(std::string_view credential);

}  // namespace hv::standins
