/*
 * Adapts the outside sign-ins (Facebook, Google, Google Play, Game Center and Apple) to the one
 * ILoginServiceController interface. A controller's GetLinkToken yields a token from the platform,
 * and that token is then passed to Auth or LinkService. Except for Apple, a
 * SignInRequestController stands between the two as a promise of its own that can make several
 * attempts. The platform services sit behind small interfaces owned by the login controllers, so
 * that each can be replaced.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backoffice/signin/SocialSignIn.hpp"
#include "contracts/backoffice/CorvellaId.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::backoffice {

// A declaration is enough here, since the listener is held through a shared pointer; code that
// calls it needs the full type.
class IInternalOverlayListener;

/// Runs one outside sign-in after another until one does not fail for want of a network, or the player closes the
/// no-connection window; with `overlayCancel`, the canvas's overlay button cancels a running one.
class SignInRequestController : public Promise<SocialTokenResponse>,
                                public Tracked,
                                public std::enable_shared_from_this<SignInRequestController> {
public:
    using Source = std::function<SocialTokenPromise(const std::shared_ptr<SignInRequestController>& self)>;
    // Stores its arguments and starts nothing; a request begins with Send. The object must be
    // owned by a shared pointer for shared_from_this to work, and the window manager must outlive
    // it.
    SignInRequestController(IWindowManager& windowManager, bool overlayCancel)
        : _windowManager(windowManager), _overlayCancel(overlayCancel) {}

    void Send();
    /// What a press of the overlay button does to the running sign-in.
    virtual void CancelInner() = 0;

protected:
    // Supplies the promise for one attempt. It must start a fresh sign-in on each call, because a
    // promise that has been answered cannot serve the next attempt.
    virtual SocialTokenPromise NewInner() = 0;

private:
    // Takes the answer of one attempt, which is not yet the answer of this promise: a network
    // failure can lead to another attempt.
    void OnInner(const SocialTokenResponse& response);
    void ShowOverlayButton(bool visible);

    IWindowManager& _windowManager;
    // Passed as true by the Google account request and as false by Google Play and Game Center,
    // whose CancelInner is empty.
    bool _overlayCancel;
};

/// The game's answer to the overlay's request for a social network token.
class FacebookTokenPromise final : public Promise<SocialTokenResponse>, public IFacebookTokenCallback {
public:
    void SendToken(const std::string& token) override { Resolve(SocialTokenResponse::CreateSuccessfulResponse(token)); }
    void SendCancelled() override { Resolve(SocialTokenResponse::CreateCanceledResponse()); }
    // The game's callback has no separate call for a lost connection, so its errors are reported
    // as network errors. GoogleSignInPromise keeps the two apart.
    void SendError() override { Resolve(SocialTokenResponse::CreateNetworkErrorResponse()); }
};

class FacebookTokenRequest {
public:
    explicit FacebookTokenRequest(std::shared_ptr<IInternalOverlayListener> overlayListener)
        : _overlayListener(std::move(overlayListener)) {}
    // Returns the concrete type and not the general promise, so the caller can also end the
    // request itself through SendCancelled.
    std::shared_ptr<FacebookTokenPromise> Send();

private:
    std::shared_ptr<IInternalOverlayListener> _overlayListener;
};

class FacebookTokenRequestController final : public SignInRequestController {
public:
    FacebookTokenRequestController(IWindowManager& windowManager, std::shared_ptr<FacebookTokenRequest> request);
    // Takes the place of a plain constructor call for callers, who get a promise back and need not
    // handle the controller.
    static SocialTokenPromise Start(IWindowManager& windowManager, std::shared_ptr<FacebookTokenRequest> request);
    void CancelInner() override;

protected:
    SocialTokenPromise NewInner() override;

private:
    // Shared, so the request object stays alive as long as a controller may still need it for
    // another attempt.
    std::shared_ptr<FacebookTokenRequest> _request;
    // The promise of the running attempt, kept by its concrete type because the cancelling call is
    // declared there.
    std::shared_ptr<FacebookTokenPromise> _current;
};

class FacebookLoginServiceController final : public ILoginServiceController {
public:
    // Needs no service object, unlike the other login controllers; the overlay is borrowed and
    // must outlive this one.
    explicit FacebookLoginServiceController(OverlayController& overlay) : _overlay(overlay) {}
    std::string GetServiceType() const override { return SERVICE_TYPE_FACEBOOK; }
    SocialTokenPromise GetLinkToken() override;
    ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) override;
    ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) override;
    ServerRequestPtr<AnyRecord> UnlinkService(const std::string& id) override;
    void SignOut() override;
    bool IsAvailable() const override { return true; }

private:
    OverlayController& _overlay;
};

/// The Google account sign-in's answer.
class GoogleSignInPromise final : public Promise<SocialTokenResponse> {
public:
    void SendToken(const std::string& token) { Resolve(SocialTokenResponse::CreateSuccessfulResponse(token)); }
    void SendNetworkError() { Resolve(SocialTokenResponse::CreateNetworkErrorResponse()); }
    void SendCancelled() { Resolve(SocialTokenResponse::CreateCanceledResponse()); }
    // Passes the error code of the sign-in on, so the answer is told apart from a network error
    // and does not count as a missing connection.
    void SendError(int errorCode) { Resolve(SocialTokenResponse::CreateSocialSdkErrorResponse(errorCode)); }
};

class IGoogleSignInService {
public:
    virtual ~IGoogleSignInService() = default;
    // Returns the concrete promise, which lets the request controller cancel it; the other login
    // services return the general one.
    virtual std::shared_ptr<GoogleSignInPromise> Login() = 0;
};

/// The Google account sign-in of the device, asked for a server auth code.
class GoogleSignInService final : public IGoogleSignInService {
public:
    explicit GoogleSignInService(const std::string& webClientId);
    std::shared_ptr<GoogleSignInPromise> Login() override;
};

class GoogleSignInRequestController final : public SignInRequestController {
public:
    // The service is borrowed from GoogleLoginServiceController, which owns it, so that controller
    // must stay alive while a request is running. The true turns on the overlay's cancel button.
    GoogleSignInRequestController(IWindowManager& windowManager, IGoogleSignInService& service)
        : SignInRequestController(windowManager, true), _googleSignInService(service) {}
    void CancelInner() override;

protected:
    SocialTokenPromise NewInner() override;

private:
    IGoogleSignInService& _googleSignInService;
    // Belongs to the latest attempt, so CancelInner must not rely on it before NewInner has run.
    std::shared_ptr<GoogleSignInPromise> _current;
};

class GoogleLoginServiceController final : public ILoginServiceController {
public:
    // Takes over the service; the overlay remains the caller's and is held by reference.
    GoogleLoginServiceController(OverlayController& overlay, std::unique_ptr<IGoogleSignInService> service)
        : _overlay(overlay), _googleSignInService(std::move(service)) {}
    std::string GetServiceType() const override { return SERVICE_TYPE_GOOGLE; }
    SocialTokenPromise GetLinkToken() override;
    ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) override;
    ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) override;
    ServerRequestPtr<AnyRecord> UnlinkService(const std::string& id) override;
    // Nothing is undone on the device here; Facebook and Google Play have a SignOut of their own.
    void SignOut() override {}
    bool IsAvailable() const override { return true; }

private:
    OverlayController& _overlay;
    std::unique_ptr<IGoogleSignInService> _googleSignInService;
};

class IGooglePlayLoginService {
public:
    virtual ~IGooglePlayLoginService() = default;
    virtual SocialTokenPromise Login() = 0;
    // Part of the interface because this sign-in leaves a state on the device that has to be ended
    // separately, which the Google account, Game Center and Apple services do not offer here.
    virtual void SignOut() = 0;
};

/// The game services of the device; a sign-in while already signed in fails once and signs out.
class GooglePlayLoginService final : public IGooglePlayLoginService {
public:
    SocialTokenPromise Login() override;
    void SignOut() override;
};

class GooglePlayLoginRequestController final : public SignInRequestController {
public:
    GooglePlayLoginRequestController(IWindowManager& windowManager, IGooglePlayLoginService& service)
        : SignInRequestController(windowManager, false), _googlePlayLoginService(service) {}
    // Has to be defined because the base declares it pure. It does nothing, in line with the false
    // passed above, which leaves the overlay button out.
    void CancelInner() override {}

protected:
    // Each attempt is a new Login on the same service, so the service must accept repeated calls.
    SocialTokenPromise NewInner() override { return _googlePlayLoginService.Login(); }

private:
    IGooglePlayLoginService& _googlePlayLoginService;
};

class GooglePlayLoginServiceController final : public ILoginServiceController {
public:
    // Owns the service that its request controllers use by reference, and so has to outlive them.
    GooglePlayLoginServiceController(OverlayController& overlay, std::unique_ptr<IGooglePlayLoginService> service)
        : _overlay(overlay), _googlePlayLoginService(std::move(service)) {}
    std::string GetServiceType() const override { return SERVICE_TYPE_GOOGLE_PLAY; }
    SocialTokenPromise GetLinkToken() override;
    ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) override;
    ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) override;
    ServerRequestPtr<AnyRecord> UnlinkService(const std::string& id) override;
    void SignOut() override;
    bool IsAvailable() const override { return true; }

private:
    OverlayController& _overlay;
    std::unique_ptr<IGooglePlayLoginService> _googlePlayLoginService;
};

/// The platform's game identity: two signatures that prove the player.
struct GameCenterIdentityResponse {
    // Empty unless the platform delivered the identity; check it before use, since the remaining
    // fields describe a failure.
    std::optional<GameCenterSignature> signature;
    // Kept apart from the error code, because a missing connection is handled by another attempt
    // and other errors are not.
    bool isNetworkError = false;
    int64_t errorCode = 0;
    std::string error;
};

class IGameCenterLoginService {
public:
    virtual ~IGameCenterLoginService() = default;
    /// Answers with a token that holds the credentials as JSON.
    virtual SocialTokenPromise Login() = 0;
    // Can change while the game runs, so the answer should be asked for again and not stored.
    virtual bool IsLocalUserSignedIn() const = 0;
};

class GameCenterLoginService final : public IGameCenterLoginService {
public:
    SocialTokenPromise Login() override;
    bool IsLocalUserSignedIn() const override;
};

class GameCenterLoginRequestController final : public SignInRequestController {
public:
    // No overlay button here either, as with Google Play: once begun, an attempt ends through the
    // service's own answer.
    GameCenterLoginRequestController(IWindowManager& windowManager, IGameCenterLoginService& service)
        : SignInRequestController(windowManager, false), _service(service) {}
    void CancelInner() override {}

protected:
    SocialTokenPromise NewInner() override { return _service.Login(); }

private:
    IGameCenterLoginService& _service;
};

class GameCenterLoginServiceController final : public ILoginServiceController {
public:
    // The service must not be null, because IsAvailable calls it without a check.
    GameCenterLoginServiceController(OverlayController& overlay, std::unique_ptr<IGameCenterLoginService> service)
        : _overlay(overlay), _service(std::move(service)) {}
    std::string GetServiceType() const override { return SERVICE_TYPE_GAME_CENTER; }
    SocialTokenPromise GetLinkToken() override;
    ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) override;
    ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) override;
    ServerRequestPtr<AnyRecord> UnlinkService(const std::string& id) override;
    void SignOut() override {}
    // The one login controller here whose availability depends on a state: it is offered while the
    // local player is signed in, whereas the others answer true without asking.
    bool IsAvailable() const override { return _service->IsLocalUserSignedIn(); }

    // The counterpart of Login, which packs the credentials into the token as JSON. The result is
    // optional, so callers must handle a token that yields no credentials. Static, as it needs
    // neither the overlay nor the service.
    static std::optional<GameCenterCredentials> ReadCredentials(const std::string& token);

private:
    OverlayController& _overlay;
    std::unique_ptr<IGameCenterLoginService> _service;
};

class IAppleSignInService {
public:
    virtual ~IAppleSignInService() = default;
    virtual SocialTokenPromise Login() = 0;
};

/// Sign in with Apple, which answers with an authorization code.
class AppleSignInService final : public IAppleSignInService {
public:
    // Static, so support can be asked about before any service is created.
    static bool IsCurrentPlatformSupported();
    SocialTokenPromise Login() override;
};

class AppleLoginServiceController final : public ILoginServiceController {
public:
    // GetLinkToken calls the service directly, so null must not be passed.
    AppleLoginServiceController(OverlayController& overlay, std::unique_ptr<IAppleSignInService> service)
        : _overlay(overlay), _service(std::move(service)) {}
    std::string GetServiceType() const override { return SERVICE_TYPE_APPLE_ID; }
    // Hands out the service's own promise with no request controller between, so a network failure
    // reaches the caller at once, with no further attempt and no no-connection window.
    SocialTokenPromise GetLinkToken() override { return _service->Login(); }
    ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) override;
    ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) override;
    ServerRequestPtr<AnyRecord> UnlinkService(const std::string& id) override;
    // Empty, as the service interface offers a Login and nothing to end it.
    void SignOut() override {}
    bool IsAvailable() const override { return true; }

private:
    OverlayController& _overlay;
    std::unique_ptr<IAppleSignInService> _service;
};

}  // namespace hv::backoffice
