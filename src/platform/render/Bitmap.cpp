/*
 * Decode picks a decoder by the leading bytes, and both decoders read the size first, pass it
 * through AllocateDecoded, and only then unpack rows straight into the bitmap's pixels. Failures
 * of either library surface as PictureError. The editing methods work on one tightly packed
 * row-major array: Cropped is a Paste into a smaller bitmap, and both rely on Clamped to stay
 * inside the bounds that IndexOf enforces.
 */
#include "platform/render/Bitmap.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <fmt/core.h>
#include <jpeglib.h>
#include <png.h>

namespace hv {
namespace {

constexpr std::string_view PngSignature = "\x89PNG";
constexpr std::string_view JpegSignature = "\xff\xd8\xff";

// Runs before pixels are decoded, so an oversized header costs no memory. The comparison is made
// on the unsigned values, which keeps the casts to int below within range. The largest picture
// accepted, 8192 x 8192, takes 256 MiB.
Bitmap AllocateDecoded(std::uint32_t width, std::uint32_t height, std::string_view name) {
    if (std::max(width, height) > Bitmap::MaxDecodedSide) {
        throw PictureError(name, fmt::format("{} x {} pixels is too large", width, height));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Ties libpng's read state to a scope, so that it is released when a throw leaves DecodePng.
// Copying is barred because two copies would free the same state.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

Bitmap DecodePng(std::string_view bytes, std::string_view name) {
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        throw PictureError(name, image.message);
    }
    // Must follow the header read, which sets the format to the file's own. With RGBA set, libpng
    // converts palettes, greys and 16-bit channels to the layout of Pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = AllocateDecoded(image.width, image.height, name);
    // A row stride of 0 means rows packed without gaps, as the bitmap stores them.
    if (!png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr)) {
        throw PictureError(name, image.message);
    }
    return bitmap;
}

/// libjpeg reports errors by a long jump, so each step that calls it holds nothing that needs destroying.
class JpegReader {
public:
    JpegReader() {
        _info.err = jpeg_std_error(&_errors);
        // jpeg_create_decompress clears the struct but keeps err and client_data, so both can be
        // set here, ahead of it.
        _info.client_data = this;
        _errors.error_exit = Fail;
        _errors.emit_message = [](j_common_ptr info, int level) {
            // Negative levels are libjpeg's warnings of corrupt data, after which it would carry
            // on with a damaged picture. Here they fail the read; trace messages are dropped.
            const bool dataIsCorrupt = level < 0;
            if (dataIsCorrupt) {
                Fail(info);
            }
        };
    }
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&_info); }

    Bitmap Read(std::string_view bytes, std::string_view name) {
        if (!ReadHeader(bytes)) {
            throw PictureError(name, _message);
        }
        // Allocated between the two steps, so that no long jump passes over the bitmap's
        // construction.
        Bitmap bitmap = AllocateDecoded(_info.image_width, _info.image_height, name);
        if (!ReadRows(bitmap.Pixels().data())) {
            throw PictureError(name, _message);
        }
        return bitmap;
    }

private:
    // libjpeg requires that error_exit does not return. The jump lands in whichever step is
    // running, which is why each one calls setjmp itself: a jump buffer is no longer valid once
    // the function that set it has returned.
    [[noreturn]] static void Fail(j_common_ptr info) {
        auto* reader = static_cast<JpegReader*>(info->client_data);
        info->err->format_message(info, reader->_message);
        std::longjmp(reader->_onError, 1);
    }

    bool ReadHeader(std::string_view bytes) {
        if (setjmp(_onError)) {
            return false;
        }
        jpeg_create_decompress(&_info);
        // libjpeg keeps this pointer and does not copy the data, so the bytes must outlive
        // ReadRows as well.
        jpeg_mem_src(&_info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&_info, TRUE);
        return true;
    }

    bool ReadRows(Pixel* pixels) {
        if (setjmp(_onError)) {
            return false;
        }
        // Must come after the header, which chooses a default, and before decompression starts.
        // This libjpeg-turbo format fills alpha with 255.
        _info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&_info);
        while (_info.output_scanline < _info.output_height) {
            // jpeg_read_scanlines advances output_scanline, which drives the loop. No scaling is
            // requested, so the output size equals the image size for which the bitmap was
            // allocated.
            auto* row = reinterpret_cast<JSAMPROW>(pixels + std::size_t{_info.output_scanline} * _info.output_width);
            jpeg_read_scanlines(&_info, &row, 1);
        }
        return true;
    }

    jpeg_decompress_struct _info{};
    jpeg_error_mgr _errors{};
    std::jmp_buf _onError{};
    char _message[JMSG_LENGTH_MAX]{};
};

}  // namespace

