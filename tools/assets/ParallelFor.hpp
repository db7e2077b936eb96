#pragma once

#include <cstddef>
#include <functional>

namespace hv::pipeline {

/// Calls `body` for 0 to count - 1 on all cores, and rethrows the failure with the lowest index.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

}  // namespace hv::pipeline
