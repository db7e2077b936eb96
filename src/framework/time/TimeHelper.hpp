#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.hpp"

namespace hv {

/// Conversions between Unix seconds and dates. None converts between time zones.
struct DateOptions {
    static constexpr DateTime Epoch = DateTime::UnixEpoch();
    static constexpr TimeSpan Day = std::chrono::days(1);
    static constexpr TimeSpan Minute = std::chrono::minutes(1);
    static constexpr TimeSpan Second = std::chrono::seconds(1);

    /// Cut toward zero.
    static int64_t ConvertToTimestamp(DateTime date) { return (date - Epoch) / Second; }
    static int ConvertToIntTimestamp(DateTime date) { return static_cast<int>(ConvertToTimestamp(date)); }
    static DateTime ToDateTime(int64_t seconds) { return DateTime::FromUnixSeconds(seconds); }
    static DateTime UnixTimeStampToDateTimeSeconds(int64_t seconds) { return ToDateTime(seconds); }
    static TimeSpan SubtractSecond(TimeSpan span) { return span - Second; }
};

struct TimeFormatter {
    /// "07:03", and from one hour on "26:07:03". A negative span reads as zero.
    static std::string ToTimeString(TimeSpan span);
};

/// The game clock, and the texts of durations. Timed features read the time only here.
class TimeHelper {
public:
    static constexpr int MaxCounter = 3;

    /// The local time of a clock that changes of the device's time do not move.
    static DateTime Now();
    /// The server's time once it is known, and until then that of the same clock.
    static DateTime UtcNow();
    static int64_t UtcTimestamp() { return DateOptions::ConvertToTimestamp(UtcNow()); }

    /// In Unix seconds; -1 until known. Whoever sets it also keeps it running.
    static int64_t ServerTimeUTC();
    static void SetServerTimeUTC(int64_t seconds);

    /// A testers' switch that the clock itself ignores.
    static bool IsTimeCheat();
    static void SetIsTimeCheat(bool isOn);

    /// Negative once the moment has passed.
    static int ExpireTimeInSeconds(int64_t timestamp);
    /// Whole hours, but at least 1 while any time is left, and 0 afterwards.
    static int ExpireTimeInHours(int64_t timestamp);

    /// At most three parts: "25:01:01" as a timer, "1d 1h 1m" with letters and days. A duration that is negative or no
    /// number is "0s", here and below.
    static std::string Format(double seconds, bool isTimer, bool withLetters, bool withWeeks, bool withDays);
    /// A timer below that many hours, and from there on whole days with the word for them.
    static std::string FormatTimer(double seconds, int hoursToDaysSwitchCount);
    /// From the largest unit that is not zero: "1h 00m 05s".
    static std::string FormatDynamicTimer(double seconds, int maxCounter = MaxCounter);
    /// Whole hours with the language's letter for them: "25h", "25時間".
    static std::string FormatHours(int64_t seconds);

    /// Takes the unit texts from the keys "w", "d", "h", "m" and "s", and the number of days from "TXT_DAYS", whose
    /// "{0}" stands for it ("{0} days", "{0}日"). Until then they are the keys. `daysWord`, where given, writes the
    /// days instead, in the form of their number; the clock keeps it until the next call.
    static void LocalizeFormats(const std::function<std::string(std::string_view key)>& localize,
                                std::function<std::string(int64_t days)> daysWord = {});

    /// The pattern knows "yyyy", "yy", "MM", "dd", "HH", "mm" and "ss"; anything else stands for itself.
    static std::string FormatDate(DateTime date, std::string_view pattern);
    static std::string DateFormatFromUnix(int64_t seconds, std::string_view pattern);
    /// These name the moment `seconds` before the date, or before the device's local time now.
    static std::string DateFormatFrom(DateTime date, double seconds);
    static std::string TimeFormatFrom(DateTime date, double seconds);
    static std::string DateTimeFormatFrom(DateTime date, double seconds);
    static std::string DateFormatFromNow(double seconds);
    static std::string TimeFormatFromNow(double seconds);
};

}  // namespace hv
