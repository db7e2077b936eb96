#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Sprite.hpp"
#include "platform/text/RichText.hpp"

// Pango's own names of its types, so that this header needs none of its headers.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
using PangoFont = struct _PangoFont;
using PangoLayout = struct _PangoLayout;
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace hv {

/// Keeps a font alive.
using FontPtr = std::shared_ptr<PangoFont>;

/// A text shaped by Pango and broken into lines. All lengths are ems: every text is shaped at one size and scaled, so
/// a new size loads no font.
class Paragraph {
public:
    /// The size, in pixels, of the fonts that glyphs refer to, unless a tag has changed it.
    static constexpr float ShapedSize = 64;
    static constexpr float SpriteHeight = 1.1f;

    struct Line {
        std::size_t firstByte = 0;
        float width = 0;
        /// Of its largest letters.
        float scale = 1;
    };

    struct Glyph {
        /// Null for a sprite, a space or what no font has.
        FontPtr font;
        unsigned index = 0;
        bool hasOwnColors = false;
        bool isMissing = false;
        /// The first byte of its characters.
        std::size_t byte = 0;
        /// Where the pen stands on the line, and how far it then moves.
        float x = 0;
        float advance = 0;
        /// From the pen to the glyph's origin, y up.
        Vec2 offset{0};
    };

    /// Written in `language`, as "ja", whose fonts and letter shapes it takes; in the current language when empty.
    Paragraph(RichText text, const std::string& font, const std::string& language = {});

    const RichText& Text() const { return _text; }
    /// The sprite of a span; none for a span of letters, or when it does not exist.
    const Sprite& SpriteOf(const RichText::Span& span) const { return _sprites[&span - _text.spans.data()]; }

    /// Where a line may end. Chinese, Japanese and Korean write whole words without a space between them.
    enum class Breaks {
        /// At spaces and after punctuation: a run of Chinese, Japanese or Korean letters stays on one line.
        BetweenWords,
        /// Also between two such letters, as their scripts allow.
        BetweenLetters,
        /// Anywhere, for a word longer than the line.
        Anywhere,
    };

    /// A word that is longer than `width` sticks out, unless it may break anywhere.
    void Wrap(std::optional<float> width, Breaks breaks);
    /// Whether it holds a run of letters that only `BetweenLetters` may break.
    bool HasUnspacedWords() const { return !_unspacedWords.empty(); }
    /// Never empty.
    const std::vector<Line>& Lines() const { return _lines; }
    /// From left to right.
    std::vector<Glyph> GlyphsOf(int line) const;
    float CaretX(int line, std::size_t byte) const;
    std::size_t ByteAt(int line, float x) const;

private:
    struct Unref {
        void operator()(PangoLayout* layout) const;
    };

    void ApplyFormats();

    RichText _text;
    std::string _language;
    /// Byte ranges of runs of Chinese, Japanese and Korean letters.
    std::vector<std::pair<std::size_t, std::size_t>> _unspacedWords;
    bool _keepsUnspacedWords = false;
    std::vector<Sprite> _sprites;
    std::unique_ptr<PangoLayout, Unref> _layout;
    std::vector<Line> _lines;
};

}  // namespace hv
