#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/core/Math.hpp"

namespace hv::test {

/// An X server of the test's own (Xvfb), on which windows open for as long as it lives.
class VirtualDesktop {
public:
    explicit VirtualDesktop(Vec2i size);
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    /// Runs xdotool commands, in which %1 is the window of that title. Throws if they fail.
    void Act(const std::string& title, const std::string& commands) const;
    /// The size that the X server gives the window of that title, whatever its program believes. Throws if there is
    /// none.
    Vec2i WindowSize(const std::string& title) const;
    /// Runs a window manager on the desktop until the desktop ends, as designers' and players' desktops have one: it
    /// decides the size of maximised windows. Throws if it does not start.
    void StartWindowManager();

private:
    FILE* _server;
    pid_t _process = 0;
    pid_t _windowManager = 0;
    std::optional<std::string> _formerDisplay;
};

}  // namespace hv::test
