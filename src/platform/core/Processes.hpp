#pragma once

#include <optional>
#include <string>

namespace hv {

/// What the system tells of the processes of this machine.
class Processes {
public:
    /// When the process began, in the system's ticks since boot; none when no process of that number runs.
    static std::optional<std::string> StartOf(long pid);
    /// This process's number.
    static long ThisId();
    /// The machine's name as the system gives it; empty when it gives none.
    static std::string HostName();
};

}  // namespace hv
