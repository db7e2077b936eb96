#pragma once

#include <string>
#include "platform/core/Math.hpp"

namespace hv::ui {

/// The first touch, as something under the UI sees it.
class InputService {
public:
    /// The origin without a touch.
    Vec2 GetInputPosition() const;
    /// It has just begun, outside the UI.
    bool IsInputStarted() const;
    /// It has ended, or lies on the UI.
    bool IsInputEnded() const;
    /// The mouse wheel's turn in this frame, in notches away from the player, where the mouse is not over the UI.
    float GetWheelNotches() const;
    /// For the developer panel.
    std::string ToString() const;
};

}  // namespace hv::ui
