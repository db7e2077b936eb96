/*
 * Writes amounts for the player by making plain digits first and then inserting separators. The
 * sign, the currency mark and the cents stay outside the grouping.
 */
#include "framework/util/Helper.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "framework/time/TimeHelper.hpp"
#include "framework/util/MathUtil.hpp"
#include "platform/core/Strings.hpp"

namespace hv {
namespace {

constexpr size_t GroupLength = 3;

/// Digits beyond the last separator join the leftmost group.
std::string GroupDigits(std::string digits, std::string_view separator, int maxSeparators) {
    // Working from the right keeps the positions still to come unshifted: "1234567" becomes
    // "1234,567" and then "1,234,567".
    for (size_t end = digits.size(); end > GroupLength && maxSeparators > 0; --maxSeparators) {
        end -= GroupLength;
        digits.insert(end, separator);
    }
    return digits;
}

}  // namespace

std::string Helper::SecondToHours(int64_t seconds) { return TimeHelper::FormatHours(seconds); }

std::string Helper::FormatWithThinSpace(double value) {
    if (FloatExtensions::IsEqual(value, 0) || !std::isfinite(value)) return "0";
    const double whole = std::round(std::abs(value));
    if (whole == 0) return {};
    return (value < 0 ? "-" : "") + GroupDigits(fmt::format("{:.0f}", whole), ThinSpace, 2);
}

std::string Helper::RealMoneyToString(double value) {
    std::string amount = "0";
    if (value > 0 && std::isfinite(value)) {
        const std::vector<std::string> parts = Split(fmt::format("{:.2f}", value), '.');
        // Trailing zeros go: "50" leaves "5". For "00" the search gives npos, which plus 1 wraps
        // to 0 and leaves nothing, so the point is dropped too.
        const std::string cents = parts[1].substr(0, parts[1].find_last_not_of('0') + 1);
        amount = GroupDigits(parts[0], ",", std::numeric_limits<int>::max()) + (cents.empty() ? "" : "." + cents);
    }
    return fmt::format("${}{}", ThinSpace, amount);
}

}  // namespace hv
