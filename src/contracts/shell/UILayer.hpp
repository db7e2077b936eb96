#pragma once

#include "platform/records/Enum.hpp"

namespace hv::shell {

/// From back to front. The other canvases lie inside ROOT, whose canvas group can block all UI input.
enum class UILayer { ROOT, TOOLTIP, HUD, WINDOWS, OVERLAYS, POPUP, GUI_MENU, NOTIFICATION, TUTORIAL, LOADING };
HV_ENUM(UILayer, ROOT, TOOLTIP, HUD, WINDOWS, OVERLAYS, POPUP, GUI_MENU, NOTIFICATION, TUTORIAL, LOADING)

}  // namespace hv::shell
