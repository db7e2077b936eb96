#include "tests/support/platform/VirtualDesktop.hpp"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace hv::test {

VirtualDesktop::VirtualDesktop(Vec2i size) {
    // The shell tells its process id, and the server that takes its place the number of a free display.
    const std::string command =
        fmt::format("echo $$; exec Xvfb -displayfd 1 -nolisten tcp -terminate 60 -screen 0 {}x{}x24", size.x, size.y);
    _server = popen(command.c_str(), "r");
    int display = 0;
    if (!_server || std::fscanf(_server, "%d %d", &_process, &display) != 2)
        throw std::runtime_error("Xvfb did not start");

    if (const char* former = std::getenv("DISPLAY")) _formerDisplay = former;
    setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
}

VirtualDesktop::~VirtualDesktop() {
    kill(_process, SIGTERM);
    pclose(_server);
    if (_formerDisplay) {
        setenv("DISPLAY", _formerDisplay->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

void VirtualDesktop::Act(const std::string& title, const std::string& commands) const {
    const std::string command = fmt::format("timeout 30 xdotool search --sync --name '{}' {}", title, commands);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace hv::test
