/*
 * Turns markup into plain text, spans of formats and a list of link ids. `Parser` eats the markup
 * from the front: letters up to a "<" are appended in the current format, then the tag there
 * either changes that format, adds a character of its own or is refused and its "<" kept as a
 * letter. All text enters through `Append`, which keeps the spans in order, without gaps and never
 * empty; `SpanAt` depends on this.
 */
#include "platform/text/RichText.hpp"

#include <algorithm>

#include "platform/core/Strings.hpp"
#include "platform/text/Unicode.hpp"

namespace hv {
namespace {

constexpr std::string_view SpriteFolder = "text/";
constexpr std::string_view SpriteMark = "\uFFFC";
constexpr std::string_view LiteralEnd = "</noparse>";
constexpr std::size_t LongestTag = 512;
constexpr float SmallestScale = 0.1f;
constexpr float LargestScale = 10;

/// <name=value key=value ...>
struct Tag {
    std::string name;
    std::string_view value;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;

    std::string_view Attribute(std::string_view key) const {
        const auto found = std::ranges::find(attributes, key, [](const auto& attribute) { return attribute.first; });
        return found == attributes.end() ? std::string_view() : found->second;
    }
};

// Leaves the stop character itself at the front of `text`; without one it takes everything.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeValue(std::string_view& text) {
    if (!text.starts_with('=')) return {};
    text.remove_prefix(1);
    if (!text.starts_with('"') && !text.starts_with('\'')) return TakeUntil(text, " ");
    // Only the same kind of quote ends the value, so one kind may stand inside the other. A quote
    // that is never closed takes the rest of the tag.
    const std::string_view quote = text.substr(0, 1);
    text.remove_prefix(1);
    const std::string_view value = TakeUntil(text, quote);
    text.remove_prefix(text.empty() ? 0 : 1);
    return value;
}

// For `sprite=3 color=#FF0000` the name is "sprite", the value "3" and the one attribute is
// "color" with "#FF0000". Only the name is lowered; the rest are views into the markup and keep
// their case.
Tag ReadTag(std::string_view inside) {
    Tag tag{ToLowerAscii(TakeUntil(inside, "= "))};
    tag.value = TakeValue(inside);
    while (!(inside = Trim(inside)).empty()) {
        const std::string_view key = TakeUntil(inside, "= ");
        tag.attributes.emplace_back(key, TakeValue(inside));
    }
    return tag;
}

/// "50", "+8", "80%" or "1.5em".
std::optional<float> ReadScale(std::string_view value, float fontSize) {
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    if (value.starts_with('+')) value.remove_prefix(1);
    const std::optional<float> number = ParseNumber<float>(TakeUntil(value, "%e"));
    if (!number || !std::isfinite(*number) || fontSize <= 0) return std::nullopt;
    // `TakeUntil` has left just the unit in `value`. At a font size of 32, "48" gives 48 / 32 =
    // 1.5, "+8" gives 8 / 32 + 1 = 1.25, "-8" gives 0.75 and "80%" gives 0.8.
    const float unit = value == "%" ? 100 : (value == "em" ? 1 : fontSize);
    return std::clamp(*number / unit + (isRelative ? 1 : 0), SmallestScale, LargestScale);
}

// Adds text in one format, lengthening the last span where it can. Characters are decoded and
// encoded again one by one, and a NUL becomes a space.
void Append(RichText& rich, std::string_view text, const RichText::Format& format, std::string sprite = {}) {
    if (text.empty()) return;
    const std::size_t begin = rich.text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = unicode::Next(text, offset);
        rich.text += unicode::Encode(character == 0 ? U' ' : character);
    }
    // A sprite neither joins the span before it nor is joined by the text after it, even in the
    // same format, so each keeps a span of its own.
    const bool continuesLast =
        !rich.spans.empty() && sprite.empty() && rich.spans.back().sprite.empty() && rich.spans.back().format == format;
    if (!continuesLast) rich.spans.push_back({begin, begin, format, std::move(sprite)});
    rich.spans.back().end = rich.text.size();
}

class Parser {
public:
    Parser(std::string_view markup, float fontSize) : _rest(markup), _fontSize(fontSize) {}

    // Each pass takes at least one byte, as a refused "<" is removed alone. What follows it is
    // read afresh, so "<<b>" is a letter and then a tag. The result is moved out, so a `Parser`
    // serves one call.
    RichText Parse() {
        while (!_rest.empty()) {
            Append(_result, TakeUntil(_rest, "<"), Current());
            if (!_rest.empty() && !TakeTag()) {
                Append(_result, "<", Current());
                _rest.remove_prefix(1);
            }
        }
        return std::move(_result);
    }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    /// A closing tag too many is still a tag.
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    // The innermost open colour and size win over `_format`, and closing them brings back the ones
    // around them. Sizes do not multiply: "80%" within "80%" is still 0.8 of the text's font size.
    RichText::Format Current() const {
        RichText::Format format = _format;
        if (!_colors.empty()) format.color = _colors.back();
        if (!_scales.empty()) format.scale = _scales.back();
        return format;
    }

