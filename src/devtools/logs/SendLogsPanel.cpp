/*
 * Turns presses on the panel's two buttons into sliding the panel in or out and sending the log.
 * The view only forwards clicks as events; the mediator keeps the open state in `_isActive` and
 * copies it to the map's `IsCheating`. The activity button and a close request run the same
 * toggle, which works because a close request is raised only on a panel that is shown.
 */
#include "devtools/logs/SendLogsPanel.hpp"

#include "contracts/devtools/IDropBoxManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::devtools {

HV_COMPONENT(SendLogsView);
HV_MEDIATOR(SendLogsMediator);

void SendLogsView::OnEnable() {
    if (_button) _button->onClick.Add(this, [this] { OnActivityButtonClicked.Invoke(); });
    if (_sendButton) _sendButton->onClick.Add(this, [this] { OnSendButtonClicked.Invoke(); });
}

// Handlers are removed by owner, so switching the view off and on again does not stack a second
// click handler on a button.
void SendLogsView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
    if (_sendButton) _sendButton->onClick.RemoveAll(this);
}

void SendLogsView::Describe(Fields<SendLogsView>& f) {
    f.Base<CheatPanelView>();
    f("button", &SendLogsView::_button);
    f("sendButton", &SendLogsView::_sendButton);
}

void SendLogsMediator::Mediate() {
    // The HUD base is left out on purpose: the panel keeps its state while pop-ups come and go.
    Target()->OnActivityButtonClicked.Add(this, &SendLogsMediator::OnChangeActivity);
    Target()->OnSendButtonClicked.Add(this, &SendLogsMediator::OnSend);
    Target()->OnCloseRequested.Add(this, &SendLogsMediator::OnChangeActivity);
    Target()->CloseForWindows(*_windowsManager);
}

void SendLogsMediator::UnMediate() {
    if (const Handle<SendLogsView> view = Target()) {
        view->OnActivityButtonClicked.RemoveAll(this);
        view->OnSendButtonClicked.RemoveAll(this);
        view->OnCloseRequested.RemoveAll(this);
        view->StopClosingForWindows(*_windowsManager);
    }
    // Left open, the panel would leave the map busy with nothing on it.
    if (_isActive) _mapCheatsManager->IsCheating = false;
    _isActive = false;
}

void SendLogsMediator::OnChangeActivity() {
    _isActive = !_isActive;
    // The neighbours close first: a closing panel may set `IsCheating` to false, which would undo
    // the true set for this one.
    if (_isActive) Target()->CloseOtherPanels();
    _mapCheatsManager->IsCheating = _isActive;
    Target()->SetCheatPanelShown(_isActive);
}

void SendLogsMediator::OnSend() { _dropBoxManager->SendLogsToServer(); }

}  // namespace hv::devtools
