/*
 * Turns 16 secure random bytes into UUID text with four dashes.
 */
#include "platform/storage/Guid.hpp"

#include "platform/storage/Crypto.hpp"

namespace hv {

std::string NewGuid() {
    std::string bytes = crypto::SecureRandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // The variant of RFC 4122.

    std::string text = crypto::ToHex(bytes);
    // Each position already counts the dashes inserted before it, so they must ascend.
    for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
    return text;
}

}  // namespace hv
