#pragma once

#include "contracts/ui/WindowData.hpp"

namespace hv::clans {

/// Opens the window that shows what teams are, before the map's lesson on them points at the team button.
struct ClanJoinTeamTutorialWindowData : ui::WindowData {};

}  // namespace hv::clans
