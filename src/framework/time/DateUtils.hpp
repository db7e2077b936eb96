#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/DateTime.hpp"
#include "platform/core/Random.hpp"

namespace hv {

/// Clock texts of dates and spans, and the bounds of days and weeks. Days of the week count from Sunday, 0.
struct DateUtils {
    /// "HH:mm:ss.FFF": up to three digits of milliseconds, without trailing zeros.
    static std::string ToHHmmssFFF(DateTime date);
    /// Midnight of the day.
    static DateTime ToyyyyMMdd(DateTime date) { return date.Date(); }
    /// Only the time of day shows, so 25 hours read 01:00:00.
    static std::string ToHHmmss(TimeSpan span) { return ToHHmmss(DateTime{span.count()}); }
    static std::string ToHHmmss(DateTime date);
    static std::string Tommss(DateTime date);
    /// Hours drop out: 3,725 seconds read 02:05.
    static std::string Tommss(int seconds) { return Tommss(TimeSpan(std::chrono::seconds(seconds))); }
    static std::string Tommss(TimeSpan span) { return Tommss(DateTime{span.count()}); }
    /// Every hour counts: 26 hours, 3 minutes and 4 seconds read 26:03:04.
    static std::string ToAHAHmmss(DateTime date);
    /// The first of two equal ones.
    static DateTime Min(DateTime first, DateTime second) { return second < first ? second : first; }
    static DateTime Max(DateTime first, DateTime second) { return second > first ? second : first; }
    /// The span from the second to the first as a date, or the zero date when the first is not later.
    static DateTime SubstractPositive(DateTime first, DateTime second) {
        return first > second ? DateTime{(first - second).count()} : DateTime{0};
    }
    static DateTime FirstDateOfWeek(DateTime date, int firstDayOfWeek);
    /// Its last moment, at 23:59:59.999.
    static DateTime LastDateOfWeek(DateTime date, int firstDayOfWeek);
    /// The next Saturday at midnight, keeping the input's fraction of a second; a week later from that moment on.
    static DateTime GetTimeForEndWeek(DateTime date);
};

/// A random element; the empty value for an empty sequence.
template <class T>
T GetRandom(std::span<const T> items) {
    if (items.empty()) return T();
    return items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))];
}

/// The last `count` elements in their order; all when there are fewer, none for 0 or less.
template <class T>
std::vector<T> TakeLast(const std::vector<T>* source, int count) {
    if (!source) throw std::invalid_argument("source");
    if (count <= 0) return {};
    const size_t kept = std::min(source->size(), static_cast<size_t>(count));
    return {source->end() - static_cast<std::ptrdiff_t>(kept), source->end()};
}

}  // namespace hv
