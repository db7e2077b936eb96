/*
 * Draws each glyph once per font, pixel size and outline, and afterwards answers from a map. A new
 * glyph is measured on a throwaway canvas, painted on one of the right size and pasted into the
 * current page. Pages fill in rows from left to right, tracked by a cursor and the height of the
 * current row.
 */
#include "platform/text/GlyphAtlas.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

constexpr int PageSide = 1024;
// The known images are forgotten when the 1st, 7th, 13th page and so on is begun.
constexpr int MaxPages = 6;
// Clear pixels on every side of a picture, so the ink of two neighbours is at least four pixels
// apart.
constexpr int Margin = 2;
constexpr float OutlineSteps = 4;
constexpr int PixelSizes[] = {16, 22, 30, 42, 58, 80, 112, 156, 220};
/// Glyphs do not sit on the screen's pixels, so they stay sharp only when drawn somewhat too large.
constexpr float Oversampling = 1.2f;

PerRun<GlyphAtlas> atlas;

/// A Cairo picture with a glyph's font set at a size.
class GlyphCanvas {
public:
    GlyphCanvas(Vec2i size, const Paragraph::Glyph& glyph, int pixelSize)
        : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y)),
          _cairo(cairo_create(_surface)),
          _glyph{glyph.index, 0, 0} {
        cairo_set_scaled_font(_cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(glyph.font.get())));
        cairo_matrix_t matrix;
        cairo_get_font_matrix(_cairo, &matrix);
        // The font comes at the size it was shaped in, so its matrix is scaled to the wanted
        // pixels. This must follow setting the scaled font, which replaces the matrix.
        const double zoom = pixelSize / double{Paragraph::ShapedSize};
        cairo_matrix_scale(&matrix, zoom, zoom);
        cairo_set_font_matrix(_cairo, &matrix);
    }
    GlyphCanvas(const GlyphCanvas&) = delete;
    ~GlyphCanvas() {
        cairo_destroy(_cairo);
        cairo_surface_destroy(_surface);
    }

    /// From the glyph's origin, y down.
    Rect Ink() const {
        cairo_text_extents_t ink{};
        cairo_glyph_extents(_cairo, &_glyph, 1, &ink);
        const Vec2 topLeft(ink.x_bearing, ink.y_bearing);
        return Rect::FromMinMax(topLeft, topLeft + Vec2(ink.width, ink.height));
    }

    void Paint(Vec2i origin, float outlinePixels) {
        cairo_translate(_cairo, origin.x, origin.y);
        cairo_set_source_rgb(_cairo, 1, 1, 1);
        cairo_show_glyphs(_cairo, &_glyph, 1);
        if (outlinePixels <= 0) return;
        cairo_glyph_path(_cairo, &_glyph, 1);
        cairo_set_line_join(_cairo, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on the path, so half its width falls inside the glyph; doubling it
        // leaves the full outline outside.
        cairo_set_line_width(_cairo, 2 * outlinePixels);
        cairo_stroke(_cairo);
    }

    Bitmap ToBitmap() const {
        cairo_surface_flush(_surface);
        Bitmap bitmap(cairo_image_surface_get_width(_surface), cairo_image_surface_get_height(_surface));
        // Each pixel is a 32-bit word with alpha in the top byte. Rows of this format have no
        // padding, so one pointer can walk through the whole picture.
        const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(_surface));
        for (Pixel& pixel : bitmap.Pixels()) {
            const std::uint32_t value = *argb++;
            pixel = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                     static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 24)};
        }
        return bitmap;
    }

private:
    cairo_surface_t* _surface;
    cairo_t* _cairo;
    cairo_glyph_t _glyph;
};

}  // namespace

GlyphAtlas& GlyphAtlas::Current() { return *atlas; }

int GlyphAtlas::PixelSizeFor(float screenPixels) {
    const float wanted = screenPixels * Oversampling;
    // The search stops before the last size, which thus serves everything larger: 40 pixels want
    // 48 and get 58, while 200 want 240 and get 220.
    return *std::find_if(std::begin(PixelSizes), std::end(PixelSizes) - 1,
                         [&](int size) { return static_cast<float>(size) >= wanted; });
}

GlyphImage GlyphAtlas::Find(const Paragraph::Glyph& glyph, int pixelSize, float outline) {
    // Rounded to quarter pixels so that nearly equal outlines share a picture: 0.05 em at size 58
    // is 11.6 steps, rounded to 12, or 3 pixels.
    const float steps = std::round(Clamp01(outline) * static_cast<float>(pixelSize) * OutlineSteps);
    const Key key{glyph.font, glyph.index, pixelSize, static_cast<int>(steps)};
    if (const auto known = _images.find(key); known != _images.end()) return known->second;
    const GlyphImage image = Rasterise(glyph, pixelSize, steps / OutlineSteps);
    // Added only after drawing, since starting a page may clear the map. Glyphs without ink are
    // kept too.
    _images.emplace(key, image);
    return image;
}

GlyphImage GlyphAtlas::Rasterise(const Paragraph::Glyph& glyph, int pixelSize, float outlinePixels) {
    const Rect ink = GlyphCanvas({1, 1}, glyph, pixelSize).Ink();
    if (ink.IsEmpty()) return {};
    // Ink from (1.3, -20.6) to (12.2, 0.4) without an outline gives the corner (-1, -23) and the
    // size 16 by 26.
    const Vec2i topLeft = Vec2i(glm::floor(ink.Min() - outlinePixels)) - Margin;
    const Vec2i size = Vec2i(glm::ceil(ink.Max() + outlinePixels)) + Margin - topLeft;
    // A picture too large for a page is drawn at half the size. Its area is in ems, so it still
    // covers the same place, only more coarsely.
    if (size.x > PageSide || size.y > PageSide) return Rasterise(glyph, pixelSize / 2, outlinePixels / 2);

    GlyphCanvas canvas(size, glyph, pixelSize);
    canvas.Paint(-topLeft, outlinePixels);
    const Vec2i place = Reserve(size);
    _page->Paste(canvas.ToBitmap(), place.x, place.y);
    const auto em = static_cast<float>(pixelSize);
    // Turns y upwards: a top at -23 and a height of 26 put the bottom 3 pixels below the baseline.
    const Vec2 bottomLeft = Vec2(topLeft.x, -topLeft.y - size.y) / em;
    return {_page, _page->UvOf({place.x, place.y, size.x, size.y}),
            Rect::FromMinMax(bottomLeft, bottomLeft + Vec2(size) / em)};
}

// Expects a size no larger than a page. A picture too wide for the rest of the row starts a new
// row below the tallest one so far.
Vec2i GlyphAtlas::Reserve(Vec2i size) {
    if (_cursor.x + size.x > PageSide) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (!_page || _cursor.y + size.y > PageSide) {
        // Texts hold on to the pages that they use, so forgetting all frees just the others.
        if (_pageCount++ % MaxPages == 0) _images.clear();
        _page = Texture::CreateCanvas("glyphs", Vec2i(PageSide));
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, _cursor + Vec2i(size.x, 0));
}

}  // namespace hv
