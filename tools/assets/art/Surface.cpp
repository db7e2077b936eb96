/*
 * Draws SVG pictures into cairo pixel buffers, and converts those buffers to and from PNG.
 * Rasterise checks a picture's size, asks the cache for its PNG bytes, with RenderToPng as the way
 * to produce them, and decodes the bytes into a Surface. Each way of making a Surface ends in the
 * private constructor, which takes over the pixels and turns cairo's error states into exceptions.
 */
#include "tools/assets/art/Surface.hpp"

#include "tools/assets/Cache.hpp"

#include <librsvg/rsvg.h>

namespace hv::pipeline {
namespace {

std::string RenderToPng(const Picture& picture) {
    const auto [width, height] = picture.Texels;
    const Surface surface(width, height);
    // Freed when the scope ends, also on a throw; the message is copied into the exception before
    // that.
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.Svg.data()), picture.Svg.size(), &error),
        g_object_unref);
    // Covers the whole surface, so the document is scaled to the texel size instead of being drawn
    // at its own size.
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), surface.Context(), &viewport, &error)) {
        throw SourceError("{}", error->message);
    }
    return surface.ToPng();
}

}  // namespace

Surface::Surface(int width, int height) : Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

// Takes ownership of `pixels`. The context holds its own reference, so the caller's can be dropped
// at once and the pixels live as long as the context. Cairo returns an error object instead of
// null, so one status check here also catches a failed allocation or an undecodable PNG.
Surface::Surface(cairo_surface_t* pixels) : _context(cairo_create(pixels), cairo_destroy) {
    cairo_surface_destroy(pixels);
    if (const auto status = cairo_status(Context()); status != CAIRO_STATUS_SUCCESS) {
        throw SourceError("{}", cairo_status_to_string(status));
    }
}

Surface Surface::FromPng(std::string_view bytes) {
    // Captures nothing, as cairo wants a plain function pointer. The state is the local view
    // `bytes`, passed by address and shortened with each read. Cairo needs exactly `length` bytes,
    // so running short is an error.
    const auto read = [](void* source, unsigned char* target, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < length) {
            return CAIRO_STATUS_READ_ERROR;
        }
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(target), length));
        return CAIRO_STATUS_SUCCESS;
    };
    return Surface(cairo_image_surface_create_from_png_stream(read, &bytes));
}

Surface Surface::Rasterise(const Picture& picture, const Cache& cache) {
    return At("sprite " + picture.Names.front(), [&] {
        const auto [width, height] = picture.Texels;
        // Checked before anything is drawn: sides from 1 to 2048 pass, 0 and 2049 do not.
        if (std::min(width, height) < 1 || std::max(width, height) > LargestSide) {
            throw SourceError("{} x {} texels do not fit an atlas page of {}", width, height, LargestSide);
        }
        return FromPng(cache.Get(cache.KeyOf(picture.Svg), [&] { return RenderToPng(picture); }));
    });
}

int Surface::Width() const { return cairo_image_surface_get_width(Pixels()); }

int Surface::Height() const { return cairo_image_surface_get_height(Pixels()); }

void Surface::Stamp(const Surface& source, int x, int y, int margin) {
    cairo_set_source_surface(Context(), source.Pixels(), x, y);
    // Must follow the line above, which installs a new source pattern. Padding makes samples
    // outside the source repeat its nearest edge pixel, and that fills the margin.
    cairo_pattern_set_extend(cairo_get_source(Context()), CAIRO_EXTEND_PAD);
    // A 10 x 10 source at (4, 4) with margin 2 fills 14 x 14 pixels from (2, 2).
    cairo_rectangle(Context(), x - margin, y - margin, source.Width() + 2 * margin, source.Height() + 2 * margin);
    cairo_fill(Context());
}

std::string Surface::ToPng() const {
    // Cairo delivers the file in pieces, so each call appends to the string.
    const auto write = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    cairo_surface_write_to_png_stream(Pixels(), write, &bytes);
    return bytes;
}

}  // namespace hv::pipeline
