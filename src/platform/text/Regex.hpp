#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

/// A regular expression over the characters of UTF-8 text, with look-behind. A bad pattern throws.
class Regex {
public:
    explicit Regex(std::string_view pattern);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    /// "$1" in the replacement is the first group.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string ReplaceEach(std::string_view text,
                            const std::function<std::string(const std::string& match)>& replace) const;
    /// What lies between the matches, with each match between its neighbours: matches have the odd indices.
    std::vector<std::string> SplitKeepingMatches(std::string_view text) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

}  // namespace hv
