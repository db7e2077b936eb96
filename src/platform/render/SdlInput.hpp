#pragma once

#include "platform/input/Input.hpp"

union SDL_Event;

namespace hv {

/// Turns SDL's mouse, touch, key and text events into Input, and serves the keyboard and the clipboard.
class SdlInput final : public KeyboardHost {
public:
    /// `windowSize` is in the units of the event's positions. Other events are ignored.
    void Feed(const SDL_Event& event, Vec2i windowSize);

    void SetTextInput(bool wanted) override;
    bool HasScreenKeyboard() const override;
    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;
};

}  // namespace hv
