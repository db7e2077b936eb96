#pragma once

// The open team window as the hub and the commands see it, and the window's ways to the pages of this folder.
//
// Both are state of the run: the bridge and the window's hooks (`WindowHooks()`) are made when first asked for and
// go when the run ends, so that the next run in the process starts as the first did. `FindOpenClanWindow()` gives
// the bridge while a team window is open.

#include <functional>
#include <string>

#include "clans/hub/IClanWindow.hpp"
#include "clans/window/ClanWindowPages.hpp"

namespace hv::clans {

/// The open team window as the hub, the commands and the pages see it.
class ClanWindowBridge final : public IClanWindow {
public:
    /// This run's.
    static ClanWindowBridge& Get();
    /// Where the next "view team" button goes: the row that asked for it.
    void SetPopUpRoot(SceneObject* root);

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
    Handle<SceneObject> _popUpRoot;
};

}  // namespace hv::clans
