#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backoffice/overlay/SocialSignIn.hpp"
#include "contracts/backoffice/CorvellaId.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Routine.hpp"

namespace hv {
struct SignInResult;
}

namespace hv::backoffice {

class CorvellaIdServer;
class IInternalOverlayListener;

/// What every adapter shares: the overlay that it serves and its service's type, under which the account server
/// unlinks it. Unless an adapter says otherwise it is always offered and has nothing to sign out of.
class LoginServiceControllerBase : public ILoginServiceController {
public:
    std::string GetServiceType() const final { return _serviceType; }
    ServerRequestPtr<AnyRecord> UnlinkService(const std::string& id) final;
    void SignOut() override {}
    bool IsAvailable() const override { return true; }

protected:
    LoginServiceControllerBase(OverlayController& overlay, const char* serviceType)
        : _overlay(overlay), _serviceType(serviceType) {}
    CorvellaIdServer& Server() const;
    /// The token of the account open before this sign-in, or an empty one.
    const Text& PreviousToken() const;

    OverlayController& _overlay;

private:
    const char* _serviceType;
};

/// Runs one outside sign-in after another until one does not fail for want of a network, or the player closes the
/// no-connection window; with `overlayCancel`, the canvas's overlay button cancels a running one.
class SignInRequestController : public Promise<SocialTokenResponse>,
                                public Tracked,
                                public std::enable_shared_from_this<SignInRequestController> {
public:
    using Source = std::function<SocialTokenPromise(const std::shared_ptr<SignInRequestController>& self)>;
    SignInRequestController(IWindowManager& windowManager, bool overlayCancel)
        : _windowManager(windowManager), _overlayCancel(overlayCancel) {}

    void Send();
    /// What a press of the overlay button does to the running sign-in.
    virtual void CancelInner() = 0;

protected:
    virtual SocialTokenPromise NewInner() = 0;

private:
    void OnInner(const SocialTokenResponse& response);
    void ShowOverlayButton(bool visible);

    IWindowManager& _windowManager;
    bool _overlayCancel;
};

/// The game's answer to the overlay's request for a social network token.
class FacebookTokenPromise final : public Promise<SocialTokenResponse>, public IFacebookTokenCallback {
public:
    void SendToken(const std::string& token) override { Resolve(SocialTokenResponse::CreateSuccessfulResponse(token)); }
    void SendCancelled() override { Resolve(SocialTokenResponse::CreateCanceledResponse()); }
    void SendError() override { Resolve(SocialTokenResponse::CreateNetworkErrorResponse()); }
};

class FacebookTokenRequest {
public:
    explicit FacebookTokenRequest(std::shared_ptr<IInternalOverlayListener> overlayListener)
        : _overlayListener(std::move(overlayListener)) {}
    std::shared_ptr<FacebookTokenPromise> Send();

private:
    std::shared_ptr<IInternalOverlayListener> _overlayListener;
};

class FacebookTokenRequestController final : public SignInRequestController {
public:
    FacebookTokenRequestController(IWindowManager& windowManager, std::shared_ptr<FacebookTokenRequest> request);
    static SocialTokenPromise Start(IWindowManager& windowManager, std::shared_ptr<FacebookTokenRequest> request);
    void CancelInner() override;

protected:
    SocialTokenPromise NewInner() override;

private:
    std::shared_ptr<FacebookTokenRequest> _request;
    std::shared_ptr<FacebookTokenPromise> _current;
};

class FacebookLoginServiceController final : public LoginServiceControllerBase {
public:
    explicit FacebookLoginServiceController(OverlayController& overlay)
        : LoginServiceControllerBase(overlay, SERVICE_TYPE_FACEBOOK) {}
    SocialTokenPromise GetLinkToken() override;
    ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) override;
    ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) override;
    void SignOut() override;
};

/// The Google account sign-in's answer.
class GoogleSignInPromise final : public Promise<SocialTokenResponse> {
public:
    void SendToken(const std::string& token) { Resolve(SocialTokenResponse::CreateSuccessfulResponse(token)); }
    void SendNetworkError() { Resolve(SocialTokenResponse::CreateNetworkErrorResponse()); }
    void SendCancelled() { Resolve(SocialTokenResponse::CreateCanceledResponse()); }
    void SendError(int errorCode) { Resolve(SocialTokenResponse::CreateSocialSdkErrorResponse(errorCode)); }
};

class IGoogleSignInService {
public:
    virtual ~IGoogleSignInService() = default;
    virtual std::shared_ptr<GoogleSignInPromise> Login() = 0;
};

