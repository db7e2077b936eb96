/*
 * Feeds `CSTimer` fixed slices of time by hand and checks firing, resetting and turning its
 * progress around.
 */
#include <gtest/gtest.h>

#include "clans/hub/CSAnalytics.hpp"

namespace hv::clans {
namespace {

TEST(ClanTimer, CountsDownOnceOrInALoop) {
    using util::CSTimer;
    int fired = 0;
    CSTimer once(2.0F, [&] { ++fired; });
    once.SetEnable(true);
    // Eight steps of 0.5 make 4 seconds, twice the duration, so a repeating timer would fire
    // again.
    for (int i = 0; i < 8; ++i) once.Update(0.5F);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(once.Enable());

    CSTimer zero(0.0F, true);
    zero.SetEnable(true);
    EXPECT_FALSE(zero.Enable());
    EXPECT_EQ(zero.Progress(), 0.0F);

    CSTimer timer(2.0F, true);
    timer.Reset(0.5F);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.5F);
    timer.Reset(3.0F);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 2.0F);
    timer.Update(0.5F);  // A quarter through.
    timer.ToggleProgress(4.0F);
    EXPECT_FLOAT_EQ(timer.Duration(), 4.0F);
    // Progress is mirrored and carried over to the new duration: 0.25 of 2 seconds becomes 0.75 of
    // 4. A negative duration mirrors but keeps the 4.
    EXPECT_FLOAT_EQ(timer.Progress(), 0.75F);
    timer.ToggleProgress(-1.0F);
    EXPECT_FLOAT_EQ(timer.Duration(), 4.0F);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.25F);
}

}  // namespace
}  // namespace hv::clans
