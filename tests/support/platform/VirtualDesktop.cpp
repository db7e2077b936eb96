/*
 * Starts a private X server and points DISPLAY at it, so that programs started afterwards open
 * their windows there. The window manager and the xdotool and xprop commands find the server
 * through that variable too. The destructor ends both processes and puts the former DISPLAY back.
 */
#include "tests/support/platform/VirtualDesktop.hpp"

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace hv::test {

VirtualDesktop::VirtualDesktop(Vec2i size) {
    // The shell tells its process id, and the server that takes its place the number of a free display.
    const std::string command =
        fmt::format("echo $$; exec Xvfb -displayfd 1 -nolisten tcp -terminate 60 -screen 0 {}x{}x24", size.x, size.y);
    // `exec` keeps the shell's process id, so the number echoed first is the server's own. Reading
    // both numbers also waits until the server has chosen its display.
    _server = popen(command.c_str(), "r");
    int display = 0;
    if (!_server || std::fscanf(_server, "%d %d", &_process, &display) != 2)
        throw std::runtime_error("Xvfb did not start");

    if (const char* former = std::getenv("DISPLAY")) _formerDisplay = former;
    setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
}

VirtualDesktop::~VirtualDesktop() {
    if (_windowManager > 0) {
        kill(_windowManager, SIGTERM);
        waitpid(_windowManager, nullptr, 0);
    }
    // The signal goes before pclose, which waits for the process to end.
    kill(_process, SIGTERM);
    pclose(_server);
    if (_formerDisplay) {
        setenv("DISPLAY", _formerDisplay->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

void VirtualDesktop::StartWindowManager() {
    _windowManager = fork();
    if (_windowManager < 0) throw std::runtime_error("no window manager: cannot start a process");
    // The child leaves by _exit, so that it does not run the exit handlers or flush the buffers it
    // copied from the test's process.
    if (_windowManager == 0) {
        // What it says of its menus and themes is of no interest here.
        if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    // It is up once it has taken the root window's frame: the desktop then names a window manager.
    for (int tries = 0; tries < 100; ++tries) {
        if (std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") == 0) return;
        // A manager that has already ended ends the wait early; otherwise there are up to 100
        // tries with pauses of 50 ms, about five seconds besides the commands' own time.
        if (waitpid(_windowManager, nullptr, WNOHANG) == _windowManager) break;
        usleep(50'000);
    }
    throw std::runtime_error("the window manager (openbox) did not start");
}

Vec2i VirtualDesktop::WindowSize(const std::string& title) const {
    const std::string command =
        fmt::format("timeout 30 xdotool search --sync --name '{}' getwindowgeometry --shell", title);
    FILE* answer = popen(command.c_str(), "r");
    if (!answer) throw std::runtime_error("failed: " + command);
    // A line that does not match leaves the numbers as they are, so -1 afterwards means that the
    // answer lacked that dimension.
    Vec2i size{-1, -1};
    for (char line[128]; std::fgets(line, sizeof line, answer);) {
        std::sscanf(line, "WIDTH=%d", &size.x);
        std::sscanf(line, "HEIGHT=%d", &size.y);
    }
    // The exit status matters as well: `--sync` waits for the window to appear, and `timeout` ends
    // that wait after 30 seconds with a failure.
    if (pclose(answer) != 0 || size.x < 0 || size.y < 0) throw std::runtime_error("failed: " + command);
    return size;
}

void VirtualDesktop::Act(const std::string& title, const std::string& commands) const {
    // The search puts the window it finds on xdotool's stack, and the commands chained after it in
    // the same call act on that.
    const std::string command = fmt::format("timeout 30 xdotool search --sync --name '{}' {}", title, commands);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace hv::test
