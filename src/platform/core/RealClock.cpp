/*
 * Reads POSIX clocks through one helper that joins whole seconds and nanoseconds into a double.
 * The clocks have different starting points, so only differences between readings of the same one
 * mean anything.
 */
#include "platform/core/RealClock.hpp"

#include <time.h>

namespace hv {
namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double RealClock::ThreadSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }
double RealClock::ProcessSeconds() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }
double RealClock::WallSeconds() { return Seconds(CLOCK_MONOTONIC); }

}  // namespace hv
