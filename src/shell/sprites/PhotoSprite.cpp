/*
 * Decodes photo bytes into a texture and wraps it in a sprite; a PictureError becomes the empty
 * sprite, and other exceptions reach the caller.
 */
#include "shell/sprites/PhotoSprite.hpp"

#include <utility>

#include "platform/render/Bitmap.hpp"
#include "platform/render/Texture.hpp"

namespace hv::shell {

Sprite PhotoSprite(std::string_view photo, std::string name) {
    if (photo.empty()) return {};
    try {
        return Sprite::FromTexture(Texture::Decode(photo, std::move(name)));
    } catch (const PictureError&) {
        return {};
    }
}

}  // namespace hv::shell
