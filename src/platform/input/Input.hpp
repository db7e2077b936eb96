#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/records/Enum.hpp"

namespace hv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
HV_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

/// A finger on the screen in this frame. Positions are pixels from the bottom left.
struct TouchPoint {
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 deltaPosition{0};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The keys that mean something to the game. Escape is the back key; the last four are shortcuts.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };
HV_ENUM(Key, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste)

/// A key press, or typed text when `text` is not empty.
struct KeyStroke {
    Key key = Key::Escape;
    std::string text;
    bool shift = false;
};

/// What the player does in this frame. The mouse is finger 0 and finger 0 is the mouse, and a touch never begins
/// and ends in the same frame, however short it was.
class Input {
public:
    static std::span<const TouchPoint> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Throws std::out_of_range.
    static const TouchPoint& GetTouch(int index);

    static Vec2 MousePosition();
    /// Whether the primary button is held, went down in this frame, and went up in this frame.
    static bool GetMouseButton();
    static bool GetMouseButtonDown();
    static bool GetMouseButtonUp();
    /// Whether a mouse moved in this frame without its button held.
    static bool IsHovering();
    /// Notches; y is positive away from the player.
    static Vec2 WheelDelta();

    static bool GetKeyDown(Key key);
    /// Whether the key went down in this frame; what asks after this no longer sees it, as under a screen that covers
    /// the game and takes its keys.
    static bool TakeKeyDown(Key key);
    static bool IsBackPressed() { return GetKeyDown(Key::Escape); }
    static std::span<const KeyStroke> KeyStrokes();
};

/// The back key of a view that covers the game, such as a device's dialog: taken in the frame's click phase, before
/// the game's tick can hear it, and held until the view asks. Of several covers, the one made last is on top and alone
/// gets the key; the others and the game behind them hear nothing.
class CoveringBackKey final : public Tracked {
public:
    CoveringBackKey();
    ~CoveringBackKey();
    CoveringBackKey(const CoveringBackKey&) = delete;
    CoveringBackKey& operator=(const CoveringBackKey&) = delete;

    /// Whether the back key went down for this cover since the last ask.
    bool Take() { return std::exchange(_pressed, false); }

private:
    void Catch();

    bool _pressed = false;
};

/// The window's side of typing.
class KeyboardHost {
public:
    virtual ~KeyboardHost() = default;
    virtual void SetTextInput(bool wanted) = 0;
    /// Whether typing brings up a keyboard that covers part of the screen, as on a phone; a desk's keyboard does not.
    virtual bool HasScreenKeyboard() const = 0;
    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

/// Text entry: the on-screen keyboard or input method, and the clipboard. With no host the clipboard is the run's own.
class Keyboard {
public:
    /// Text entry is on: a field has the focus.
    static bool IsVisible();
    static void SetVisible(bool visible);
    /// Text entry is on and its keyboard covers part of the screen. Without a window no keyboard is drawn, so none
    /// covers it: the keys come from the run itself.
    static bool IsOnScreen();
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
};

/// Where the window and the test driver put what happens. It reaches Input in order, from the next frame on.
class InputFeed {
public:
    static void MouseMove(Vec2 position);
    static void MouseDown(Vec2 position);
    static void MouseUp(Vec2 position);
    /// `id` is the device's own number for the finger.
    static void TouchDown(int64_t id, Vec2 position);
    static void TouchMove(int64_t id, Vec2 position);
    static void TouchUp(int64_t id, Vec2 position);
    static void TouchCancel(int64_t id, Vec2 position);
    static void Wheel(Vec2 notches);
    static void KeyDown(Key key, bool shift = false);
    static void Text(std::string utf8);

    /// The host must outlive the run, or be taken away with null.
    static void SetKeyboardHost(KeyboardHost* host);

    /// Whether anything fed has not reached Input yet.
    static bool HasPending();
};

}  // namespace hv
