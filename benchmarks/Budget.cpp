/*
 * Counts the calling thread's uses of the replaced global `new` and turns a benchmark's figures
 * into a pass or a failure. Both reports store their figure as a counter first and compare it
 * after, so a figure that misses its budget is still recorded. A miss goes through `Fail`, which
 * stops that benchmark with an error and raises a flag for the whole program that nothing here
 * lowers.
 */
#include "benchmarks/Budget.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <new>

#include "platform/core/RealClock.hpp"

namespace {

thread_local std::int64_t allocations = 0;
bool isExceeded = false;

}  // namespace

// The sanitizer brings its own allocator, so under it nothing is counted.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would pass for exhausted memory here, so an empty request
    // takes one byte.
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

double MillisecondsEach(const benchmark::State& state, double start) {
    return (RealClock::ThreadSeconds() - start) / static_cast<double>(state.iterations()) * 1000;
}

}  // namespace hv::bench
