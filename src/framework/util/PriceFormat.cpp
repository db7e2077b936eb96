/*
 * Shortens money amounts to a few digits and a letter. Whole amounts go through Shorten, which
 * picks the unit and leaves the digits to the function it is given, or writes the amount in full
 * below a threshold; the poker form has its own loop. Decimal values first become billionths in an
 * int64_t, so the steps after that are integer arithmetic.
 */
#include "framework/util/PriceFormat.hpp"

#include <cmath>

#include <fmt/core.h>

namespace hv {

namespace {

constexpr int64_t Thousand = 1000;
constexpr int64_t Million = Thousand * Thousand;
constexpr char Letters[] = "KMBTQ";

/// Half to even.
int64_t DivideRounded(int64_t amount, int64_t unit) {
    // 25 over 10 gives 2 and 35 over 10 gives 4.
    const int64_t quotient = amount / unit;
    const int64_t twiceRest = amount % unit * 2;
    return quotient + (twiceRest > unit || (twiceRest == unit && quotient % 2 != 0));
}

/// Without trailing zeros.
std::string Hundredths(int64_t count) {
    if (count % 100 == 0) return std::to_string(count / 100);
    if (count % 10 == 0) return fmt::format("{}.{}", count / 100, count % 100 / 10);
    return fmt::format("{}.{:02}", count / 100, count % 100);
}

std::string ThreeDigits(int64_t amount, int64_t unit) {
    // The rounded whole only chooses the number of decimals, which are then cut: 12,399 in
    // thousands gives 123 tenths, then 1230 hundredths, "12.3".
    const int64_t whole = DivideRounded(amount, unit);
    if (whole < 10) return Hundredths(amount / (unit / 100));
    if (whole < 100) return Hundredths(amount / (unit / 10) * 10);
    return std::to_string(whole);
}

std::string TwoDecimals(int64_t amount, int64_t unit) { return Hundredths(DivideRounded(amount, unit / 100)); }

std::string Shorten(int64_t amount, int64_t threshold, std::string (*number)(int64_t, int64_t)) {
    // Negative amounts are below each threshold passed here, so they are written in full.
    if (amount < threshold) return PriceFormat::FormatWhite(amount);
    int64_t unit = Thousand;
    const char* letter = Letters;
    for (; *letter != 'T' && amount / unit >= Thousand; ++letter) unit *= Thousand;
    // An amount that rounds up to 1000 of its unit takes the next letter: 999,600,000 is "1B" and
    // not "1000M".
    if (unit > Thousand && DivideRounded(amount, unit) == Thousand) return {'1', letter[1]};
    return number(amount, unit) + *letter;
}

/// As the pattern "#.##" or "##.#" writes a count of hundredths: no zeros at the end, none before the point.
std::string Pattern(int64_t hundredths) {
    // The sign is kept apart because a whole part of zero cannot carry it: -5 becomes "-.05".
    const std::string sign = hundredths < 0 ? "-" : "";
    const int64_t count = std::llabs(hundredths);
    std::string whole = count / 100 == 0 ? std::string() : std::to_string(count / 100);
    if (count % 100 == 0) return count == 0 ? std::string() : sign + whole;
    if (count % 10 == 0) return fmt::format("{}{}.{}", sign, whole, count % 100 / 10);
    return fmt::format("{}{}.{:02}", sign, whole, count % 100);
}

/// Decimals are taken to nine places, so that 12.345 is that and not a binary neighbour of it.
constexpr int64_t DecimalUnit = 1'000'000'000;
// The product must fit in 64 bits, which limits values to about 9.2 billion either way.
int64_t Exact(long double value) { return std::llround(value * DecimalUnit); }

}  // namespace

std::string PriceFormat::FormatDigitNumber(long double value) {
    const int64_t units = Exact(value);
    // Rounds down for negative values too, where plain division would cut toward zero: -1.234
    // gives -124 hundredths, not -123.
    const auto below = [units](int64_t unit) { return units >= 0 ? units / unit : -((-units + unit - 1) / unit); };
    const int64_t whole = DivideRounded(units, DecimalUnit);
    if (whole < 10) return Pattern(below(DecimalUnit / 100));
    if (whole < 100) return Pattern(below(DecimalUnit / 10) * 10);
    return std::to_string(whole);
}

std::string PriceFormat::FormatSixDiditNumber(long double value) {
    return Pattern(DivideRounded(Exact(value), DecimalUnit / 100));
}

std::string PriceFormat::Format(int64_t amount) { return Shorten(amount, 10 * Thousand, ThreeDigits); }

std::string PriceFormat::FormatForFortune(int64_t amount) { return Shorten(amount, Thousand, ThreeDigits); }

std::string PriceFormat::FormatSixDigit(int64_t amount) { return Shorten(amount, Million, TwoDecimals); }

std::string PriceFormat::FormatForPoker(int64_t amount) {
    if (amount > -Million && amount < Million) return FormatWhite(amount);
    // A unit with the amount's sign keeps the quotients positive without negating the amount,
    // which would overflow for the smallest int64_t. For -2,500,000 the unit ends at -1,000,000,
    // and 250 hundredths give "-2.5M".
    int64_t unit = amount < 0 ? -Thousand : Thousand;
    const char* letter = Letters;
    for (; *letter != 'Q' && amount / unit >= Thousand; ++letter) unit *= Thousand;
    return (amount < 0 ? "-" : "") + Hundredths(amount / (unit / 100)) + *letter;
}

std::string PriceFormat::FormatWhite(int64_t amount) {
    std::string text = std::to_string(amount);
    // Stopping at the first digit keeps a comma from following the minus: "-123" stays as it is.
    const int firstDigit = amount < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

}  // namespace hv
