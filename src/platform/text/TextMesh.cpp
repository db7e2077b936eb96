/*
 * Turns a layout into textured quads once and hands them to the painter on each draw. The
 * constructor adds the shadows of all glyphs, then all outlines, then all faces, so that no
 * letter's backing covers its neighbour's face. The text's colour and the number of visible
 * characters come in at Draw, so a change of either needs no new mesh.
 */
#include "platform/text/TextMesh.hpp"

#include "platform/render/Painter.hpp"
#include "platform/text/GlyphAtlas.hpp"

namespace hv {
namespace {

// In ems from the baseline.
constexpr float UnderlineBottom = -0.17f;
constexpr float StrikeBottom = 0.24f;
constexpr float RuleThickness = 0.08f;

// An alpha of its own replaces that of the colour, rather than multiplying it.
float AlphaOf(const RichText::Format& format) { return format.alpha.value_or(format.color ? format.color->a : 1); }

}  // namespace

TextMesh::TextMesh(const TextLayout& layout, const TextStyle& style, int pixelSize) : _pixelSize(pixelSize) {
    if (style.shadow != Vec2(0)) {
        AddBacking(layout, style.shadowColor.value_or(style.outlineColor), style.outline, style.shadow);
    }
    if (style.outline > 0) AddBacking(layout, style.outlineColor, style.outline, Vec2(0));
    for (const TextLayout::Glyph& glyph : layout.glyphs) AddFace(layout, glyph);
}

void TextMesh::Draw(Painter& painter, const Color& color, int visibleCharacters) const {
    for (const Quad& quad : _quads) {
        // No early end here: each layer starts again at the first character.
        if (quad.character >= visibleCharacters) continue;
        painter.Quad(quad.texture.get(), quad.area, quad.uv,
                     quad.color.value_or(color).WithAlpha(quad.alpha * color.a));
    }
}

void TextMesh::AddGlyph(const TextLayout& layout, const TextLayout::Glyph& glyph, Quad quad, float outline,
                        Vec2 offset) {
    const float scale = glyph.span->format.scale;
    // The style's outline is in ems of the span, so a span at scale 0.5 with an outline of 0.08
    // asks for 0.04.
    const GlyphImage image = GlyphAtlas::Current().Find(glyph.shape, _pixelSize, outline * scale);
    if (!image.texture) return;
    const Vec2 corner = glyph.origin + (image.area.Min() + glyph.shape.offset + offset * scale) * layout.fontSize;
    quad.texture = image.texture;
    quad.area = Rect::FromMinMax(corner, corner + image.area.Size() * layout.fontSize);
    quad.uv = image.uv;
    _quads.push_back(std::move(quad));
}

void TextMesh::AddBacking(const TextLayout& layout, const Color& color, float outline, Vec2 offset) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (!glyph.shape.font || glyph.shape.hasOwnColors) continue;
        const Quad quad{.color = color, .alpha = color.a * AlphaOf(glyph.span->format), .character = glyph.character};
        AddGlyph(layout, glyph, quad, outline, offset);
    }
}

void TextMesh::AddFace(const TextLayout& layout, const TextLayout::Glyph& glyph) {
    const RichText::Format& format = glyph.span->format;
    Quad quad{.color = format.color, .alpha = AlphaOf(format), .character = glyph.character};

    const float em = layout.fontSize * format.scale;
    const auto addRule = [&](float bottom) {
        // The copy is taken before a texture is set, so a rule carries none. Each glyph adds its
        // own piece, as wide as its cell.
        _quads.push_back(quad);
        _quads.back().area = {glyph.cell.x, glyph.origin.y + bottom * em, glyph.cell.width, RuleThickness * em};
    };
    if (format.underline) addRule(UnderlineBottom);
    if (format.strike) addRule(StrikeBottom);

    if (const Sprite& sprite = layout.paragraph.SpriteOf(*glyph.span)) {
        quad.texture = sprite.GetTexture();
        quad.area = layout.SpriteArea(glyph);
        quad.uv = sprite.Uv();
        _quads.push_back(std::move(quad));
    } else if (glyph.shape.font) {
        // White keeps the tag's and the text's colour out of the picture; their alpha still
        // counts.
        if (glyph.shape.hasOwnColors) quad.color = Color::White();
        AddGlyph(layout, glyph, std::move(quad), 0, Vec2(0));
    }
}

}  // namespace hv
