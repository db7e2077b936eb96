#include "clans/hub/ClanCharacters.hpp"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/PerRun.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/TextStyle.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::clans {

namespace {

std::string Range(char32_t first, char32_t last) {
    std::u32string text;
    for (char32_t c = first; c <= last; ++c) text += c;
    return unicode::Encode(text);
}

std::unordered_set<char32_t> SetOf(const std::string& text) {
    const std::u32string decoded = unicode::Decode(text);
    return {decoded.begin(), decoded.end()};
}

struct CodeRange {
    char32_t first;
    char32_t last;
};

/// The letters and signs that the game's languages write, beyond the basic set of the chat, and the pictographs.
constexpr CodeRange ChatLettersAndPictographs[] = {
    {0x00A1, 0x00FF},    // Latin-1 letters and signs: ß, «», ¿¡, °
    {0x0100, 0x024F},    // Latin Extended-A and -B
    {0x0400, 0x04FF},    // Cyrillic
    {0x1100, 0x11FF},    // Hangul jamo
    {0x1E00, 0x1EFF},    // Latin Extended Additional
    {0x2010, 0x2027},    // dashes, quotes, bullets, the ellipsis
    {0x202F, 0x205E},    // the narrow no-break space, per mille, primes, other punctuation
    {0x20A0, 0x20BF},    // currencies
    {0x2100, 0x218F},    // letter-like signs (№, ™) and number forms
    {0x2190, 0x21FF},    // arrows
    {0x2300, 0x23FF},    // technical signs: watches, hourglasses, media keys
    {0x2460, 0x24FF},    // enclosed letters and digits
    {0x25A0, 0x27BF},    // shapes, signs, dingbats: ❤, ✨, ✅
    {0x2900, 0x297F},    // further arrows
    {0x2B00, 0x2BFF},    // stars, squares, further arrows
    {0x3000, 0x303F},    // the ideographic space and punctuation
    {0x3040, 0x30FF},    // hiragana and katakana
    {0x3130, 0x318F},    // Hangul compatibility jamo
    {0x31F0, 0x31FF},    // small katakana
    {0x3200, 0x32FF},    // enclosed ideographs
    {0x3400, 0x4DBF},    // Han, extension A
    {0x4E00, 0x9FFF},    // Han
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xF900, 0xFAFF},    // Han compatibility forms
    {0xFF01, 0xFFEF},    // full- and half-width forms
    {0x1F000, 0x1FAFF},  // pictographs, with the regional indicators of flags and the skin tones
};

/// Invisible parts of one emoji; no font draws them alone.
constexpr CodeRange EmojiJoiners[] = {
    {0x200D, 0x200D},    // zero-width joiner
    {0x20E3, 0x20E3},    // keycap
    {0xFE0E, 0xFE0F},    // text and emoji presentation
    {0xE0020, 0xE007F},  // tags of subdivision flags
};

template <std::size_t N>
bool IsIn(const CodeRange (&ranges)[N], char32_t c) {
    return std::ranges::any_of(ranges, [c](const CodeRange& r) { return c >= r.first && c <= r.last; });
}

/// What the fonts of this run were found to draw, by character.
struct DrawnCharacters {
    std::unordered_map<char32_t, bool> known;
    int revision = Fonts::Revision();
};
PerRun<DrawnCharacters> drawnCharacters;

/// Whether a family that a text falls back on has a glyph for it. The colour emoji come from the system's fonts.
bool IsDrawn(char32_t c) {
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    auto& [known, revision] = *drawnCharacters;
    if (revision != Fonts::Revision()) {
        // Another fallback or language may draw what the last did not.
        known.clear();
        revision = Fonts::Revision();
    }
    if (const auto found = known.find(c); found != known.end()) return found->second;
    std::vector<std::string> families = Fonts::FamiliesFor(TextStyle{}.font);
    families.emplace_back("Noto Color Emoji");
    const bool drawn = std::ranges::any_of(families, [c](const std::string& f) { return Fonts::HasCharacter(f, c); });
    known.emplace(c, drawn);
    return drawn;
}

}  // namespace