/// The Google account sign-in of the device, asked for a server auth code.
class GoogleSignInService final : public IGoogleSignInService {
public:
    explicit GoogleSignInService(const std::string& webClientId);
    std::shared_ptr<GoogleSignInPromise> Login() override;

private:
    struct PendingResult;
    /// Looks at the pending sign-in once a frame until it has an outcome, or the promise was settled otherwise.
    static Routine WaitForResult(std::shared_ptr<PendingResult> result, std::shared_ptr<GoogleSignInPromise> promise);
};

class GoogleSignInRequestController final : public SignInRequestController {
public:
    GoogleSignInRequestController(IWindowManager& windowManager, IGoogleSignInService& service)
        : SignInRequestController(windowManager, true), _googleSignInService(service) {}
    void CancelInner() override;

protected:
    SocialTokenPromise NewInner() override;

private:
    IGoogleSignInService& _googleSignInService;
    /// The sign-in that answers it holds it, and through its handler this controller: held here too, the two would
    /// keep each other alive once the sign-in ends unanswered, as when the game quits under the device's dialog.
    std::weak_ptr<GoogleSignInPromise> _current;
};

class GoogleLoginServiceController final : public LoginServiceControllerBase {
public:
    GoogleLoginServiceController(OverlayController& overlay, std::unique_ptr<IGoogleSignInService> service)
        : LoginServiceControllerBase(overlay, SERVICE_TYPE_GOOGLE), _googleSignInService(std::move(service)) {}
    SocialTokenPromise GetLinkToken() override;
    ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) override;
    ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) override;

private:
    std::unique_ptr<IGoogleSignInService> _googleSignInService;
};

class IGooglePlayLoginService {
public:
    virtual ~IGooglePlayLoginService() = default;
    virtual SocialTokenPromise Login() = 0;
    virtual void SignOut() = 0;
};

/// One sign-in with the game services, started by Start.
class GooglePlayLoginRequest final : public Promise<SocialTokenResponse>,
                                     public std::enable_shared_from_this<GooglePlayLoginRequest> {
public:
    static std::shared_ptr<GooglePlayLoginRequest> Start();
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
    void CancelInner() override {}

protected:
    SocialTokenPromise NewInner() override { return _googlePlayLoginService.Login(); }

private:
    IGooglePlayLoginService& _googlePlayLoginService;
};

class GooglePlayLoginServiceController final : public LoginServiceControllerBase {
public:
    GooglePlayLoginServiceController(OverlayController& overlay, std::unique_ptr<IGooglePlayLoginService> service)
        : LoginServiceControllerBase(overlay, SERVICE_TYPE_GOOGLE_PLAY), _googlePlayLoginService(std::move(service)) {}
    SocialTokenPromise GetLinkToken() override;
    ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) override;
    ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) override;
    void SignOut() override;

private:
    std::unique_ptr<IGooglePlayLoginService> _googlePlayLoginService;
};

/// The platform's game identity: one signature that proves the player, or why there is none.
struct GameCenterIdentityResponse {
    std::optional<GameCenterSignature> signature;
    bool isNetworkError = false;
    int64_t errorCode = 0;
    std::string error;

    static GameCenterIdentityResponse CreateSuccessfulResponse(GameCenterSignature signature) {
        return {std::move(signature), false, 0, {}};
    }
    static GameCenterIdentityResponse CreateNetworkErrorResponse(std::string error, int64_t errorCode) {
        return {std::nullopt, true, errorCode, std::move(error)};
    }
    static GameCenterIdentityResponse CreateErrorResponse(std::string error, int64_t errorCode) {
        return {std::nullopt, false, errorCode, std::move(error)};
    }
};

struct GameCenterCredentialsResponse {
    SocialTokenResponseStatus status = SocialTokenResponseStatus::InternalSdkError;
    std::optional<GameCenterCredentials> credentials;
    int64_t errorCode = 0;
    std::string error;

    static GameCenterCredentialsResponse CreateSuccessfulResponse(GameCenterCredentials credentials) {
        return {SocialTokenResponseStatus::Success, std::move(credentials), 0, {}};
    }
    static GameCenterCredentialsResponse CreateErrorResponse(SocialTokenResponseStatus status, int64_t errorCode,
                                                             std::string error) {
        return {status, std::nullopt, errorCode, std::move(error)};
    }
};

