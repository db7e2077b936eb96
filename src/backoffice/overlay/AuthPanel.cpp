/*
 * Runs sign-in through social services on the account screen. AuthView turns button clicks into
 * service types; AuthController asks that service's adapter for a social token, exchanges it at
 * the account server and tells its listener the outcome. The _isBusy flag is held from the click
 * until Finish, so one sign-in runs at a time. The answers arrive later, so the controller's
 * callbacks first check that it still exists and is enabled. Enable subscribes to the clicks and
 * Disable unsubscribes, so the two belong in pairs.
 */
#include "backoffice/overlay/AuthPanel.hpp"

#include "backoffice/overlay/OverlayController.hpp"
#include "backoffice/overlay/ui/Widgets.hpp"
#include "platform/widgets/controls/Button.hpp"

namespace hv::backoffice {

void AuthButtonView::StartLoading() {
    if (_loaderView) _loaderView->ShowLoader();
}

void AuthButtonView::FinishLoading() {
    if (_loaderView) _loaderView->HideLoader();
}

void AuthButtonView::Describe(Fields<AuthButtonView>& f) {
    f("serviceType", &AuthButtonView::_serviceType).Required();
    f("button", &AuthButtonView::_button).Required();
    // Not required, unlike the other two: a button may come without a loader, hence the null tests
    // in StartLoading and FinishLoading.
    f("loaderView", &AuthButtonView::_loaderView);
}

void AuthView::Awake() {
    for (const Handle<AuthButtonView>& button : _authButtons) {
        const std::string type = button->ServiceType();
        // `type` is captured by value, since the local is gone by the time of a click.
        button->ButtonSelf().onClick.Add(this, [this, type] { _click.Invoke(type); });
        button->FinishLoading();
    }
}

// The first match wins. Returns null when no button serves the type, which the callers test for.
AuthButtonView* AuthView::ButtonOf(const std::string& serviceType) const {
    for (const Handle<AuthButtonView>& button : _authButtons)
        if (button && button->ServiceType() == serviceType) return button.Get();
    return nullptr;
}

void AuthView::UpdateVisibility(bool value) { Object().SetActive(value); }

void AuthView::UpdateServiceButtonVisibility(const std::vector<std::string>& serviceTypes) {
    for (const Handle<AuthButtonView>& button : _authButtons)
        button->Object().SetActive(std::ranges::find(serviceTypes, button->ServiceType()) != serviceTypes.end());
    // Moving each button to the end in turn leaves them in list order: with children apple, google
    // and the list google, apple, the first move changes nothing and the second gives google,
    // apple. Types without a button are skipped.
    for (const std::string& type : serviceTypes)
        if (AuthButtonView* button = ButtonOf(type)) button->Object().SetAsLastSibling();
}

void AuthView::EnableButtons(bool value) {
    for (const Handle<AuthButtonView>& button : _authButtons) button->ButtonSelf().SetInteractable(value);
}

// Blocks every button but shows the loader only on the chosen one; FinishServiceAuthLoading undoes
// both and needs the same type.
void AuthView::StartServiceAuthLoading(const std::string& serviceType) {
    EnableButtons(false);
    if (AuthButtonView* button = ButtonOf(serviceType)) button->StartLoading();
}

void AuthView::FinishServiceAuthLoading(const std::string& serviceType) {
    EnableButtons(true);
    if (AuthButtonView* button = ButtonOf(serviceType)) button->FinishLoading();
}

void AuthView::Describe(Fields<AuthView>& f) { f("authButtons", &AuthView::_authButtons).Required(); }

void AuthController::Enable() {
    _enabled = true;
    _view.UpdateServiceButtonVisibility(_overlay.GetSupportedLoginServices());
    _view.ConnectViaServiceButtonClickEvent().Add(
        this, [this](const std::string& type) { OnConnectViaServiceButtonClick(type); });
    _view.UpdateVisibility(true);
}

// Answers that arrive while the controller is off are dropped by the callbacks' test of _enabled.
void AuthController::Disable() {
    _enabled = false;
    _view.ConnectViaServiceButtonClickEvent().RemoveAll(this);
}

void AuthController::Finish(const std::string& serviceType) {
    _isBusy = false;
    _view.FinishServiceAuthLoading(serviceType);
    _listener.FinishAuthLoading();
}

void AuthController::OnConnectViaServiceButtonClick(const std::string& serviceType) {
    // The screen's own request (an e-mail on its way) holds the social buttons too.
    if (_isBusy || _listener.IsScreenBusy()) return;
    // Looked up before anything is marked busy, so an unknown service leaves no state to undo.
    ILoginServiceController* adapter = _overlay.GetLoginServiceControllerByType(serviceType);
    if (!adapter) return;
    ICorvellaIdAnalytics& analytics = _overlay.corvellaIdService.Analytics();
    analytics.OnConnectWindowAction(serviceType);
    // Set before the token is asked for, so a further click is refused while the service's own
    // dialog is pending.
    _isBusy = true;
    _view.StartServiceAuthLoading(serviceType);
    _listener.StartAuthLoading();
    // A weak pointer lets the controller die while an answer is pending. It must be owned by a
    // shared_ptr, or the lock fails and the answers are ignored.
    const std::weak_ptr<AuthController> weak = weak_from_this();
    adapter->GetLinkToken()->Done(
        std::function<void(const SocialTokenResponse&)>([weak, serviceType, adapter](const SocialTokenResponse& token) {
            const auto self = weak.lock();
            if (!self || !self->_enabled) return;
            ICorvellaIdAnalytics& analytics = self->_overlay.corvellaIdService.Analytics();
            // A success status without a token counts as a failure, which also guards the
            // dereference below.
            if (token.GetStatus() != SocialTokenResponseStatus::Success || !token.GetToken()) {
                self->Finish(serviceType);
                analytics.OnSignInCompleted(serviceType, false);
            } else {
                auto controller = self->_overlay.CreateServerRequestController(adapter->Auth(*token.GetToken()),
                                                                               AnalyticAction::AUTH, serviceType);
                // Does not depend on the controller, so the social session is ended after an error
                // even when the screen has gone.
                controller->ErrorPromise()->Done(std::function<void()>([adapter] { adapter->SignOut(); }));
                controller->ResultPromise()->Done(std::function<void(const ServerResponse<ServiceAuthResponseData>&)>(
                    [weak, serviceType](const ServerResponse<ServiceAuthResponseData>& response) {
                        // Locked again, because the controller may have gone or been disabled
                        // between the two answers.
                        const auto self = weak.lock();
                        if (!self || !self->_enabled) return;
                        ICorvellaIdAnalytics& analytics = self->_overlay.corvellaIdService.Analytics();
                        // Comes before the branches so that each outcome releases the buttons and
                        // the screen, and before the listener is told of the result.
                        self->Finish(serviceType);
                        if (response.isError || !response.data) {
                            analytics.OnSignInCompleted(serviceType, false);
                        } else if (response.data->token) {
                            self->_listener.AuthSuccess(*response.data);
                            analytics.OnSignInCompleted(serviceType, true);
                        } else if (response.data->linkToken) {
                            // The social account is valid but has no user: the link token goes to
                            // the listener, and analytics count the sign-in as not completed.
                            self->_listener.ServiceNotLinked(AuthLinkToken{serviceType, *response.data->linkToken});
                            analytics.OnSignInCompleted(serviceType, false);
                            analytics.OnError(ErrorEvent::CreateErrorEvent(
                                AnalyticAction::AUTH, ErrorEventType::ServiceNotLinkedToAnyAccount, serviceType));
                        }
                    }));
            }
            // Records the social step itself, after either branch and without waiting for the
            // server's answer.
            AnalyticsExtensions::Track(token, analytics, AnalyticAction::AUTH, serviceType);
        }));
}

HV_COMPONENT(AuthButtonView);
HV_COMPONENT(AuthView);

}  // namespace hv::backoffice
