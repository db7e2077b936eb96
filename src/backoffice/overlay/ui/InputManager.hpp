#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"

namespace hv::backoffice {

enum class InputFieldType { None = 0, Email = 1, Code = 2 };

/// Watches the on-screen keyboard while the overlay is shown, and remembers which kind of field was shown last.
class InputManager final : public Component {
public:
    /// Made on first use, on an object of its own that lasts for the run.
    static InputManager& Instance();
    static bool HasInstance();

    Event<> KeyboardVisibilityChangedEvent;
    bool IsKeyboardVisible = false;
    InputFieldType ActiveInputType = InputFieldType::None;

    void Update() override;

    static void Describe(Fields<InputManager>&) {}
};

}  // namespace hv::backoffice
