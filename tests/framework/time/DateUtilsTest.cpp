/*
 * Pins clock texts, week boundaries, list tails and a random pick to worked values.
 */
#include <gmock/gmock.h>

#include "framework/time/DateUtils.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

using namespace std::chrono_literals;

TEST(DateUtils, ClockTextsOfSpansShowOnlyWhatFits) {
    EXPECT_EQ(DateUtils::Tommss(3725), "02:05");
    // Whole days are dropped here, so 25 hours read as 1, just as Tommss above drops the hour of
    // 1:02:05. ToAHAHmmss below keeps counting, to 26.
    EXPECT_EQ(DateUtils::ToHHmmss(TimeSpan(25h)), "01:00:00");
    EXPECT_EQ(DateUtils::ToAHAHmmss(DateTime{TimeSpan(26h + 3min + 4s).count()}), "26:03:04");
    EXPECT_EQ(DateUtils::ToHHmmssFFF(DateTime::Of({2026, 12, 28, 10, 20, 30}) + 450ms), "10:20:30.45");
}

TEST(DateUtils, TheWeekEndsOnSaturdayAtMidnight) {
    const DateTime wednesday = DateTime::Of({2026, 12, 23, 10, 20, 30}) + 456ms;
    // The time of day goes back to midnight but the 456 ms stay. Starting on a Saturday, the
    // result is the next one, a week later.
    EXPECT_EQ(DateUtils::GetTimeForEndWeek(wednesday), DateTime::Of({2026, 12, 26}) + 456ms);
    const DateTime saturday = DateTime::Of({2026, 12, 26, 10, 0, 0});
    EXPECT_EQ(DateUtils::GetTimeForEndWeek(saturday), DateTime::Of({2027, 1, 2}));
    EXPECT_EQ(DateUtils::FirstDateOfWeek(DateTime::Of({2026, 12, 28, 9, 0, 0}), 1), DateTime::Of({2026, 12, 28}));
    EXPECT_EQ(DateUtils::SubstractPositive(saturday, saturday), DateTime{0});
}

TEST(DateUtils, TakeLastKeepsTheOrder) {
    const std::vector<int> items{1, 2, 3};
    EXPECT_THAT(TakeLast(&items, 2), testing::ElementsAre(2, 3));
    // A count beyond the size gives the whole list; only a null list throws.
    EXPECT_THAT(TakeLast(&items, 5), testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(TakeLast(&items, 0).empty());
    EXPECT_THROW(TakeLast<int>(nullptr, 1), std::invalid_argument);
    test::TestRun run;
    EXPECT_EQ(GetRandom<int>({}), 0);
}

}  // namespace
}  // namespace hv
