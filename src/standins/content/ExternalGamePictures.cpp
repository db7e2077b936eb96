/*
 * Answers requests for other games' pictures by drawing them, with no picture file read and
 * nothing kept between requests. The route cuts the game's name and size out of the path, checks
 * the name, and has a tile painted and encoded as PNG. The tile depends on name and side alone, so
 * repeated requests get the same picture.
 */
#include "standins/content/ExternalGamePictures.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/storage/Crypto.hpp"

namespace hv::standins {
namespace {

constexpr int LowSide = 64;
constexpr int FullSide = 256;

bool IsGameName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (const char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

/// A rounded tile in two colours that follow from the name, with a light disc: the same game at either size.
Bitmap Tile(std::string_view name, int side) {
    // The name's hash picks the colours, its index wrapping at the hash's length. The bottom
    // colour's channels are halved, so they stay at 127 or less.
    const std::string hash = crypto::Md5(name);
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(hash[i % hash.size()]); };
    const Pixel top{byte(0), byte(1), byte(2), 255};
    const Pixel bottom{static_cast<uint8_t>(byte(3) / 2), static_cast<uint8_t>(byte(4) / 2),
                       static_cast<uint8_t>(byte(5) / 2), 255};
    const float s = static_cast<float>(side);
    const float corner = s * 0.18f;
    Bitmap picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            // The distance to a square inset by the corner radius rounds the corners, and the
            // added 0.5 softens the edge over one pixel. At side 64 the radius is 11.52: pixel (0,
            // 0) lies 15.58 from the square and is transparent, while (0, 32) lies 11.02 away and
            // is opaque.
            const Vec2 nearest{std::clamp(p.x, corner, s - corner), std::clamp(p.y, corner, s - corner)};
            const float inside = Clamp01(corner - glm::distance(p, nearest) + 0.5f);
            const float t = p.y / s;
            const float disc = Clamp01(s * 0.22f - glm::distance(p, Vec2(s * 0.5f, s * 0.45f)));
            const auto mix = [&](uint8_t a, uint8_t b) {
                return static_cast<uint8_t>(Lerp<float>(Lerp<float>(a, b, t), 255, disc * 0.85f));
            };
            picture.At(x, y) = {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
                                static_cast<uint8_t>(255 * inside)};
        }
    }
    return picture;
}

}  // namespace

void AddExternalGamePictures(Router& router) {
    const std::string folder = persistence::ServerConstants::EXTERNAL_GAMES_IMAGES_PATH.FullPath();
    router.Add(HttpMethod::GET, folder, [folder](const ServerRequest& request) -> ServerAnswer {
        std::string_view name = std::string_view(request.path).substr(folder.size());
        if (!name.ends_with(".png")) return Router::Failure(404, "Not found");
        name.remove_suffix(4);
        const bool low = name.ends_with("_low");
        if (low) name.remove_suffix(4);
        // Checked after both suffixes are gone, so "_low.png" leaves an empty name and gets 404.
        if (!IsGameName(name)) return Router::Failure(404, "Not found");
        return {200, Tile(name, low ? LowSide : FullSide).EncodePng(), "image/png"};
    });
}

}  // namespace hv::standins
