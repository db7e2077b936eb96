/*
 * Turns requests to show a page into calls on the team window that is open at that moment. The
 * bridge holds no window of its own: its Show methods ask ClanSystemPopup::Instance() and do
 * nothing when there is none, so callers get no sign that a request was dropped. The bridge and
 * the hooks live together in one per-run object, which doesn't depend on a window being open.
 */
#include "clans/pages/ClanWindowBridge.hpp"

#include "clans/commands/ClanCommands.hpp"
#include "clans/lives/MoreLivesPage.hpp"
#include "clans/pages/ClanDetailViews.hpp"
#include "clans/pages/CreateOrEditViews.hpp"
#include "clans/pages/MembershipActions.hpp"
#include "clans/pages/NamePageView.hpp"
#include "clans/pages/QuestionViews.hpp"
#include "clans/pages/SmallPageViews.hpp"
#include "clans/window/ClanPopUps.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::clans {

namespace {

/// The window's ways to the pages of this folder.
ClanWindowHooks PagesHooks() {
    // The lambdas capture nothing and look up the bridge or the window when called. That matters
    // because this runs while BridgeRun is being built, when asking Get() for the bridge would
    // reach for the run object before it is finished.
    ClanWindowHooks hooks;
    hooks.ShowCreateOrEditClan = [] { CSCommandShowCreateOrEditClan().Execute(); };
    hooks.ShowClanDetail = [](const ClanPtr& clan) { ClanWindowBridge::Get().ShowClanDetail(clan); };
    hooks.Registered = [] { PendingNameAction::Reset(); };
    hooks.ShowSelectPlayer = [] {
        if (ClanSystemPopup* popup = ClanSystemPopup::Instance())
            popup->ShowPage<UIClanPageSelectPlayer>({}, true, true, true);
    };
    return hooks;
}

/// What this run keeps of the window: the bridge, and the hooks that the window asks for.
struct BridgeRun {
    ClanWindowBridge bridge;
    ClanWindowHooks hooks = PagesHooks();
};
PerRun<BridgeRun> run;

}  // namespace

// Hands out a reference, so a hook replaced by a caller stays replaced for the rest of the run.
ClanWindowHooks& WindowHooks() { return run->hooks; }

// The bridge exists without a window too, so whether one is open is judged by the popup and not by
// the bridge.
IClanWindow* FindOpenClanWindow() { return ClanSystemPopup::Instance() ? &run->bridge : nullptr; }

// ---------------------------------------------------------------------------------------------------------------
// The bridge

ClanWindowBridge& ClanWindowBridge::Get() { return run->bridge; }

void ClanWindowBridge::SetPopUpRoot(SceneObject* root) { _popUpRoot = root; }

void ClanWindowBridge::ShowTabTeam() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowTabTeam();
}

void ClanWindowBridge::ShowTabTeamWithTimeAlert() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowTabTeamWithTimeAlert();
}

void ClanWindowBridge::ShowTabHolder() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowTabHolder();
}

void ClanWindowBridge::ShowNoConnection() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowNoConnection();
}

void ClanWindowBridge::ShowClanDetail(const ClanPtr& clan) {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowPage<UIClanPageClanDetail>(clan, true, true, true);
}

void ClanWindowBridge::ShowCreateOrEditClan(const ClanPtr& clan) {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowPage<UIClanPageCreateOrEditClan>(clan, true, true, true);
}

void ClanWindowBridge::ShowChoosePlayerName() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowPage<UIClanPageChoosePlayerName>({}, false, false, true);
}

void ClanWindowBridge::ShowMoreLives() {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowPage<UIClanPageMoreLives>({}, true, false, true);
}

void ClanWindowBridge::ShowJumpToClan(const std::shared_ptr<CSJumpToClanModel>& model) {
    if (auto* popup = ClanSystemPopup::Instance()) popup->ShowPage<UIClanPageJumpToClan>(model, false, false, true);
}

void ClanWindowBridge::ShowLeaveClanConfirm(const std::shared_ptr<CSConfirmModel>& model) {
    if (auto* popup = ClanSystemPopup::Instance()) {
        popup->ShowPage<UIClanPageLeaveClanConfirm>(model, false, false, true);
    }
}

void ClanWindowBridge::ShowKickPlayerConfirm(const std::shared_ptr<CSConfirmModel>& model) {
    if (auto* popup = ClanSystemPopup::Instance()) {
        popup->ShowPage<UIClanPageKickPlayerConfirm>(model, false, false, true);
    }
}

// The size flag is not read. The label chooses the template, while the button's own caption key is
// fixed. The root may be unset or gone by now, hence the test before anything is made under it.
void ClanWindowBridge::ShowViewTeamButton(const std::string& label, bool, std::function<void()> onClick) {
    auto* popup = ClanSystemPopup::Instance();
    SceneObject* root = _popUpRoot.Get();
    if (!popup || !root) return;
    SceneObject& button = popup->GetButtonPopUpTemplate(label).Instantiate(root);
    button.SetActive(true);
    button.RequireComponent<UIClanPopUpButton>().Init(std::move(onClick), "BTN_VIEW_TEAM",
                                                      UIClanPopUpButton::BackgroundType::Green, true);
}

}  // namespace hv::clans