PictureError::PictureError(std::string_view name, std::string_view reason)
    : std::runtime_error(fmt::format("Picture '{}': {}", name, reason)) {}

// Negative sides become 0. The pixel count uses the clamped members, so these must stay declared
// before _pixels.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<std::size_t>(_width) * _height) {
    if (fill != Pixel{}) {
        std::ranges::fill(_pixels, fill);
    }
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name) {
    if (bytes.starts_with(PngSignature)) {
        return DecodePng(bytes, name);
    }
    if (bytes.starts_with(JpegSignature)) {
        return JpegReader().Read(bytes, name);
    }
    throw PictureError(name, "neither a PNG nor a JPEG");
}

std::string Bitmap::EncodePng() const {
    PngImage image;
    image.width = _width;
    image.height = _height;
    image.format = PNG_FORMAT_RGBA;
    // An upper bound for the buffer. The write replaces size with the bytes used, and the string
    // is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), 0, nullptr)) {
        throw PictureError(fmt::format("{} x {} bitmap", _width, _height), image.message);
    }
    bytes.resize(size);
    return bytes;
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    area = Clamped(area);
    Bitmap part(area.width, area.height);
    // The negative offset moves the area's corner to (0, 0): for an area at (10, 5), the part's
    // first pixel is read from (10, 5).
    part.Paste(*this, -area.x, -area.y);
    return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const PixelRect area = Clamped({x, y, source._width, source._height});
    // The width test keeps At from throwing when the source lies wholly beside this bitmap: pasted
    // past the right edge, area.x equals _width.
    for (int row = area.y; area.width > 0 && row < area.y + area.height; ++row) {
        std::copy_n(&source.At(area.x - x, row - y), area.width, &At(area.x, row));
    }
}

// Adding 127 rounds to the nearest: 201 at alpha 128 becomes 101, where plain division gives 100.
// Nothing records that this has run, and a second call would darken translucent pixels again.
void Bitmap::Premultiply() {
    Pixel* const end = _pixels.data() + _pixels.size();
    for (Pixel* pixel = _pixels.data(); pixel != end; ++pixel) {
        if (pixel->a != 255) {
            pixel->r = static_cast<std::uint8_t>((pixel->r * pixel->a + 127) / 255);
            pixel->g = static_cast<std::uint8_t>((pixel->g * pixel->a + 127) / 255);
            pixel->b = static_cast<std::uint8_t>((pixel->b * pixel->a + 127) / 255);
        }
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < half._height; ++y) {
        const int top = 2 * y;
        // At an odd edge the last row or column stands in for its missing neighbour: with a width
        // of 5, column 2 reads column 4 twice. A 1 x 1 bitmap halves to 1 x 1.
        const int bottom = std::min(top + 1, _height - 1);
        for (int x = 0; x < half._width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, _width - 1);
            const Pixel* const corners[] = {&At(left, top), &At(right, top), &At(left, bottom), &At(right, bottom)};
            // Channels are averaged separately, so with straight alpha the colour of a clear pixel
            // weighs as much as that of an opaque one.
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                int sum = 0;
                for (const Pixel* corner : corners) sum += corner->*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside a {} x {} bitmap", x, y, _width, _height));
    }
    return static_cast<std::size_t>(y) * _width + x;
}

PixelRect Bitmap::Clamped(PixelRect area) const {
    const int left = std::clamp(area.x, 0, _width);
    const int top = std::clamp(area.y, 0, _height);
    // Using left as the lower bound keeps the width from going negative. In a bitmap 5 wide, x =
    // -3 with width 10 gives left 0 and right 5; an area wholly outside gives width 0.
    const int right = std::clamp(area.x + area.width, left, _width);
    const int bottom = std::clamp(area.y + area.height, top, _height);
    return {left, top, right - left, bottom - top};
}

}  // namespace hv
