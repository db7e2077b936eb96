/*
 * Runs the benchmarks and returns 2 for an unknown argument or when nothing ran, 1 when a budget
 * is exceeded, and 0 otherwise.
 */
#include <benchmark/benchmark.h>

#include <cstdio>

#include "benchmarks/Budget.hpp"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 1) {
        std::fprintf(stderr, "halvane-bench: unknown argument '%s'; try --help\n", argv[1]);
        return 2;
    }
    const bool ranAny = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    if (!ranAny) return 2;
    return hv::bench::IsAnyBudgetExceeded() ? 1 : 0;
}
