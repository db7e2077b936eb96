/*
 * Runs ICU's regular expressions over UTF-8 text. The pattern is compiled once, in the
 * constructor, and copies of a `Regex` share it; each call widens its text to UTF-16, searches it
 * with a matcher of its own and narrows the results back.
 */
#include "platform/text/Regex.hpp"

#include <unicode/regex.h>

#include <stdexcept>

namespace hv {
namespace {

icu::UnicodeString Widen(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string Narrow(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// A matcher with the text that it points into.
struct Search {
    // Members are initialised in the order of their declaration, and the matcher comes last
    // because it needs the status and the text. ICU keeps a reference to that text, so a `Search`
    // must stay where it was built.
    Search(const icu::RegexPattern& pattern, std::string_view utf8)
        : text(Widen(utf8)), matcher(pattern.matcher(text, status)) {}

    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text;
    std::unique_ptr<icu::RegexMatcher> matcher;
};

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    _compiled = std::make_shared<Compiled>(
        std::unique_ptr<icu::RegexPattern>(icu::RegexPattern::compile(Widen(pattern), 0, status)));
    // Throwing here leaves no object behind, so the other methods can use the pattern without a
    // null check.
    if (U_FAILURE(status))
        throw std::invalid_argument("Bad pattern " + std::string(pattern) + ": " + u_errorName(status));
}

bool Regex::IsMatch(std::string_view text) const { return Search(*_compiled->pattern, text).matcher->find(); }

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    Search search(*_compiled->pattern, text);
    return Narrow(search.matcher->replaceAll(Widen(replacement), search.status));
}

std::string Regex::ReplaceEach(std::string_view text,
                               const std::function<std::string(const std::string&)>& replace) const {
    // The matches are all found before the first call of `replace`, and what it returns goes in as
    // it is: "$1" means nothing special there, unlike in `Replace`.
    const std::vector<std::string> pieces = SplitKeepingMatches(text);
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) result += i % 2 == 1 ? replace(pieces[i]) : pieces[i];
    return result;
}

std::vector<std::string> Regex::SplitKeepingMatches(std::string_view text) const {
    Search search(*_compiled->pattern, text);
    std::vector<std::string> pieces;
    // The end of the last match, in UTF-16 units. The pattern \d+ splits "a1b22" into "a", "1",
    // "b", "22" and "": n matches give 2n + 1 pieces, and the empty ones must stay to keep matches
    // at odd indices.
    int done = 0;
    for (; search.matcher->find(); done = search.matcher->end(search.status)) {
        pieces.push_back(Narrow(search.text.tempSubStringBetween(done, search.matcher->start(search.status))));
        pieces.push_back(Narrow(search.matcher->group(search.status)));
    }
    pieces.push_back(Narrow(search.text.tempSubString(done)));
    return pieces;
}

}  // namespace hv
