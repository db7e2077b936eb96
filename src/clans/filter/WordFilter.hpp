#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/Strings.hpp"

namespace hv::clans {

/// A language's forbidden words, compared exactly: no folding of case, accents, widths or look-alikes.
using ForbiddenWordSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

/// Tells whether a player's text holds a forbidden word of any language, whatever language the game is in. It reads
/// no file and asks no server, and no answer depends on the device's language.
class WordFilter {
public:
    /// `turkishSet` is the index of the set that a text is also looked up in with the Turkish capitals (I to ı, İ to
    /// i), as Turkish players type them.
    explicit WordFilter(std::vector<ForbiddenWordSet> sets, std::optional<std::size_t> turkishSet = {});

    /// The fifteen built-in tables, made at the first call.
    static const WordFilter& BuiltIn();

    /// False when a set holds the whole text, lower-cased. For a clan name.
    bool IsGoodWord(std::string_view toCheck) const;
    /// The forbidden words of the text, once each, in order of their first appearance and as they were typed; empty
    /// when it is clean. The full stop, the digits 0 to 9 and white space split words. For a nickname or a chat line.
    std::vector<std::string> IsGoodPhrase(std::string_view text) const;
    /// True when a set holds the word, lower-cased.
    bool IsBadWordPresent(std::string_view word) const;

    /// Each builds a new set of its language's table.
    static ForbiddenWordSet GetBadWords_DE();
    static ForbiddenWordSet GetBadWords_EN();
    static ForbiddenWordSet GetBadWords_ES();
    static ForbiddenWordSet GetBadWords_FR();
    static ForbiddenWordSet GetBadWords_ID();
    static ForbiddenWordSet GetBadWords_IT();
    static ForbiddenWordSet GetBadWords_JA();
    static ForbiddenWordSet GetBadWords_KO();
    static ForbiddenWordSet GetBadWords_NL();
    static ForbiddenWordSet GetBadWords_NO();
    static ForbiddenWordSet GetBadWords_PT();
    static ForbiddenWordSet GetBadWords_PT_BR();
    static ForbiddenWordSet GetBadWords_RU();
    static ForbiddenWordSet GetBadWords_TR();
    static ForbiddenWordSet GetBadWords_ZH_CN();

private:
    static std::vector<ForbiddenWordSet> InitBadWordHashSet();

    std::vector<ForbiddenWordSet> _badWordSets;
    std::optional<std::size_t> _turkishSet;
};

}  // namespace hv::clans
