/*
 * Sends a test payment to the analytics manager from a sliding panel, and writes the version
 * label. On the panel a click goes from the button to a view event and on to the mediator, whose
 * answer comes back through `SetStatus`. The version label has no controls: its mediator writes it
 * once when mediated and again at each early init event, reading the app data afresh each time.
 */
#include "devtools/panels/AnalyticsPanels.hpp"

#include <fmt/format.h>

#include "contracts/game/IGameManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Store.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/mediation/MediatorClass.hpp"

namespace hv::devtools {

HV_COMPONENT(AnalyticsCheatsView);
HV_COMPONENT(VersionView);
HV_MEDIATOR(AnalyticCheatsMediator);
HV_MEDIATOR(VersionMediator);

void AnalyticsCheatsView::OnEnable() {
    if (_button) _button->onClick.Add(this, &AnalyticsCheatsView::OnActivity);
    if (_firstDeposit) _firstDeposit->onClick.Add(this, &AnalyticsCheatsView::OnFirstDeposit);
}

void AnalyticsCheatsView::OnDisable() {
    if (_button) _button->onClick.RemoveAll(this);
    if (_firstDeposit) _firstDeposit->onClick.RemoveAll(this);
}

void AnalyticsCheatsView::Describe(Fields<AnalyticsCheatsView>& f) {
    f.Base<CheatPanelView>();
    f("button", &AnalyticsCheatsView::_button);
    f("firstDeposit", &AnalyticsCheatsView::_firstDeposit);
    f("status", &AnalyticsCheatsView::_status);
}

void AnalyticsCheatsView::SetStatus(const std::string& text) {
    if (_status) _status->SetText(text);
}

void AnalyticCheatsMediator::Mediate() {
    // The HUD base is left out on purpose: the panel keeps its state while pop-ups come and go.
    Target()->ChanceActivity.Add(this, &AnalyticCheatsMediator::OnChangeActivity);
    Target()->OnFirstDepositEvent.Add(this, &AnalyticCheatsMediator::OnFirstDeposit);
    Target()->OnCloseRequested.Add(this, &AnalyticCheatsMediator::OnChangeActivity);
    Target()->CloseForWindows(*_windowsManager);
}

void AnalyticCheatsMediator::UnMediate() {
    if (const Handle<AnalyticsCheatsView> view = Target()) {
        view->ChanceActivity.RemoveAll(this);
        view->OnFirstDepositEvent.RemoveAll(this);
        view->OnCloseRequested.RemoveAll(this);
        view->StopClosingForWindows(*_windowsManager);
    }
}

// One toggle serves both the button and the close request. From closed, it closes the neighbours
// and slides the panel in; from open, it only slides the panel out.
void AnalyticCheatsMediator::OnChangeActivity() {
    _isActive = !_isActive;
    if (_isActive) Target()->CloseOtherPanels();
    Target()->SetCheatPanelShown(_isActive);
}

void AnalyticCheatsMediator::OnFirstDeposit() {
    const services::PaymentInfo payment{"test", 0, 1.99, "test", "USD", services::Locations::Bank};
    _analyticManager->RealPayment(payment, {});
    // Counted before the text is made, so the first press reads "(1 so far)". The count belongs to
    // this mediator and is not stored.
    ++_paymentsSent;
    Target()->SetStatus(fmt::format("A test payment of {} {} sent ({} so far)", payment.absolutePriceInDollar,
                                    payment.currencyISOCode, _paymentsSent));
}

void VersionView::SetVersion(const std::string& text) {
    if (_version) _version->SetText(text);
}

void VersionView::Describe(Fields<VersionView>& f) { f("version", &VersionView::_version); }

void VersionMediator::Mediate() {
    HudMediator::Mediate();
    _gameManager->OnEarlyInitEvent.Add(this, [this](game::IEarlyInitializeManager&) { Write(); });
    // A label made after start-up would otherwise keep its template's text.
    Write();
}

void VersionMediator::UnMediate() {
    // The handler captures this mediator, so it must leave the game manager's event before the
    // mediator goes.
    _gameManager->OnEarlyInitEvent.RemoveAll(this);
    HudMediator::UnMediate();
}

void VersionMediator::Write() {
    const Handle<VersionView> view = Target();
    if (!view) return;
    const persistence::AppDataDTO* appData = _gameManager->AppData();
    view->SetVersion("ver. " + AppInfo::Version() + "." + std::to_string(appData ? appData->BundleVersion : 0));
}

}  // namespace hv::devtools
