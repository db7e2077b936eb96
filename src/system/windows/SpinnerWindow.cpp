/*
 * Registers the spinner's mediator; its behaviour is in the class.
 */
#include "system/windows/SpinnerWindow.hpp"

namespace hv::system {

HV_WINDOW(SpinnerWindowMediator);

}  // namespace hv::system
