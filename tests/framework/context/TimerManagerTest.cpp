/*
 * Checks the timer's deltas, its scale and its one-second tick by stepping a simulated clock and
 * noting the passes that ticked.
 */
#include <gmock/gmock.h>

#include "framework/context/TimerManager.hpp"
#include "platform/core/Time.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(TimerManager, TheTimerKeepsItsPrecisionAndNeverCatchesUp) {
    test::TestRun run;
    TickManager tick;
    TimerManager timer{tick};
    int pass = 0;
    std::vector<int> seconds;
    const auto passes = [&](int count, double each) {
        for (int i = 0; i < count; ++i) {
            ++pass;
            test::RunTicked(run, tick, 1, each);
        }
    };
    // Thirty days are 2,592,000 seconds, where neighbouring floats lie 0.25 apart. A delta of
    // 0.016 survives only if the times are kept more precisely.
    Clock::Skip(24h * 30);
    timer.ONE_SECOND_TICK.Add([&] { seconds.push_back(pass); });
    passes(3, 0.016);
    EXPECT_NEAR(timer.DeltaTime(), 0.016, 0.0011);
    // A negative scale acts as zero: scaled time stands still while unscaled time gains 3.5
    // seconds.
    timer.SetTimeScale(-1);
    passes(1, 3.5);
    EXPECT_EQ(timer.DeltaTime(), 0);
    EXPECT_NEAR(timer.UnscaladeTime() - timer.Time(), 3.5, 0.002);
    timer.SetEnabled(false);
    passes(1, 2);
    // Pass 4 covers 3.5 seconds but ticks once, and pass 5 is silent because the timer is
    // disabled.
    EXPECT_THAT(seconds, ElementsAre(1, 4)) << "the passes in which a second ticked";
}

}  // namespace
}  // namespace hv
