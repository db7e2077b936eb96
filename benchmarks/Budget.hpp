#pragma once

#include <cstdint>
#include <ctime>

namespace benchmark {
class State;
}

namespace hv::bench {

/// How often `new` has been called on this thread.
std::int64_t Allocations();

/// Shows a count beside the benchmark's time, and fails the benchmark and the program when it is above `limit`.
void ReportCount(benchmark::State& state, const char* name, double count, double limit);
bool IsAnyBudgetExceeded();

/// The processor time that this thread has used, in seconds.
double ThreadCpuSeconds();

/// The processor's time since `start`, a reading of std::clock, in milliseconds.
double MillisecondsSince(std::clock_t start);

}  // namespace hv::bench
