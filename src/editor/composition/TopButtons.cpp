/*
 * Hands the three top-bar buttons and the settings pop-up to HV_COMPONENT.
 */
#include "editor/composition/TopButtons.hpp"

namespace hv::editor {

HV_COMPONENT(UISaveButtonView);
HV_COMPONENT(UIPlayButtonView);
HV_COMPONENT(UISyncButtonView);
HV_COMPONENT(UISettingsPopUpView);

}  // namespace hv::editor
