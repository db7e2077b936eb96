/*
 * Turns durations and dates into display text and keeps the game's notion of server time.
 * Durations are checked by CanBeShown or raised to zero, cut to whole seconds and split into
 * units, from which each formatter picks what to show. The server time, unit letters and word for
 * days share one state, gameClock. LocalizeFormats replaces the letters and the word, and until it
 * is called the built-in letters and the raw days key are used.
 */
#include "framework/time/TimeHelper.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"

namespace hv {
namespace {

enum Unit { Weeks, Days, Hours, Minutes, Seconds, UnitCount };

// Indexed by Unit and ordered from largest to smallest, which the division in SplitDuration relies
// on.
constexpr std::array<int64_t, UnitCount> SecondsPerUnit = {604'800, 86'400, 3'600, 60, 1};
constexpr std::array<std::string_view, UnitCount> UnitKeys = {"w", "d", "h", "m", "s"};
constexpr std::string_view DaysKey = "TXT_DAYS";
constexpr std::string_view CountPlaceholder = "{0}";
/// Far beyond any real duration, and small enough to be cut to a whole number safely.
constexpr double LongestDuration = 1e15;

struct GameClock {
    // Zero or less means that no server time is set, and UtcNow then takes the steady clock.
    int64_t serverTimeUtc = -1;
    bool isTimeCheat = true;
    std::array<std::string, UnitCount> letters = {"w", "d", "h", "m", "s"};
    std::function<std::string(int64_t days)> daysWord;
};

/// The language's text says where the number goes and whether a space parts them: "3 days", "3日". A text with no
/// place for it (none loaded yet, or a raw key) still shows the number, before the word.
std::string PutCount(std::string text, int64_t count) {
    const size_t at = text.find(CountPlaceholder);
    return at == std::string::npos ? std::to_string(count) + " " + text
                                   : text.replace(at, CountPlaceholder.size(), std::to_string(count));
}

PerRun<GameClock> gameClock;

// Not-a-number fails both comparisons, so it is refused like a negative or huge value, before the
// cast to a whole number.
bool CanBeShown(double seconds) { return seconds >= 0 && seconds < LongestDuration; }

std::string ZeroTimeString() { return "0" + gameClock->letters[Seconds]; }

/// A unit that is left out passes its share on to the next.
std::array<int64_t, UnitCount> SplitDuration(double seconds, bool withWeeks, bool withDays) {
    std::array<int64_t, UnitCount> amounts{};
    auto rest = static_cast<int64_t>(seconds);
    for (int unit = Weeks; unit < UnitCount; ++unit) {
        // 90,000 seconds split into 1 day and 1 hour; without days, the same rest reaches the
        // hours whole and gives 25.
        if ((unit == Weeks && !withWeeks) || (unit == Days && !withDays)) continue;
        amounts[unit] = rest / SecondsPerUnit[unit];
        rest %= SecondsPerUnit[unit];
    }
    return amounts;
}

}  // namespace

// Negative spans count as zero. Hours appear only when there are some, unpadded: 125 seconds read
// 02:05, and 3,725 read 1:02:05.
std::string TimeFormatter::ToTimeString(TimeSpan span) {
    const auto amounts = SplitDuration(std::max(0.0, TotalSeconds(span)), false, false);
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", amounts[Minutes], amounts[Seconds]);
    return amounts[Hours] == 0 ? minutesAndSeconds : fmt::format("{}:{}", amounts[Hours], minutesAndSeconds);
}

// Built on the steady clock and the offset alone; a server time that has been set shows in UtcNow
// but not here.
DateTime TimeHelper::Now() { return Clock::SteadyUtcNow() + Clock::UtcOffset(); }

DateTime TimeHelper::UtcNow() {
    return ServerTimeUTC() > 0 ? DateOptions::ToDateTime(ServerTimeUTC()) : Clock::SteadyUtcNow();
}

int64_t TimeHelper::ServerTimeUTC() { return gameClock->serverTimeUtc; }

void TimeHelper::SetServerTimeUTC(int64_t seconds) { gameClock->serverTimeUtc = seconds; }

bool TimeHelper::IsTimeCheat() { return gameClock->isTimeCheat; }

void TimeHelper::SetIsTimeCheat(bool isOn) { gameClock->isTimeCheat = isOn; }

int TimeHelper::ExpireTimeInSeconds(int64_t timestamp) {
    using Limits = std::numeric_limits<int>;
    const int64_t now = UtcTimestamp();
    // Clamping first keeps the difference within an int. With now at 1,000, a timestamp of
    // 5,000,000,000 gives 2,147,483,647. A past timestamp gives a negative number.
    return static_cast<int>(std::clamp(timestamp, now + Limits::min(), now + Limits::max()) - now);
}

int TimeHelper::ExpireTimeInHours(int64_t timestamp) {
    const int seconds = ExpireTimeInSeconds(timestamp);
    // Whole hours, but never 0 while time is left: 1,800 seconds give 1, 7,199 give 1 and 7,200
    // give 2.
    return seconds > 0 ? std::max(1, seconds / static_cast<int>(SecondsPerUnit[Hours])) : 0;
}

std::string TimeHelper::Format(double seconds, bool isTimer, bool withLetters, bool withWeeks, bool withDays) {
    if (!CanBeShown(seconds)) return ZeroTimeString();
    const auto amounts = SplitDuration(seconds, withWeeks, withDays);
    std::string text;
    // Only units that are written count towards MaxCounter; skipped zeros do not.
    for (int unit = Weeks, parts = 0; unit < UnitCount && parts < MaxCounter; ++unit) {
        // A timer keeps its zeros from the hours down. Otherwise zero units drop out, even between
        // others, and the seconds are written if nothing else was, so a duration of 0 still gives
        // a text.
        const bool isAlwaysShown = (isTimer && unit >= Hours) || (unit == Seconds && text.empty());
        if (amounts[unit] == 0 && !isAlwaysShown) continue;
        if (parts++ > 0) text += withLetters ? ' ' : ':';
        text += fmt::format("{:0{}}", amounts[unit], isTimer && unit >= Minutes ? 2 : 1);
        if (withLetters) text += gameClock->letters[unit];
    }
    return text;
}

std::string TimeHelper::FormatTimer(double seconds, int hoursToDaysSwitchCount) {
    // A value that cannot be shown also goes to Format, which answers with the zero text. With a
    // switch at 72 hours, 259,199 seconds are still a clock and 259,200 are 3 days.
    if (!CanBeShown(seconds) || seconds < static_cast<double>(hoursToDaysSwitchCount * SecondsPerUnit[Hours])) {
        return Format(seconds, true, false, false, false);
    }
    // Weeks are left out so that their days are counted in: ten days stay 10 instead of becoming
    // one week and 3.
    const int64_t days = SplitDuration(seconds, false, true)[Days];
    return gameClock->daysWord ? gameClock->daysWord(days) : PutCount(std::string(DaysKey), days);
}

std::string TimeHelper::FormatDynamicTimer(double seconds, int maxCounter) {
    if (!CanBeShown(seconds)) return ZeroTimeString();
    const auto amounts = SplitDuration(seconds, true, true);
    std::string text;
    for (int unit = Weeks, parts = 0; unit < UnitCount; ++unit) {
        // Only leading zeros are skipped, unlike in Format. With the built-in letters and a
        // maxCounter of 3, 3,605 seconds read 1h 00m 05s.
        if (text.empty() && amounts[unit] == 0 && unit != Seconds) continue;
        text += text.empty() ? fmt::format("{}", amounts[unit]) : fmt::format(" {:02}", amounts[unit]);
        text += gameClock->letters[unit];
        // Tested after a part is written, so there is at least one. A maxCounter of 0 or less
        // never matches, and the text runs down to the seconds.
        if (++parts == maxCounter) break;
    }
    return text;
}

std::string TimeHelper::FormatHours(int64_t seconds) {
    return fmt::format("{}{}", seconds / SecondsPerUnit[Hours], gameClock->letters[Hours]);
}

void TimeHelper::LocalizeFormats(const std::function<std::string(std::string_view)>& localize,
                                 std::function<std::string(int64_t)> daysWord) {
    std::ranges::transform(UnitKeys, gameClock->letters.begin(), localize);
    // The text is looked up once and kept in the function, so a change of language needs another
    // call. A daysWord passed in replaces the lookup.
    if (!daysWord) daysWord = [text = localize(DaysKey)](int64_t days) { return PutCount(text, days); };
    gameClock->daysWord = std::move(daysWord);
}

std::string TimeHelper::FormatDate(DateTime date, std::string_view pattern) {
    const DateTime::Parts parts = date.Split();
    // The first match wins, so yyyy must stand before yy; otherwise 2024 would come out as 2424.
    // Case tells months, MM, from minutes, mm.
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", parts.year}, {"yy", parts.year % 100}, {"MM", parts.month}, {"dd", parts.day},
        {"HH", parts.hour},   {"mm", parts.minute},     {"ss", parts.second}};
    std::string text;
    while (!pattern.empty()) {
        const auto field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        const bool isField = field != std::end(fields);
        // A field is padded to the length of its name. Any other character is copied, including a
        // lone d or M.
        text += isField ? fmt::format("{:0{}}", field->second, field->first.size()) : std::string(1, pattern.front());
        pattern.remove_prefix(isField ? field->first.size() : 1);
    }
    return text;
}

std::string TimeHelper::DateFormatFromUnix(int64_t seconds, std::string_view pattern) {
    return FormatDate(DateOptions::ToDateTime(seconds), pattern);
}

std::string TimeHelper::DateFormatFrom(DateTime date, double seconds) {
    // The seconds count backwards: the text shows the moment that many seconds before the date.
    return FormatDate(date - FromSeconds(seconds), "dd/MM/yyyy");
}

std::string TimeHelper::TimeFormatFrom(DateTime date, double seconds) {
    return FormatDate(date - FromSeconds(seconds), "HH:mm");
}

std::string TimeHelper::DateTimeFormatFrom(DateTime date, double seconds) {
    return FormatDate(date - FromSeconds(seconds), "dd/MM/yyyy HH:mm");
}

// Starts from the local clock, so SetServerTimeUTC has no effect on it.
std::string TimeHelper::DateFormatFromNow(double seconds) { return DateFormatFrom(Clock::LocalNow(), seconds); }

std::string TimeHelper::TimeFormatFromNow(double seconds) { return TimeFormatFrom(Clock::LocalNow(), seconds); }

}  // namespace hv
