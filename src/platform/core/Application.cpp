/*
 * Holds what the rest of the program asks about the application and its screen, each in one state
 * per run. Setters store the new value before they invoke an event, so handlers already read the
 * new state. Quitting is a flag that RequestClose may hold back through a guard. For the screen,
 * the size alone decides between portrait and landscape; two more fields tell which way up it is
 * within each.
 */
#include "platform/core/Application.hpp"

#include <array>
#include <utility>

#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

struct ApplicationState {
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;
    Event<> backgroundRequested;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool closeAsked = false;
    std::function<bool()> closeGuard;
    bool drawing = false;
    bool runsInBackground = false;
    int targetFrameRate = 60;
};

struct ScreenState {
    Event<> changed;
    Vec2i size{540, 960};
    // Of the device held upright.
    int topInset = 0;
    int bottomInset = 0;
    int leftInset = 0;
    int rightInset = 0;
    bool upsideDown = false;
    // Counts only while the screen is wider than high, as upsideDown does only while it is not.
    // Both keep their value meanwhile, so SetOrientation alone comes back to the same side.
    DeviceOrientation landscapeSide = DeviceOrientation::LandscapeLeft;
};

PerRun<ApplicationState> application;
PerRun<ScreenState> screen;

}  // namespace

Event<bool>& Application::PauseChanged() { return application->pauseChanged; }
Event<bool>& Application::FocusChanged() { return application->focusChanged; }
Event<>& Application::Quitting() { return application->quitting; }
bool Application::IsPaused() { return application->paused; }
bool Application::HasFocus() { return application->focused; }

void Application::SetPaused(bool paused) {
    // The exchange gives the old value, so setting the same state again invokes nothing.
    if (std::exchange(application->paused, paused) != paused) PauseChanged().Invoke(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(application->focused, focused) != focused) FocusChanged().Invoke(focused);
}

void Application::SendToBackground() { BackgroundRequested().Invoke(); }
Event<>& Application::BackgroundRequested() { return application->backgroundRequested; }

// Only raises the flag and returns, so the caller's code runs on.
void Application::Quit() { application->quitRequested = true; }
bool Application::IsQuitRequested() { return application->quitRequested; }

// Without a guard, or when the guard returns false, this quits at once. When it returns true the
// close counts as asked, and a second request quits without asking the guard, unless KeepRunning
// came between.
void Application::RequestClose() {
    ApplicationState& state = *application;
    if (!state.closeAsked && state.closeGuard) {
        // The guard may open a window that calls back in here; it sees the close as not yet asked.
        const std::function<bool()> guard = state.closeGuard;
        if (guard()) {
            state.closeAsked = true;
            return;
        }
    }
    state.closeAsked = false;
    Quit();
}

bool Application::IsCloseAsked() { return application->closeAsked; }
void Application::KeepRunning() { application->closeAsked = false; }
void Application::SetCloseGuard(std::function<bool()> guard) { application->closeGuard = std::move(guard); }
bool Application::RunsInBackground() { return application->runsInBackground; }
void Application::SetRunInBackground(bool runs) { application->runsInBackground = runs; }
int Application::TargetFrameRate() { return application->targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { application->targetFrameRate = framesPerSecond; }
bool Application::IsDrawing() { return application->drawing; }
void Application::SetDrawing(bool drawing) { application->drawing = drawing; }

Event<>& Screen::Changed() { return screen->changed; }
Vec2i Screen::Size() { return screen->size; }

void Screen::SetSize(Vec2i size) {
    // At least one pixel each way, so a size of 0 by 0 becomes 1 by 1.
    size = glm::max(size, Vec2i(1));
    if (std::exchange(screen->size, size) != size) Changed().Invoke();
}

// The insets belong to the upright device and are turned along with it. With a top inset of 40 and
// the others 0, a 540 by 960 portrait screen is safe from (0, 0) to (540, 920); turned to
// LandscapeLeft the inset lies on the left, and the area runs from (40, 0) to (960, 540).
Rect Screen::SafeArea() {
    const ScreenState& s = *screen;
    // The screen's left, bottom, right and top edges, as the device's edges come to lie there.
    const auto [left, bottom, right, top] = [&]() -> std::array<int, 4> {
        switch (Rotation()) {
            case DeviceOrientation::PortraitUpsideDown: return {s.rightInset, s.topInset, s.leftInset, s.bottomInset};
            case DeviceOrientation::LandscapeLeft: return {s.topInset, s.leftInset, s.bottomInset, s.rightInset};
            case DeviceOrientation::LandscapeRight: return {s.bottomInset, s.rightInset, s.topInset, s.leftInset};
            default: return {s.leftInset, s.bottomInset, s.rightInset, s.topInset};
        }
    }();
    return Rect::FromMinMax({left, bottom}, {Width() - right, Height() - top});
}

// Asks for the upright device's top edge, so the answer does not change when the screen turns.
bool Screen::HasNotch() { return screen->topInset > 0; }

void Screen::SetSafeInsets(int top, int bottom, int left, int right) {
    screen->topInset = top;
    screen->bottomInset = bottom;
    screen->leftInset = left;
    screen->rightInset = right;
    // Invoked even when the insets are the same as before.
    Changed().Invoke();
}

// The screen stands for a phone's, whatever its pixels: its longer side is five inches.
float Screen::Dpi() { return static_cast<float>(std::max(Width(), Height())) / 5; }

// At 540 by 960 the Dpi is 192 and the density 1.2, which gives 3.36. The height is that of the
// screen as it is turned now, so the same screen can give another factor in landscape.
float Screen::DensityFactor() {
    const Vec2i screen = Size();
    const float density = Dpi() / 160.f;
    if (screen.x == 720 && screen.y == 1480) return density * 1.45f;
    if (screen.y < 1441) return density * 2.8f;
    return density;
}

ScreenOrientation Screen::Orientation() {
    // A square screen counts as portrait, and since swapping equal sides changes nothing,
    // SetOrientation cannot make it landscape.
    return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (orientation != Orientation()) SetSize({Height(), Width()});
}

DeviceOrientation Screen::Rotation() {
    if (Orientation() == ScreenOrientation::Landscape) return screen->landscapeSide;
    return screen->upsideDown ? DeviceOrientation::PortraitUpsideDown : DeviceOrientation::Portrait;
}

void Screen::SetRotation(DeviceOrientation rotation) {
    const bool landscape =
        rotation == DeviceOrientation::LandscapeLeft || rotation == DeviceOrientation::LandscapeRight;
    const bool portrait = rotation == DeviceOrientation::Portrait || rotation == DeviceOrientation::PortraitUpsideDown;
    // Other orientations, such as one that is unknown, leave the screen as it is.
    if (!landscape && !portrait) return;
    const DeviceOrientation before = Rotation();
    // Stored before SetOrientation, whose change of size invokes Changed: the handlers must
    // already see the new side.
    if (landscape) screen->landscapeSide = rotation;
    if (portrait) screen->upsideDown = rotation == DeviceOrientation::PortraitUpsideDown;
    const Vec2i size = Size();
    SetOrientation(landscape ? ScreenOrientation::Landscape : ScreenOrientation::Portrait);
    // From one landscape side to the other, or from upright to upside down, the size stays and
    // SetSize says nothing, so the event is invoked here. When the size did change, it has been
    // invoked already.
    if (Size() == size && Rotation() != before) Changed().Invoke();
}

}  // namespace hv
