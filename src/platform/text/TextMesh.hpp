#pragma once

#include <vector>

#include "platform/text/TextLayout.hpp"

namespace hv {

/// The quads of a laid-out text at one pixel size, from the back: shadows, outlines, letters.
class TextMesh {
public:
    TextMesh(const TextLayout& layout, const TextStyle& style, int pixelSize);

    int PixelSize() const { return _pixelSize; }
    void Draw(Painter& painter, const Color& color, int visibleCharacters) const;

private:
    struct Quad {
        TexturePtr texture;
        Rect area;
        Rect uv;
        /// Its own colour, or nothing for that of the text.
        std::optional<Color> color;
        float alpha = 1;
        int character = 0;
    };

    /// Adds the glyph's picture, grown by `outline` and moved by `offset`, both in ems.
    void AddGlyph(const TextLayout& layout, const TextLayout::Glyph& glyph, Quad quad, float outline, Vec2 offset);
    void AddBacking(const TextLayout& layout, const Color& color, float outline, Vec2 offset);
    void AddFace(const TextLayout& layout, const TextLayout::Glyph& glyph);

    int _pixelSize;
    std::vector<Quad> _quads;
};

}  // namespace hv
