/*
 * Runs the same amounts through four price formats, and decimals through the two number formats,
 * to show where each one cuts, rounds or changes unit.
 */
#include <gtest/gtest.h>

#include "framework/util/PriceFormat.hpp"

namespace hv {

TEST(PriceFormat, EachFormShortensByItsOwnRule) {
    // The plain form keeps 9,999 in full, while the fortune form shortens from 1,000 but leaves
    // -1,234 whole. The six-digit form keeps 999,999 and rounds beyond it, so 12,345,678 gives
    // 12.35M; the poker form cuts it to 12.34M. The plain form picks the unit before rounding,
    // hence "1000K", yet one more than 999,499,999 turns 999M into 1B.
    const struct {
        int64_t amount;
        const char *plain, *fortune, *sixDigit, *poker;
    } cases[] = {
        {-1'234, "-1,234", "-1,234", "-1,234", "-1,234"},
        {9'999, "9,999", "9.9K", "9,999", "9,999"},
        {999'999, "1000K", "1000K", "999,999", "999,999"},
        {9'999'999, "9.9M", "9.9M", "10M", "9.99M"},
        {12'345'678, "12.3M", "12.3M", "12.35M", "12.34M"},
        {999'500'000, "1B", "1B", "1B", "999.5M"},
        {999'400'000'000'000, "999T", "999T", "999.4T", "999.4T"},
        {999, "999", "999", "999", "999"},
        {1'000, "1,000", "1K", "1,000", "1,000"},
        {12'345, "12.3K", "12.3K", "12,345", "12,345"},
        {99'960, "100K", "100K", "99,960", "99,960"},
        {99'940, "100K", "100K", "99,940", "99,940"},
        {1'234'567, "1.23M", "1.23M", "1.23M", "1.23M"},
        {1'005'000, "1M", "1M", "1M", "1M"},
        {1'050'000, "1.05M", "1.05M", "1.05M", "1.05M"},
        {999'499'999, "999M", "999M", "999.5M", "999.49M"},
        {1'500'000'000, "1.5B", "1.5B", "1.5B", "1.5B"},
        {999'999'999'999, "1T", "1T", "1T", "999.99B"},
    };
    for (const auto& [amount, plain, fortune, sixDigit, poker] : cases) {
        // Names the amount in a failure, as the four checks share one loop.
        SCOPED_TRACE(amount);
        EXPECT_EQ(PriceFormat::Format(amount), plain);
        EXPECT_EQ(PriceFormat::FormatForFortune(amount), fortune);
        EXPECT_EQ(PriceFormat::FormatSixDigit(amount), sixDigit);
        EXPECT_EQ(PriceFormat::FormatForPoker(amount), poker);
    }
}

TEST(PriceFormat, DecimalsAreCutByTheirSizeOrRoundedToHundredths) {
    // The size decides how many decimals the first form keeps: 9.499 gives 9.49, but 9.999 gives
    // 9.9. In the second form a half goes to the even hundredth: 12.345 gives 12.34, and 12.3451
    // gives 12.35. Zero is an empty text in both, and 0.5 loses its leading zero.
    const struct {
        long double value;
        const char *digit, *sixDigit;
    } cases[] = {
        {12.345L, "12.3", "12.34"}, {12.3451L, "12.3", "12.35"}, {9.999L, "9.9", "10"}, {9.499L, "9.49", "9.5"},
        {99.96L, "100", "99.96"},   {0.5L, ".5", ".5"},          {1.005L, "1", "1"},    {0, "", ""},
        {2.125L, "2.12", "2.12"},   {1234.5L, "1234", "1234.5"}};
    for (const auto& [value, digit, sixDigit] : cases) {
        EXPECT_EQ(PriceFormat::FormatDigitNumber(value), digit) << static_cast<double>(value);
        EXPECT_EQ(PriceFormat::FormatSixDiditNumber(value), sixDigit) << static_cast<double>(value);
    }
}

}  // namespace hv
