/*
 * Text helpers for input such as attributes that hold several words: cutting at separators,
 * trimming each piece and lowering ASCII letters.
 */
#include "tools/assets/Strings.hpp"

#include <glib.h>

#include <algorithm>

namespace hv::pipeline {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), g_ascii_tolower);
    return lower;
}

std::string Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == text.npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the search gives npos, which the clamp turns into the text's
        // end; `end + 1` then stops the loop.
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        if (auto piece = Trim(text.substr(start, end - start)); !piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        start = end + 1;
    }
    return pieces;
}

}  // namespace hv::pipeline
