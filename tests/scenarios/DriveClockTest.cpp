#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/Time.hpp"
#include "tools/drive/Driver.hpp"

// The driver's two clocks: the virtual one moves by the frames alone, to the tick; the machine's keeps the machine's
// time, between commands as well, with frames that keep pace with it.
namespace hv::drive {
namespace {

using namespace std::chrono_literals;

DateTime MachineNow() {
    return DateTime::UnixEpoch() + std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan Apart(DateTime a, DateTime b) { return a > b ? a - b : b - a; }

TEST(DriveClock, TheVirtualClockMovesByTheFramesAloneAndExactly) {
    Driver driver;
    const DateTime start = Clock::UtcNow();
    EXPECT_EQ(start, Clock::VirtualStart());
    driver.Execute("wait 600");
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(Clock::UtcNow() - start, 600s);
}

TEST(DriveClock, TheMachinesClockKeepsTheMachinesTime) {
    Driver driver(DriverOptions{.isOnMachineClock = true});
    EXPECT_LT(Apart(Clock::UtcNow(), MachineNow()), 1s);
    const auto started = std::chrono::steady_clock::now();
    driver.Execute("wait 1");
    EXPECT_GE(std::chrono::steady_clock::now() - started, 900ms) << "the frames keep pace with the clock";
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(Apart(Clock::UtcNow(), MachineNow()), 100ms) << "time passes between commands";
}

}  // namespace
}  // namespace hv::drive
