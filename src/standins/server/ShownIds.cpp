#include "standins/server/ShownIds.hpp"

#include <array>
#include <cstring>

#include "platform/storage/Crypto.hpp"
#include "standins/server/FolderKey.hpp"

namespace hv::standins {

namespace {

// A number is permuted as two halves of 26 bits through a balanced Feistel network whose rounds are keyed HMACs of
// the scope, the round and the half; six rounds make it a permutation that nobody without the key can tell from a
// random one, or run backwards.
constexpr int HalfBits = 26;
constexpr uint32_t HalfMask = (uint32_t{1} << HalfBits) - 1;
constexpr int Rounds = 6;
constexpr std::size_t TextDigits = 32;

}  // namespace

ShownIds::ShownIds(const std::filesystem::path& folder) : _key(FolderKey(folder / "shown-ids-key")) {}

uint32_t ShownIds::Round(int64_t scope, int round, uint32_t half) const {
    std::array<char, sizeof scope + 1 + sizeof half> message{};
    std::memcpy(message.data(), &scope, sizeof scope);
    message[sizeof scope] = static_cast<char>(round);
    std::memcpy(message.data() + sizeof scope + 1, &half, sizeof half);
    const std::string tag = crypto::HmacSha256(_key, std::string_view(message.data(), message.size()));
    uint32_t bits = 0;
    std::memcpy(&bits, tag.data(), sizeof bits);
    return bits & HalfMask;
}

int64_t ShownIds::Number(int64_t scope, int64_t id) const {
    const auto value = static_cast<uint64_t>(id) & (static_cast<uint64_t>(FirstShown) - 1);
    auto left = static_cast<uint32_t>(value >> HalfBits);
    auto right = static_cast<uint32_t>(value & HalfMask);
    for (int round = 0; round < Rounds; ++round) {
        const uint32_t next = left ^ Round(scope, round, right);
        left = right;
        right = next;
    }
    return FirstShown + static_cast<int64_t>(uint64_t{left} << HalfBits | right);
}

std::optional<int64_t> ShownIds::Real(int64_t scope, int64_t shown) const {
    if (shown < FirstShown || shown - FirstShown >= FirstShown) return std::nullopt;
    const auto value = static_cast<uint64_t>(shown - FirstShown);
    auto left = static_cast<uint32_t>(value >> HalfBits);
    auto right = static_cast<uint32_t>(value & HalfMask);
    for (int round = Rounds - 1; round >= 0; --round) {
        const uint32_t earlier = right ^ Round(scope, round, left);
        right = left;
        left = earlier;
    }
    return static_cast<int64_t>(uint64_t{left} << HalfBits | right);
}

std::string ShownIds::Text(std::string_view scope, std::string_view id) const {
    std::string message(scope);
    message += '\0';
    message += id;
    return crypto::ToHex(crypto::HmacSha256(_key, message)).substr(0, TextDigits);
}

}  // namespace hv::standins
