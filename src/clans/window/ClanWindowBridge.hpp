#pragma once

#include <functional>
#include <memory>
#include <string>

#include "clans/hub/IClanWindow.hpp"

namespace hv::clans {

class ClanSystemPopup;

/// The team window as the hub, the commands and the pages' flows see it: each popup holds one and lends it to the
/// hub while it is open (`CSClanManager::OpenTeamWindow()`). The pages of the folders above the window answer to
/// their role (`ClanPageRole`), so that the window shows them without knowing them.
class ClanWindowBridge final : public IClanWindow {
public:
    explicit ClanWindowBridge(ClanSystemPopup& popup) : _popup(popup) {}

    void ShowTabTeam() override;
    void ShowTabTeamWithTimeAlert() override;
    void ShowTabHolder() override;
    void ShowNoConnection() override;
    void ShowClanDetail(const ClanPtr& clan) override;
    void ShowCreateOrEditClan(const ClanPtr& clan) override;
    void ShowChoosePlayerName() override;
    void ShowMoreLives() override;
    void ShowJumpToClan(const std::shared_ptr<CSJumpToClanModel>& model) override;
    void ShowLeaveClanConfirm(const std::shared_ptr<CSConfirmModel>& model) override;
    void ShowKickPlayerConfirm(const std::shared_ptr<CSConfirmModel>& model) override;
    void ShowViewTeamButton(const std::string& label, bool small, std::function<void()> onClick) override;

private:
    ClanSystemPopup& _popup;
};

}  // namespace hv::clans
