#pragma once

#include <string>
#include <vector>

#include "platform/text/Paragraph.hpp"
#include "platform/text/TextBlock.hpp"

namespace hv {

/// A paragraph fitted into a box: where each line and glyph stands, in the box's units.
struct TextLayout {
    struct Glyph {
        Paragraph::Glyph shape;
        const RichText::Span* span = nullptr;
        int character = 0;
        /// The pen, on the baseline.
        Vec2 origin{0};
        /// As wide as the pen moves, and as high as the line.
        Rect cell;
    };

    /// `readableSize` is the least that the text shrinks to where the style names none.
    TextLayout(std::string_view markup, const TextStyle& style, const Rect& box,
               float readableSize = TextStyle::ReadableSize);

    static Vec2 Measure(std::string_view markup, const TextStyle& style, float width);

    int CharacterAt(std::size_t byte) const;
    /// Where an inline sprite stands.
    Rect SpriteArea(const Glyph& glyph) const;

    Paragraph paragraph;
    /// After shrinking.
    float fontSize = 0;
    bool overflows = false;
    Rect bounds;
    std::vector<TextLine> lines;
    std::vector<Glyph> glyphs;
    /// Where each character starts, and then where the text ends.
    std::vector<std::size_t> characterBytes;
    std::vector<std::string> missingSprites;

private:
    void Fit(const TextStyle& style, Vec2 box, float readableSize);
    /// Wraps the lines at the narrowest width that needs no more of them than `width` does.
    void Balance(const TextStyle& style, float width, Paragraph::Breaks breaks);
    void Place(const TextStyle& style, const Rect& box);
};

}  // namespace hv
