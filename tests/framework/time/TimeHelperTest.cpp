/*
 * Checks how lengths of time become text, and how the time left to a timestamp is counted.
 * LocalizeFormats replaces texts that the later calls use, so the expectations after it hold only
 * in this order.
 */
#include "framework/time/TimeHelper.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/time/Countdown.hpp"
#include "framework/util/Helper.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "tests/framework/ExpectTexts.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

using namespace std::chrono_literals;
using test::ExpectTexts;

TEST(TimeHelper, WritesDurationsInTheCurrentLanguage) {
    test::TestRun run;
    // 90061 s is 1 d 1 h 1 min 1 s, and 694861 s is a week more; Format leaves out the smallest
    // units there, and skips the zero minutes of 3605. The second argument of FormatTimer is a
    // limit in hours: 25 hours stay a clock under 48 but turn into days under 24. FormatCountdown
    // turns to days at 259200 s, exactly three days. The last case takes 60 s off 12:26:40.
    ExpectTexts({{TimeHelper::Format(307, true, false, false, false), "0:05:07"},
                 {TimeHelper::Format(0, false, true, false, false), "0s"},
                 {TimeHelper::Format(3605, false, true, false, false), "1h 5s"},
                 {TimeHelper::Format(90061, false, true, false, true), "1d 1h 1m"},
                 {TimeHelper::Format(694'861, false, true, true, true), "1w 1d 1h"},
                 {TimeHelper::Format(NAN, true, false, false, false), "0s"},
                 {TimeHelper::Format(INFINITY, true, false, false, false), "0s"},
                 {TimeHelper::FormatTimer(90061, 48), "25:01:01"},
                 {FormatCountdown(259'199), "71:59:59"},
                 {TimeHelper::FormatDynamicTimer(3605), "1h 00m 05s"},
                 {TimeHelper::FormatDynamicTimer(90061, 2), "1d 01h"},
                 {TimeFormatter::ToTimeString(7min + 3s), "07:03"},
                 {TimeFormatter::ToTimeString(26h + 7min + 3s), "26:07:03"},
                 {TimeHelper::DateTimeFormatFrom(DateOptions::ToDateTime(1'600'000'000), 60), "13/09/2020 12:25"}});

    // The text of the days places their number, with a space or without.
    TimeHelper::LocalizeFormats([](std::string_view key) { return key == "TXT_DAYS" ? "{0}日" : ToUpperAscii(key); });
    ExpectTexts({{TimeHelper::Format(90061, false, true, false, true), "1D 1H 1M"},
                 {TimeHelper::Format(-1, false, true, false, true), "0S"},
                 {TimeHelper::FormatTimer(90061, 24), "1日"},
                 {FormatCountdown(259'200), "3日"},
                 {TimeHelper::FormatHours(7200), "2H"},
                 {Helper::SecondToHours(90'000), "25H"}});

    // With a second function, the timers take the whole day text from it, number included or not,
    // while Format still writes its own "1D".
    TimeHelper::LocalizeFormats(ToUpperAscii, [](int64_t days) { return days == 1 ? "1 Tag" : "Tage"; });
    ExpectTexts({{TimeHelper::FormatTimer(90061, 24), "1 Tag"},
                 {FormatCountdown(259'200), "Tage"},
                 {TimeHelper::Format(90061, false, true, false, true), "1D 1H 1M"}});
}

TEST(TimeHelper, TimeLeftIgnoresChangesOfTheDevicesClock) {
    test::TestRun run;
    const int64_t now = TimeHelper::UtcTimestamp();
    // The device's clock jumps two days ahead, yet the results below still count from the earlier
    // timestamp.
    Clock::SetUtcNow(Clock::UtcNow() + 48h);
    EXPECT_EQ(TimeHelper::ExpireTimeInSeconds(now - 5), -5);
    EXPECT_EQ(TimeHelper::ExpireTimeInHours(now - 5), 0);
    // Time left under an hour counts as 1, so 0 means expired; longer times are cut to whole
    // hours, 2 h 59 min giving 2.
    EXPECT_EQ(TimeHelper::ExpireTimeInHours(now + 30), 1);
    EXPECT_EQ(TimeHelper::ExpireTimeInHours(now + int64_t{3} * 3600 - 60), 2);
}

}  // namespace
}  // namespace hv
