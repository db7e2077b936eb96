/*
 * Encrypts texts under a password and turns texts and bytes into Base64 and MD5 digits. Encrypt
 * and Decrypt mirror each other: both derive the key and read the vector again on each call, so
 * the salt and vector settings must be the same for both.
 */
#include "framework/util/CryptoHelper.hpp"

#include <stdexcept>

#include "framework/util/TextsUtilites.hpp"
#include "platform/core/Settings.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/text/Unicode.hpp"

namespace hv {
namespace {

// Both constants shape the derived key, so changing either leaves texts encrypted earlier
// unreadable.
constexpr int Iterations = 2;
constexpr size_t KeyBytes = 32;

std::string Key(std::string_view password) {
    return crypto::DeriveKeyPbkdf1(password, Settings::Get("crypto-salt", "h4Lv#n3~sAlt.9Qx"), Iterations, KeyBytes);
}

std::string Vector() { return Settings::Get("crypto-vector", "7pZ!vane@Iv-2kTe"); }

}  // namespace

std::string CryptoHelper::Encrypt(std::string_view value, std::string_view password) {
    return crypto::ToBase64(crypto::AesEncrypt(value, Key(password), Vector()));
}

std::optional<std::string> CryptoHelper::Decrypt(std::string_view value, std::string_view password) {
    const std::optional<std::string> cipher = crypto::FromBase64(value);
    if (!cipher) throw std::invalid_argument("The encrypted text is not Base64");
    std::optional<std::string> plain = crypto::AesDecrypt(*cipher, Key(password), Vector());
    // One wrong key in a few hundred leaves padding that looks right.
    return plain && TextsUtilites::IsValidUtf8(*plain) ? plain : std::nullopt;
}

std::string CryptoHelper::ToBase64(std::string_view text) { return crypto::ToBase64(text); }

std::string CryptoHelper::FromBase64(std::string_view text) {
    const std::optional<std::string> bytes = crypto::FromBase64(text);
    if (!bytes) throw std::invalid_argument("The text is not Base64");
    return unicode::Wellformed(*bytes);
}

bool CryptoHelper::IsBase64(std::string_view text) {
    const std::optional<std::string> bytes = crypto::FromBase64(text);
    // Decoding alone does not settle it: "Wolf" decodes to the bytes 5A 89 5F, and 89 cannot begin
    // a UTF-8 character, so the answer is false.
    return bytes && TextsUtilites::IsValidUtf8(*bytes);
}

std::string CryptoHelper::CreateMD5(std::string_view bytes) {
    return bytes.empty() ? "" : crypto::ToHex(crypto::Md5(bytes), crypto::HexCase::Upper);
}

std::string CryptoHelper::CreateMD5OfAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t character : unicode::Decode(text))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return CreateMD5(ascii);
}

}  // namespace hv
