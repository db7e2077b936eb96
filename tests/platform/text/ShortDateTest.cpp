/*
 * Checks that dates are written and read in the short form of a culture. Format's text goes back
 * through Parse, which yields no value for text that is no date there.
 */
#include <gmock/gmock.h>

#include "platform/text/ShortDate.hpp"

namespace hv {
namespace {

DateTime Day(int year, int month, int day) { return DateTime::Of({.year = year, .month = month, .day = day}); }

TEST(ShortDate, EachCultureWritesItsOwnFormWithTheWholeYearAndReadsItBack) {
    struct Case {
        const char* culture;
        const char* written;
    };
    for (const Case& c : {Case{"en_US", "12/30/2026"}, Case{"de_DE", "30.12.2026"}, Case{"fr_FR", "30/12/2026"},
                          Case{"ja_JP", "2026/12/30"}, Case{"en_GB", "30/12/2026"}}) {
        // The time added to the day must not show in the text.
        EXPECT_EQ(ShortDate::Format(Day(2026, 12, 30) + TimeSpan(123'456'789), c.culture), c.written) << c.culture;
        EXPECT_EQ(ShortDate::Parse(c.written, c.culture), Day(2026, 12, 30)) << c.culture;
        // The ends of the calendar read back as themselves: every year is written whole.
        for (const DateTime day : {Day(1, 1, 1), Day(1582, 10, 10), Day(1999, 3, 4), Day(9999, 12, 31)}) {
            EXPECT_EQ(ShortDate::Parse(ShortDate::Format(day, c.culture), c.culture), day)
                << c.culture << " " << ShortDate::Format(day, c.culture);
        }
    }
    EXPECT_EQ(ShortDate::Format(Day(1, 1, 1), "en_US"), "1/1/1");
}

TEST(ShortDate, WhatIsNoDayOfTheCultureIsNoDate) {
    // Spaces around a date are accepted, but other text after it is not.
    for (const char* text : {"", "2/30/2027", "13/1/2026", "12/30/2026 and more", "30.12.2026", "abc"})
        EXPECT_FALSE(ShortDate::Parse(text, "en_US")) << text;
    EXPECT_FALSE(ShortDate::Parse("12/30/2026", "de_DE"));
    EXPECT_EQ(ShortDate::Parse(" 1/15/2027 ", "en_US"), Day(2027, 1, 15));
}

}  // namespace
}  // namespace hv
