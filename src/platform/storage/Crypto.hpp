#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Hashes, ciphers and encodings. Every argument and result is raw bytes unless it is said to be text.
namespace hv::crypto {

std::string Md5(std::string_view data);
std::string Sha1(std::string_view data);
std::string Sha256(std::string_view data);

enum class HexCase { Lower, Upper };
std::string ToHex(std::string_view data, HexCase letters = HexCase::Lower);

/// Standard alphabet, padded with "=".
std::string ToBase64(std::string_view data);

/// Skips white space. Nothing for a foreign character, misplaced padding or a length that is no multiple of four.
std::optional<std::string> FromBase64(std::string_view text);

/// PBKDF1 over SHA-1, extended past one hash length: block n > 0 hashes the decimal digits of n before the base
/// value. Weak, and kept because stored files depend on it.
std::string DeriveKeyPbkdf1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// PBKDF2 with HMAC-SHA-256: the slow, salted derivation for storing passwords.
std::string DeriveKeyPbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// HMAC-SHA-256 of the data under the key: a tag that only a holder of the key can make.
std::string HmacSha256(std::string_view key, std::string_view data);

/// Compares in a time that does not depend on where the two differ, for secrets and their hashes.
bool SecretsEqual(std::string_view a, std::string_view b);

/// AES-CBC with PKCS#7 padding. The key has 16, 24 or 32 bytes and the vector 16; other sizes throw
/// std::invalid_argument.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);

/// Nothing when the padding is wrong or the input is not whole blocks.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

/// Unpredictable bytes from the system, for secrets. Game logic draws from Random.
std::string SecureRandomBytes(std::size_t count);

}  // namespace hv::crypto
