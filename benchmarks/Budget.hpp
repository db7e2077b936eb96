#pragma once

#include <cstdint>
#include <string>

namespace benchmark {
class State;
}

namespace hv::bench {

/// How often `new` has been called on this thread.
std::int64_t Allocations();

/// Shows a count beside the benchmark's time, and fails the benchmark and the program when it is above `limit`.
void ReportCount(benchmark::State& state, const char* name, double count, double limit);
/// Shows a rate beside the benchmark's time, and fails the benchmark and the program when it is below `least`.
void ReportRate(benchmark::State& state, const char* name, double rate, double least);
/// Fails the benchmark and the program: a benchmark that could not measure what it is for has not met its budget.
void Fail(benchmark::State& state, const std::string& why);
bool IsAnyBudgetExceeded();

/// This thread's processor time since `start`, a reading of `RealClock::ThreadSeconds`, for each of the benchmark's
/// iterations, in milliseconds.
double MillisecondsEach(const benchmark::State& state, double start);

}  // namespace hv::bench
