#include "platform/text/Paragraph.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/core/PerRun.hpp"
#include "platform/text/Fonts.hpp"

namespace hv {
namespace {

constexpr float UnitsPerEm = Paragraph::ShapedSize * PANGO_SCALE;
constexpr float WidestLine = 30000;
constexpr const char* BoldFont = "Nunito Black";

float ToEms(int units) { return static_cast<float>(units) / UnitsPerEm; }
int ToUnits(float ems) { return static_cast<int>(std::ceil(std::clamp(ems, -WidestLine, WidestLine) * UnitsPerEm)); }

/// The families of `Fonts::FamiliesFor` as Pango takes them.
std::string FamilyList(std::string_view font, std::string_view language) {
    std::string list;
    for (const std::string& family : Fonts::FamiliesFor(font, language)) list.append(list.empty() ? "" : ",") += family;
    return list;
}

/// Pango and fontconfig keep the fonts for the whole process.
PangoFontMap* FontMap() {
    Fonts::AddOwnFonts();
    return pango_cairo_font_map_get_default();
}

/// Shapes without hinting or rounding, so that a layout holds at every scale.
class Shaper {
public:
    Shaper() : _context(pango_font_map_create_context(FontMap())) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(_context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(_context, false);
    }
    Shaper(const Shaper&) = delete;
    ~Shaper() { g_object_unref(_context); }

