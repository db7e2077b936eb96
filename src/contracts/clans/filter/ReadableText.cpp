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

/// The Latin capital that a Cyrillic or Greek capital looks like, as typed: a reading form has folded it to a small
/// letter that often looks like no Latin one (\u0412 is B, its small \u0432 is no b).
char32_t LatinCapitalLookAlike(char32_t c) {
    switch (c) {
        // Cyrillic
        case U'\u0410': return U'A';
        case U'\u0412': return U'B';
        case U'\u0415': return U'E';
        case U'\u0401': return U'\u00CB';  // \u0401
        case U'\u041A': return U'K';
        case U'\u041C': return U'M';
        case U'\u041D': return U'H';
        case U'\u041E': return U'O';
        case U'\u0420': return U'P';
        case U'\u0421': return U'C';
        case U'\u0422': return U'T';
        case U'\u0423': return U'Y';
        case U'\u0425': return U'X';
        case U'\u0406': return U'I';       // \u0406
        case U'\u0407': return U'\u00CF';  // \u0407
        case U'\u0408': return U'J';       // \u0408
        case U'\u0405': return U'S';       // \u0405
        case U'\u04BA': return U'H';       // \u04BA
        case U'\u051A': return U'Q';       // \u051A
        case U'\u051C': return U'W';       // \u051C
        case U'\u04AE': return U'Y';       // \u04AE
        case U'\u04C0':
            return U'I';  // \u04C0
        // Greek
        case U'\u0391': return U'A';
        case U'\u0392': return U'B';
        case U'\u0395': return U'E';
        case U'\u0396': return U'Z';
        case U'\u0397': return U'H';
        case U'\u0399': return U'I';
        case U'\u039A': return U'K';
        case U'\u039C': return U'M';
        case U'\u039D': return U'N';
        case U'\u039F': return U'O';
        case U'\u03A1': return U'P';
        case U'\u03A4': return U'T';
        case U'\u03A5': return U'Y';
        case U'\u03A7': return U'X';
        default: return c;
    }
}

/// A look-alike in either case, as its Latin letter in the same case.
char32_t AnyLookAlike(char32_t c) {
    const char32_t capital = LatinCapitalLookAlike(c);
    return capital != c ? capital : LatinLookAlike(c);
}

/// The Cyrillic look-alikes that Russian, the Cyrillic language of the game, never writes, small and capital: \u0456,
/// \u0457, \u0458, \u0455, \u0501, \u04BB, \u051B, \u051D, \u04AF, \u04CF.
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
        case U'\u04CF':
        case U'\u0406':
        case U'\u0407':
        case U'\u0408':
        case U'\u0405':
        case U'\u0500':
        case U'\u04BA':
        case U'\u051A':
        case U'\u051C':
        case U'\u04AE':
        case U'\u04C0': return true;
        default: return false;
    }
}

/// A word that mixes scripts, or one whose letters are all Cyrillic look-alikes with one among them that Russian
/// never writes ("\u0430\u0455\u0455", "\u0412\u0406\u0422\u0421\u041D"): a Latin word typed with look-alikes. Marks
/// and digits are no letters of it. Takes small and capital letters alike.
bool IsDisguised(std::u32string_view word) {
    if (MixesScripts(word)) return true;
    bool foreign = false;
    for (const char32_t c : word) {
        const Script script = ScriptOf(c);
        if (script == Script::Other) continue;
        if (script != Script::Cyrillic || AnyLookAlike(c) == c) return false;
        foreign = foreign || IsForeignToRussian(c);
    }
    return foreign;
}

bool IsCyrillicOrGreek(char32_t c) {
    const Script script = ScriptOf(c);
    // The mathematical Greek letters become Greek ones in the compatibility form.
    return script == Script::Cyrillic || script == Script::Greek || (c >= U'\U0001D6A8' && c <= U'\U0001D7CB');
}

/// The Cyrillic \u0443 and \u0423, which read as y first and then as u.
bool IsCyrillicU(char32_t c) { return c == U'\u0443' || c == U'\u0423'; }

/// `text` with the look-alikes of its disguised words as Latin letters, each way that it reads: \u0443 as y, then as u.
/// Empty when no word of it is disguised. The words are cut at white space.
std::vector<std::u32string> LatinWays(const std::u32string& text) {
    std::u32string latin = text;
    bool changed = false;
    bool hasU = false;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = begin;
        while (end < text.size() && !unicode::IsWhiteSpace(text[end])) ++end;
        if (IsDisguised(std::u32string_view(text).substr(begin, end - begin))) {
            for (std::size_t i = begin; i < end; ++i) {
                hasU = hasU || IsCyrillicU(text[i]);
                latin[i] = AnyLookAlike(text[i]);
                changed = changed || latin[i] != text[i];
            }
        }
        begin = end + 1;
    }
    if (!changed) return {};
    std::vector<std::u32string> ways{latin};
    if (hasU) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (IsCyrillicU(text[i]) && latin[i] != text[i]) latin[i] = latin[i] == U'Y' ? U'U' : U'u';
        }
        ways.push_back(latin);
    }
    return ways;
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
    std::vector<std::string> readings;
    for (const std::u32string& way : LatinWays(unicode::Decode(readingForm))) readings.push_back(unicode::Encode(way));
    if (readings.empty()) readings.emplace_back(readingForm);
    return readings;
}

std::vector<std::string> TypedLatinLookAlikes(std::string_view text, std::string_view readingForm) {
    if (IsAscii(readingForm)) return {std::string(readingForm)};
    const std::u32string typed = unicode::Decode(text);
    if (std::ranges::none_of(typed, IsCyrillicOrGreek)) return {std::string(readingForm)};
    std::vector<std::string> readings;
    for (const std::u32string& way : LatinWays(unicode::Decode(unicode::Compatible(DropHiddenControls(text))))) {
        readings.push_back(unicode::FoldCompatible(unicode::Encode(way)));
    }
    if (readings.empty()) readings.emplace_back(readingForm);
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
