#include "platform/text/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "platform/text/Unicode.hpp"

namespace hv {
namespace {

// In ems. Lines have one height whatever fonts they use, and capitals stand in their middle.
constexpr float LineHeight = 1.2f;
constexpr float CapitalHeight = 0.705f;
/// The blank above and below the letters, which may leave the box.
constexpr float Leading = 0.2f;
/// Lets a text into a box that was measured for it, in spite of rounding.
constexpr float Tolerance = 0.01f;

constexpr int FitSteps = 6;
/// Halvings of the width between the box's and none, in search of the narrowest that keeps the lines as many.
constexpr int BalanceSteps = 10;
constexpr float SmallestFontSize = 0.001f;

Paragraph Shape(std::string_view markup, const TextStyle& style) {
    return {style.richText ? RichText::Parse(markup, style.fontSize) : RichText::Literal(markup), style.font,
            style.language};
}

float LimitOf(float side) { return side > 0 ? side : TextBlock::Unbounded; }

/// A text of unspaced words shrinks this far, as a whole, before a line may end within one of them.
constexpr float WordsShrinkBeforeBreaking = 0.75f;

using Breaks = Paragraph::Breaks;

/// Wraps for a width in ems, and returns the size in ems.
Vec2 WrapAndMeasure(Paragraph& paragraph, const TextStyle& style, float width, Breaks breaks) {
    const bool wraps = style.wrap && std::isfinite(width);
    paragraph.Wrap(wraps ? std::optional(width + Tolerance / 2) : std::nullopt, breaks);
    Vec2 size(0);
    for (const Paragraph::Line& line : paragraph.Lines()) {
        const bool isLast = &line == &paragraph.Lines().back();
        size.x = std::max(size.x, line.width);
        size.y += line.scale * LineHeight * (isLast ? 1 : style.lineSpacing);
    }
    return size;
}

/// The largest font size at which lines of this size in ems stay in the box.
float LargestFontSize(Vec2 size, Vec2 box) {
    return std::min(box.x / std::max(size.x - Tolerance / 4, Tolerance), box.y / std::max(size.y - Leading, Tolerance));
}

/// The fraction of the spare room that lies before the text.
template <class Align>
float ShareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view markup, const TextStyle& style, const Rect& box, float readableSize)
    : paragraph(Shape(markup, style)) {
    const RichText& rich = paragraph.Text();
    for (std::size_t byte = 0; byte < rich.text.size(); unicode::Next(rich.text, byte)) characterBytes.push_back(byte);
    characterBytes.push_back(rich.text.size());
    for (const RichText::Span& span : rich.spans) {
        if (!span.sprite.empty() && !paragraph.SpriteOf(span)) missingSprites.push_back(span.sprite);
    }
    Fit(style, {LimitOf(box.width), LimitOf(box.height)}, readableSize);
    Place(style, box);
}

Vec2 TextLayout::Measure(std::string_view markup, const TextStyle& style, float width) {
    Paragraph paragraph = Shape(markup, style);
    const float fontSize = std::max(style.fontSize, SmallestFontSize);
    return WrapAndMeasure(paragraph, style, LimitOf(width) / fontSize, Breaks::Anywhere) * fontSize;
}

int TextLayout::CharacterAt(std::size_t byte) const {
    return static_cast<int>(std::ranges::lower_bound(characterBytes, byte) - characterBytes.begin());
}

Rect TextLayout::SpriteArea(const Glyph& glyph) const {
    const float em = fontSize * glyph.span->format.scale;
    return Rect::FromCenter({glyph.cell.Center().x, glyph.origin.y + em * CapitalHeight / 2},
                            {glyph.cell.width, em * Paragraph::SpriteHeight});
}

// Shrinking comes before breaking a word, which is the last resort. A word of Chinese, Japanese or Korean letters,
// which no space marks, stays whole while the text need not shrink much for it.
void TextLayout::Fit(const TextStyle& style, Vec2 box, float readableSize) {
    const float fullSize = std::max(style.fontSize, SmallestFontSize);
    const float floor = std::min(fullSize, style.minFontSize.value_or(readableSize));
    const float leastSize =
        style.fit ? std::max({fullSize * Clamp01(style.minScale), floor, SmallestFontSize}) : fullSize;
    const auto fitWith = [&](Breaks breaks) {
        const auto largestWrappedAt = [&](float size) {
            return LargestFontSize(WrapAndMeasure(paragraph, style, box.x / size, breaks), box);
        };
        // The lines as they break at full size will do at some size; other breaks may allow a larger one.
        float size = std::clamp(largestWrappedAt(fullSize), leastSize, fullSize);
        float tooLarge = fullSize;
        for (int step = 0; style.wrap && step < FitSteps && size < tooLarge; ++step) {
            const float tried = (size + tooLarge) / 2;
            const float largest = largestWrappedAt(tried);
            if (largest < tried) tooLarge = tried;
            size = std::clamp(largest, size, tooLarge);
        }
        return size;
    };
    const auto fits = [&](Breaks breaks) {
        const Vec2 size = WrapAndMeasure(paragraph, style, box.x / fontSize, breaks);
        return LargestFontSize(size - Tolerance, box) >= fontSize;
    };
    fontSize = fitWith(Breaks::BetweenWords);
    Breaks breaks = Breaks::BetweenWords;
    if (paragraph.HasUnspacedWords() && style.wrap &&
        (fontSize < fullSize * WordsShrinkBeforeBreaking || !fits(Breaks::BetweenWords))) {
        breaks = Breaks::BetweenLetters;
        fontSize = fitWith(breaks);
    }
    // The last wrap is the one that is placed, balanced only where it fits.
    const bool fitsAsWrapped = fits(breaks);
    overflows = !fitsAsWrapped && !fits(Breaks::Anywhere);
    if (fitsAsWrapped && style.balance && style.wrap) Balance(style, box.x / fontSize, breaks);
}

// As many lines as at the full width of the box, and no more height: only where the lines end moves.
void TextLayout::Balance(const TextStyle& style, float width, Breaks breaks) {
    const std::size_t count = paragraph.Lines().size();
    if (count < 2 || !std::isfinite(width)) return;
    const float height = WrapAndMeasure(paragraph, style, width, breaks).y;
    const auto holds = [&](float tried) {
        return WrapAndMeasure(paragraph, style, tried, breaks).y <= height && paragraph.Lines().size() == count;
    };
    float enough = width;
    float tooNarrow = 0;
    for (int step = 0; step < BalanceSteps; ++step) {
        const float tried = (enough + tooNarrow) / 2;
        (holds(tried) ? enough : tooNarrow) = tried;
    }
    holds(enough);
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
    float top = 0;
    for (const Paragraph::Line& line : paragraph.Lines()) {
        const Vec2 size = Vec2(line.width, line.scale * LineHeight) * fontSize;
        const float left = box.x + (box.width - size.x) * ShareBefore(style.align);
        lines.push_back({CharacterAt(line.firstByte), {left, top - size.y, size.x, size.y}});
        top -= size.y * style.lineSpacing;
    }
    const float spare = box.height + lines.back().area.y;
    const float lift = box.Max().y - spare * ShareBefore(style.verticalAlign);
    for (int index = 0; index < std::ssize(lines); ++index) {
        Rect& area = lines[index].area;
        area.y += lift;
        bounds = index == 0 ? area : bounds.Union(area);
        const float baseline = area.Center().y - paragraph.Lines()[index].scale * fontSize * CapitalHeight / 2;
        for (const Paragraph::Glyph& shape : paragraph.GlyphsOf(index)) {
            const Rect cell{area.x + shape.x * fontSize, area.y, shape.advance * fontSize, area.height};
            glyphs.push_back(
                {shape, &paragraph.Text().SpanAt(shape.byte), CharacterAt(shape.byte), {cell.x, baseline}, cell});
        }
    }
}

}  // namespace hv
