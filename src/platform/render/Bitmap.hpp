#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

/// Eight bits a channel, red first.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels, measured from the top left of a picture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Bytes that are no usable picture. The message names the picture.
class PictureError : public std::runtime_error {
public:
    PictureError(std::string_view name, std::string_view reason);
};

/// A picture in memory: rows from the top, straight alpha unless `Premultiply` was called.
class Bitmap {
public:
    /// The longest side that `Decode` accepts, so that a download cannot claim gigabytes.
    static constexpr int MaxDecodedSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or a JPEG. Throws `PictureError`, which quotes `name`.
    static Bitmap Decode(std::string_view bytes, std::string_view name);
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }

    /// Throws when the point lies outside.
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// The part of the picture that lies in `area`.
    Bitmap Cropped(PixelRect area) const;
    /// Overwrites pixels with `source`, whose top left goes to (x, y). What does not fit is left out.
    void Paste(const Bitmap& source, int x, int y);
    void Premultiply();
    /// Half as wide and half as high, rounded up: each pixel the mean of the two by two that it stands for, or of
    /// those of them that there are at an odd edge. Premultiplied pixels stay so.
    Bitmap Halved() const;

private:
    std::size_t IndexOf(int x, int y) const;
    PixelRect Clamped(PixelRect area) const;

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace hv
