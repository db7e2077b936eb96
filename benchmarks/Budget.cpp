#include "benchmarks/Budget.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <time.h>

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;
bool isExceeded = false;

}  // namespace

// The sanitizer brings its own allocator, so under it nothing is counted.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace hv::bench {

std::int64_t Allocations() { return allocations; }

void ReportCount(benchmark::State& state, const char* name, double count, double limit) {
    state.counters[name] = count;
    if (count > limit) Fail(state, fmt::format("{} is {}, above its limit of {}", name, count, limit));
}

void ReportRate(benchmark::State& state, const char* name, double rate, double least) {
    state.counters[name] = rate;
    if (rate < least) Fail(state, fmt::format("{} is {}, below its least of {}", name, rate, least));
}

void Fail(benchmark::State& state, const std::string& why) {
    isExceeded = true;
    state.SkipWithError(why.c_str());
}

bool IsAnyBudgetExceeded() { return isExceeded; }

namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double ThreadCpuSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }
double MillisecondsEach(const benchmark::State& state, double start) {
    return (ThreadCpuSeconds() - start) / static_cast<double>(state.iterations()) * 1000;
}

double ProcessCpuSeconds() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }
double WallSeconds() { return Seconds(CLOCK_MONOTONIC); }

double MillisecondsSince(std::clock_t start) {
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace hv::bench
