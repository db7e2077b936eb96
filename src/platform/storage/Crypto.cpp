/*
 * Wraps OpenSSL so that callers pass and receive plain strings of bytes. Failures go two ways:
 * Require and the explicit checks throw, while FromBase64 and AesDecrypt return nothing for input
 * that does not decode. Both AES directions share RunAes, and the hashes share Digest. HMAC
 * contexts and the fetched algorithms outlive a call: the contexts belong to one thread each, the
 * algorithms are shared by all threads.
 */
#include "platform/storage/Crypto.hpp"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace hv::crypto {
namespace {

constexpr std::size_t AesBlockSize = 16;

const unsigned char* Input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

// OpenSSL reports success as exactly 1. Some calls fail with 0 and others with a negative number,
// so a test for non-zero would let failures through.
void Require(int result) {
    if (result != 1) {
        throw std::runtime_error("The cryptography library failed");
    }
}

// The library looks an algorithm up by its name, under a lock that every thread shares, each time it is handed one of
// its built-in objects (EVP_sha256()); what it fetched once it takes as it is. A server hashing on many threads at once
// spent most of its time on that lock.
const EVP_MD* FetchedSha256() {
    static EVP_MD* const kind = EVP_MD_fetch(nullptr, "SHA2-256", nullptr);
    return kind;
}

/// An HMAC-SHA-256 keyed with `key`, made once on each thread for each key and begun again for each tag.
EVP_MAC_CTX* KeyedHmac(std::string_view key) {
    using Context = std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)>;
    static EVP_MAC* const hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    constexpr std::size_t MostKeys = 16;
    thread_local std::unordered_map<std::string, Context> keyed;
    if (const auto found = keyed.find(std::string(key)); found != keyed.end()) {
        // A null key keeps the key already set and only drops what was hashed before, including a
        // tag left half done by a failure.
        Require(EVP_MAC_init(found->second.get(), nullptr, 0, nullptr));
        return found->second.get();
    }
    if (!hmac) throw std::runtime_error("The cryptography library failed");
    Context context(EVP_MAC_CTX_new(hmac), &EVP_MAC_CTX_free);
    char digest[] = "SHA2-256";
    // A size of 0 makes OpenSSL measure the name itself. The array is not const because the call
    // takes a plain char pointer.
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                     OSSL_PARAM_construct_end()};
    if (!context) throw std::runtime_error("The cryptography library failed");
    Require(EVP_MAC_init(context.get(), Input(key), key.size(), parameters));
    // Bounds the memory of a thread that meets many keys: the 17th distinct key empties the map
    // and is then stored alone. Clearing comes before the insertion, so the returned context
    // survives.
    if (keyed.size() >= MostKeys) keyed.clear();
    return keyed.emplace(std::string(key), std::move(context)).first->second.get();
}

std::string Digest(const EVP_MD* kind, std::string_view data) {
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(kind)), '\0');
    Require(EVP_Digest(data.data(), data.size(), Output(digest), nullptr, kind, nullptr));
    return digest;
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
    }
}

// Gives nothing when the cipher calls fail, which for decryption includes wrong padding and
// partial blocks. Wrong key or vector sizes throw instead.
std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
    if (vector.size() != AesBlockSize) {
        throw std::invalid_argument("An AES vector has 16 bytes");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Require(EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, Input(key), Input(vector), encrypt ? 1 : 0));

    // Padding adds 1 to 16 bytes, so one extra block is always enough. Encrypting 20 bytes
    // reserves 36: the update writes 16, the final call 16 more, and the resize leaves 32.
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), Output(output), &body, Input(input), Length(input)) != 1 ||
        EVP_CipherFinal_ex(context.get(), Output(output) + body, &tail) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

bool IsBase64Digit(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '+' || character == '/';
}

}  // namespace

std::string Md5(std::string_view data) { return Digest(EVP_md5(), data); }

std::string Sha1(std::string_view data) { return Digest(EVP_sha1(), data); }
std::string Sha256(std::string_view data) { return Digest(FetchedSha256(), data); }

std::string ToHex(std::string_view data, HexCase letters) {
    const std::string_view digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    for (const char character : data) {
        // A plain char may be signed, and a negative value would index outside the digits. Byte
        // 0xAF gives 10 and 15, hence "af".
        const auto byte = static_cast<unsigned char>(character);
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

std::string ToBase64(std::string_view data) {
    // Four characters for every three bytes begun, and one more for the zero that EVP_EncodeBlock
    // writes at the end. Five bytes reserve 9 characters and return 8.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Output(text), Input(data), Length(data))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    std::string_view digits = compact;
    std::size_t padding = 0;
    // At most two signs are taken off. A third, or one in the middle, stays among the digits and
    // is refused below.
    for (; padding < 2 && digits.ends_with('='); ++padding) {
        digits.remove_suffix(1);
    }
    if (compact.size() % 4 != 0 || !std::ranges::all_of(digits, IsBase64Digit)) {
        return std::nullopt;
    }
    std::string data(compact.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Output(data), Input(compact), Length(compact));
    // The decoder turns padding into zero bytes and counts them in its output. "TWE=" decodes to
    // three bytes, of which the last is cut to leave "Ma".
    data.resize(data.size() - padding);
    return data;
}

std::string DeriveKeyPbkdf1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string base = Sha1(std::string(password).append(salt));
    // With 100 iterations, the hash above is the first, this loop makes 98, and the hash below is
    // the last.
    for (int round = 2; round < iterations; ++round) {  // The first and the last round are outside the loop.
        base = Sha1(base);
    }
    std::string key = Sha1(base);
    // Each further block hashes the value from before the last round, not the key so far. For 32
    // bytes, the first hash gives 20 and block 1 gives the other 12, its remaining 8 being cut
    // off.
    for (int block = 1; key.size() < length; ++block) {
        key += Sha1(std::to_string(block) + base);
    }
    key.resize(length);
    return key;
}

std::string DeriveKeyPbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                                  std::size_t length) {
    if (iterations < 1) throw std::invalid_argument("PBKDF2 needs one iteration or more");
    std::string key(length, '\0');
    const std::string secret(password);
    Require(PKCS5_PBKDF2_HMAC(secret.c_str(), Length(secret), Input(salt), Length(salt), iterations, EVP_sha256(),
                              Length(key), Output(key)));
    return key;
}

// The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both.
bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    std::optional<std::string> encrypted = RunAes(plain, key, vector, true);
    if (!encrypted) throw std::runtime_error("The cryptography library failed");
    return std::move(*encrypted);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return RunAes(cipher, key, vector, false);
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    EVP_MAC_CTX* const context = KeyedHmac(key);
    // Room for the longest digest OpenSSL has; the final call reports the 32 bytes really written,
    // and the tag is cut to that.
    std::string tag(EVP_MAX_MD_SIZE, '\0');
    std::size_t length = 0;
    Require(EVP_MAC_update(context, Input(data), data.size()));
    Require(EVP_MAC_final(context, Output(tag), &length, tag.size()));
    tag.resize(length);
    return tag;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // A failed draw throws, so the zero-filled buffer is never returned as if it were random.
    Require(RAND_bytes(Output(bytes), Length(bytes)));
    return bytes;
}

}  // namespace hv::crypto
