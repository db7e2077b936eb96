/*
 * Holds the side of a texture that needs no graphics card: its size, and its pixels or the
 * function that loads them. Paste writes into a canvas and widens one changed rectangle, which
 * TakeChangedArea hands over and resets, so a caller can copy just that part.
 */
#include "platform/render/Texture.hpp"

#include <utility>

namespace hv {

Texture::Texture(std::string name, Kind kind, Vec2i size)
    : _name(std::move(name)), _kind(kind), _size(glm::max(size, Vec2i(1))) {}

TexturePtr Texture::FromBitmap(Bitmap bitmap, std::string name) {
    if (bitmap.IsEmpty()) throw PictureError(name, "it has no pixels");
    TexturePtr texture(new Texture(std::move(name), Kind::Picture, {bitmap.Width(), bitmap.Height()}));
    texture->_pixels = std::move(bitmap);
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes, std::string name) {
    Bitmap bitmap = Bitmap::Decode(bytes, name);
    return FromBitmap(std::move(bitmap), std::move(name));
}

TexturePtr Texture::Deferred(std::string name, Vec2i size, std::function<Bitmap()> load) {
    TexturePtr texture(new Texture(std::move(name), Kind::Picture, size));
    texture->_load = std::move(load);
    return texture;
}

TexturePtr Texture::CreateCanvas(std::string name, Vec2i size) {
    TexturePtr texture(new Texture(std::move(name), Kind::Canvas, size));
    texture->_pixels = Bitmap(texture->Width(), texture->Height());
    return texture;
}

TexturePtr Texture::CreateTarget(std::string name, Vec2i size) {
    return TexturePtr(new Texture(std::move(name), Kind::Target, size));
}

Rect Texture::UvOf(PixelRect area) const {
    const Vec2 size(_size);
    // Areas count y down from the top, texture coordinates up from the bottom: in a texture 100
    // high, y 10 and height 20 give 0.7 to 0.9.
    const Vec2 bottomLeft(area.x, _size.y - area.y - area.height);
    return Rect::FromMinMax(bottomLeft / size, (bottomLeft + Vec2(area.width, area.height)) / size);
}

// A deferred picture is loaded anew on each call, and the result is not kept.
Bitmap Texture::ReadPixels() const { return _load ? _load() : _pixels; }

void Texture::Paste(const Bitmap& premultiplied, int x, int y) {
    _pixels.Paste(premultiplied, x, y);
    Vec2i min(x, y);
    Vec2i max = min + Vec2i(premultiplied.Width(), premultiplied.Height());
    if (_changed.width > 0) {
        min = glm::min(min, Vec2i(_changed.x, _changed.y));
        max = glm::max(max, Vec2i(_changed.x + _changed.width, _changed.y + _changed.height));
    }
    min = glm::clamp(min, Vec2i(0), _size);
    // Clamping to `min` keeps the width and height from going negative when a paste lies outside.
    // One 10 wide at x -4 marks 0 to 6.
    max = glm::clamp(max, min, _size);
    _changed = {min.x, min.y, max.x - min.x, max.y - min.y};
}

PixelRect Texture::TakeChangedArea() { return std::exchange(_changed, {}); }

}  // namespace hv
