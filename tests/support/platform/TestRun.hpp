#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Runtime.hpp"

namespace hv::test {

/// A run of the game for one test: virtual time, no drawing, a fixed seed. Declare it before everything that
/// lives in it.
using TestRun = Runtime;

/// Every error or exception that is logged fails the running test, unless one of these expects it.
/// The test also fails when the expectation ends with no line having matched.
class ExpectLoggedError {
public:
    explicit ExpectLoggedError(std::string part);
    ~ExpectLoggedError();
    ExpectLoggedError(const ExpectLoggedError&) = delete;
    ExpectLoggedError& operator=(const ExpectLoggedError&) = delete;

    int Count() const { return _count; }

    /// Counts the line with the newest expectation whose text it contains; false when there is none.
    static bool Claim(std::string_view line);

private:
    std::string _part;
    int _count = 0;
};

/// The message of what `work` throws, or "nothing thrown".
template <class F>
std::string ErrorOf(F work) {
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "nothing thrown";
}

}  // namespace hv::test
