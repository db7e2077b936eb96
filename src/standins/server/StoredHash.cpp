/*
 * Hashes a credential to fixed hex text, equal for equal input.
 */
#include "standins/server/StoredHash.hpp"

#include "platform/storage/Crypto.hpp"

namespace hv::standins {

std::string HashOf(std::string_view credential) { return crypto::ToHex(crypto::Sha256(credential)); }

}  // namespace hv::standins
