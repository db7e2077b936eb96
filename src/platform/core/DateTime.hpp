#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

/// A length of time in ticks of 100 ns. Whole chrono units convert to it by themselves.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

TimeSpan FromSeconds(double seconds);
double TotalSeconds(TimeSpan span);
/// "[-][d.]hh:mm:ss[.fffffff]".
std::string FormatTimeSpan(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

/// A date and time of day without a zone, in ticks since the start of year 1.
struct DateTime {
    int64_t Ticks = 0;

    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    static DateTime Of(const Parts& parts);
    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000}; }
    static constexpr DateTime MaxValue() { return {3'155'378'975'999'999'999}; }
    /// Clamped to the years 1 to 9999.
    static DateTime FromUnixSeconds(int64_t seconds);
    /// ISO 8601; a time with an offset is converted to UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    Parts Split() const;
    int64_t UnixSeconds() const;
    /// The midnight that began this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    /// Sunday is 0.
    int DayOfWeek() const;
    /// "2020-09-13T12:26:40", with a fraction only when there is one.
    std::string ToIso() const;

    /// Clamped to the years 1 to 9999.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(Ticks - other.Ticks); }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace hv
