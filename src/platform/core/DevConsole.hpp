#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hv {

/// The developers' console: named actions that a tester can list and run. An action stays for the rest of the run.
class DevConsole {
public:
    /// A second action of the same name replaces the first.
    static void Register(std::string name, std::function<void()> action);
    /// In the order they were first registered.
    static std::vector<std::string> Names();
    /// False when no action has that name.
    static bool Run(const std::string& name);
};

}  // namespace hv
