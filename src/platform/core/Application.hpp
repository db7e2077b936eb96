#pragma once

#include <functional>

#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"

namespace hv {

/// The run of the game as the operating system sees it. The window and the test driver report to it.
class Application {
public:
    static Event<bool>& PauseChanged();
    static Event<bool>& FocusChanged();
    /// Raised once, before the scene is destroyed.
    static Event<>& Quitting();

    static bool IsPaused();
    static bool HasFocus();
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    /// Sends the game to the background, as a player's leaving does on a phone: the process goes on, and the desktop's
    /// window minimises itself, which pauses the game until the player brings it back. Without a window only the
    /// listeners hear of it.
    static void SendToBackground();
    static Event<>& BackgroundRequested();

    /// Asks the loop to end after this frame.
    static void Quit();
    static bool IsQuitRequested();

    /// The player's own close, as of the desktop's window. A guard that takes it (answers true) asks the player
    /// first, and the close stays asked until it calls KeepRunning; a second close while it is asked quits at once.
    /// Without a guard, or when the guard lets it pass, it quits.
    static void RequestClose();
    static bool IsCloseAsked();
    static void KeepRunning();
    /// One at a time; an empty one removes it.
    static void SetCloseGuard(std::function<bool()> guard);

    /// Whether the game goes on while its window is not the one in use; it never does while minimised, which is the
    /// pause. Off until set: a window without focus then waits, as a paused one does.
    static bool RunsInBackground();
    static void SetRunInBackground(bool runs);
    /// Whether the frame loop runs now.
    static bool IsStepping() { return !IsPaused() && (HasFocus() || RunsInBackground()); }

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// With drawing off the game behaves the same, but touches no graphics context.
    static bool IsDrawing();
    static void SetDrawing(bool drawing);
};

enum class ScreenOrientation { Portrait, Landscape };

/// Which way up the device is held, in the numbers that phones report. The two landscape sides differ in where a
/// notch or a home bar falls: held LandscapeLeft, the device's top is on the left of the screen.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

/// The drawable area, in pixels from the bottom left.
class Screen {
public:
    static Event<>& Changed();

    static Vec2i Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    static void SetSize(Vec2i size);

    /// The part that no notch or system bar covers, as the device is held now.
    static Rect SafeArea();
    static bool HasNotch();
    /// In pixels at each edge of the device held upright; the safe area turns with the device.
    static void SetSafeInsets(int top, int bottom, int left = 0, int right = 0);

    static float Dpi();
    /// The density that layouts measure a banner by: a banner is 50 of it tall, in layout units. Dots per inch over
    /// 160, raised for the smaller screens, whose layouts are drawn at a larger scale.
    static float DensityFactor();

    static ScreenOrientation Orientation();
    /// Swaps width and height when they lie the other way; the window follows. Landscape keeps the side last held.
    static void SetOrientation(ScreenOrientation orientation);
    /// Portrait or upside down when the screen is taller than wide, else the landscape side that it is held on
    /// (LandscapeLeft until told otherwise).
    static DeviceOrientation Rotation();
    /// Holds the device so; the screen turns when the shape changes.
    static void SetRotation(DeviceOrientation rotation);
};

}  // namespace hv
