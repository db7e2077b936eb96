/*
 * Turns typed text into whole numbers and percentages, with an empty optional for text that is
 * refused. The percentage parser only cuts the text and checks the upper limit; the reading is
 * left to the whole-number parser.
 */
#include "editor/base/widgets/NumberEntry.hpp"

#include <charconv>

#include "editor/base/widgets/ViewUtils.hpp"

namespace hv::editor {

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // `from_chars` reads a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and is refused, and 3000000000 fails
    // as out of range.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int32_t> ParsePercentEntry(std::string_view text) {
    // "40%" is cut to "40"; a lone "%" is left as it is and then refused as no number.
    if (const size_t sign = text.find('%', 1); sign != std::string_view::npos) text = text.substr(0, sign);
    const std::optional<int32_t> percent = ParseWholeNumber(text);
    if (!percent || *percent > 100) return std::nullopt;
    return percent;
}

std::string FormatPercent(int32_t percent) { return ViewUtils::FormatPercentage(percent); }

}  // namespace hv::editor
