#include "platform/render/Window.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Display.hpp"
#include "platform/render/SdlInput.hpp"
#include "platform/render/WindowPlacement.hpp"
#include "platform/render/X11Connection.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace hv {
namespace {

constexpr float MostOfDesktop = 0.92f;
constexpr int SmallestSide = 240;
constexpr int PausedPollMilliseconds = 100;
constexpr int FrameWaitMilliseconds = 100;
constexpr int FramePollMilliseconds = 5;

/// Once set, nothing more is asked of the display, not even to close the window: the calls would reach a connection
/// that is gone. Set from the windowing library's callbacks.
std::atomic<bool> displayLost = false;

/// The context and window of a lost display, which are not destroyed.
struct {
    void* context;
    SDL_Window* window;
} leftBehind{};

[[noreturn]] void Fail(std::string_view problem) { throw DisplayError(fmt::format("{}: {}", problem, SDL_GetError())); }

/// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen.
std::string VideoDrivers() {
    const auto variable = [](const char* name) { return std::string(SDL_getenv(name) ? SDL_getenv(name) : ""); };
    if (std::string chosen = variable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
    std::vector<std::string> drivers;
    if (!variable("DISPLAY").empty()) drivers.emplace_back("x11");
    if (!variable("WAYLAND_DISPLAY").empty()) drivers.emplace_back("wayland");
    if (drivers.empty()) throw DisplayError("There is no display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
    return Join(drivers, ",");
}

/// Keeps SDL's video running.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers().c_str());
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    Video(const Video&) = delete;
    ~Video() {
        if (!displayLost) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

/// Where the player last left the window, kept with the profile's settings: its place and size in the desktop's
/// units while it was neither maximised nor full-screen, and whether it was maximised.
struct Placement {
    static constexpr char X[] = "window.x";
    static constexpr char Y[] = "window.y";
    static constexpr char Width[] = "window.width";
    static constexpr char Height[] = "window.height";
    static constexpr char Maximised[] = "window.maximized";

    std::optional<Vec2i> place;
    std::optional<Vec2i> size;
    bool isMaximised = false;

    static Placement Stored() {
        Placement placement;
        if (StoredSettings::HasKey(X) && StoredSettings::HasKey(Y))
            placement.place = Vec2i(StoredSettings::GetInt(X), StoredSettings::GetInt(Y));
        const Vec2i size(StoredSettings::GetInt(Width), StoredSettings::GetInt(Height));
        if (size.x >= SmallestSide && size.y >= SmallestSide) placement.size = size;
        placement.isMaximised = StoredSettings::GetInt(Maximised) == 1;
        return placement;
    }
};

/// The usable areas of the screens of this start, the main one first.
std::vector<DesktopArea> Screens() {
    std::vector<DesktopArea> screens;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            screens.push_back({{bounds.x, bounds.y}, {bounds.w, bounds.h}});
    }
    return screens;
}

Vec2i FittedToDesktop(Vec2i size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h)) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(size);
    return Vec2(size) * (std::min(room.x, room.y) * MostOfDesktop);
}

class WindowSurface final : public Surface {
public:
    WindowSurface(const std::string& title, Vec2i size, const Placement& placement) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        // A kept place may lie on a screen that is gone, or that is turned or smaller now.
        Vec2i place(SDL_WINDOWPOS_CENTERED);
        if (placement.place) {
            const DesktopArea placed = PlaceOnScreens(Screens(), {*placement.place, placement.size.value_or(size)});
            place = placed.place;
            size = placed.size;
        } else {
            size = FittedToDesktop(placement.size.value_or(size));
        }
        _window.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, size.x, size.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                           (placement.isMaximised ? SDL_WINDOW_MAXIMIZED : 0)));
        if (!_window) Fail("Cannot open a window");
        _context.reset(SDL_GL_CreateContext(_window.get()));
        if (!_context) Fail("Cannot draw with OpenGL ES 3");
        if (!placement.isMaximised) FitWithFrame();
        SDL_SetWindowMinimumSize(_window.get(), SmallestSide, SmallestSide);
        SDL_GL_SetSwapInterval(0);  // The loop keeps the pace.
        SDL_StopTextInput();
    }

    SDL_Window* Native() const { return _window.get(); }

    /// The frame that the window manager draws around the window, the title bar above it among them, is known once
    /// the window shows: the window is moved or shrunk as far as it must for all of it to stand on a screen.
    void FitWithFrame() {
        // The window manager says what its frame is as it takes the window in; one that has said nothing after a
        // tenth of a second draws none, or keeps it to itself.
        WindowFrame frame;
        for (int waited = 0;; waited += FramePollMilliseconds) {
            SDL_PumpEvents();
            if (SDL_GetWindowBordersSize(_window.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
                return;
            if (frame.Edges() != Vec2i(0)) break;
            if (waited >= FrameWaitMilliseconds) return;
            SDL_Delay(FramePollMilliseconds);
        }
        Vec2i inside;
        Vec2i size;
        SDL_GetWindowPosition(_window.get(), &inside.x, &inside.y);
        SDL_GetWindowSize(_window.get(), &size.x, &size.y);
        const DesktopArea shown{inside - frame.TopLeft(), size};
        const DesktopArea placed = PlaceOnScreens(Screens(), shown, frame);
        if (placed.size != size) SDL_SetWindowSize(_window.get(), placed.size.x, placed.size.y);
        if (placed.place != shown.place)
            SDL_SetWindowPosition(_window.get(), placed.place.x + frame.left, placed.place.y + frame.top);
    }

    /// A window always has its pixels.
    Vec2i Pixels() const {
        Vec2i pixels;
        SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
        return pixels;
    }
    std::optional<Vec2i> WindowPixels() const override { return Pixels(); }

    void Present() override {
        try {
            // A swap that starts on a connection that is gone can turn in the graphics driver for good; reading what
            // the desktop has sent first finds out, and the events wait in their queue for the next frame.
            SDL_PumpEvents();
            SDL_GL_SwapWindow(_window.get());
        } catch (const X11ConnectionLost&) {
            Window::ReportLostDisplay();  // Heard of already; the loop ends after this frame.
        }
    }

    ~WindowSurface() override {
        if (!displayLost) return;
        // What is left of them goes with the process.
        leftBehind = {_context.release(), _window.release()};
    }

private:
    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace

class Window::Desktop final : public Tracked {
public:
    explicit Desktop(const std::string& title) {
        displayLost = false;
        Display::Current().Close();
        auto surface = std::make_unique<WindowSurface>(title, Screen::Size(), Placement::Stored());
        _surface = surface.get();
        Display::Current().Open(std::move(surface));
        Screen::SetSize(_surface->Pixels());
        Screen::Changed().Add(this, &Desktop::FollowScreen);
        Application::BackgroundRequested().Add(this, [this] { SDL_MinimizeWindow(_surface->Native()); });
        InputFeed::SetKeyboardHost(&_input);
        Application::SetDrawing(true);
        ThrowOnLostX11Connection(&Window::ReportLostDisplay);
    }

    ~Desktop() {
        Application::SetDrawing(false);
        InputFeed::SetKeyboardHost(nullptr);
        Display::Current().Close();
    }

    void Dispatch(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            Application::RequestClose();
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event.window);
        } else {
            _input.Feed(event, WindowSize());
        }
    }

private:
    /// In the desktop's units, which on a dense display are larger than pixels.
    Vec2i WindowSize() const {
        Vec2i size;
        SDL_GetWindowSize(_surface->Native(), &size.x, &size.y);
        return size;
    }

    bool IsMaximisedOrFullScreen() const {
        return (SDL_GetWindowFlags(_surface->Native()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0;
    }

    /// What the desktop has made of the window, for the next run. A maximised window keeps the place and size that
    /// it had before, to come back to.
    void KeepPlacement() {
        const bool isMaximised = IsMaximisedOrFullScreen();
        StoredSettings::SetInt(Placement::Maximised, isMaximised ? 1 : 0);
        if (isMaximised || (SDL_GetWindowFlags(_surface->Native()) & SDL_WINDOW_MINIMIZED)) return;
        Vec2i place;
        SDL_GetWindowPosition(_surface->Native(), &place.x, &place.y);
        // The desktop places a new window by its frame, and reports where its inside went: kept as the frame's
        // place, the window opens again where it was and does not creep down by its title bar from run to run.
        Vec2i border;
        if (SDL_GetWindowBordersSize(_surface->Native(), &border.y, &border.x, nullptr, nullptr) == 0) place -= border;
        const Vec2i size = WindowSize();
        StoredSettings::SetInt(Placement::X, place.x);
        StoredSettings::SetInt(Placement::Y, place.y);
        StoredSettings::SetInt(Placement::Width, size.x);
        StoredSettings::SetInt(Placement::Height, size.y);
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MOVED: return KeepPlacement();
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The size that the game asked for when it turned the screen is none that the player chose.
                if (_turnedTo == WindowSize()) {
                    _turnedTo.reset();
                } else {
                    KeepPlacement();
                }
                return Screen::SetSize(_surface->Pixels());
            case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
            case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: KeepPlacement(); return Application::SetPaused(false);
            default: return;
        }
    }

    /// The game has changed the screen itself, as it does to turn it.
    void FollowScreen() {
        const Vec2i pixels = _surface->Pixels();
        if (pixels == Screen::Size()) return;
        // A maximised or full-screen window has the size that the desktop gives it. Its window manager ignores a
        // request for another, while SDL would report the size asked for from then on, and the game would draw into a
        // corner of the window. Such a window keeps its size, and the screen takes it.
        if (IsMaximisedOrFullScreen()) return Screen::SetSize(pixels);
        const Vec2i size = FittedToDesktop(Screen::Size() * WindowSize() / glm::max(pixels, Vec2i(1)));
        SDL_SetWindowSize(_surface->Native(), size.x, size.y);
        _turnedTo = size;
    }

    /// The display owns it.
    WindowSurface* _surface = nullptr;
    std::optional<Vec2i> _turnedTo;
    SdlInput _input;
};

Window::Window(const std::string& title) : _desktop(std::make_unique<Desktop>(title)) {}

Window::~Window() = default;

void Window::PollEvents() {
    try {
        for (SDL_Event event; !displayLost && SDL_PollEvent(&event);)
            Console::Guard([&] { _desktop->Dispatch(event); });
    } catch (const X11ConnectionLost&) {
        ReportLostDisplay();  // Heard of already; the loop ends.
    }
}

void Window::Run(Runtime& runtime) {
    using Seconds = std::chrono::duration<double>;
    const auto now = [] { return Seconds(std::chrono::steady_clock::now().time_since_epoch()); };
    Seconds lastFrame = now();
    Seconds nextFrame = lastFrame;
    for (PollEvents(); !Application::IsQuitRequested(); PollEvents()) {
        if (!Application::IsStepping()) {
            try {
                SDL_WaitEventTimeout(nullptr, PausedPollMilliseconds);
            } catch (const X11ConnectionLost&) {
                ReportLostDisplay();  // As in PollEvents.
            }
            continue;
        }
        const Seconds start = now();
        runtime.Step((start - std::exchange(lastFrame, start)).count());
        // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
        const int rate = Application::TargetFrameRate();
        nextFrame = std::max(nextFrame + Seconds(rate > 0 ? 1.0 / rate : 0), now());
        std::this_thread::sleep_for(nextFrame - now());
    }
    if (displayLost) throw DisplayError("The connection to the display was lost, so the game has ended");
}

void Window::ReportLostDisplay() {
    // Nothing can be shown or asked any more: the game ends as if closed, without the question.
    displayLost = true;
    Application::Quit();
}

}  // namespace hv
