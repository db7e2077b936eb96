/*
 * Checks that the server's clock follows the time that has passed, not the number of ticks, and
 * that it is up to date when the application resumes. Both tests set the clock to 1000 and skip
 * time virtually, so neither waits.
 */
#include "system/GameManager.hpp"

#include <gtest/gtest.h>

#include "framework/time/TimeHelper.hpp"
#include "platform/core/Time.hpp"
#include "stubs/IApplication.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/system/ShellServices.hpp"

namespace hv::system {
namespace {

TEST_F(ShellServices, TheServerClockFollowsRealTimeHoweverOftenItIsTicked) {
    const auto game = injector.Make<GameManager>();
    game->SetServerTime(1000);
    Clock::Skip(std::chrono::milliseconds(60'500));
    // No time passes between the two ticks, so both must read 1060, the 60.5 skipped seconds
    // without their half. Counting ticks would give 1001, then 1002.
    for (int tick = 0; tick < 2; ++tick) {
        timer.ONE_SECOND_TICK.Invoke();
        EXPECT_EQ(TimeHelper::ServerTimeUTC(), 1060);
    }
}

TEST_F(ShellServices, TheServerClockHasMovedOnBeforeAnyManagerHearsOfTheResume) {
    test::FakeLocalData data;
    shell::IApplicationStub application;
    injector.Map<persistence::ILocalDataManager>().ToValue(data);
    injector.Map<shell::IApplication>().ToValue(application);
    const auto game = injector.Make<GameManager>();
    game->EarlyInit();
    game->SetServerTime(1000);
    int64_t seenOnResume = 0;
    // This listener is added after EarlyInit, and must already read 8200 when the signal reaches
    // it.
    application.RESUME.Add(this, [&] { seenOnResume = TimeHelper::ServerTimeUTC(); });  // as the lives do, later
    Clock::Skip(std::chrono::hours(2));
    application.RESUME.Invoke();
    EXPECT_EQ(seenOnResume, 1000 + 2 * 3600);
}

}  // namespace
}  // namespace hv::system
