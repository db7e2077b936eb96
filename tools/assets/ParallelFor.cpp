/*
 * Spreads calls over threads that draw their next index from one atomic counter, so a slow call
 * holds up only its own thread.
 */
#include "tools/assets/ParallelFor.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace hv::pipeline {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                body(index);
            } catch (...) {
                // Each index has its own slot, so no lock is needed, and the remaining calls still
                // run.
                failures[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // The calling thread works too: 4 cores and 10 calls start 3 helpers. An unknown core
        // count is 0 and starts none.
        while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
            helpers.emplace_back(work);
        }
        work();
    }
    // The helpers joined at the end of the block above, so the slots are final.
    for (const auto& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace hv::pipeline
