#pragma once

#include <array>
#include <span>
#include <string_view>

namespace hv::clans {

/// One language's forbidden words: trimmed, lower case, non-empty and distinct.
struct WordTable {
    std::string_view code;
    std::span<const std::string_view> entries;
};

inline constexpr std::size_t WordTableCount = 15;

/// Made when the game is built from the word lists that package.json pins, in the filter's order: DE, EN, ES, FR, ID,
/// IT, JA, KO, NL, NO, PT, PT_BR, RU, TR, ZH_CN.
extern const std::array<WordTable, WordTableCount> BuiltInWordTables;

/// The ordinary words of the game's languages that those lists refuse, one table a language, its code ("en") for the
/// table's code: made when the game is built from the tables kept by hand beside the word-list tool.
extern const std::span<const WordTable> OrdinaryWordTables;
/// The entries of several words of each of those languages' own lists that its players write as ordinary phrases
/// ("how to kill", "salle des f\u00eates"), as the lists hold them, one table a language in the same order.
extern const std::span<const WordTable> OrdinaryPhraseTables;

}  // namespace hv::clans