const std::string& ClanCharacters::ClanNameLetters() {
    static const std::string letters =
        " " + Range('A', 'Z') + Range('a', 'z') + Range(U'\u0410', U'\u042F') + Range(U'\u0430', U'\u044F') + "\u0451";
    return letters;
}

const std::string& ClanCharacters::ClanNameUmlauts() {
    static const std::string umlauts =
        "\u00C4\u00E4\u00D6\u00F6\u00DC\u00FC\u00C9\u00E9\u00C0\u00E0\u00C8\u00E8\u00D9\u00F9\u00C2\u00E2\u00CA"
        "\u00EA\u00CE\u00EE\u00D4\u00F4\u00DB\u00FB\u00C7\u00E7\u00CB\u00EB\u00CF\u00EF\u00DC\u00FC\u0178\u00FF"
        "\u00C6\u00E6\u0152\u0153\u00C0\u00E0\u00C8\u00E8\u00C9\u00E9\u00CC\u00EC\u00CD\u00ED\u00CE\u00EE\u00D2"
        "\u00F2\u00D3\u00F3\u00D9\u00F9\u00DA\u00FA\u00D1\u00F1\u00C1\u00E1\u00C2\u00E2\u00C3\u00E3\u00C0\u00E0"
        "\u00C7\u00E7\u00C9\u00E9\u00CA\u00EA\u00CD\u00ED\u00D3\u00F3\u00D4\u00F4\u00D5\u00F5\u00DA\u00FA\u00C7"
        "\u00E7\u011E\u011F\u00D6\u00F6\u015E\u015F\u00DC\u00FC";
    return umlauts;
}

const std::string& ClanCharacters::ClanNameSymbols() {
    static const std::string symbols = ".0123456789";
    return symbols;
}

const std::string& ClanCharacters::ChatSymbols() {
    static const std::string symbols = [] {
        std::string text;
        for (char c = 0x21; c <= 0x7E; ++c) {
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            if (!letter && c != '"' && c != '\\') text += c;
        }
        return text;
    }();
    return symbols;
}

const std::string& ClanCharacters::ClanNameFilter() {
    static const std::string filter = Range('A', 'Z') + Range('a', 'z') + Range('0', '9');
    return filter;
}

const std::string& ClanCharacters::EmojiSymbols() {
    // The weather, signs and games of the basic plane, then the faces, and the pictures of places, things, animals,
    // food and weather beyond it.
    static const std::string emoji =
        "\"" + Range(U'\u2600', U'\u2670') + Range(U'\U0001F600', U'\U0001F64F') + Range(U'\U0001F300', U'\U0001F587');
    return emoji;
}

const std::string& ClanCharacters::ChatFilter() {
    static const std::string filter = ClanNameLetters() + ClanNameUmlauts() + ChatSymbols() + EmojiSymbols();
    return filter;
}

bool ClanCharacters::IsAllowedInChat(char32_t character) {
    static const std::unordered_set<char32_t> allowed = SetOf(ChatFilter());
    if (allowed.contains(character) || IsIn(EmojiJoiners, character)) return true;
    return IsIn(ChatLettersAndPictographs, character) && IsDrawn(character);
}

bool ClanCharacters::IsAllowedInClanName(char32_t character) {
    static const std::unordered_set<char32_t> allowed = SetOf(ClanNameFilter());
    return allowed.contains(character);
}

std::string ClanCharacters::KeepAllowed(std::string_view text, bool (*allowed)(char32_t)) {
    std::u32string kept;
    for (const char32_t c : unicode::Decode(text)) {
        if (allowed(c)) kept += c;
    }
    return unicode::Encode(kept);
}

}  // namespace hv::clans
