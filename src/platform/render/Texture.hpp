#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.hpp"
#include "platform/render/Bitmap.hpp"

namespace hv {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It reaches the graphics card when it is first drawn, so making one needs no context.
/// Texture coordinates run from (0, 0) at the bottom left to (1, 1).
class Texture final : public std::enable_shared_from_this<Texture> {
public:
    enum class Kind {
        /// Fixed pixels, with mipmaps.
        Picture,
        /// Premultiplied pixels that are filled in piece by piece.
        Canvas,
        /// Pixels that exist only on the graphics card: what a camera or a capture drew. Clear until then.
        Target,
    };

    static TexturePtr FromBitmap(Bitmap bitmap, std::string name = "bitmap");
    /// From PNG or JPEG bytes, such as a download. Throws PictureError.
    static TexturePtr Decode(std::string_view bytes, std::string name);
    /// `load` is not called until the pixels are needed.
    static TexturePtr Deferred(std::string name, Vec2i size, std::function<Bitmap()> load);
    static TexturePtr CreateCanvas(std::string name, Vec2i size);
    static TexturePtr CreateTarget(std::string name, Vec2i size);

    const std::string& Name() const { return _name; }
    Kind GetKind() const { return _kind; }
    Vec2i Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    /// The texture coordinates of an area of the picture.
    Rect UvOf(PixelRect area) const;

    /// Empty for a target. A deferred picture can throw PictureError.
    Bitmap ReadPixels() const;

    /// Writes into a canvas.
    void Paste(const Bitmap& premultiplied, int x, int y);
    /// The area of a canvas that was written since the last call.
    PixelRect TakeChangedArea();
    const Bitmap& CanvasPixels() const { return _pixels; }

private:
    Texture(std::string name, Kind kind, Vec2i size);

    std::string _name;
    Kind _kind;
    Vec2i _size;
    Bitmap _pixels;
    std::function<Bitmap()> _load;
    PixelRect _changed;
};

}  // namespace hv
