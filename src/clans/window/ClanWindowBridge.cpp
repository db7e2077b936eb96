#include "clans/window/ClanWindowBridge.hpp"

#include "clans/window/ClanPopUps.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::clans {

void ClanWindowBridge::ShowTabTeam() { _popup.ShowTabTeam(); }

void ClanWindowBridge::ShowTabTeamWithTimeAlert() { _popup.ShowTabTeamWithTimeAlert(); }

void ClanWindowBridge::ShowTabHolder() { _popup.ShowTabHolder(); }

void ClanWindowBridge::ShowNoConnection() { _popup.ShowNoConnection(); }

void ClanWindowBridge::ShowClanDetail(const ClanPtr& clan) {
    _popup.ShowPageOfRole(ClanPageRole::ClanDetail, clan, true, true, true);
}

void ClanWindowBridge::ShowCreateOrEditClan(const ClanPtr& clan) {
    _popup.ShowPageOfRole(ClanPageRole::CreateOrEditClan, clan, true, true, true);
}

void ClanWindowBridge::ShowChoosePlayerName() {
    _popup.ShowPageOfRole(ClanPageRole::ChoosePlayerName, {}, false, false, true);
}

void ClanWindowBridge::ShowMoreLives() { _popup.ShowPageOfRole(ClanPageRole::MoreLives, {}, true, false, true); }

void ClanWindowBridge::ShowJumpToClan(const std::shared_ptr<CSJumpToClanModel>& model) {
    _popup.ShowPageOfRole(ClanPageRole::JumpToClan, model, false, false, true);
}

void ClanWindowBridge::ShowLeaveClanConfirm(const std::shared_ptr<CSConfirmModel>& model) {
    _popup.ShowPageOfRole(ClanPageRole::LeaveClanConfirm, model, false, false, true);
}

void ClanWindowBridge::ShowKickPlayerConfirm(const std::shared_ptr<CSConfirmModel>& model) {
    _popup.ShowPageOfRole(ClanPageRole::KickPlayerConfirm, model, false, false, true);
}

void ClanWindowBridge::ShowViewTeamButton(const std::string& label, bool, std::function<void()> onClick) {
    SceneObject* root = _popup.PopUpRoot();
    if (!root) return;
    SceneObject& button = _popup.GetButtonPopUpTemplate(label).Instantiate(root);
    button.SetActive(true);
    button.RequireComponent<UIClanPopUpButton>().Init(std::move(onClick), "BTN_VIEW_TEAM",
                                                      UIClanPopUpButton::BackgroundType::Green, true);
}

}  // namespace hv::clans
