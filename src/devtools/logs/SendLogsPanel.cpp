#include "devtools/logs/SendLogsPanel.hpp"

#include "contracts/devtools/IDropBoxManager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::devtools {

HV_COMPONENT(SendLogsView);
HV_MEDIATOR(SendLogsMediator);

void SendLogsView::ShowCheatPanel() {
    if (_animator) _animator->Object().SetActive(true);
    Play("Show");
}

void SendLogsView::HideCheatPanel() { Play("Hide"); }

void SendLogsView::Play(std::string_view state) {
    if (!_animator || !_animator->Object().ActiveInHierarchy()) return;
    _animator->Rebind();
    _animator->Play(state);
}

void SendLogsView::OnEnable() {
    if (_button) _button->onClick.Add(this, [this] { OnActivityButtonClicked.Invoke(); });
    if (_sendButton) _sendButton->onClick.Add(this, [this] { OnSendButtonClicked.Invoke(); });
}

void SendLogsView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
    if (_sendButton) _sendButton->onClick.RemoveAll(this);
}

void SendLogsView::Describe(Fields<SendLogsView>& f) {
    f("animator", &SendLogsView::_animator);
    f("button", &SendLogsView::_button);
    f("sendButton", &SendLogsView::_sendButton);
}

void SendLogsMediator::Mediate() {
    // The HUD base is left out on purpose: the panel keeps its state while pop-ups come and go.
    Target()->OnActivityButtonClicked.Add(this, &SendLogsMediator::OnChangeActivity);
    Target()->OnSendButtonClicked.Add(this, &SendLogsMediator::OnSend);
}

void SendLogsMediator::UnMediate() {
    if (const Handle<SendLogsView> view = Target()) {
        view->OnActivityButtonClicked.RemoveAll(this);
        view->OnSendButtonClicked.RemoveAll(this);
    }
    // Left open, the panel would leave the map busy with nothing on it.
    if (_isActive) _mapCheatsManager->IsCheating = false;
    _isActive = false;
}

void SendLogsMediator::OnChangeActivity() {
    _isActive = !_isActive;
    _mapCheatsManager->IsCheating = _isActive;
    if (_isActive) {
        Target()->ShowCheatPanel();
    } else {
        Target()->HideCheatPanel();
    }
}

void SendLogsMediator::OnSend() { _dropBoxManager->SendLogsToServer(); }

}  // namespace hv::devtools