    PangoLayout* NewLayout(const std::string& font, const std::string& language) {
        PangoLayout* layout = pango_layout_new(_context);
        PangoFontDescription* description = pango_font_description_new();
        pango_font_description_set_family(description, FamilyList(font, language).c_str());
        // Our own families have one weight each; this picks the fallbacks that go with them.
        pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(description, UnitsPerEm);
        pango_layout_set_font_description(layout, description);
        pango_font_description_free(description);
        return layout;
    }

private:
    PangoContext* _context;
};

PerRun<Shaper> shaper;

PangoAttribute* SpaceFor(const Sprite& sprite, float scale) {
    const float height = Paragraph::SpriteHeight * scale;
    const float aspect = sprite ? sprite.Size().x / sprite.Size().y : 1;
    const PangoRectangle box{0, -ToUnits(height), ToUnits(height * aspect), ToUnits(height)};
    return pango_attr_shape_new(&box, &box);
}

/// The scripts that write words without spaces between them, and the digits that a counter of theirs follows.
enum class Unspaced { None, Digit, Han, Hiragana, Katakana, Hangul };

Unspaced UnspacedScriptOf(gunichar c) {
    if (c >= '0' && c <= '9') return Unspaced::Digit;
    // The marks of length and repetition belong to the kana before them, 々 to the ideographs.
    if (c == 0x30FC || c == 0x30FD || c == 0x30FE) return Unspaced::Katakana;
    if (c == 0x309D || c == 0x309E) return Unspaced::Hiragana;
    if (c == 0x3005) return Unspaced::Han;
    switch (g_unichar_get_script(c)) {
        case G_UNICODE_SCRIPT_HAN: return Unspaced::Han;
        case G_UNICODE_SCRIPT_HIRAGANA: return Unspaced::Hiragana;
        case G_UNICODE_SCRIPT_KATAKANA: return Unspaced::Katakana;
        case G_UNICODE_SCRIPT_HANGUL: return Unspaced::Hangul;
        default: return Unspaced::None;
    }
}

/// Whether a letter of `next` goes on the word that a letter of `last` ends: one of its own script, the hiragana of
/// an ending or a particle, and the counter after a number, as in 1642年. Chinese may end a line after any of its
/// characters, so there an ideograph goes on no other, though a counter still follows its number.
bool GoesOn(Unspaced last, Unspaced next, bool isChinese) {
    if (next == Unspaced::None || next == Unspaced::Digit) return next == last && next != Unspaced::None;
    if (isChinese && next == Unspaced::Han) return last == Unspaced::Digit;
    return next == last || last == Unspaced::Digit || (next == Unspaced::Hiragana && last != Unspaced::Hangul);
}

/// The script that a letter counts as in its word. お and ご before an ideograph are the polite prefix of the word that
/// the ideograph begins, as in ご覧, and not the ending of the word before them.
Unspaced UnspacedScriptAt(const char* letter) {
    const gunichar character = g_utf8_get_char(letter);
    const char* const following = g_utf8_next_char(letter);
    const bool isPrefix = (character == 0x304A || character == 0x3054) && *following &&
                          UnspacedScriptOf(g_utf8_get_char(following)) == Unspaced::Han;
    return isPrefix ? Unspaced::Han : UnspacedScriptOf(character);
}

/// The byte ranges of the words of two or more letters, at least one of them Chinese, Japanese or Korean.
std::vector<std::pair<std::size_t, std::size_t>> UnspacedWords(const std::string& text, std::string_view language) {
    const bool isChinese = language.starts_with("zh");
    std::vector<std::pair<std::size_t, std::size_t>> words;
    std::size_t begin = 0;
    int letters = 0;
    bool hasUnspaced = false;
    Unspaced script = Unspaced::None;
    const auto end = [&](std::size_t at) {
        if (letters >= 2 && hasUnspaced) words.emplace_back(begin, at);
        letters = 0;
        hasUnspaced = false;
    };
    for (std::size_t at = 0; at < text.size();) {
        const char* const letter = text.c_str() + at;
        const Unspaced next = UnspacedScriptAt(letter);
        if (letters == 0 || !GoesOn(script, next, isChinese)) end(at);
        if (next != Unspaced::None) {
            if (letters++ == 0) begin = at;
            hasUnspaced = hasUnspaced || next != Unspaced::Digit;
        }
        script = next;
        at = static_cast<std::size_t>(g_utf8_next_char(letter) - text.c_str());
    }
    end(text.size());
    return words;
}

}  // namespace

void Paragraph::Unref::operator()(PangoLayout* layout) const { g_object_unref(layout); }

Paragraph::Paragraph(RichText text, const std::string& font, const std::string& language)
    : _text(std::move(text)),
      _language(language.empty() ? Fonts::Language() : language),
      _layout(shaper->NewLayout(font, _language)) {
    for (const RichText::Span& span : _text.spans) {
        _sprites.push_back(span.sprite.empty() ? Sprite() : Sprite::Find(span.sprite));
    }
    _unspacedWords = UnspacedWords(_text.text, _language);
    pango_layout_set_text(_layout.get(), _text.text.data(), static_cast<int>(_text.text.size()));
    ApplyFormats();
}

void Paragraph::ApplyFormats() {
    PangoAttrList* attributes = pango_attr_list_new();
    // Without optional ligatures each letter can be coloured, revealed and stepped over on its own.
    pango_attr_list_insert(attributes, pango_attr_font_features_new("liga=0"));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    // The layouts share one context: each says its own language, which picks the regional forms among its fonts.
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(_language.c_str())));
    for (const RichText::Span& span : _text.spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = span.begin;
            attribute->end_index = span.end;
            pango_attr_list_insert(attributes, attribute);
        };
        if (span.format.bold) add(pango_attr_family_new(FamilyList(BoldFont, _language).c_str()));
        if (span.format.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (span.format.scale != 1) add(pango_attr_size_new_absolute(ToUnits(span.format.scale)));
        if (!span.sprite.empty()) add(SpaceFor(SpriteOf(span), span.format.scale));
    }
    // A path, as a folder's, may end a line at its slashes but not at the one that opens it, which would stand alone.
    for (std::size_t at = 0; at + 1 < _text.text.size(); ++at) {
        if (_text.text[at] != '/' || std::isspace(static_cast<unsigned char>(_text.text[at + 1]))) continue;
        const char* const slash = _text.text.c_str() + at;
        if (at > 0 && !g_unichar_isspace(g_utf8_get_char(g_utf8_prev_char(slash)))) continue;
        PangoAttribute* attribute = pango_attr_allow_breaks_new(false);
        attribute->start_index = static_cast<guint>(at);
        attribute->end_index = static_cast<guint>(g_utf8_next_char(slash + 1) - _text.text.c_str());
        pango_attr_list_insert(attributes, attribute);
    }
    if (_keepsUnspacedWords) {
        for (const auto& [begin, end] : _unspacedWords) {
            PangoAttribute* attribute = pango_attr_allow_breaks_new(false);
            attribute->start_index = static_cast<guint>(begin);
            attribute->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes, attribute);
        }
    }
    pango_layout_set_attributes(_layout.get(), attributes);
    pango_attr_list_unref(attributes);
}

