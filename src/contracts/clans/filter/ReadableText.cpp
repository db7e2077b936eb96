#include "contracts/clans/filter/ReadableText.hpp"

#include <algorithm>

#include "platform/text/Unicode.hpp"

namespace hv::clans {

namespace {

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Common look-alikes, small letters only: a reading form is case folded.
char32_t LatinLookAlike(char32_t c) {
    switch (c) {
        // Cyrillic
        case U'\u0430': return U'a';
        case U'\u0435': return U'e';
        case U'\u0451': return U'\u00EB';  // ё
        case U'\u043E': return U'o';
        case U'\u0440': return U'p';
        case U'\u0441': return U'c';
        case U'\u0443': return U'y';
        case U'\u0445': return U'x';
        case U'\u043A': return U'k';
        case U'\u0456': return U'i';       // і
        case U'\u0457': return U'\u00EF';  // ї
        case U'\u0458': return U'j';       // ј
        case U'\u0455': return U's';       // ѕ
        case U'\u0501': return U'd';       // ԁ
        case U'\u04BB': return U'h';       // һ
        case U'\u051B': return U'q';       // ԛ
        case U'\u051D': return U'w';       // ԝ
        case U'\u04AF': return U'y';       // ү
        case U'\u04CF':
            return U'l';  // ӏ
        // Greek
        case U'\u03B1': return U'a';
        case U'\u03BF': return U'o';
        case U'\u03C1': return U'p';
        case U'\u03BD': return U'v';
        case U'\u03B9': return U'i';
        case U'\u03BA': return U'k';
        case U'\u03C5': return U'u';
        case U'\u03C7': return U'x';
        case U'\u03B3': return U'y';
        default: return c;
    }
}

enum class Script { Other, Latin, Cyrillic, Greek };

Script ScriptOf(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
        (c >= U'\u00C0' && c <= U'\u024F' && c != U'\u00D7' && c != U'\u00F7') || (c >= U'\u1E00' && c <= U'\u1EFF')) {
        return Script::Latin;
    }
    if ((c >= U'\u0400' && c <= U'\u052F') || (c >= U'\u1C80' && c <= U'\u1C8F') || (c >= U'\uA640' && c <= U'\uA69F'))
        return Script::Cyrillic;
    if ((c >= U'\u0370' && c <= U'\u03FF') || (c >= U'\u1F00' && c <= U'\u1FFF')) return Script::Greek;
    return Script::Other;
}

/// A word that mixes Latin letters with Cyrillic or Greek ones, or Cyrillic with Greek: a word written wholly in
/// Cyrillic or in Greek is one of those languages ("\u0441\u043e\u043a" is juice), never a disguise.
bool MixesScripts(std::u32string_view word) {
    bool latin = false;
    bool cyrillic = false;
    bool greek = false;
    for (const char32_t c : word) {
        const Script script = ScriptOf(c);
        latin = latin || script == Script::Latin;
        cyrillic = cyrillic || script == Script::Cyrillic;
        greek = greek || script == Script::Greek;
    }
    return (cyrillic || greek) && (latin || (cyrillic && greek));
}

/// The Cyrillic look-alikes that Russian, the Cyrillic language of the game, never writes: і, ї, ј, ѕ, ԁ, һ, ԛ, ԝ, ү,
/// ӏ.
bool IsForeignToRussian(char32_t c) {
    switch (c) {
        case U'\u0456':
        case U'\u0457':
        case U'\u0458':
        case U'\u0455':
        case U'\u0501':
        case U'\u04BB':
        case U'\u051B':
        case U'\u051D':
        case U'\u04AF':
        case U'\u04CF': return true;
        default: return false;
    }
}

/// A word that mixes scripts, or one whose letters are all Cyrillic look-alikes with one among them that Russian
/// never writes ("\u0430\u0455\u0455"): a Latin word typed with look-alikes. Marks and digits are no letters of it.
bool IsDisguised(std::u32string_view word) {
    if (MixesScripts(word)) return true;
    bool foreign = false;
    for (const char32_t c : word) {
        const Script script = ScriptOf(c);
        if (script == Script::Other) continue;
        if (script != Script::Cyrillic || LatinLookAlike(c) == c) return false;
        foreign = foreign || IsForeignToRussian(c);
    }
    return foreign;
}

}  // namespace

std::string DropHiddenControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0) continue;
        // U+202A to U+202E are E2 80 AA to AE; U+2066 to U+2069 are E2 81 A6 to A9.
        if (byte == 0xE2 && i + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            const auto third = static_cast<unsigned char>(text[i + 2]);
            if ((second == 0x80 && third >= 0xAA && third <= 0xAE) ||
                (second == 0x81 && third >= 0xA6 && third <= 0xA9)) {
                i += 2;
                continue;
            }
        }
        kept += text[i];
    }
    return kept;
}

std::string ReadingForm(std::string_view text) {
    const std::string kept = DropHiddenControls(text);
    if (IsAscii(kept)) {
        std::string lower = kept;
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return lower;
    }
    return unicode::FoldCompatible(kept);
}

std::vector<std::string> LatinLookAlikes(std::string_view readingForm) {
    if (IsAscii(readingForm)) return {std::string(readingForm)};
    const std::u32string characters = unicode::Decode(readingForm);
    std::u32string latin = characters;
    bool hasU = false;
    for (std::size_t begin = 0; begin < latin.size();) {
        const std::size_t end = std::min(latin.find(U' ', begin), latin.size());
        if (IsDisguised(std::u32string_view(characters).substr(begin, end - begin))) {
            for (std::size_t i = begin; i < end; ++i) {
                hasU = hasU || characters[i] == U'\u0443';
                latin[i] = LatinLookAlike(characters[i]);
            }
        }
        begin = end + 1;
    }
    std::vector<std::string> readings{unicode::Encode(latin)};
    if (hasU) {
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (characters[i] == U'\u0443' && latin[i] == U'y') latin[i] = U'u';
        }
        readings.push_back(unicode::Encode(latin));
    }
    return readings;
}

std::string TeamNameKey(std::string_view name) {
    // Every look-alike counts here, in a word of one script too: two names must not look the same.
    std::u32string read = unicode::Decode(ReadingForm(name));
    std::ranges::transform(read, read.begin(), LatinLookAlike);
    std::u32string key;
    bool space = false;
    for (const char32_t c : read) {
        if (unicode::IsWhiteSpace(c)) {
            space = !key.empty();
            continue;
        }
        if (space) key += U' ';
        space = false;
        key += c;
    }
    return unicode::Encode(key);
}

}  // namespace hv::clans
