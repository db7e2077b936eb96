#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hv {

/// U+2009, which groups the digits of coin amounts.
inline constexpr std::string_view ThinSpace = "\u2009";

/// Amounts and durations as the player reads them.
struct Helper {
    /// Whole hours: "25h".
    static std::string SecondToHours(int64_t seconds);

    /// Rounded and grouped in threes: "1 234 567". A value that merely rounds to zero gives the empty text.
    static std::string FormatWithThinSpace(double value);
    static std::string GameMoneyToString(double value) { return FormatWithThinSpace(value); }
    /// "$ 1,234.5".
    static std::string RealMoneyToString(double value);
};

}  // namespace hv
