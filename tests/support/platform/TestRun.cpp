/*
 * Matches logged lines with the expectations now alive. Each one enters a shared list when made
 * and leaves it when destroyed, and one mutex guards both the list and the counts that Claim
 * raises.
 */
#include "tests/support/platform/TestRun.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace hv::test {
namespace {

std::mutex mutex;
std::vector<ExpectLoggedError*> expectations;

}  // namespace

ExpectLoggedError::ExpectLoggedError(std::string part) : _part(std::move(part)) {
    const std::lock_guard lock(mutex);
    expectations.push_back(this);
}

ExpectLoggedError::~ExpectLoggedError() {
    const std::lock_guard lock(mutex);
    std::erase(expectations, this);
    EXPECT_GT(_count, 0) << "No error was logged that contains: " << _part;
}

bool ExpectLoggedError::Claim(std::string_view line) {
    const std::lock_guard lock(mutex);
    // Going backwards gives the line to the newest match alone; an older expectation of the same
    // text does not count it.
    for (auto expectation = expectations.rbegin(); expectation != expectations.rend(); ++expectation) {
        if (line.find((*expectation)->_part) == line.npos) continue;
        ++(*expectation)->_count;
        return true;
    }
    return false;
}

}  // namespace hv::test
