/*
 * Converts dates and lengths of time between ticks, calendar parts and text. Calendar work is left
 * to chrono, whose days count from 1970, so Of and Split go through UnixEpoch to reach ticks
 * counted from year 1. Both parsers share a Scanner that eats the text from the front, and they
 * accept it only when nothing is left over. Sums go through operator+, which keeps the result
 * within the range of dates.
 */
#include "platform/core/DateTime.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace hv {
namespace {

namespace chrono = std::chrono;

constexpr int64_t TicksPerSecond = TimeSpan::period::den;
constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
// Limits seconds before they become ticks: this many times ten million still fits into 64 bits.
constexpr int64_t MaxSeconds = DateTime::MaxValue().Ticks / TicksPerSecond;

// Each successful step drops what it read from the front. A failed Take leaves the text as it was,
// which lets callers try alternatives, but a failed Number may have eaten digits.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Take(char expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    bool Number(int& value, int max) {
        if (!AtDigit()) return false;
        // Stops as soon as the value passes max, so a long row of digits can't overflow the int.
        for (value = 0; AtDigit() && value <= max;) value = value * 10 + TakeDigit();
        return value <= max;
    }

    /// "hh:mm[:ss[.fraction]]".
    std::optional<TimeSpan> TimeOfDay() {
        int hour = 0;
        int minute = 0;
        int second = 0;
        if (!Number(hour, 23) || !Take(':') || !Number(minute, 59)) return std::nullopt;
        if (Take(':') && !Number(second, 59)) return std::nullopt;
        int64_t fraction = 0;
        if (Take('.')) {
            // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 *
            // 100,000 = 2,500,000 ticks. After seven digits the unit is 0, so finer ones are read
            // but add nothing.
            for (int64_t unit = TicksPerSecond / 10; AtDigit(); unit /= 10) fraction += TakeDigit() * unit;
        }
        return chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second) + TimeSpan(fraction);
    }

private:
    bool AtDigit() const { return !AtEnd() && _rest[0] >= '0' && _rest[0] <= '9'; }

    int TakeDigit() {
        const int digit = _rest[0] - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
};

// Whole days drop out through the % 24, so callers may pass ticks that include them. 15,000,000
// ticks give "00:00:01.5000000".
std::string FormatTimeOfDay(uint64_t ticks) {
    const uint64_t seconds = ticks / TicksPerSecond;
    std::string text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (ticks % TicksPerSecond != 0) text += fmt::format(".{:07}", ticks % TicksPerSecond);
    return text;
}

chrono::year_month_day CalendarDay(const DateTime::Parts& parts) {
    return chrono::year(parts.year) / parts.month / parts.day;
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
    // Clamping would let NaN through, and rounding it has no defined result.
    if (std::isnan(seconds)) return {};
    return TimeSpan(std::llround(std::clamp<double>(seconds, -MaxSeconds, MaxSeconds) * TicksPerSecond));
}

double TotalSeconds(TimeSpan span) { return chrono::duration<double>(span).count(); }

std::string FormatTimeSpan(TimeSpan span) {
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    const uint64_t ticks = span.count() < 0 ? -static_cast<uint64_t>(span.count()) : span.count();
    const uint64_t days = ticks / TicksPerDay;
    return (span.count() < 0 ? "-" : "") + (days > 0 ? fmt::format("{}.", days) : "") + FormatTimeOfDay(ticks);
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
    Scanner scanner(text);
    const int sign = scanner.Take('-') ? -1 : 1;
    int days = 0;
    // A dot before the first colon ends a day count, as in "1.02:03:04"; in "02:03:04.5" it begins
    // the fraction. The limit on days keeps the total within 64 bits.
    if (text.find('.') < text.find(':') && !(scanner.Number(days, 3'650'000) && scanner.Take('.'))) return std::nullopt;
    const std::optional<TimeSpan> time = scanner.TimeOfDay();
    if (!time || !scanner.AtEnd()) return std::nullopt;
    return sign * (chrono::days(days) + *time);
}

DateTime DateTime::Of(const Parts& parts) {
    // Hours, minutes and seconds are simply added, so hour 24 lands on the next day's midnight.
    return UnixEpoch() + (chrono::sys_days(CalendarDay(parts)).time_since_epoch() + chrono::hours(parts.hour) +
                          chrono::minutes(parts.minute) + chrono::seconds(parts.second));
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return UnixEpoch() + chrono::seconds(std::clamp(seconds, -MaxSeconds, MaxSeconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    Parts parts;
    const bool hasDate = scanner.Number(parts.year, 9999) && scanner.Take('-') && scanner.Number(parts.month, 12) &&
                         scanner.Take('-') && scanner.Number(parts.day, 31);
    // Number lets 0 through and knows no month lengths, so ok() turns away month 0 or February 30.
    // Year 0 is valid to chrono and needs its own test.
    if (!hasDate || parts.year < 1 || !CalendarDay(parts).ok()) return std::nullopt;
    if (scanner.AtEnd()) return Of(parts);

    if (!scanner.Take('T') && !scanner.Take(' ')) return std::nullopt;
    const std::optional<TimeSpan> time = scanner.TimeOfDay();
    const int sign = scanner.Take('+') ? 1 : (scanner.Take('-') ? -1 : 0);
    const std::optional<TimeSpan> offset = sign != 0 ? scanner.TimeOfDay() : TimeSpan();
    if (sign == 0) scanner.Take('Z');
    if (!time || !offset || !scanner.AtEnd()) return std::nullopt;
    // Local time is ahead of UTC by a positive offset, so it is subtracted: 01:00+02:00 becomes
    // 23:00 of the day before.
    return Of(parts) + (*time - sign * *offset);
}

DateTime::Parts DateTime::Split() const {
    // Rounds down rather than towards zero, so a moment before 1970 falls on its own day, not the
    // following one.
    const chrono::year_month_day day{chrono::sys_days(chrono::floor<chrono::days>(*this - UnixEpoch()))};
    const auto seconds = static_cast<int>(TimeOfDay().count() / TicksPerSecond);
    return {int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())),
            seconds / 3600,  seconds / 60 % 60,          seconds % 60};
}

int64_t DateTime::UnixSeconds() const { return chrono::floor<chrono::seconds>(*this - UnixEpoch()).count(); }

DateTime DateTime::Date() const { return {Ticks - Ticks % TicksPerDay}; }

// Day 0, the first of year 1, is a Monday, hence the + 1. For 1970-01-01 it is (719,162 + 1) % 7 =
// 4, a Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((Ticks / TicksPerDay + 1) % 7); }

std::string DateTime::ToIso() const {
    const Parts parts = Split();
    return fmt::format("{:04}-{:02}-{:02}T{}", parts.year, parts.month, parts.day, FormatTimeOfDay(Ticks));
}

DateTime DateTime::operator+(TimeSpan span) const {
    const int64_t max = MaxValue().Ticks;
    const int64_t from = std::clamp<int64_t>(Ticks, 0, max);
    // The span is cut to the room left on either side before adding, so the sum itself can't
    // overflow.
    return {from + std::clamp(span.count(), -from, max - from)};
}

}  // namespace hv
