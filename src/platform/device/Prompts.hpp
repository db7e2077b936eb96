#pragma once

#include <optional>
#include <string>

#include "platform/core/Delegate.hpp"
#include "platform/core/Math.hpp"

namespace hv {

struct DialogRequest {
    std::string title;
    /// May hold links as <a href='…'>text</a>.
    std::string body;
    std::string firstButton;
    /// Empty for a dialog with one button.
    std::string secondButton;
};

enum class DialogButton { First, Second };

/// What the share sheet offers to other applications.
struct ShareRequest {
    std::string title;
    std::string text;
    /// A picture in the application's cache folder, or empty.
    std::string file;
};

struct KeyboardRequest {
    std::string text;
    std::string placeholder;
    /// The kind of keys, as a phone's keyboard numbers them (0 its ordinary letters); with `autocorrection` and
    /// `alert`, a hint that a keyboard without such keys passes over.
    int keyboardType = 0;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    int characterLimit = 255;
};

/// The device's own modal prompts. They lie above everything and need no window system.
class IPrompts {
public:
    virtual ~IPrompts() = default;

    /// The dialog closes before `answered` is called.
    virtual void ShowDialog(const DialogRequest& request, Delegate<void(DialogButton)> answered) = 0;

    /// The on-screen keyboard with its input line. `done` gets nothing when the player cancels; opening another
    /// keyboard cancels the first.
    virtual void OpenKeyboard(const KeyboardRequest& request, Delegate<void(const std::string&)> changed,
                              Delegate<void(const std::optional<std::string>&)> done) = 0;
    /// Closes it as if the player had confirmed.
    virtual void CloseKeyboard() = 0;
    virtual bool IsKeyboardVisible() const = 0;
    /// Whether the device has an on-screen keyboard to open at all.
    virtual bool IsKeyboardSupported() const = 0;
    /// What the keyboard covers, in screen pixels from the top left; empty while none is shown.
    virtual Rect KeyboardArea() const = 0;

    /// The device's sheet for handing a text and a file to another application.
    virtual void ShowShareSheet(const ShareRequest& request) = 0;
};

}  // namespace hv