    bool TakeTag() {
        // Quotes are not looked at here, so a value can hold neither "<" nor ">". The limit counts
        // both brackets and bounds the search for a "<" that opens nothing.
        const std::size_t end = _rest.substr(0, LongestTag).find_first_of("<>", 1);
        if (end == std::string_view::npos || _rest[end] != '>') return false;
        const Tag tag = ReadTag(_rest.substr(1, end - 1));
        const bool isLiteralStart = tag.name == "noparse";
        // `Apply` changes nothing when it refuses, so the same bytes can still be taken as text.
        if (!isLiteralStart && !Apply(tag)) return false;
        _rest.remove_prefix(end + 1);
        if (isLiteralStart) TakeLiteral();
        return true;
    }

    void TakeLiteral() {
        const std::string_view literal = _rest.substr(0, _rest.find(LiteralEnd));
        Append(_result, literal, Current());
        // Without an end mark the literal runs to the end of the markup, and the sum would then
        // exceed what is left.
        _rest.remove_prefix(std::min(_rest.size(), literal.size() + LiteralEnd.size()));
    }

    /// Returns false for what is no tag.
    bool Apply(const Tag& tag) {
        const std::string& name = tag.name;
        if (name == "color") return PushColor(tag.value);
        if (name.starts_with('#')) return PushColor(name);
        if (name == "/color") return PopColor();
        if (name == "size") return Push(_scales, ReadScale(tag.value, _fontSize));
        if (name == "/size") return Pop(_scales);
        if (name == "alpha") return SetAlpha(tag.value);
        if (name == "sprite") return AddSprite(tag);
        if (name == "link") return OpenLink(tag.value);
        if (name == "a") return OpenLink(tag.Attribute("href"));
        // The tags below take neither value nor attributes, so "<i think>" stays text instead of
        // starting italics.
        if (!tag.value.empty() || !tag.attributes.empty()) return false;
        if (name == "/link" || name == "/a") {
            // Links do not nest: a closing tag of either kind ends the current link, whatever was
            // open before it.
            _format.link = -1;
            return true;
        }
        if (name == "br") {
            Append(_result, "\n", Current());
            return true;
        }
        return SetSwitch(name);
    }

    bool SetSwitch(std::string_view name) {
        using Format = RichText::Format;
        constexpr std::pair<std::string_view, bool Format::*> Switches[] = {
            {"b", &Format::bold}, {"i", &Format::italic}, {"u", &Format::underline}, {"s", &Format::strike}};
        const bool closes = name.starts_with('/');
        for (const auto& [letter, flag] : Switches) {
            if (name.substr(closes ? 1 : 0) != letter) continue;
            // A switch, not a count: after "<b><b>x</b>" the text is no longer bold.
            _format.*flag = !closes;
            return true;
        }
        return false;
    }

    // An <alpha> holds until the colour next changes.
    bool PushColor(std::string_view value) {
        if (!Push(_colors, Color::Parse(value))) return false;
        _format.alpha.reset();
        return true;
    }

    bool PopColor() {
        _format.alpha.reset();
        return Pop(_colors);
    }

    bool SetAlpha(std::string_view value) {
        const bool isHexByte = value.size() == 3 && value.starts_with('#');
        // Borrows the colour parser to read the byte: "#80" becomes "#00000080", whose alpha is
        // 128 / 255, about 0.5.
        const std::optional<Color> color =
            isHexByte ? Color::Parse("#000000" + std::string(value.substr(1))) : std::nullopt;
        if (color) _format.alpha = color->a;
        return color.has_value();
    }

    bool OpenLink(std::string_view id) {
        if (id.empty()) return false;
        // The index is taken before the id is added. Each opening tag adds an entry, even for an
        // id already listed.
        _format.link = static_cast<int>(_result.links.size());
        _result.links.emplace_back(id);
        return true;
    }

    /// A sprite keeps its own colours, unless its tag gives one, but fades with the text around it.
    bool AddSprite(const Tag& tag) {
        const std::string name(tag.value.empty() ? tag.Attribute("index") : tag.value);
        if (name.empty()) return false;
        RichText::Format format = Current();
        const Color untinted = Color::White().WithAlpha(format.color ? format.color->a : 1);
        format.color = Color::Parse(tag.Attribute("color")).value_or(untinted);
        // A whole number names a sprite in the folder, so "3" becomes "text/3"; any other name is
        // used unchanged. `format.alpha` is still that of the surrounding text.
        Append(_result, SpriteMark, format, ParseNumber<int>(name) ? std::string(SpriteFolder) + name : name);
        return true;
    }

    std::string_view _rest;
    float _fontSize;
    RichText _result;
    RichText::Format _format;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) { return Parser(markup, fontSize).Parse(); }

// One span in the default format, or none for empty text. A U+FFFC in `text` is an ordinary
// character here, as its span names no sprite.
RichText RichText::Literal(std::string_view text) {
    RichText rich;
    Append(rich, text, {});
    return rich;
}

// Only "<" can start a tag, so nothing else needs wrapping. A "</noparse>" in `text` has its own
// "<" wrapped too and cannot end the block early.
std::string RichText::Escape(std::string_view text) { return ReplaceAll(text, "<", "<noparse><</noparse>"); }

const RichText::Span& RichText::SpanAt(std::size_t byte) const {
    // The first span that ends after `byte`: with ends at 3 and 5, byte 2 is in the first and byte
    // 3 in the second. A byte at or past the end of the text makes `at` throw.
    return spans.at(std::ranges::upper_bound(spans, byte, {}, &Span::end) - spans.begin());
}

}  // namespace hv
