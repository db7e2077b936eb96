/*
 * Connects the testers' panel to the ads, bank analytics and identity managers. The view turns
 * widget callbacks into its own events while it is enabled, and the mediator listens to those
 * events between Show and Hide. Reset and the broad switch change the managers first and call
 * Refresh last, so the text shows the state after the change.
 */
#include "economy/ads/AdsDebugPanel.hpp"

#include <fmt/format.h>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::economy {

HV_COMPONENT(AdsDebugView);
HV_MEDIATOR(AdsDebugMediator);

void AdsDebugView::SetMessage(const std::string& text) {
    if (_messageText) _messageText->SetText(text);
}

void AdsDebugView::SetBroadValue(bool isBroad) {
    // Set without notification, so that filling in the current value does not come back as
    // OnBroadChanged.
    if (_broadToggle) _broadToggle->SetIsOnWithoutNotify(isBroad);
}

void AdsDebugView::OnEnable() {
    _resetButton->onClick.Add(this, [this] { OnReset.Invoke(); });
    _checkButton->onClick.Add(this, [this] { OnCheck.Invoke(); });
    _broadToggle->onValueChanged.Add(this, [this](bool isOn) { OnBroadChanged.Invoke(isOn); });
}

void AdsDebugView::OnDisable() {
    _resetButton->onClick.RemoveAll(this);
    _checkButton->onClick.RemoveAll(this);
    _broadToggle->onValueChanged.RemoveAll(this);
}

void AdsDebugView::Describe(Fields<AdsDebugView>& f) {
    f("messageText", &AdsDebugView::_messageText);
    f("resetButton", &AdsDebugView::_resetButton).Required();
    f("checkButton", &AdsDebugView::_checkButton).Required();
    f("broadToggle", &AdsDebugView::_broadToggle).Required();
}

void AdsDebugMediator::Show() {
    DebugSubPanelMediator::Show();
    AdsDebugView& view = *Target();
    Refresh();
    view.SetBroadValue(_identity->IsPlayerBroad);
    view.OnReset.Add(this, &AdsDebugMediator::Reset);
    view.OnCheck.Add(this, &AdsDebugMediator::Check);
    view.OnBroadChanged.Add(this, &AdsDebugMediator::BroadChanged);
}

void AdsDebugMediator::Hide() {
    DebugSubPanelMediator::Hide();
    // The view may already be gone when the panel hides, so the target is tested here before its
    // listeners are removed.
    if (const Handle<AdsDebugView> view = Target()) {
        view->OnReset.RemoveAll(this);
        view->OnCheck.RemoveAll(this);
        view->OnBroadChanged.RemoveAll(this);
    }
}

void AdsDebugMediator::Refresh() { Target()->SetMessage(_ads->ToString()); }

void AdsDebugMediator::Reset() {
    _ads->Reset();
    _payer->SetDebugType(services::BankDebugType::NonPayed);
    _payer->UpdatePurchaseDataCheat();
    Refresh();
}

void AdsDebugMediator::Check() {
    for (const AdsPlacementId id : EnumValues<AdsPlacementId>()) {
        if (id == AdsPlacementId::None) continue;
        DebugLogger::Log(fmt::format("Start checking: <color=orange>{}</color>", EnumName(id)), LogTags::Advertising);
        // IsPlacementAvailable logs the reason of a refusal itself, so for a refused placement
        // that reason stands in the log between the start line and the red "False".
        const bool available = _ads->IsPlacementAvailable(id);
        DebugLogger::Log(fmt::format("Is available: <color={}>{}</color>", available ? "green" : "red",
                                     available ? "True" : "False"),
                         LogTags::Advertising);
    }
}

void AdsDebugMediator::BroadChanged(bool isBroad) {
    // Stored before Refresh, because the text is built anew from the managers' current state.
    _identity->IsPlayerBroad = isBroad;
    Refresh();
}

}  // namespace hv::economy
