#include "standins/server/FolderKey.hpp"

#include <charconv>

#include "platform/core/Strings.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Files.hpp"

namespace hv::standins {

namespace {

constexpr std::size_t KeyBytes = 32;

}  // namespace

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        if (error != std::errc() || end != hex.data() + at + 2) return std::nullopt;
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

std::string FolderKey(const std::filesystem::path& file) {
    const std::optional<std::string> stored = files::ReadIfExists(file);
    if (const auto key = stored ? FromHex(Trim(*stored)) : std::nullopt; key && key->size() == KeyBytes) {
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return *key;
    }
    if (stored) files::KeepAside(file);
    std::string key = crypto::SecureRandomBytes(KeyBytes);
    files::Write(file, crypto::ToHex(key) + "\n");
    return key;
}

}  // namespace hv::standins
