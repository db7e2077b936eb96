/*
 * Answers questions about the first touch and the mouse wheel from the platform's current input,
 * keeping no state of its own. A touch that starts over the UI, or a wheel turned there, is not
 * reported.
 */
#include "ui/input/InputService.hpp"

#include <fmt/core.h>
#include "platform/input/Input.hpp"
#include "platform/widgets/events/EventSystem.hpp"

namespace hv::ui {

namespace {

bool IsPhase(TouchPhase phase) { return Input::TouchCount() > 0 && Input::GetTouch(0).phase == phase; }

// Without a touch, pointer id 0 is asked about instead.
bool IsOverUI() { return EventSystem::IsPointerOverUI(Input::TouchCount() > 0 ? Input::GetTouch(0).fingerId : 0); }

}  // namespace

Vec2 InputService::GetInputPosition() const { return Input::TouchCount() > 0 ? Input::GetTouch(0).position : Vec2(0); }

bool InputService::IsInputStarted() const { return IsPhase(TouchPhase::Began) && !IsOverUI(); }

// Sliding onto the UI counts as an end, so a drag stops there though the finger is still down.
bool InputService::IsInputEnded() const { return IsPhase(TouchPhase::Ended) || IsOverUI(); }

float InputService::GetWheelNotches() const {
    const float notches = Input::WheelDelta().y;
    // A still wheel returns before the raycast.
    return notches == 0 || EventSystem::Raycast(Input::MousePosition()) ? 0 : notches;
}

std::string InputService::ToString() const {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    return fmt::format(
        "mouse button down : {}\nmouse button up : {}\ntouch count : {}\ntouch phase : {}\n"
        "is pointer under game object : {}\n",
        word(Input::GetMouseButtonDown()), word(Input::GetMouseButtonUp()), Input::TouchCount(),
        Input::TouchCount() > 0 ? EnumName(Input::GetTouch(0).phase) : "none", word(IsOverUI()));
}

}  // namespace hv::ui