/// Hears the game-identity plug-in's answers on the SDK's scene object.
class GameCenterIdentityReceiver final : public Component {
public:
    static GameCenterIdentityReceiver& Instance();
    Event<const std::string&> IdentitySuccess;
    Event<const std::string&> IdentityError;
    static void Describe(Fields<GameCenterIdentityReceiver>&) {}
};

/// One identity signature, by the current or the deprecated method.
class GameCenterIdentityRequest final : public Promise<GameCenterIdentityResponse>, public Tracked {
public:
    static std::shared_ptr<GameCenterIdentityRequest> Start(bool useDeprecatedMethod);
    /// The plug-in's error text is a code, ";" and a description. A code that is no number is 0, and a text without
    /// ";" is all description.
    static std::pair<int64_t, std::string> ParseError(const std::string& error);

private:
    void OnSuccess(const std::string& identity);
    void OnError(const std::string& error);
    void Unsubscribe();
};

/// The two identity signatures in a row, as the account server's credentials.
class GameCenterCredentialsRequest final : public Promise<GameCenterCredentialsResponse> {
public:
    static std::shared_ptr<GameCenterCredentialsRequest> Start();
};

class IGameCenterLoginService {
public:
    virtual ~IGameCenterLoginService() = default;
    virtual PromisePtr<GameCenterCredentialsResponse> Login() = 0;
    virtual bool IsLocalUserSignedIn() const = 0;
};

class GameCenterLoginService final : public IGameCenterLoginService {
public:
    PromisePtr<GameCenterCredentialsResponse> Login() override;
    bool IsLocalUserSignedIn() const override;
};

/// Runs the credentials request again for as long as the player retries after a network failure.
class GameCenterLoginRequestController final : public Promise<GameCenterCredentialsResponse>,
                                               public std::enable_shared_from_this<GameCenterLoginRequestController> {
public:
    GameCenterLoginRequestController(IWindowManager& windowManager, IGameCenterLoginService& service)
        : _windowManager(windowManager), _gameCenterLoginService(service) {}
    void Send();

private:
    IWindowManager& _windowManager;
    IGameCenterLoginService& _gameCenterLoginService;
};

class GameCenterLoginServiceController final : public LoginServiceControllerBase {
public:
    GameCenterLoginServiceController(OverlayController& overlay, std::unique_ptr<IGameCenterLoginService> service)
        : LoginServiceControllerBase(overlay, SERVICE_TYPE_GAME_CENTER), _service(std::move(service)) {}
    /// The credentials travel as the token's JSON.
    SocialTokenPromise GetLinkToken() override;
    ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) override;
    ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) override;
    bool IsAvailable() const override { return _service->IsLocalUserSignedIn(); }

    static std::optional<GameCenterCredentials> ReadCredentials(const std::string& token);

private:
    std::unique_ptr<IGameCenterLoginService> _service;
};

class IAppleSignInService {
public:
    virtual ~IAppleSignInService() = default;
    virtual SocialTokenPromise Login() = 0;
};

/// Lets the Apple sign-in deliver its answers, once a frame while it is enabled.
class AppleAuthManagerUpdater final : public Component {
public:
    void Update() override {
        if (appleAuthManager) appleAuthManager();
    }
    std::function<void()> appleAuthManager;
    static void Describe(Fields<AppleAuthManagerUpdater>&) {}
};

/// One sign-in with Apple.
class AppleSignInRequest final : public Promise<SocialTokenResponse> {
public:
    static std::shared_ptr<AppleSignInRequest> Start(Handle<AppleAuthManagerUpdater> updater);
    /// Every failure that the platform reports, a cancel and a lost connection among them, is the platform's error
    /// with its code; a success is one only with an authorization code.
    static SocialTokenResponse ToResponse(const SignInResult& result);
};

/// Sign in with Apple, which answers with an authorization code.
class AppleSignInService final : public IAppleSignInService {
public:
    AppleSignInService();
    static bool IsCurrentPlatformSupported();
    SocialTokenPromise Login() override;

private:
    Handle<AppleAuthManagerUpdater> _updater;
};

class AppleLoginServiceController final : public LoginServiceControllerBase {
public:
    AppleLoginServiceController(OverlayController& overlay, std::unique_ptr<IAppleSignInService> service)
        : LoginServiceControllerBase(overlay, SERVICE_TYPE_APPLE_ID), _service(std::move(service)) {}
    SocialTokenPromise GetLinkToken() override { return _service->Login(); }
    ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) override;
    ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) override;

private:
    std::unique_ptr<IAppleSignInService> _service;
};

}  // namespace hv::backoffice