void Paragraph::Wrap(std::optional<float> width, Breaks breaks) {
    // Kept whole only where a line may end between words alone; breaking anywhere needs every break.
    const bool keepsUnspacedWords = breaks == Breaks::BetweenWords && !_unspacedWords.empty();
    if (keepsUnspacedWords != _keepsUnspacedWords) {
        _keepsUnspacedWords = keepsUnspacedWords;
        ApplyFormats();
    }
    pango_layout_set_width(_layout.get(), width ? std::max(ToUnits(*width), 1) : -1);
    pango_layout_set_wrap(_layout.get(), breaks == Breaks::Anywhere ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    _lines.clear();
    for (GSList* node = pango_layout_get_lines_readonly(_layout.get()); node; node = node->next) {
        const auto* source = static_cast<PangoLayoutLine*>(node->data);
        Line line{.firstByte = static_cast<std::size_t>(source->start_index), .scale = source->runs ? 0.f : 1.f};
        for (GSList* link = source->runs; link; link = link->next) {
            const auto* run = static_cast<PangoGlyphItem*>(link->data);
            line.width += ToEms(pango_glyph_string_get_width(run->glyphs));
            line.scale = std::max(line.scale, _text.SpanAt(run->item->offset).format.scale);
        }
        _lines.push_back(line);
    }
}

std::vector<Paragraph::Glyph> Paragraph::GlyphsOf(int line) const {
    std::vector<Glyph> glyphs;
    float x = 0;
    for (GSList* link = pango_layout_get_line_readonly(_layout.get(), line)->runs; link; link = link->next) {
        const auto* run = static_cast<PangoGlyphItem*>(link->data);
        PangoFont* runFont = run->item->analysis.font;
        const FontPtr font = runFont ? FontPtr(g_object_ref(runFont), g_object_unref) : nullptr;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run->glyphs->glyphs[i];
            const bool isBlank = info.glyph == PANGO_GLYPH_EMPTY;
            const bool isMissing = !isBlank && (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG);
            glyphs.push_back({.font = isBlank || isMissing ? nullptr : font,
                              .index = info.glyph,
                              .hasOwnColors = info.attr.is_color != 0,
                              .isMissing = isMissing,
                              .byte = static_cast<std::size_t>(run->item->offset + run->glyphs->log_clusters[i]),
                              .x = x,
                              .advance = ToEms(info.geometry.width),
                              .offset = {ToEms(info.geometry.x_offset), -ToEms(info.geometry.y_offset)}});
            x += glyphs.back().advance;
        }
    }
    return glyphs;
}

float Paragraph::CaretX(int line, std::size_t byte) const {
    PangoLayoutLine* source = pango_layout_get_line_readonly(_layout.get(), line);
    if (source->length == 0) return 0;
    // The end of a line is the far side of its last character, whichever way that runs.
    const char* text = _text.text.c_str();
    const std::size_t end = source->start_index + source->length;
    const bool isAtEnd = byte >= end;
    const char* character = isAtEnd ? g_utf8_prev_char(text + end) : text + byte;
    int x = 0;
    pango_layout_line_index_to_x(source, static_cast<int>(character - text), isAtEnd, &x);
    return ToEms(x);
}

std::size_t Paragraph::ByteAt(int line, float x) const {
    const PangoLayoutLine* source = pango_layout_get_line_readonly(_layout.get(), line);
    const std::size_t first = source->start_index;
    // The end of a wrapped line is the start of the next, and belongs to that.
    const std::size_t end = line + 1 < std::ssize(_lines) ? _lines[line + 1].firstByte : _text.text.size() + 1;
    const char* text = _text.text.c_str();
    const PangoLogAttr* character = pango_layout_get_log_attrs_readonly(_layout.get(), nullptr);
    character += g_utf8_pointer_to_offset(text, text + first);
    std::size_t nearest = first;
    for (std::size_t byte = first; byte < end; byte = g_utf8_next_char(text + byte) - text, ++character) {
        const bool isNearer = std::abs(CaretX(line, byte) - x) < std::abs(CaretX(line, nearest) - x);
        if (character->is_cursor_position && isNearer) nearest = byte;
    }
    return nearest;
}

}  // namespace hv
