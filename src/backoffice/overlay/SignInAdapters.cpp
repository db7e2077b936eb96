/*
 * Connects the overlay's sign-in buttons to the device's sign-in services and the account server.
 * A login service controller first gets a link token, a string from the social service, and then
 * sends it through Auth or LinkService. Between the two stands a request controller, itself the
 * promise that the overlay waits on, which can repeat an attempt after a network failure before it
 * settles. Callbacks hold shared pointers to their requests, which keeps these alive until the
 * device answers. The platform decides which controllers exist, and the tracking at the end turns
 * failed answers into analytics events.
 */
#include "backoffice/overlay/SignInAdapters.hpp"

#include <charconv>
#include <functional>

#include <fmt/format.h>

#include "backoffice/account/CorvellaIdComponent.hpp"
#include "backoffice/overlay/OverlayController.hpp"
#include "contracts/backoffice/CorvellaSettings.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/SignIn.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/Routine.hpp"

namespace hv::backoffice {
namespace {

// Null on a device without sign-in, so each use here tests the pointer. It is fetched anew where
// it is needed, including inside callbacks, and not kept in a field.
ISignIn* DeviceSignIn() { return DeviceServices::Current().signIn.get(); }

/// The Google account sign-in keeps one configuration for the run.
struct GoogleSignInConfiguration {
    // Empty until the first GoogleSignInService is constructed, then fixed for the rest of the
    // run.
    std::optional<std::string> webClientId;
};
PerRun<GoogleSignInConfiguration> googleConfiguration;

/// The answer of a device sign-in in the SDK's terms: a cancel, a network failure, or the service's own error.
SocialTokenResponse ToResponse(const SignInResult& result) {
    switch (result.status) {
        case SignInStatus::Success: return SocialTokenResponse::CreateSuccessfulResponse(result.token);
        case SignInStatus::Canceled: return SocialTokenResponse::CreateCanceledResponse();
        case SignInStatus::NetworkError: return SocialTokenResponse::CreateNetworkErrorResponse();
        // Leaves the switch for the return below, which thereby also covers a status that has no
        // case of its own.
        case SignInStatus::Failed: break;
    }
    return SocialTokenResponse::CreateSocialSdkErrorResponse(result.errorCode);
}

/// A sign-in controller on the overlay's window manager, started; its answer is the token's.
template <class Controller, class Service>
SocialTokenPromise StartController(OverlayController& overlay, Service& service) {
    // The controller must be owned by a shared pointer before Send runs, because Send calls
    // shared_from_this. The pointer returned is the promise itself, and it stays the same one
    // through all retries.
    auto controller = std::make_shared<Controller>(overlay.CurrentWindowManager(), service);
    controller->Send();
    return controller;
}

}  // namespace

// One implementation serves the services, since the server tells them apart by _serviceType.
// Linking differs by service and is left to the derived controllers.
ServerRequestPtr<AnyRecord> LoginServiceControllerBase::UnlinkService(const std::string& id) {
    return Server().UnlinkService(id, _serviceType);
}

CorvellaIdServer& LoginServiceControllerBase::Server() const { return _overlay.corvellaIdService.Server(); }

// The token of the account that was there before this sign-in, which the Auth methods send along
// with the new link token. The result is a reference, so the case without an account needs a
// static empty Text that outlives the call.
const Text& LoginServiceControllerBase::PreviousToken() const {
    static const Text none;
    return _overlay.PreOpenningAccount() ? _overlay.PreOpenningAccount()->Token() : none;
}

// Shared by the device callback, which fills it, and the polling routine, which reads it. An empty
// result means that the device has not answered yet.
struct GoogleSignInService::PendingResult {
    std::optional<SignInResult> result;
};

// Runs one attempt, and runs again for each retry with a fresh inner promise. NewInner comes first
// because the cancel button acts on the attempt it stores. The button is shown before Done is
// attached, so that even an answer delivered at once would hide it last. The captured self keeps
// the controller alive until the inner promise settles.
void SignInRequestController::Send() {
    const SocialTokenPromise inner = NewInner();
    ShowOverlayButton(true);
    auto self = shared_from_this();
    inner->Done(std::function<void(const SocialTokenResponse&)>(
        [self](const SocialTokenResponse& response) { self->OnInner(response); }));
}

// Shows the cancel button and listens to it, or undoes both. The click handler captures a bare
// this, so it has to be removed before the controller can go; OnInner does that first on every
// answer. The listener is registered under this, so RemoveAll leaves other listeners on the button
// alone.
void SignInRequestController::ShowOverlayButton(bool visible) {
    if (!_overlayCancel) return;
    CanvasWindow* canvas = _windowManager.Canvas();
    if (!canvas) return;
    canvas->UpdateOverlayButtonVisibility(visible);
    if (visible)
        canvas->OverlayButtonClickEvent().Add(this, [this] { CancelInner(); });
    else
        canvas->OverlayButtonClickEvent().RemoveAll(this);
}

// Decides whether an answer is final. A success, a cancel or a service error settles the outer
// promise at once. A network error offers a retry instead: accepting starts Send again, and
// declining passes on the saved response, so the caller sees one answer however many attempts were
// made.
void SignInRequestController::OnInner(const SocialTokenResponse& response) {
    ShowOverlayButton(false);
    if (response.GetStatus() != SocialTokenResponseStatus::NetworkError) return Resolve(response);
    auto self = shared_from_this();
    OfferRetry(_windowManager, true, [self] { self->Send(); }, [self, response] { self->Resolve(response); });
}

// No token is fetched here. The promise goes to the overlay listener, and whoever receives it
// there settles it with a token, an error or a cancel.
std::shared_ptr<FacebookTokenPromise> FacebookTokenRequest::Send() {
    auto promise = std::make_shared<FacebookTokenPromise>();
    // Without a listener nobody answers; the overlay button is then the only way out.
    if (_overlayListener) _overlayListener->OnFacebookLoginRequired(promise);
    return promise;
}

FacebookTokenRequestController::FacebookTokenRequestController(IWindowManager& windowManager,
                                                               std::shared_ptr<FacebookTokenRequest> request)
    : SignInRequestController(windowManager, !AppInfo::IsEditor()), _request(std::move(request)) {}

// Creation and Send are kept together here because Send needs an object that a shared pointer
// already owns, which rules out starting in the constructor.
SocialTokenPromise FacebookTokenRequestController::Start(IWindowManager& windowManager,
                                                         std::shared_ptr<FacebookTokenRequest> request) {
    auto controller = std::make_shared<FacebookTokenRequestController>(windowManager, std::move(request));
    controller->Send();
    return controller;
}

SocialTokenPromise FacebookTokenRequestController::NewInner() {
    // Kept as the concrete promise type, since CancelInner needs its SendCancelled.
    _current = _request->Send();
    return _current;
}

// Cancels by settling the inner promise, not the controller. The cancel then comes back through
// OnInner like another answer, which also takes the button away.
void FacebookTokenRequestController::CancelInner() {
    if (_current) _current->SendCancelled();
}

SocialTokenPromise FacebookLoginServiceController::GetLinkToken() {
    return _overlay.CreateFacebookTokenRequestController();
}
// Auth and LinkService take the same link token but serve different ends: Auth signs in and adds
// the previous account's token, while LinkService attaches the service to the account and sends
// the link token alone. The other controllers follow the same split.
ServerRequestPtr<ServiceAuthResponseData> FacebookLoginServiceController::Auth(const std::string& linkToken) {
    return Server().FacebookAuth(linkToken, PreviousToken());
}
ServerRequestPtr<UserServiceData> FacebookLoginServiceController::LinkService(const std::string& linkToken) {
    return Server().LinkFacebook(linkToken);
}
void FacebookLoginServiceController::SignOut() { _overlay.OnFacebookUnlinked(); }

// The first client id wins. Constructing with "A" and then with "B" leaves "A" in place and logs
// an error, and so does a second construction with "A", because the test is whether an id is set
// and not whether it differs.
GoogleSignInService::GoogleSignInService(const std::string& webClientId) {
    if (googleConfiguration->webClientId) {
        CorvellaIdDebug::LogError("Ignoring new GoogleSignIn Configuration because it has been already set");
        return;
    }
    googleConfiguration->webClientId = webClientId;
}

// Returns a promise that the overlay button can settle as well as the device. The device's
// callback therefore writes to a separate pending result, and a routine carries that over to the
// promise if it is still open.
std::shared_ptr<GoogleSignInPromise> GoogleSignInService::Login() {
    auto promise = std::make_shared<GoogleSignInPromise>();
    ISignIn* signIn = DeviceSignIn();
    if (!signIn) {
        // The promise is already settled when the caller receives it, so without device sign-in no
        // routine is started.
        promise->SendError(-1);
        return promise;
    }
    // Ends an earlier Google session first, so that this attempt does not start from the account
    // used last time.
    signIn->SignOut(SignInService::GoogleAccount);
    // The pending result, polled once a frame as the sign-in SDK's is.
    auto pending = std::make_shared<PendingResult>();
    // The callback holds the pending result and not the promise, so an answer that arrives after a
    // cancel just fills a structure nobody reads any more.
    signIn->SignIn(
        SignInService::GoogleAccount, {"/auth/userinfo.email"},
        Delegate<void(const SignInResult&)>([pending](const SignInResult& result) { pending->result = result; }));
    CorvellaIdVantorComponent::Instance().StartRoutine(WaitForResult(pending, promise));
    return promise;
}

// Both pointers are taken by value: the coroutine's frame copies them and keeps the objects alive
// between frames, whereas references would point at Login's locals after it returned.
Routine GoogleSignInService::WaitForResult(std::shared_ptr<PendingResult> pending,
                                           std::shared_ptr<GoogleSignInPromise> answer) {
    // The second condition ends the wait after a cancel. With the result alone, a device that
    // never calls back would keep this routine polling on.
    co_await WaitUntil([pending, answer] { return pending->result || answer->State() != PromiseState::Pending; });
    // A cancel by the overlay button has settled it already; the late outcome is dropped.
    const std::optional<SignInResult>& result = pending->result;
    if (answer->State() != PromiseState::Pending || !result) co_return;
    const SignInResult& outcome = *result;
    if (outcome.status == SignInStatus::Canceled) {
        CorvellaIdDebug::LogDebug("GoogleSignIn Cancelled");
        answer->SendCancelled();
    } else if (outcome.status != SignInStatus::Success) {
        CorvellaIdDebug::LogError(fmt::format("GoogleSignIn Failed Status: {}",
                                              outcome.status == SignInStatus::NetworkError ? "NetworkError" : "Error"));
        // A network error is told apart from the rest because SignInRequestController offers a
        // retry for it alone. Other failures keep the device's error code, narrowed to int.
        if (outcome.status == SignInStatus::NetworkError)
            answer->SendNetworkError();
        else
            answer->SendError(static_cast<int>(outcome.errorCode));
    } else {
        CorvellaIdDebug::LogDebug(fmt::format("GoogleSignIn signed in {}", outcome.displayName));
        answer->SendToken(outcome.token);
        // On Android the device session is ended as soon as the token has been handed over; on
        // other platforms it stays until the next Login signs out.
        if (AppInfo::Platform() == RuntimePlatform::Android)
            if (ISignIn* device = DeviceSignIn()) device->SignOut(SignInService::GoogleAccount);
    }
}

SocialTokenPromise GoogleSignInRequestController::NewInner() {
    auto signIn = _googleSignInService.Login();
    _current = signIn;
    return signIn;
}

void GoogleSignInRequestController::CancelInner() {
    // The reference held here is weak, so a click that comes after the promise has gone does
    // nothing.
    if (const auto current = _current.lock()) current->SendCancelled();
}

SocialTokenPromise GoogleLoginServiceController::GetLinkToken() {
    return StartController<GoogleSignInRequestController>(_overlay, *_googleSignInService);
}
ServerRequestPtr<ServiceAuthResponseData> GoogleLoginServiceController::Auth(const std::string& linkToken) {
    return Server().GoogleAuth(linkToken, PreviousToken());
}
ServerRequestPtr<UserServiceData> GoogleLoginServiceController::LinkService(const std::string& linkToken) {
    return Server().LinkGoogle(linkToken);
}

// Starts a sign-in and returns the request as the promise of its answer. The device callback
// captures the request, so it survives until the answer even if the caller lets go of it. The two
// early exits return a request that is already resolved.
std::shared_ptr<GooglePlayLoginRequest> GooglePlayLoginRequest::Start() {
    auto request = std::make_shared<GooglePlayLoginRequest>();
    ISignIn* signIn = DeviceSignIn();
    if (!signIn) {
        request->Resolve(SocialTokenResponse::CreateInternalSdkErrorResponse());
        return request;
    }
    if (signIn->IsSignedIn(SignInService::GameServices)) {
        // The next attempt finds the player signed out and signs in afresh.
        signIn->SignOut(SignInService::GameServices);
        request->Resolve(SocialTokenResponse::CreateInternalSdkErrorResponse());
        return request;
    }
    signIn->SignIn(
        SignInService::GameServices, {"email"},
        Delegate<void(const SignInResult&)>([request](const SignInResult& result) {
            if (CorvellaIdDebug::IsEnabled()) {
                CorvellaIdDebug::LogDebug(fmt::format("Google Play Games authention result: {} authenticated: {}",
                                                      result.status == SignInStatus::Success ? "Success" : "Failure",
                                                      result.status == SignInStatus::Success));
                if (result.status == SignInStatus::Success)
                    CorvellaIdDebug::LogDebug(fmt::format("Google Play Games player: {}", result.userId));
            }
            // A cancel is the game services' own failure.
            if (result.status == SignInStatus::Canceled)
                request->Resolve(SocialTokenResponse::CreateSocialSdkErrorResponse(5));
            else
                request->Resolve(ToResponse(result));
        }));
    return request;
}

SocialTokenPromise GooglePlayLoginService::Login() { return GooglePlayLoginRequest::Start(); }

void GooglePlayLoginService::SignOut() {
    // Signs out when there is a session to end; without device sign-in, or with the player signed
    // out, nothing happens.
    if (ISignIn* signIn = DeviceSignIn(); signIn && signIn->IsSignedIn(SignInService::GameServices))
        signIn->SignOut(SignInService::GameServices);
}

SocialTokenPromise GooglePlayLoginServiceController::GetLinkToken() {
    return StartController<GooglePlayLoginRequestController>(_overlay, *_googlePlayLoginService);
}
ServerRequestPtr<ServiceAuthResponseData> GooglePlayLoginServiceController::Auth(const std::string& linkToken) {
    return Server().GooglePlayAuth(linkToken, PreviousToken());
}
ServerRequestPtr<UserServiceData> GooglePlayLoginServiceController::LinkService(const std::string& linkToken) {
    return Server().LinkGooglePlay(linkToken);
}
// Ends the device session before the overlay is told of the unlinking, so whatever the overlay
// sets off finds the player signed out.
void GooglePlayLoginServiceController::SignOut() {
    _googlePlayLoginService->SignOut();
    _overlay.OnGooglePlayGamesUnlinked();
}

// Finds the receiver on the account component's object or adds it there, so that requests
// subscribe to the same receiver that the device callback invokes.
GameCenterIdentityReceiver& GameCenterIdentityReceiver::Instance() {
    auto& object = CorvellaIdVantorComponent::Instance().Object();
    return object.GetOrAddComponent<GameCenterIdentityReceiver>();
}

// Subscribes first and asks the device afterwards, so an immediate answer still finds its
// listener. The two listeners hold the request by shared pointer and keep it alive until
// Unsubscribe drops them. The request's address is the key under which they are removed.
std::shared_ptr<GameCenterIdentityRequest> GameCenterIdentityRequest::Start(bool useDeprecatedMethod) {
    auto request = std::make_shared<GameCenterIdentityRequest>();
    GameCenterIdentityReceiver& receiver = GameCenterIdentityReceiver::Instance();
    receiver.IdentitySuccess.Add(request.get(), [request](const std::string& text) { request->OnSuccess(text); });
    receiver.IdentityError.Add(request.get(), [request](const std::string& text) { request->OnError(text); });
    ISignIn* signIn = DeviceSignIn();
    if (!signIn) {
        // Uses the same text form as the device's failures, so this path also unsubscribes and
        // resolves in OnError. ParseError splits it into code -1 and the description, which gives
        // an ordinary error and not a network one.
        request->OnError("-1;There is no game identity on this device");
        return request;
    }
    // The plug-in answers with the signature's JSON, or with a code and a description.
    signIn->SignIn(
        SignInService::GameIdentity, {useDeprecatedMethod ? "deprecated" : "teamPlayer"},
        Delegate<void(const SignInResult&)>([](const SignInResult& result) {
            GameCenterIdentityReceiver& receiver = GameCenterIdentityReceiver::Instance();
            if (result.status == SignInStatus::Success) {
                receiver.IdentitySuccess.Invoke(ToJson(GameCenterSignature{result.userId, "", result.token, "", 0}));
            } else {
                // A network failure becomes "-1009;The game identity failed". OnError parses the
                // -1009 back out and recognises it as a network error, so this number and the test
                // there have to agree. Other failures carry the device's own code.
                const int64_t code = result.status == SignInStatus::NetworkError ? -1009 : result.errorCode;
                receiver.IdentityError.Invoke(fmt::format("{};The game identity failed", code));
            }
        }));
    return request;
}

// Has to run before the request resolves. GameCenterCredentialsRequest starts a second identity
// request from the first one's answer, and a first request still subscribed would receive the
// second one's result too.
void GameCenterIdentityRequest::Unsubscribe() {
    GameCenterIdentityReceiver& receiver = GameCenterIdentityReceiver::Instance();
    receiver.IdentitySuccess.RemoveAll(this);
    receiver.IdentityError.RemoveAll(this);
}

void GameCenterIdentityRequest::OnSuccess(const std::string& identity) {
    Unsubscribe();
    try {
        Resolve(GameCenterIdentityResponse::CreateSuccessfulResponse(FromJson<GameCenterSignature>(identity)));
    } catch (const std::exception& error) {
        Resolve(GameCenterIdentityResponse::CreateErrorResponse(error.what(), -1));
    }
}

void GameCenterIdentityRequest::OnError(const std::string& error) {
    Unsubscribe();
    if (CorvellaIdDebug::IsEnabled()) CorvellaIdDebug::LogError("Game Center identity: " + error);
    const auto [code, description] = ParseError(error);
    // These two codes count as network errors, which GameCenterLoginRequestController answers with
    // an offer to retry. Other codes, including the 0 that ParseError gives for unreadable ones,
    // end the attempt.
    if (code == -1009 || code == -1005)
        Resolve(GameCenterIdentityResponse::CreateNetworkErrorResponse(description, code));
    else
        Resolve(GameCenterIdentityResponse::CreateErrorResponse(description, code));
}

// Splits "code;description". "-1009;The game identity failed" gives -1009 and "The game identity
// failed"; "7;a;b" gives 7 and "a". Text without a semicolon is taken whole as the description,
// with code 0.
std::pair<int64_t, std::string> GameCenterIdentityRequest::ParseError(const std::string& error) {
    const std::size_t separator = error.find(';');
    if (separator == std::string::npos) return {0, error};
    const std::string codeText = error.substr(0, separator);
    std::string description = error.substr(separator + 1);
    // Only the second part describes; anything after a further ";" is dropped.
    if (const std::size_t next = description.find(';'); next != std::string::npos) description.resize(next);
    int64_t code = 0;
    const auto [end, failure] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
    // The number must fill the whole first part. "12x" stops early, an empty part or a leading
    // space fails, and a value too large for int64_t reports an error; all of them give 0, and the
    // description is kept.
    if (failure != std::errc() || end != codeText.data() + codeText.size()) code = 0;
    return {code, description};
}

// Collects two signatures, the team player's and the deprecated one, into a single answer. The
// first is required and its failure ends the request; the second is a supplement. A player who is
// not signed in gets an error at once, and no sign-in is started for them here.
std::shared_ptr<GameCenterCredentialsRequest> GameCenterCredentialsRequest::Start() {
    auto request = std::make_shared<GameCenterCredentialsRequest>();
    ISignIn* signIn = DeviceSignIn();
    if (!signIn || !signIn->IsSignedIn(SignInService::GameIdentity)) {
        request->Resolve(GameCenterCredentialsResponse::CreateErrorResponse(SocialTokenResponseStatus::InternalSdkError,
                                                                            0, "User is not logged in GameCenter"));
        return request;
    }
    // The two identity requests run one after the other, not side by side. They listen to the same
    // receiver, so if both were waiting, the first answer would reach both and one signature would
    // be taken for the other.
    GameCenterIdentityRequest::Start(false)->Done(
        std::function<void(const GameCenterIdentityResponse&)>([request](const GameCenterIdentityResponse& first) {
            if (!first.signature) {
                return request->Resolve(GameCenterCredentialsResponse::CreateErrorResponse(
                    first.isNetworkError ? SocialTokenResponseStatus::NetworkError
                                         : SocialTokenResponseStatus::SocialSdkError,
                    first.errorCode, first.error));
            }
            // The first response is captured by value, because the reference passed to this
            // callback need not outlive it while the second request is running.
            GameCenterIdentityRequest::Start(true)->Done(std::function<void(const GameCenterIdentityResponse&)>(
                [request, first](const GameCenterIdentityResponse& second) {
                    GameCenterCredentials credentials;
                    ISignIn* device = DeviceSignIn();
                    credentials.displayName = device ? device->UserName(SignInService::GameIdentity) : std::string();
                    credentials.teamPlayerSignature = *first.signature;
                    // The second request's failure is not examined: its signature is then simply
                    // empty, and the credentials still go out as a success with the first one.
                    credentials.playerSignatureDeprecated = second.signature;
                    request->Resolve(GameCenterCredentialsResponse::CreateSuccessfulResponse(std::move(credentials)));
                }));
        }));
    return request;
}

// Adds a listener for logging and returns the same request, to which the caller attaches its own.
// The log names the outcome or the error text, not the signatures.
PromisePtr<GameCenterCredentialsResponse> GameCenterLoginService::Login() {
    auto request = GameCenterCredentialsRequest::Start();
    request->Done(std::function<void(const GameCenterCredentialsResponse&)>([](const GameCenterCredentialsResponse& r) {
        if (!CorvellaIdDebug::IsEnabled()) return;
        if (r.status == SocialTokenResponseStatus::Success)
            CorvellaIdDebug::LogDebug("Game Center credentials received");
        else
            CorvellaIdDebug::LogError("Game Center identity failed: " + r.error);
    }));
    return request;
}

bool GameCenterLoginService::IsLocalUserSignedIn() const {
    ISignIn* signIn = DeviceSignIn();
    return signIn && signIn->IsSignedIn(SignInService::GameIdentity);
}

// Follows the same retry scheme as SignInRequestController, but with credentials as the answer and
// no overlay button to cancel with. Each retry calls Login again and so asks for both signatures
// anew.
void GameCenterLoginRequestController::Send() {
    auto self = shared_from_this();
    _gameCenterLoginService.Login()->Done(std::function<void(const GameCenterCredentialsResponse&)>(
        [self](const GameCenterCredentialsResponse& response) {
            if (response.status != SocialTokenResponseStatus::NetworkError) return self->Resolve(response);
            OfferRetry(
                self->_windowManager, true, [self] { self->Send(); }, [self, response] { self->Resolve(response); });
        }));
}

// Reverses the JSON made in GetLinkToken. Text that does not parse gives nullopt, which Auth and
// LinkService replace with default credentials, so the request is still sent and the server
// decides on it.
std::optional<GameCenterCredentials> GameCenterLoginServiceController::ReadCredentials(const std::string& token) {
    try {
        return FromJson<GameCenterCredentials>(token);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The controller interface passes link tokens as strings, while Game Center yields a structure.
// The credentials are therefore written as JSON into a second promise, and Auth and LinkService
// read them back. Changing the format here means changing ReadCredentials too.
SocialTokenPromise GameCenterLoginServiceController::GetLinkToken() {
    auto controller = std::make_shared<GameCenterLoginRequestController>(_overlay.CurrentWindowManager(), *_service);
    auto token = std::make_shared<Promise<SocialTokenResponse>>();
    controller->Done(std::function<void(const GameCenterCredentialsResponse&)>(
        [token, controller](const GameCenterCredentialsResponse& response) {
            if (response.status == SocialTokenResponseStatus::Success && response.credentials)
                token->Resolve(SocialTokenResponse::CreateSuccessfulResponse(ToJson(*response.credentials)));
            else
                token->Resolve({response.status, std::nullopt, response.errorCode});
        }));
    // Sent after the listener is attached, so the answer has somewhere to go whenever it comes.
    controller->Send();
    return token;
}
ServerRequestPtr<ServiceAuthResponseData> GameCenterLoginServiceController::Auth(const std::string& linkToken) {
    return Server().GameCenterAuth(ReadCredentials(linkToken).value_or(GameCenterCredentials{}), PreviousToken());
}
ServerRequestPtr<UserServiceData> GameCenterLoginServiceController::LinkService(const std::string& linkToken) {
    return Server().LinkGameCenter(ReadCredentials(linkToken).value_or(GameCenterCredentials{}));
}

// The updater is enabled just for the time of a sign-in: switched on before the device is asked
// and off again when it answers. The handle is tested both times, since the component may no
// longer be there when the answer arrives.
std::shared_ptr<AppleSignInRequest> AppleSignInRequest::Start(Handle<AppleAuthManagerUpdater> updater) {
    auto request = std::make_shared<AppleSignInRequest>();
    ISignIn* signIn = DeviceSignIn();
    if (!signIn) {
        request->Resolve(SocialTokenResponse::CreateInternalSdkErrorResponse());
        return request;
    }
    if (updater) updater->SetEnabled(true);
    signIn->SignIn(SignInService::Apple, {"name", "email"},
                   Delegate<void(const SignInResult&)>([request, updater](const SignInResult& result) {
                       if (updater) updater->SetEnabled(false);
                       request->Resolve(AppleSignInRequest::ToResponse(result));
                   }));
    return request;
}

// Inside this class the name hides the general ToResponse above, and the mapping differs: a cancel
// and a network failure also become a social SDK error with the device's code. Code that needs to
// tell them apart has to look at that code.
SocialTokenResponse AppleSignInRequest::ToResponse(const SignInResult& result) {
    if (result.status != SignInStatus::Success) {
        if (CorvellaIdDebug::IsEnabled())
            CorvellaIdDebug::LogError(fmt::format("AppleSignIn Error Code: {} Reason: {} Description: {}",
                                                  result.errorCode, result.errorReason, result.errorDescription));
        return SocialTokenResponse::CreateSocialSdkErrorResponse(result.errorCode);
    }
    // The user and what the service says of them; never the code itself.
    if (CorvellaIdDebug::IsEnabled())
        CorvellaIdDebug::LogDebug(fmt::format("AppleSignIn Success UserId: {} Email: {} RealUserStatus: {}",
                                              result.userId, result.email, result.realUserStatus));
    // A success without a token is turned into an internal error, since the server call that
    // follows would have nothing to send.
    if (result.token.empty()) return SocialTokenResponse::CreateInternalSdkErrorResponse();
    return SocialTokenResponse::CreateSuccessfulResponse(result.token);
}

AppleSignInService::AppleSignInService() {
    auto& updater = CorvellaIdVantorComponent::Instance().Object().GetOrAddComponent<AppleAuthManagerUpdater>();
    // Starts disabled, also when the component was already there from an earlier service;
    // AppleSignInRequest switches it on when needed.
    updater.SetEnabled(false);
    _updater = updater;
}

bool AppleSignInService::IsCurrentPlatformSupported() { return DeviceSignIn() != nullptr; }

SocialTokenPromise AppleSignInService::Login() { return AppleSignInRequest::Start(_updater); }

ServerRequestPtr<ServiceAuthResponseData> AppleLoginServiceController::Auth(const std::string& linkToken) {
    return Server().AppleAuth(linkToken, PreviousToken());
}
ServerRequestPtr<UserServiceData> AppleLoginServiceController::LinkService(const std::string& linkToken) {
    return Server().LinkApple(linkToken);
}

// Builds the list afresh for each call, and each controller owns the service passed to it. Google
// and Google Play depend on their settings, while Facebook is added regardless, so the list is not
// empty even with both switched off.
std::vector<std::unique_ptr<ILoginServiceController>> AndroidSocialLoginService::CreateLoginControllers(
    OverlayController& overlay) {
    const CorvellaSettings& settings = CorvellaSettings::Instance();
    std::vector<std::unique_ptr<ILoginServiceController>> list;
    if (settings.IsGoogleAuthAndroidEnabled())
        list.push_back(std::make_unique<GoogleLoginServiceController>(
            overlay, std::make_unique<GoogleSignInService>(settings.GoogleClientId())));
    if (settings.IsGooglePlayAuthEnabled())
        list.push_back(
            std::make_unique<GooglePlayLoginServiceController>(overlay, std::make_unique<GooglePlayLoginService>()));
    list.push_back(std::make_unique<FacebookLoginServiceController>(overlay));
    return list;
}

std::vector<std::unique_ptr<ILoginServiceController>> IosSocialLoginService::CreateLoginControllers(
    OverlayController& overlay) {
    const CorvellaSettings& settings = CorvellaSettings::Instance();
    std::vector<std::unique_ptr<ILoginServiceController>> list;
    // Apple needs both its setting and a device with sign-in; Google below is judged by its
    // setting alone and would report the lack of device sign-in when Login is called.
    if (settings.IsAppleAuthEnabled() && AppleSignInService::IsCurrentPlatformSupported())
        list.push_back(std::make_unique<AppleLoginServiceController>(overlay, std::make_unique<AppleSignInService>()));
    list.push_back(std::make_unique<FacebookLoginServiceController>(overlay));
    if (settings.IsGoogleAuthIosEnabled())
        list.push_back(std::make_unique<GoogleLoginServiceController>(
            overlay, std::make_unique<GoogleSignInService>(settings.GoogleClientId())));
    return list;
}

// Offers Facebook alone, as its token comes from the overlay listener and needs no device sign-in.
std::vector<std::unique_ptr<ILoginServiceController>> EditorSocialLoginService::CreateLoginControllers(
    OverlayController& overlay) {
    std::vector<std::unique_ptr<ILoginServiceController>> list;
    list.push_back(std::make_unique<FacebookLoginServiceController>(overlay));
    return list;
}

std::unique_ptr<ISocialLoginFactory> CreateSocialLoginFactory() {
    switch (AppInfo::Platform()) {
        case RuntimePlatform::Android: return std::make_unique<AndroidSocialLoginService>();
        case RuntimePlatform::IPhonePlayer: return std::make_unique<IosSocialLoginService>();
        // Covers the editor and any platform without a case, so the caller gets a factory in every
        // case and not null.
        default: return std::make_unique<EditorSocialLoginService>();
    }
}

HV_COMPONENT(GameCenterIdentityReceiver);
HV_COMPONENT(AppleAuthManagerUpdater);

// Reports failures of a token request. A social SDK error carries the service's own code; network
// and internal errors are told by their event type. A success, a cancel or another status falls to
// the default and sends nothing, so a player who backs out is not counted as an error.
void AnalyticsExtensions::Track(const ISocialTokenResponse& response, ICorvellaIdAnalytics& analytics,
                                const std::string& action, const std::optional<std::string>& serviceType) {
    switch (response.GetStatus()) {
        case SocialTokenResponseStatus::SocialSdkError:
            analytics.OnError(ErrorEvent::CreateThirdPartyErrorEvent(action, response.GetErrorCode(), serviceType));
            break;
        case SocialTokenResponseStatus::NetworkError:
            analytics.OnError(ErrorEvent::CreateErrorEvent(action, ErrorEventType::NetworkError, serviceType));
            break;
        case SocialTokenResponseStatus::InternalSdkError:
            analytics.OnError(ErrorEvent::CreateErrorEvent(action, ErrorEventType::InternalSdkError, serviceType));
            break;
        default: break;
    }
}

}  // namespace hv::backoffice
