#pragma once

#include "clans/hub/IClanWindow.hpp"

namespace hv::clans {

class ClanSystemPopup;

/// What the popup does for the hub below it: each popup holds one and lends it to the hub while it is open
/// (`CSClanManager::SetWindow`).
class ClanWindowBridge final : public IClanWindow {
public:
    explicit ClanWindowBridge(ClanSystemPopup& popup) : _popup(popup) {}

    void ShowNoConnection() override;
    void ShowChoosePlayerName() override;
    void ShowMoreLives() override;

private:
    ClanSystemPopup& _popup;
};

}  // namespace hv::clans
