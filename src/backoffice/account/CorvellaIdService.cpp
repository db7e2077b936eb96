/*
 * Runs the life of the player's account: Init loads the cached account, asks the server about it
 * and installs what the answer brings. Every replacement of the account goes through SetAccount,
 * which brings the server's token, the analytics and the change handlers in line, while the
 * callers save to local storage afterwards. The server and the storage exist only once Init has
 * got past its checks, so the methods that use them need that first. Restoring and linking run as
 * separate flows, which come back through SwitchAccount and AddServiceToAccount.
 */
#include "backoffice/account/CorvellaIdService.hpp"

#include "backoffice/account/Flows.hpp"

#include <fmt/format.h>

#include "contracts/backoffice/BackOffice.hpp"
#include "platform/core/Settings.hpp"
#include "platform/device/Device.hpp"

namespace hv::backoffice {
namespace {

// The setting for the mode wins over the shared address. Either one ends up with a closing slash:
// "host/api" becomes "host/api/", and "host/api/" stays as it is.
std::string AccountServer(std::string_view mode) {
    std::string address = Settings::Get(fmt::format("server.account.{}", mode));
    if (address.empty()) address = SdkServiceAddress("server.account", "corvella/");
    if (!address.ends_with('/')) address += '/';
    return address;
}

}  // namespace

std::string CorvellaIdConstants::PROD_SERVER_URL() { return AccountServer("prod"); }
std::string CorvellaIdConstants::TEST_SERVER_URL() { return AccountServer("test"); }

// The services are made from _factory, not from the moved parameter, so _factory must stay
// declared before them in the class. Analytics exists from here on, which lets Show report an
// error before Init.
CorvellaIdService::CorvellaIdService(std::shared_ptr<ICorvellaIdFactory> factory)
    : _factory(std::move(factory)),
      _userAppsService(_factory->CreateUserAppsService()),
      _analyticsService(_factory->CreateAnalyticsService()) {}

// Refusals reach the listener at once, along with the account held at that moment. The service
// counts as initialized only after a good answer, so Init can be called again after a failure and
// then builds a new server and storage.
void CorvellaIdService::Init(int16_t applicationId, bool isProduction,
                             std::shared_ptr<ICorvellaIdInitializationListener> listener) {
    if (_isInitialized) {
        if (listener) listener->OnInitializationFailed(_account, "CorvellaId has been already initialized");
        return;
    }
    if (!BackOffice::IsInitialized()) {
        if (listener) listener->OnInitializationFailed(_account, "CorvellaId requires BackOffice initialization");
        return;
    }
    if (CorvellaIdDebug::IsEnabled()) CorvellaIdDebug::LogDebug(fmt::format("versions: {}", GetUserAgentString()));
    _applicationId = applicationId;
    _server = _factory->CreateServer(applicationId, isProduction);
    _localStorage = _factory->CreateLocalStorage(isProduction);
    // Comes after the server is created, so that the cached token is set on it before the request
    // is made.
    SetAccount(_localStorage->GetAccount());
    // Depends on the cached account just installed; asked before that line, it would always see no
    // account on a first start.
    const bool forceReturn = ShouldForceAccountRequest();
    // The weak pointer keeps a pending request from prolonging the service's life. If the service
    // is gone when the answer comes, the listener hears nothing.
    std::weak_ptr<CorvellaIdService> self = weak_from_this();
    _server->Init(forceReturn)
        ->Send()
        ->Done(std::function<void(const ServerResponse<InitResponseData>&)>([self, listener](const auto& response) {
            if (const auto service = self.lock()) service->OnInitAnswer(response, listener);
        }));
}

void CorvellaIdService::OnInitAnswer(const ServerResponse<InitResponseData>& response,
                                     const std::shared_ptr<ICorvellaIdInitializationListener>& listener) {
    const InitResponseData* record = response.data ? &*response.data : nullptr;
    // A "cached" answer only refreshes the token of the account at hand; without one there is nothing to refresh.
    if (!response.isError && record && record->cached && !_account) record = nullptr;
    // Three cases end here: an error, an answer without data, and a cached answer with no account
    // to refresh. The service stays uninitialized in each.
    if (response.isError || !record) {
        const std::string reason = response.internalClientError ? fmt::format("Internal error code: {} message: {}",
                                                                              response.internalClientError->code,
                                                                              response.internalClientError->msg)
                                                                : "Network error";
        if (listener) listener->OnInitializationFailed(_account, reason);
        // An answer without usable data is not flagged as an error, and Track would pass over it,
        // so an error response takes its place.
        AnalyticsExtensions::Track(
            response.isError ? response : ServerResponse<InitResponseData>::CreateErrorResponse(), *_analyticsService,
            AnalyticAction::INIT, std::nullopt);
        return;
    }
    // The cached case has to be tested first, because UpdateRegisteredAccount ignores a cached
    // record and the new token would be lost.
    if (record->cached)
        UpdateToken(record->token);
    else if (record->isRegistered)
        UpdateRegisteredAccount(*record);
    else
        UpdateGuestAccount(*record);
    // Set before the listener is told, so that it can call Show from OnInitialized.
    _isInitialized = true;
    if (listener) listener->OnInitialized(_account);
}

void CorvellaIdService::Show(std::shared_ptr<ICorvellaIdOverlayListener> overlayListener) {
    if (!_isInitialized) {
        if (overlayListener) overlayListener->OnOverlayError("CorvellaId init required");
        _analyticsService->OnError(
            ErrorEvent::CreateErrorEvent(AnalyticAction::OPEN_OVERLAY, ErrorEventType::InitRequired, std::nullopt));
        return;
    }
    // The overlay is made on first use and then kept. If the factory returns none, the next call
    // tries again.
    if (!_overlay) _overlay = _factory->CreateOverlay(*this);
    if (_overlay)
        _overlay->Show(std::move(overlayListener));
    else if (overlayListener)
        overlayListener->OnOverlayError("CorvellaId overlay is not available");
}

// Does not check for initialization itself; the fast sign-in flow does that before it sends its
// request.
void CorvellaIdService::ShowFastAuth(std::shared_ptr<IInternalOverlayListener> overlayListener,
                                     AuthLinkToken linkToken) {
    if (!_overlay) _overlay = _factory->CreateOverlay(*this);
    if (_overlay)
        _overlay->ShowFastAuth(std::move(overlayListener), std::move(linkToken));
    else if (overlayListener)
        overlayListener->OnOverlayError("CorvellaId overlay is not available");
}

namespace {

// The flow runs even without a callback. A flow refused for lack of initialization resolves inside
// Send, so this order relies on Done also serving handlers added after the result.
template <class Flow>
void Start(const std::shared_ptr<Flow>& flow, CorvellaIdCallback callback) {
    flow->Send();
    if (callback) flow->Done(std::function<void(const CorvellaIdResult&)>(std::move(callback)));
}

}  // namespace

// shared_from_this needs the service to be owned by a shared_ptr and throws otherwise; the same
// holds for the three methods below.
void CorvellaIdService::RestoreAccount(const std::string& sharedToken, CorvellaIdCallback callback) {
    Start(std::make_shared<RestoreAccountPromise>(shared_from_this(), sharedToken), std::move(callback));
}
void CorvellaIdService::FastFacebookAuth(const std::string& facebookToken, CorvellaIdCallback callback) {
    Start(std::make_shared<FastFacebookAuthPromise>(shared_from_this(), facebookToken), std::move(callback));
}
void CorvellaIdService::LinkFacebook(const std::string& facebookToken, CorvellaIdCallback callback) {
    Start(std::make_shared<LinkFacebookPromise>(shared_from_this(), facebookToken), std::move(callback));
}
void CorvellaIdService::LinkGooglePlay(const std::string& authCode, CorvellaIdCallback callback) {
    Start(std::make_shared<LinkGooglePlayPromise>(shared_from_this(), authCode), std::move(callback));
}

// Works before Init too, creating the overlay if needed. False can mean that there is no overlay
// or that the overlay turned the language down.
bool CorvellaIdService::SetLanguage(const std::string& languageCode) {
    if (!_overlay) _overlay = _factory->CreateOverlay(*this);
    return _overlay && _overlay->SetLanguage(languageCode);
}

// Handlers run last, so they find the server and the analytics already on the new account. The
// callers that save do so afterwards, so the cache may still hold the previous account at that
// point.
void CorvellaIdService::SetAccount(std::shared_ptr<backoffice::Account> account) {
    _account = std::move(account);
    if (_account && _server) _server->SetToken(_account->Token());
    // An account that goes takes its token along, so that a later start does not send the expired one.
    if (!_account && _server) _server->SetToken(std::nullopt);
    _analyticsService->SetAccount(_account);
    Raise(_accountChanged);
}

// Changes the token inside the existing account, so whoever holds that account sees the new one.
// Only the token handlers are raised, and without an account the token is dropped.
void CorvellaIdService::UpdateToken(const Text& token) {
    if (!_account) return;
    _account->Record().token = token;
    _server->SetToken(token);
    SaveAccountToLocalStorage();
    Raise(_tokenChanged);
}

// The pending code request goes first, so the change handlers raised by the update no longer find
// it.
void CorvellaIdService::SwitchAccount(const UserResponseData& userResponseData) {
    _localStorage->RemoveCodeRequest();
    UpdateRegisteredAccount(userResponseData);
}

void CorvellaIdService::UpdateRegisteredAccount(const UserResponseData& record) {
    // A cached record leaves the account, the storage and the handlers untouched.
    if (record.cached) return;
    auto account = std::make_shared<InternalAccount>();
    account->id = record.id;
    account->internalUserId = record.internalUserId;
    account->token = record.token;
    account->isRegistered = true;
    account->email = record.email;
    // Missing applications become an empty list, whereas missing links stay absent below.
    account->applications = record.applications.value_or(std::vector<UserApplicationData>{});
    if (record.links) {
        auto& links = account->links.emplace();
        // Each link is copied into an object of its own, so the account does not point into the
        // answer.
        for (const UserServiceData& link : *record.links) links.push_back(std::make_shared<UserServiceData>(link));
    }
    // Marks the stored record as current, so that the next start need not force a full account
    // request.
    account->cacheVersion = CorvellaIdConstants::CACHE_VERSION;
    SetAccount(std::make_shared<backoffice::Account>(std::move(account), false));
    SaveAccountToLocalStorage();
}

// A guest gets only the ids and the token; the other fields keep their defaults.
void CorvellaIdService::UpdateGuestAccount(const GuestUserResponseData& record) {
    auto account = std::make_shared<InternalAccount>();
    account->id = record.id;
    account->internalUserId = record.internalUserId;
    account->token = record.token;
    SetAccount(std::make_shared<backoffice::Account>(std::move(account), false));
    SaveAccountToLocalStorage();
}

void CorvellaIdService::UpdateAccountByLocalStorage() { SetAccount(_localStorage->GetAccount()); }

// The change handlers run before the stored copy is deleted.
void CorvellaIdService::RemoveAccount() {
    SetAccount(nullptr);
    _localStorage->RemoveAccount();
}

// Without an account this does nothing and leaves the stored one in place; RemoveAccount is what
// clears it.
void CorvellaIdService::SaveAccountToLocalStorage() {
    if (_account) _localStorage->SaveAccount(*_account);
}

// A record saved under another layout number, such as 2 against the present 3, is requested afresh
// just like a missing one.
bool CorvellaIdService::ShouldForceAccountRequest() const {
    return !_account || _account->Record().cacheVersion != CorvellaIdConstants::CACHE_VERSION;
}

// Extends the current account in place, so the account handlers are not raised here.
void CorvellaIdService::AddServiceToAccount(std::shared_ptr<UserServiceData> newService) {
    if (!_account) return;
    _account->AddSerice(std::move(newService));
    SaveAccountToLocalStorage();
}

void CorvellaIdService::Raise(const std::vector<std::function<void()>>& handlers) {
    // Over a copy, which a handler that changes the list leaves alone.
    for (const auto& handler : std::vector(handlers)) handler();
}

}  // namespace hv::backoffice
