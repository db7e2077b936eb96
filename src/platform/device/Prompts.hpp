#pragma once

#include <optional>
#include <string>

#include "platform/core/Delegate.hpp"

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

struct KeyboardRequest {
    std::string text;
    std::string placeholder;
    bool multiline = false;
    bool secure = false;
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
};

}  // namespace hv
