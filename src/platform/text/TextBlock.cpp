/*
 * Answers questions about a text and draws it from results that are worked out on demand and kept
 * in one cache. Measurements depend on text and style, the layout also on the box and the readable
 * size, and the mesh on the layout and the pixel size, so a setter drops just what it touches.
 * Queries reach the layout through Layout(), and FreshCache() starts anew when the fonts change.
 * Const calls fill that cache too, so threads that share a text must take turns.
 */
#include "platform/text/TextBlock.hpp"

#include <algorithm>

#include "platform/render/Painter.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/GlyphAtlas.hpp"
#include "platform/text/TextMesh.hpp"

namespace hv {
namespace {

// The innermost living watch, or null; the outer ones hang from it by `_outer`.
TextBlock::DrawWatch* CurrentWatch = nullptr;

constexpr std::string_view Blanks = " \t\n";

}  // namespace

struct TextBlock::Cache {
    struct Measurement {
        float width;
        Vec2 size;
    };

    int fontRevision = Fonts::Revision();
    // Layout asks for both in turn: the width without a limit, then the height at a width.
    std::optional<Measurement> unwrapped;
    // One width is remembered: asking at 300, 200 and 300 again measures three times.
    std::optional<Measurement> wrapped;
    std::optional<TextLayout> layout;
    std::optional<TextMesh> mesh;
};

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _cache.reset();
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    _cache.reset();
}

void TextBlock::SetBox(const Rect& box) {
    // The exchange stores the new box even where this returns early. Measurements stay, as no box
    // enters them.
    if (std::exchange(_box, box) == box || !_cache) return;
    _cache->layout.reset();
    _cache->mesh.reset();
}

void TextBlock::SetReadableSize(float size) {
    if (std::exchange(_readableSize, size) == size || !_cache) return;
    _cache->layout.reset();
    _cache->mesh.reset();
}

Vec2 TextBlock::Measure(std::string_view text, const TextStyle& style, float width) {
    return TextLayout::Measure(text, style, width);
}

Vec2 TextBlock::PreferredSize(float width) const {
    Cache& cache = FreshCache();
    std::optional<Cache::Measurement>& known = width == Unbounded ? cache.unwrapped : cache.wrapped;
    if (!known || known->width != width) known = {width, Measure(_text, _style, width)};
    return known->size;
}

const std::string& TextBlock::PlainText() const { return Layout().paragraph.Text().text; }
// The last entry is the end of the text: "abc" has 0, 1, 2, 3 and so three characters.
int TextBlock::CharacterCount() const { return static_cast<int>(Layout().characterBytes.size()) - 1; }
float TextBlock::FittedFontSize() const { return Layout().fontSize; }
Rect TextBlock::Bounds() const { return Layout().bounds; }
const std::vector<TextLine>& TextBlock::Lines() const { return Layout().lines; }

int TextBlock::LineOf(int character) const {
    const auto next = std::ranges::upper_bound(Lines(), character, {}, &TextLine::firstCharacter);
    return std::max(static_cast<int>(next - Lines().begin()) - 1, 0);
}

Rect TextBlock::CursorRect(int character) const {
    character = std::clamp(character, 0, CharacterCount());
    const int line = LineOf(character);
    const TextLayout& layout = Layout();
    const Rect& area = layout.lines[line].area;
    // Carets are in ems, hence the font size below. The clamp above keeps the index within
    // `characterBytes`, whose last entry serves the caret at the end.
    const float x = layout.paragraph.CaretX(line, layout.characterBytes[character]);
    return {area.x + x * layout.fontSize, area.y, 0, area.height};
}

int TextBlock::CursorAt(Vec2 point) const {
    const TextLayout& layout = Layout();
    // Heights grow upwards and `area.y` is a line's lower edge, so a point under it moves on to
    // the next line, but never past the last.
    int line = 0;
    while (line + 1 < std::ssize(layout.lines) && point.y < layout.lines[line].area.y) ++line;
    const float x = (point.x - layout.lines[line].area.x) / layout.fontSize;
    return layout.CharacterAt(layout.paragraph.ByteAt(line, x));
}

const std::vector<std::string>& TextBlock::Links() const { return Layout().paragraph.Text().links; }

