#pragma once

#include <stdexcept>
#include <thread>

namespace hv {

class ThreadException : public std::logic_error {
public:
    ThreadException() : std::logic_error("Called outside the main thread") {}
};

/// Remembers the thread that made it as the main one.
class ThreadEnvironment {
public:
    bool IsEnviromentThread() const { return std::this_thread::get_id() == Id; }

    void AssertEnviromentThread() const {
        if (!IsEnviromentThread()) throw ThreadException();
    }

    std::thread::id Id = std::this_thread::get_id();
};

}  // namespace hv
