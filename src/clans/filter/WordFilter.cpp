/*
 * Finds forbidden words in a text by looking up whole words in one set per built-in table.
 * IsGoodPhrase cuts the text at separators and gives each piece to IsBadWordPresent, which
 * lower-cases it and searches the sets. Turkish gets a second look under its own case rules. The
 * order of the tables, of the getters and the Turkish index must agree.
 */
#include "clans/filter/WordFilter.hpp"

#include <algorithm>

#include "clans/filter/WordTables.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::clans {

namespace {

// Used both as a position in BuiltInWordTables and as one in the list built by InitBadWordHashSet,
// so GetBadWords_TR has to stay at index 13 there.
constexpr std::size_t TurkishTable = 13;

// Entries go in unchanged while the words looked up are lower-cased, so the tables should hold
// lower-case words.
ForbiddenWordSet FromTable(std::size_t index) {
    const WordTable& table = BuiltInWordTables.at(index);
    ForbiddenWordSet set(table.entries.size());
    for (const std::string_view entry : table.entries) set.emplace(entry);
    return set;
}

/// The rules of no language in particular, with a quick way for the ASCII texts that most chat lines are.
std::string Lower(std::string_view text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
    // cast.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string lower(text);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return lower;
    }
    return unicode::ToLower(text);
}

/// Only the dotted and the dotless capital I lower-case otherwise in Turkish.
bool HasTurkishCapital(std::string_view text) {
    return text.find('I') != std::string_view::npos || text.find("\u0130") != std::string_view::npos;
}

// Other punctuation, such as a comma, stays part of the word.
bool IsSeparator(char32_t character) {
    return character == U'.' || (character >= U'0' && character <= U'9') || unicode::IsWhiteSpace(character);
}

}  // namespace

WordFilter::WordFilter(std::vector<ForbiddenWordSet> sets, std::optional<std::size_t> turkishSet)
    : _badWordSets(std::move(sets)), _turkishSet(turkishSet) {}

const WordFilter& WordFilter::BuiltIn() {
    static const WordFilter filter(InitBadWordHashSet(), TurkishTable);
    return filter;
}

std::vector<ForbiddenWordSet> WordFilter::InitBadWordHashSet() {
    using Getter = ForbiddenWordSet (*)();
    constexpr Getter Getters[] = {
        GetBadWords_DE, GetBadWords_EN,    GetBadWords_ES, GetBadWords_FR, GetBadWords_ID,
        GetBadWords_IT, GetBadWords_JA,    GetBadWords_KO, GetBadWords_NL, GetBadWords_NO,
        GetBadWords_PT, GetBadWords_PT_BR, GetBadWords_RU, GetBadWords_TR, GetBadWords_ZH_CN,
    };
    std::vector<ForbiddenWordSet> sets;
    sets.reserve(std::size(Getters));
    for (Getter get : Getters) sets.push_back(get());
    return sets;
}

bool WordFilter::IsBadWordPresent(std::string_view word) const {
    if (word.empty()) return false;
    const std::string lower = Lower(word);
    for (const ForbiddenWordSet& set : _badWordSets) {
        if (set.contains(lower)) return true;
    }
    // Tests the word as written, because `lower` has lost its capitals. "ISI" is "isi" by the
    // general rules but "ısı" by the Turkish ones, so the first pass can miss it.
    if (_turkishSet && *_turkishSet < _badWordSets.size() && HasTurkishCapital(word)) {
        return _badWordSets[*_turkishSet].contains(unicode::ToLower(word, "tr"));
    }
    return false;
}

bool WordFilter::IsGoodWord(std::string_view toCheck) const { return !IsBadWordPresent(toCheck); }

// Returns the bad pieces as written, in order of first appearance; an empty list means a good
// phrase. Repeats are dropped by exact spelling, so two casings of a word are both listed.
std::vector<std::string> WordFilter::IsGoodPhrase(std::string_view text) const {
    std::vector<std::string> found;
    std::size_t start = 0;
    auto check = [&](std::size_t end) {
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty() && IsBadWordPresent(piece) && std::ranges::find(found, piece) == found.end()) {
            found.emplace_back(piece);
        }
    };
    for (std::size_t offset = 0; offset < text.size();) {
        // Kept before Next moves on, so that a separator of several bytes falls outside both
        // words. In "ab 1cd" the space at 2 ends "ab", the digit at 3 ends an empty piece, which
        // is skipped, and "cd" starts at 4.
        const std::size_t at = offset;
        if (IsSeparator(unicode::Next(text, offset))) {
            check(at);
            start = offset;
        }
    }
    // The last word has no separator after it to trigger its check.
    check(text.size());
    return found;
}

// The numbers follow the order of BuiltInWordTables; a table inserted in the middle shifts the
// ones after it.
ForbiddenWordSet WordFilter::GetBadWords_DE() { return FromTable(0); }
ForbiddenWordSet WordFilter::GetBadWords_EN() { return FromTable(1); }
ForbiddenWordSet WordFilter::GetBadWords_ES() { return FromTable(2); }
ForbiddenWordSet WordFilter::GetBadWords_FR() { return FromTable(3); }
ForbiddenWordSet WordFilter::GetBadWords_ID() { return FromTable(4); }
ForbiddenWordSet WordFilter::GetBadWords_IT() { return FromTable(5); }
ForbiddenWordSet WordFilter::GetBadWords_JA() { return FromTable(6); }
ForbiddenWordSet WordFilter::GetBadWords_KO() { return FromTable(7); }
ForbiddenWordSet WordFilter::GetBadWords_NL() { return FromTable(8); }
ForbiddenWordSet WordFilter::GetBadWords_NO() { return FromTable(9); }
ForbiddenWordSet WordFilter::GetBadWords_PT() { return FromTable(10); }
ForbiddenWordSet WordFilter::GetBadWords_PT_BR() { return FromTable(11); }
ForbiddenWordSet WordFilter::GetBadWords_RU() { return FromTable(12); }
ForbiddenWordSet WordFilter::GetBadWords_TR() { return FromTable(TurkishTable); }
ForbiddenWordSet WordFilter::GetBadWords_ZH_CN() { return FromTable(14); }

}  // namespace hv::clans
