#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

namespace hv::bench {

/// How often `new` has been called on this thread.
std::int64_t Allocations();

/// Shows a count beside the benchmark's time, and fails the benchmark and the program when it is above `limit`.
void ReportCount(benchmark::State& state, const char* name, double count, double limit);
bool IsAnyBudgetExceeded();

}  // namespace hv::bench
