#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace hv {

class Runtime;

/// No window or no graphics context can be had. The message is one line for the player.
class DisplayError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's window on the desktop. It turns drawing on, keeps Screen and Application up to date and feeds Input.
/// Make it after the Runtime and before anything is drawn.
class Window {
public:
    /// Opens where and as large as the player left it in the last run, as the stored settings keep it, or else at the
    /// size of Screen in the middle of the desktop; never larger than the desktop. Throws DisplayError.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Steps the runtime in real time, no faster than the target frame rate, until the application is asked to quit.
    /// No frames run while the window is minimised. Throws DisplayError once the display is lost, with no frame
    /// after the news.
    void Run(Runtime& runtime);
    /// Handles what the desktop has sent. `Run` does so before each frame.
    void PollEvents();
    /// The display's connection is gone, as the windowing library tells its callbacks: the loop ends without asking
    /// the player. Safe from any thread and from inside the library.
    static void ReportLostDisplay();

private:
    class Desktop;

    std::unique_ptr<Desktop> _desktop;
};

}  // namespace hv
