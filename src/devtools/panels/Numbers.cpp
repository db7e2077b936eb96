/*
 * Turns typed text into an int by trimming it, dealing with a leading plus and leaving the digits
 * to from_chars.
 */
#include "devtools/panels/Numbers.hpp"

#include <charconv>

namespace hv::devtools {

std::optional<int> ParseInt(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // from_chars takes a "-" but not a "+".
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and pass as -5.
        if (text.starts_with('-')) return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "12a" from_chars succeeds but stops at the "a", so the end must be compared too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace hv::devtools
