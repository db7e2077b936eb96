#include "clans/hub/ClanCharacters.hpp"

#include <unordered_set>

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
    return allowed.contains(character);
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
