/*
 * Builds clock texts from the parts of a date and finds week bounds by whole-day steps. Spans are
 * formatted as dates counted from zero, so the same functions serve both.
 */
#include "framework/time/DateUtils.hpp"

#include <fmt/format.h>

namespace hv {

namespace {

constexpr int64_t TicksPerMillisecond = 10'000;

}  // namespace

std::string DateUtils::ToHHmmssFFF(DateTime date) {
    const DateTime::Parts parts = date.Split();
    const int64_t milliseconds = (date.TimeOfDay().count() / TicksPerMillisecond) % 1000;
    std::string text = fmt::format("{:02}:{:02}:{:02}", parts.hour, parts.minute, parts.second);
    // Past this point some digit is not zero, which is what stops the trimming below: 250 becomes
    // .25, and 5 becomes .005.
    if (milliseconds == 0) return text;
    std::string fraction = fmt::format("{:03}", milliseconds);
    while (fraction.back() == '0') fraction.pop_back();
    return text + "." + fraction;
}

std::string DateUtils::ToHHmmss(DateTime date) {
    const DateTime::Parts parts = date.Split();
    return fmt::format("{:02}:{:02}:{:02}", parts.hour, parts.minute, parts.second);
}

std::string DateUtils::Tommss(DateTime date) {
    const DateTime::Parts parts = date.Split();
    return fmt::format("{:02}:{:02}", parts.minute, parts.second);
}

std::string DateUtils::ToAHAHmmss(DateTime date) {
    const int64_t hours = std::chrono::duration_cast<std::chrono::hours>(TimeSpan(date.Ticks)).count();
    return fmt::format("{:02}:{}", hours, Tommss(date));
}

// Steps back until the weekday matches, so firstDayOfWeek must be 0 to 6. A Sunday with first day
// 1 goes back six days.
DateTime DateUtils::FirstDateOfWeek(DateTime date, int firstDayOfWeek) {
    DateTime day = date.Date();
    while (day.DayOfWeek() != firstDayOfWeek) day = day - std::chrono::days(1);
    return day;
}

DateTime DateUtils::LastDateOfWeek(DateTime date, int firstDayOfWeek) {
    return FirstDateOfWeek(date, firstDayOfWeek) + std::chrono::days(6) + std::chrono::hours(23) +
           std::chrono::minutes(59) + std::chrono::seconds(59) + std::chrono::milliseconds(999);
}

DateTime DateUtils::GetTimeForEndWeek(DateTime date) {
    constexpr int Saturday = 6;
    // Wednesday 10:15:30.5 moves three days on, then loses 10:15:30, leaving Saturday 00:00:00.5.
    // On a Saturday the result is not later than the input, so a week is added.
    DateTime end = date + std::chrono::days(Saturday - date.DayOfWeek());
    const TimeSpan wholeSeconds = std::chrono::floor<std::chrono::seconds>(end.TimeOfDay());
    end = end - wholeSeconds;
    return date >= end ? end + std::chrono::days(7) : end;
}

}  // namespace hv
