#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv::editor {

/// A whole decimal number, with an optional sign and spaces around it; none for anything else, "7.5" and "12a"
/// included, and for a number that does not fit.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

/// A typed colour share: the text is cut at the first "%" from its second character on, then read as a whole number
/// of at most 100. Negative shares are taken.
std::optional<int32_t> ParsePercentEntry(std::string_view text);

/// A share as the panels show it: "40%".
std::string FormatPercent(int32_t percent);

}  // namespace hv::editor
