#pragma once

#include "contracts/ui/SequenceWindowData.hpp"

namespace hv::clans {

/// Opens the window that shows what teams are, before the map's lesson on them points at the team button.
struct ClanJoinTeamTutorialWindowData : ui::WindowData {};

/// The team window; it may be a step of a flow.
struct ClanSystemWindowData : ui::SequenceWindowData {
    ClanSystemWindowData() { SetWindow(ui::WindowId::CLANS); }
};

}  // namespace hv::clans
