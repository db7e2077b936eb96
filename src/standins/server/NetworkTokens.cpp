#include "standins/server/NetworkTokens.hpp"

#include <fmt/format.h>

#include <charconv>
#include <vector>

#include "platform/storage/Crypto.hpp"
#include "standins/server/FolderKey.hpp"

namespace hv::standins {
namespace {

constexpr char Version[] = "hv1";
/// Longer than any token that this server makes, so that nothing large is hashed.
constexpr std::size_t LongestToken = 1024;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
        if (end == text.npos) return parts;
        start = end + 1;
    }
}

}  // namespace

NetworkTokens::NetworkTokens(const std::filesystem::path& folder) : _key(FolderKey(folder / "network-key")) {}

std::string NetworkTokens::Mint(const std::string& network, const Identity& identity, int64_t expiresAt) const {
    const std::string body = fmt::format("{}.{}.{}.{}.{}", Version, crypto::ToHex(network), crypto::ToHex(identity.id),
                                         crypto::ToHex(identity.name), expiresAt);
    return body + "." + crypto::ToHex(crypto::HmacSha256(_key, body));
}

std::optional<NetworkTokens::Identity> NetworkTokens::Check(const std::string& network, const std::string& token,
                                                            int64_t now) const {
    if (token.size() > LongestToken) return std::nullopt;
    const std::size_t tagAt = token.rfind('.');
    if (tagAt == token.npos) return std::nullopt;
    const std::string_view body = std::string_view(token).substr(0, tagAt);
    const std::optional<std::string> tag = FromHex(std::string_view(token).substr(tagAt + 1));
    if (!tag || !crypto::SecretsEqual(*tag, crypto::HmacSha256(_key, body))) return std::nullopt;
    // Only this server made what follows, so it is read as it wrote it.
    const std::vector<std::string_view> parts = Split(body, '.');
    if (parts.size() != 5 || parts[0] != Version) return std::nullopt;
    const auto named = FromHex(parts[1]), id = FromHex(parts[2]), name = FromHex(parts[3]);
    int64_t expiresAt = 0;
    const auto [end, error] = std::from_chars(parts[4].data(), parts[4].data() + parts[4].size(), expiresAt);
    if (!named || !id || !name || error != std::errc() || *named != network || now >= expiresAt) return std::nullopt;
    return Identity{*id, *name, expiresAt};
}

}  // namespace hv::standins
