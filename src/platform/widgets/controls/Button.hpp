#pragma once

#include "platform/core/Event.hpp"
#include "platform/widgets/controls/Control.hpp"
#include "platform/widgets/events/MethodCall.hpp"

namespace hv {

class Button : public Control, public IClickHandler {
public:
    Button() { squash = ButtonSquash; }

    /// The handler bound in the template runs first, and RemoveAll leaves it.
    Event<> onClick;

    /// Does what a tap does, if the button is interactable.
    void Click();
    void OnPointerClick(const PointerEvent& event) override { Click(); }

    static void Describe(Fields<Button>& f);

private:
    MethodCall _boundClick;
};

}  // namespace hv
