/*
 * Runs the bound handler and then onClick, for taps and for calls from code alike.
 */
#include "platform/widgets/controls/Button.hpp"

namespace hv {

HV_COMPONENT(Button);

void Button::Click() {
    if (!IsInteractable()) return;
    _boundClick.Invoke();
    onClick.Invoke();
}

void Button::Describe(Fields<Button>& f) {
    f.Base<Control>();
    f("onClick", &Button::_boundClick);
}

}  // namespace hv