std::optional<std::string> TextBlock::LinkAt(Vec2 point) const {
    for (const TextLayout::Glyph& glyph : Layout().glyphs) {
        if (glyph.span->format.link >= 0 && glyph.cell.Contains(point)) return Links()[glyph.span->format.link];
    }
    return std::nullopt;
}

bool TextBlock::Overflows() const { return !_text.empty() && Layout().overflows; }

bool TextBlock::HasMissingGlyphs() const {
    return std::ranges::any_of(Layout().glyphs, [](const TextLayout::Glyph& glyph) { return glyph.shape.isMissing; });
}

const std::vector<std::string>& TextBlock::MissingSprites() const { return Layout().missingSprites; }

void TextBlock::Draw(Painter& painter, const Color& color) const {
    if (_text.empty() || color.a * painter.style.tint.a <= 0) return;
    const TextLayout& layout = Layout();
    const Vec2 overhang(layout.fontSize);
    if (!painter.CanSee(Rect::FromMinMax(layout.bounds.Min() - overhang, layout.bounds.Max() + overhang))) return;
    const int pixelSize = GlyphAtlas::PixelSizeFor(layout.fontSize * painter.PixelScale());
    std::optional<TextMesh>& mesh = _cache->mesh;
    if (!mesh || mesh->PixelSize() != pixelSize) mesh.emplace(layout, _style, pixelSize);
    mesh->Draw(painter, color, maxVisibleCharacters);
    if (CurrentWatch) ReportRuns(*CurrentWatch, painter.PixelScale());
}

// Sprites, spaces and hidden characters are no letters to read.
void TextBlock::ReportRuns(const DrawWatch& watch, float pixelScale) const {
    const TextLayout& layout = Layout();
    const std::string_view text = layout.paragraph.Text().text;
    const auto& glyphs = layout.glyphs;
    const auto isShown = [&](const TextLayout::Glyph& glyph) { return glyph.character < maxVisibleCharacters; };
    for (auto glyph = glyphs.begin(); glyph != glyphs.end();) {
        if (!glyph->shape.font || !isShown(*glyph)) {
            ++glyph;
            continue;
        }
        const float scale = glyph->span->format.scale;
        // An empty range turned inside out. Minimum and maximum are taken since glyphs may stand
        // in another order than their bytes, as in right-to-left text.
        std::size_t begin = text.size();
        std::size_t end = 0;
        // A sprite does not end the run, whatever its scale; a hidden glyph or a letter of another
        // scale does. The first glyph passes, so the outer loop moves on.
        for (; glyph != glyphs.end() && isShown(*glyph) && (!glyph->shape.font || glyph->span->format.scale == scale);
             ++glyph) {
            if (!glyph->shape.font) continue;
            begin = std::min(begin, glyph->shape.byte);
            end = std::max(end, layout.characterBytes[glyph->character + 1]);
        }
        std::string_view letters = text.substr(begin, end - begin);
        const std::size_t first = letters.find_first_not_of(Blanks);
        if (first == std::string_view::npos) continue;
        letters = letters.substr(first, letters.find_last_not_of(Blanks) + 1 - first);
        // The letters point into the layout's text: a listener that keeps them must copy them.
        watch._listener(*this, {letters, layout.fontSize * scale * pixelScale});
    }
}

TextBlock::DrawWatch::DrawWatch(Listener listener)
    : _listener(std::move(listener)), _outer(std::exchange(CurrentWatch, this)) {}

// Watches must end in the reverse order of their start, as this puts back the one found then.
TextBlock::DrawWatch::~DrawWatch() { CurrentWatch = _outer; }

TextBlock::Cache& TextBlock::FreshCache() const {
    if (!_cache || _cache->fontRevision != Fonts::Revision()) _cache = std::make_unique<Cache>();
    return *_cache;
}

const TextLayout& TextBlock::Layout() const {
    std::optional<TextLayout>& layout = FreshCache().layout;
    // Built in place: its glyphs point at spans of its own paragraph, which a copy would not take
    // along.
    if (!layout) layout.emplace(_text, _style, _box, _readableSize);
    return *layout;
}

}  // namespace hv
