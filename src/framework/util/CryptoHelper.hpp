#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv {

/// Texts encrypted, encoded and hashed as the servers carry them.
struct CryptoHelper {
    /// AES-256 between a text and Base64, keyed by a password. The salt and the vector, 16 characters each, are the
    /// settings `crypto-salt` and `crypto-vector`, so one text always encrypts to the same.
    static std::string Encrypt(std::string_view value, std::string_view password);

    /// Nothing for a wrong password or a damaged text. What is not even Base64 throws std::invalid_argument.
    static std::optional<std::string> Decrypt(std::string_view value, std::string_view password);

    static std::string ToBase64(std::string_view text);
    /// Bytes that are no UTF-8 become U+FFFD. What is not Base64 throws std::invalid_argument.
    static std::string FromBase64(std::string_view text);
    /// Whether it is the Base64 form of a text, the empty one included. A plain name such as "Wolf" is not.
    static bool IsBase64(std::string_view text);

    /// 32 upper-case digits; the empty text for no bytes.
    static std::string CreateMD5(std::string_view bytes);
    /// Hashes a text as ASCII, with "?" for every other character.
    static std::string CreateMD5OfAscii(std::string_view text);
};

}  // namespace hv
