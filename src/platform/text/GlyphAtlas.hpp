#pragma once

#include <map>
#include <tuple>

#include "platform/text/Paragraph.hpp"

namespace hv {

/// A glyph's picture; with no texture it has no ink.
struct GlyphImage {
    TexturePtr texture;
    Rect uv;
    /// In ems from the glyph's origin, y up.
    Rect area;
};

/// Glyphs drawn once by Cairo, at a few sizes, onto shared pages: white, so that any colour can tint them.
class GlyphAtlas {
public:
    static GlyphAtlas& Current();

    /// The size to draw glyphs at when their em covers so many pixels of the screen.
    static int PixelSizeFor(float screenPixels);

    /// With an `outline`, in ems, the glyph is grown by that much on every side.
    GlyphImage Find(const Paragraph::Glyph& glyph, int pixelSize, float outline);

private:
    /// Font, glyph, pixel size, outline in fractions of a pixel.
    using Key = std::tuple<FontPtr, unsigned, int, int>;

    GlyphImage Rasterise(const Paragraph::Glyph& glyph, int pixelSize, float outlinePixels);
    /// Finds room on the page, starting a new one if need be.
    Vec2i Reserve(Vec2i size);

    std::map<Key, GlyphImage> _images;
    TexturePtr _page;
    int _pageCount = 0;
    Vec2i _cursor{0};
    int _rowHeight = 0;
};

}  // namespace hv
