/*
 * Places pictures in rows from the tallest to the lowest, then pastes them into one bitmap and
 * makes a texture of it. Places and areas keep the order of the input, so callers can match them
 * by index.
 */
#include "editor/field/SpriteAtlas.hpp"

#include <algorithm>
#include <numeric>

namespace hv::editor {

// With a limit of 100 and a padding of 2, pictures of 60x40, 50x30 and 30x20 land at (0, 0), (0,
// 42) and (52, 42): the second would reach 112 and so opens a new row. The part in use is then
// 82x72.
AtlasLayout PackAtlas(const std::vector<Vec2i>& sizes, int maxSize, int padding) {
    AtlasLayout layout;
    layout.places.resize(sizes.size());
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Equal heights are ordered by index because std::sort does not keep their order, and the
    // layout should not vary.
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return sizes[a].y != sizes[b].y ? sizes[a].y > sizes[b].y : a < b; });
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (const size_t index : order) {
        const Vec2i size = sizes[index];
        if (size.x <= 0 || size.y <= 0 || size.x > maxSize || size.y > maxSize) continue;
        if (x > 0 && x + size.x > maxSize) {
            y += rowHeight + padding;
            x = 0;
            rowHeight = 0;
        }
        // Goes on instead of stopping, since a lower picture later in the order may still fit.
        if (y + size.y > maxSize) continue;
        layout.places[index] = PixelRect{x, y, size.x, size.y};
        layout.size = {std::max(layout.size.x, x + size.x), std::max(layout.size.y, y + size.y)};
        x += size.x + padding;
        rowHeight = std::max(rowHeight, size.y);
    }
    return layout;
}

SpriteAtlas BuildAtlas(const std::vector<Bitmap>& pictures, int maxSize, int padding) {
    std::vector<Vec2i> sizes;
    sizes.reserve(pictures.size());
    for (const Bitmap& picture : pictures) sizes.emplace_back(picture.Width(), picture.Height());
    const AtlasLayout layout = PackAtlas(sizes, maxSize, padding);
    SpriteAtlas atlas;
    atlas.areas = layout.places;
    // Nothing was placed, so the texture stays null, but the areas still have one empty entry per
    // picture.
    if (layout.size.x == 0 || layout.size.y == 0) return atlas;
    Bitmap pixels(layout.size.x, layout.size.y);
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (const std::optional<PixelRect>& place = layout.places[i]) pixels.Paste(pictures[i], place->x, place->y);
    }
    atlas.texture = Texture::FromBitmap(std::move(pixels), "editor-elements-atlas");
    return atlas;
}

}  // namespace hv::editor
