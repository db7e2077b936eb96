/*
 * Checks date and time span parsing, the clocks and the random ranges of the core. The text forms
 * are compared with exact strings, down to seven decimals of a second. The clock test needs a
 * TestRun, whose frames move the time on, while the others call plain functions.
 */
#include "platform/core/Time.hpp"

#include <gtest/gtest.h>

#include "platform/core/Random.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, ReadsIsoDatesAndRefusesImpossibleOnes) {
    const struct {
        const char* text;
        const char* read;
    } cases[] = {{"2020-09-13T12:26:40", "2020-09-13T12:26:40"},
                 {"2020-09-13T12:26:40.5Z", "2020-09-13T12:26:40.5000000"},
                 {"2020-01-01T01:00:00+02:00", "2019-12-31T23:00:00"},
                 {"0001-01-01", "0001-01-01T00:00:00"},
                 {"2021-02-29", "none"},
                 {"2020-09-13T25:00:00", "none"},
                 {"2020-09-13T12:26:40 PM", "none"}};
    for (const auto& [text, read] : cases) {
        const std::optional<DateTime> date = DateTime::Parse(text);
        EXPECT_EQ(date ? date->ToIso() : "none", read) << text;
    }
    EXPECT_EQ(DateTime::FromUnixSeconds(1'600'000'000).ToIso(), "2020-09-13T12:26:40");
    EXPECT_EQ(DateTime::FromUnixSeconds(1'600'000'000).DayOfWeek(), 0);
    // Seconds far beyond the last date end at the maximum instead of overflowing.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
}

TEST(TimeSpan, SurvivesItsTextForm) {
    EXPECT_EQ(ParseTimeSpan("00:30:00"), TimeSpan(30min));
    EXPECT_EQ(ParseTimeSpan("30 minutes"), std::nullopt);
    // 49 hours make 2 days and 1 hour, and 1500 ms make 1.5 seconds. The one minus sign in the
    // text covers the whole span.
    const TimeSpan odd = -(49h + 1500ms);
    EXPECT_EQ(FormatTimeSpan(odd), "-2.01:00:01.5000000");
    EXPECT_EQ(ParseTimeSpan(FormatTimeSpan(odd)), odd);
}

TEST(Clock, ChangingTheDeviceTimeLeavesTheSteadyClockAlone) {
    test::TestRun run;
    Time::SetScale(0.5f);
    run.RunFor(2);
    Clock::SetUtcNow(Clock::UtcNow() + 24h);
    Clock::Skip(10s);

    // Two seconds at half scale are one second of game time. The steady clock ignores the scale
    // but counts the skip, so it shows 2 + 10 = 12, and the added day is left out of it.
    EXPECT_NEAR(Time::Now(), 1, 1e-4);
    EXPECT_NEAR(TotalSeconds(Clock::SteadyUtcNow() - Clock::VirtualStart()), 12, 1e-4);
    EXPECT_EQ(Clock::UtcNow() - Clock::SteadyUtcNow(), 24h);
}

TEST(Random, RangesAreHalfOpen) {
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace hv
