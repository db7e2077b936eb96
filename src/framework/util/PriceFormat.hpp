#pragma once

#include <cstdint>
#include <string>

namespace hv {

/// Writes large amounts short: "12.3K", "1.23M".
struct PriceFormat {
    /// Grouped digits below 10,000, and then at most three digits with a letter.
    static std::string Format(int64_t amount);
    /// The same from 1,000 on.
    static std::string FormatForFortune(int64_t amount);
    /// Grouped digits below a million, and then rounded to two decimals.
    static std::string FormatSixDigit(int64_t amount);
    /// Grouped digits below a million, and then cut after two decimals.
    static std::string FormatForPoker(int64_t amount);
    /// "-1,234".
    static std::string FormatWhite(int64_t amount);
    static std::string FormatComma(int64_t amount) { return FormatWhite(amount); }
    /// A decimal shortened as `Format` shortens what it divides: two decimals below 10, one below 100, none above,
    /// cut rather than rounded; no digit before the point when the whole part is 0.
    static std::string FormatDigitNumber(long double value);
    /// Rounded to two decimals, half to even.
    static std::string FormatSixDiditNumber(long double value);
};

}  // namespace hv
