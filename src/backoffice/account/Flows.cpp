/*
 * Carries out the sign-in and linking operations that take a server request and end in a
 * CorvellaIdResult. Each Send first checks that the service is initialized, then sends its
 * request, and the answer's handler updates the service before it resolves the flow. The handlers
 * hold the flow by shared pointer, which keeps it alive until the answer comes. Fast sign-in can
 * take a further step through the overlay, and then the overlay's closing or failure resolves it.
 */
#include "backoffice/account/Flows.hpp"

namespace hv::backoffice {
namespace {

template <class T, class F>
void OnAnswer(const ServerRequestPtr<T>& request, F handler) {
    request->Send()->Done(std::function<void(const ServerResponse<T>&)>(std::move(handler)));
}

// On false the flow is already resolved with CorvellaIdInitRequired and the error reported, so the
// caller must return without sending anything. It has to come before any use of Server(), which
// dereferences a pointer that is null until Init.
bool RequireInit(Promise<CorvellaIdResult>& flow, CorvellaIdService& service, const char* action,
                 std::optional<std::string> serviceType) {
    if (service.IsInitialized()) return true;
    service.Analytics().OnError(
        ErrorEvent::CreateErrorEvent(action, ErrorEventType::InitRequired, std::move(serviceType)));
    flow.Resolve(CorvellaIdResult::CreateErrorResult(CorvellaIdResultType::CorvellaIdInitRequired));
    return false;
}

// The account is read back after the switch, so the result carries the one now installed.
CorvellaIdResult Switched(CorvellaIdService& service, const UserResponseData& record) {
    service.SwitchAccount(record);
    return CorvellaIdResult::CreateSuccessfulResult(service.CurrentAccount());
}

}  // namespace

AuthCodeRequest::AuthCodeRequest(const SavedCodeRequest& saved)
    : email(saved.email), requestId(saved.requestId), resendTime(saved.resendTime) {
    // A link token needs both its type and its value; a saved request with just one of them is
    // restored without a token.
    if (saved.linkType && saved.linkToken) linkToken = AuthLinkToken{*saved.linkType, *saved.linkToken};
}

SavedCodeRequest AuthCodeRequest::ToSavedCodeRequest() const {
    SavedCodeRequest saved{.requestId = requestId, .email = email, .resendTime = resendTime};
    // Writes both parts or neither, which is what the constructor above expects when it reads them
    // back.
    if (linkToken) {
        saved.linkType = linkToken->serviceType;
        saved.linkToken = linkToken->value;
    }
    return saved;
}

void RestoreAccountPromise::Send() {
    if (!RequireInit(*this, *_corvellaIdService, AnalyticAction::RESTORE_ACCOUNT, std::nullopt)) return;
    OnAnswer(_corvellaIdService->Server().AuthBySharedToken(_sharedToken),
             [self = shared_from_this()](const ServerResponse<UserResponseData>& response) {
                 // Called for successes as well, since Track ignores them; it stands before the
                 // check so that the early return does not skip the report.
                 AnalyticsExtensions::Track(response, self->_corvellaIdService->Analytics(),
                                            AnalyticAction::RESTORE_ACCOUNT, std::nullopt);
                 if (response.isError) return self->Resolve(CreateErrorResult(response));
                 self->Resolve(Switched(*self->_corvellaIdService, *response.data));
             });
}

// Takes one of two paths. A registered player has the service attached to the present account; a
// guest, or a player with no account, is signed in to the account that the service already belongs
// to.
void LinkServicePromise::Send() {
    if (!RequireInit(*this, *_corvellaIdService, AnalyticAction::CUSTOM_LINK, GetServiceType())) return;
    // CurrentAccount returns by value; binding it to a const reference keeps that copy alive to
    // the end of the method.
    const auto& account = _corvellaIdService->CurrentAccount();
    if (account && account->IsRegistered()) {
        OnAnswer(GetLinkRequest(), [self = shared_from_this()](const ServerResponse<UserServiceData>& response) {
            AnalyticsExtensions::Track(response, self->_corvellaIdService->Analytics(), AnalyticAction::CUSTOM_LINK,
                                       self->GetServiceType());
            if (response.isError) return self->Resolve(CreateErrorResult(response));
            // The link is copied because the answer does not outlive the handler, and it is added
            // first so that the result's account includes it.
            self->_corvellaIdService->AddServiceToAccount(std::make_shared<UserServiceData>(*response.data));
            self->Resolve(CorvellaIdResult::CreateSuccessfulResult(self->_corvellaIdService->CurrentAccount()));
        });
        return;
    }
    OnAnswer(GetAuthRequest(), [self = shared_from_this()](const ServerResponse<ServiceAuthResponseData>& response) {
        if (response.isError) return self->Resolve(CreateErrorResult(response));
        // An answer without a token means that no account has this service. The current account
        // then stays as it was.
        if (!response.data->token)
            return self->Resolve(
                CorvellaIdResult::CreateErrorResult(CorvellaIdResultType::ServiceNotLinkedToAnyAccount));
        self->Resolve(Switched(*self->_corvellaIdService, *response.data));
    });
}

ServerRequestPtr<UserServiceData> LinkFacebookPromise::GetLinkRequest() {
    return _corvellaIdService->Server().LinkFacebook(_facebookToken);
}
// Sends the current account's token along if there is one, so a guest's request carries the guest
// token and a first sign-in carries none.
ServerRequestPtr<ServiceAuthResponseData> LinkFacebookPromise::GetAuthRequest() {
    const auto& account = _corvellaIdService->CurrentAccount();
    return _corvellaIdService->Server().FacebookAuth(_facebookToken, account ? account->Token() : std::nullopt);
}
ServerRequestPtr<UserServiceData> LinkGooglePlayPromise::GetLinkRequest() {
    return _corvellaIdService->Server().LinkGooglePlay(_authCode);
}
ServerRequestPtr<ServiceAuthResponseData> LinkGooglePlayPromise::GetAuthRequest() {
    const auto& account = _corvellaIdService->CurrentAccount();
    return _corvellaIdService->Server().GooglePlayAuth(_authCode, account ? account->Token() : std::nullopt);
}

// With a token in the answer the account is switched at once. Without one the flow stays open and
// passes itself to the overlay as listener, so the result comes only from the overlay callbacks
// below.
void FastAuthPromise::Send() {
    if (!RequireInit(*this, *_corvellaIdService, AnalyticAction::FAST_AUTH, GetServiceType())) return;
    OnAnswer(GetAuthRequest(), [self = shared_from_this()](const ServerResponse<ServiceAuthResponseData>& response) {
        if (response.isError) return self->Resolve(CreateErrorResult(response));
        if (response.data->token) return self->Resolve(Switched(*self->_corvellaIdService, *response.data));
        // A missing link token is passed on as an empty string.
        self->_corvellaIdService->ShowFastAuth(
            self, AuthLinkToken{self->GetServiceType(), response.data->linkToken.value_or("")});
    });
}

// The flag decides, not the presence of an account: a guest account may exist although nobody
// signed in within the overlay.
void FastAuthPromise::OnOverlayClosed(std::shared_ptr<Account>) {
    Resolve(_isUserLoggedInOverlay
                ? CorvellaIdResult::CreateSuccessfulResult(_corvellaIdService->CurrentAccount())
                : CorvellaIdResult::CreateErrorResult(CorvellaIdResultType::ServiceNotLinkedToAnyAccount));
}

// The message is dropped, and the caller gets the same result as when the overlay is closed
// without signing in. This also ends the flow when no overlay could be created.
void FastAuthPromise::OnOverlayError(const std::string&) {
    Resolve(CorvellaIdResult::CreateErrorResult(CorvellaIdResultType::ServiceNotLinkedToAnyAccount));
}

// Builds the same request as LinkFacebookPromise, but there a missing token ends the flow, while
// here it opens the overlay.
ServerRequestPtr<ServiceAuthResponseData> FastFacebookAuthPromise::GetAuthRequest() {
    const auto& account = _corvellaIdService->CurrentAccount();
    return _corvellaIdService->Server().FacebookAuth(_facebookToken, account ? account->Token() : std::nullopt);
}

}  // namespace hv::backoffice
