#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.hpp"

namespace hv {

/// A day written as a culture writes it in short, by its numbers: "12/30/2026" in "en_US", "30.12.2026" in "de_DE",
/// "2026/12/30" in "ja_JP". The year is always whole, so that any day reads back as itself. A culture is named as
/// `Device::Locale` names one; the time of day and time zones play no part.
struct ShortDate {
    static std::string Format(DateTime date, std::string_view culture);
    /// The day that the text names in the culture's short form, or none: a day that the calendar does not have, or
    /// any text beyond the date, is no date.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view culture);
};

}  // namespace hv
