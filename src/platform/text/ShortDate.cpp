/*
 * Writes and reads dates in the short form of a culture, through ICU. Both directions build the
 * same formatter in `ShortFormat`, with whole years, one Gregorian calendar for all times and GMT,
 * so that a written date can be read back. A `DateTime` counts ticks and ICU counts milliseconds
 * from the Unix epoch, and each direction converts between them.
 */
#include "platform/text/ShortDate.hpp"

#include <memory>

#include <fmt/format.h>

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/parsepos.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "platform/core/Strings.hpp"

namespace hv {
namespace {

constexpr int64_t TicksPerMillisecond = 10'000;
/// The earliest moment the formatter knows: from it on, its calendar is the Gregorian one throughout, as that of a
/// `DateTime` is.
constexpr UDate EarliestMoment = -184'303'902'528'000'000.0;

/// The pattern with each two-letter year ("yy") written whole ("y").
icu::UnicodeString WithWholeYear(const icu::UnicodeString& pattern) {
    icu::UnicodeString whole;
    bool isQuoted = false;
    for (int32_t at = 0; at < pattern.length();) {
        const char16_t c = pattern.charAt(at);
        // Letters between quotes are literal text, not fields. A doubled quote flips this twice
        // and so changes nothing.
        if (c == u'\'') isQuoted = !isQuoted;
        if (isQuoted || c != u'y') {
            whole.append(c);
            ++at;
            continue;
        }
        int32_t end = at;
        while (end < pattern.length() && pattern.charAt(end) == u'y') ++end;
        // "dd/MM/yy" becomes "dd/MM/y", which writes 2024 and not 24. Reading with "yy", ICU would
        // also have to guess the century of a two-digit year. Runs of other lengths stay.
        if (end - at == 2)
            whole.append(u'y');
        else
            whole.append(pattern, at, end - at);
        at = end;
    }
    return whole;
}

/// The culture's short date form, strict, in universal time.
std::unique_ptr<icu::DateFormat> ShortFormat(std::string_view culture) {
    const icu::Locale locale(std::string(culture).c_str());
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    if (!format) return nullptr;
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) {
        icu::UnicodeString pattern;
        simple->toPattern(pattern);
        simple->applyPattern(WithWholeYear(pattern));
    }
    // The format gives out its calendar only as const, so a copy is changed and handed back;
    // `adoptCalendar` takes ownership, hence the `release`.
    std::unique_ptr<icu::Calendar> calendar(format->getCalendar()->clone());
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get())) {
        UErrorCode status = U_ZERO_ERROR;
        // By default ICU counts days before October 1582 in the Julian calendar, which would shift
        // early dates by some days.
        gregorian->setGregorianChange(EarliestMoment, status);
    }
    // Moments here are midnights in universal time; in a zone west of it they would fall on the
    // day before.
    calendar->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    // Otherwise 31 February would roll over into March instead of being refused.
    calendar->setLenient(false);
    format->adoptCalendar(calendar.release());
    format->setLenient(false);
    return format;
}

}  // namespace

std::string ShortDate::Format(DateTime date, std::string_view culture) {
    const std::unique_ptr<icu::DateFormat> format = ShortFormat(culture);
    const DateTime::Parts day = date.Split();
    if (!format) return fmt::format("{}-{:02}-{:02}", day.year, day.month, day.day);
    // Whole days divide without remainder: 2 January 1970 is 864,000,000,000 ticks after the
    // epoch, or 86,400,000 milliseconds. Earlier dates are negative.
    const int64_t milliseconds = (date.Date() - DateTime::UnixEpoch()).count() / TicksPerMillisecond;
    const auto moment = static_cast<UDate>(milliseconds);
    icu::UnicodeString text;
    format->format(moment, text);
    std::string written;
    text.toUTF8String(written);
    return written;
}

std::optional<DateTime> ShortDate::Parse(std::string_view text, std::string_view culture) {
    const std::unique_ptr<icu::DateFormat> format = ShortFormat(culture);
    const std::string trimmed(Trim(text));
    if (!format || trimmed.empty()) return std::nullopt;
    const icu::UnicodeString written =
        icu::UnicodeString::fromUTF8(icu::StringPiece(trimmed.data(), static_cast<int32_t>(trimmed.size())));
    icu::ParsePosition position(0);
    const UDate moment = format->parse(written, position);
    // ICU stops quietly at the first character it cannot use, so a date with something after it
    // counts only if all of it was read.
    if (position.getErrorIndex() >= 0 || position.getIndex() != written.length()) return std::nullopt;
    // Midnights are multiples of 864,000,000,000 ticks, which is 2^14 times 52,734,375, so a
    // double holds them exactly here, though they lie beyond 2^53.
    const double ticks = moment * TicksPerMillisecond + static_cast<double>(DateTime::UnixEpoch().Ticks);
    // Tested while still a double, since converting one that int64_t cannot hold is undefined.
    if (ticks < 0 || ticks > static_cast<double>(DateTime::MaxValue().Ticks)) return std::nullopt;
    return DateTime{static_cast<int64_t>(ticks)}.Date();
}

}  // namespace hv
