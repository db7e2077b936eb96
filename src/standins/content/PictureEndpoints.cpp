/*
 * Serves a user's picture as a PNG drawn on request: a white figure on a background picked by a
 * hash of the request path, so nothing is stored and the same path gives the same picture. Its
 * entry point also registers the external game pictures.
 */
#include "platform/core/Math.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/storage/Crypto.hpp"
#include "standins/Endpoints.hpp"
#include "standins/content/ContentEndpoints.hpp"
#include "standins/content/ExternalGamePictures.hpp"

namespace hv::standins {
namespace {

constexpr int PictureSide = 150;
constexpr Pixel Backgrounds[] = {{0x1e, 0x8f, 0xef, 255}, {0x4c, 0xb9, 0x1e, 255}, {0xff, 0x7f, 0x1a, 255},
                                 {0x9d, 0x4b, 0xea, 255}, {0xec, 0x35, 0x42, 255}, {0xc9, 0x92, 0x05, 255}};

/// How much of a pixel a disc covers.
float Coverage(Vec2 pixel, Vec2 centre, float radius) { return Clamp01(radius - glm::distance(pixel, centre)); }

/// A white head and shoulders, on a colour that follows from the id.
Bitmap Portrait(std::string_view userId) {
    // The remainder keeps the index within the table: a first hash byte of 200 gives 200 % 6 = 2,
    // the third colour.
    const Pixel background = Backgrounds[static_cast<uint8_t>(crypto::Md5(userId).front()) % std::size(Backgrounds)];
    Bitmap picture(PictureSide, PictureSide);
    for (int y = 0; y < PictureSide; ++y) {
        for (int x = 0; x < PictureSide; ++x) {
            // The larger coverage wins, so overlapping discs would not add up beyond 1. A pixel
            // 29.5 from the head's centre gets 30 - 29.5 = 0.5, a half blend that smooths the
            // edge.
            const float figure = std::max(Coverage({x, y}, {75, 58}, 30), Coverage({x, y}, {75, 150}, 56));
            const auto blend = [&](uint8_t channel) { return static_cast<uint8_t>(Lerp<float>(channel, 255, figure)); };
            picture.At(x, y) = {blend(background.r), blend(background.g), blend(background.b), 255};
        }
    }
    return picture;
}

}  // namespace

void AddPictureEndpoints(Router& router, ServerState&) {
    const std::string users = persistence::ServerConstants::USER_PICTURES.FullPath();
    router.Add(HttpMethod::GET, users, [users](const ServerRequest& request) -> ServerAnswer {
        if (!request.path.ends_with("/picture")) return Router::Failure(404, "Not found");
        return {200, Portrait(request.path.substr(users.size())).EncodePng(), "image/png"};
    });
    AddExternalGamePictures(router);
}

}  // namespace hv::standins
