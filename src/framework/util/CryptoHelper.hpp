#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv {

/// AES-256 between a text and Base64, keyed by a password. The salt and the vector, 16 characters each, are the
/// settings `crypto-salt` and `crypto-vector`, so one text always encrypts to the same.
struct CryptoHelper {
    static std::string Encrypt(std::string_view value, std::string_view password);

    /// Nothing for a wrong password or a damaged text. What is not even Base64 throws std::invalid_argument.
    static std::optional<std::string> Decrypt(std::string_view value, std::string_view password);
};

}  // namespace hv
