/*
 * Turns text into AES-encrypted Base64 and back, with the key and the vector taken from the
 * settings on each call. Text can be read back only under the settings it was written with.
 */
#include "persistence/localdata/CryptoManager.hpp"

#include <stdexcept>
#include "platform/core/Settings.hpp"
#include "platform/storage/Crypto.hpp"

namespace hv::persistence {

namespace {

constexpr int Iterations = 2;
// A key of 32 bytes selects AES-256.
constexpr size_t KeyBytes = 32;

std::string Key() {
    return crypto::DeriveKeyPbkdf1(Settings::Get("crypto.data-password", "8642097531demo"),
                                   Settings::Get("crypto.data-salt", "mW4!xq9,Rz!T52e^"), Iterations, KeyBytes);
}

std::string Vector() { return Settings::Get("crypto.data-vector", "k#P7wLome=<%3Dq*"); }

}  // namespace

std::string CryptoManager::Encrypt(std::string_view text) const {
    return crypto::ToBase64(crypto::AesEncrypt(text, Key(), Vector()));
}

std::string CryptoManager::Decrypt(std::string_view text) const {
    const std::optional<std::string> cipher = crypto::FromBase64(text);
    // The two failures differ: text that is not Base64 throws, while Base64 that does not decrypt
    // gives an empty string.
    if (!cipher) throw std::invalid_argument("The encrypted text is not Base64");
    return crypto::AesDecrypt(*cipher, Key(), Vector()).value_or("");
}

}  // namespace hv::persistence
