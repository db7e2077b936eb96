#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Bitmap.hpp"
#include "platform/render/Texture.hpp"

namespace hv::editor {

/// Where each picture lies in an atlas: rows of pictures, the tallest first, `padding` pixels apart. `size` is the
/// part of the atlas in use; a picture that does not fit in `maxSize` by `maxSize` has no place.
struct AtlasLayout {
    Vec2i size{0, 0};
    std::vector<std::optional<PixelRect>> places;
};

AtlasLayout PackAtlas(const std::vector<Vec2i>& sizes, int maxSize, int padding);

/// One texture holding every picture, with the area of each (none for one that did not fit).
struct SpriteAtlas {
    TexturePtr texture;
    std::vector<std::optional<PixelRect>> areas;
};

/// Packs the pictures, in their order, into one texture of at most `maxSize` by `maxSize` pixels.
SpriteAtlas BuildAtlas(const std::vector<Bitmap>& pictures, int maxSize = 4096, int padding = 2);

}  // namespace hv::editor
