#pragma once

#include <functional>
#include <memory>
#include <string>

#include "contracts/backoffice/Account.hpp"

namespace hv::backoffice {

/// The outcome of an account flow.
enum class CorvellaIdResultType {
    Success = 0,
    CorvellaIdInitRequired = 1,
    FacebookTokenIsNotValid = 2,
    CorvellaIdTokenExpired = 3,
    ServiceAlreadyLinkedToAnotherUser = 4,
    InternalServerError = 5,
    NetworkError = 6,
    ServiceNotLinkedToAnyAccount = 7,
    GooglePlayTokenIsNotValid = 8,
};

struct CorvellaIdResult {
    CorvellaIdResultType type = CorvellaIdResultType::Success;
    /// Only on success.
    std::shared_ptr<Account> account;

    static CorvellaIdResult CreateSuccessfulResult(std::shared_ptr<Account> account) {
        return {CorvellaIdResultType::Success, std::move(account)};
    }
    static CorvellaIdResult CreateErrorResult(CorvellaIdResultType type) { return {type, nullptr}; }
    /// By the server's error code; no code means a network error.
    static CorvellaIdResult CreateErrorResult(std::optional<int> errorCode);
    bool IsSuccessful() const { return type == CorvellaIdResultType::Success; }
};

/// Twins of the result, which nothing uses.
using LinkServiceResultType = CorvellaIdResultType;
using LinkServiceResult = CorvellaIdResult;

using CorvellaIdCallback = std::function<void(const CorvellaIdResult&)>;

/// The account service's log sink.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void LogDebug(const std::string& message) = 0;
    virtual void LogError(const std::string& message) = 0;
};

class ICorvellaIdInitializationListener {
public:
    virtual ~ICorvellaIdInitializationListener() = default;
    virtual void OnInitialized(std::shared_ptr<Account> account) = 0;
    virtual void OnInitializationFailed(std::shared_ptr<Account> account, const std::string& reason) = 0;
};

/// What the overlay hands the game when it needs a Facebook token: answer exactly once.
class IFacebookTokenCallback {
public:
    virtual ~IFacebookTokenCallback() = default;
    virtual void SendToken(const std::string& token) = 0;
    virtual void SendCancelled() = 0;
    virtual void SendError() = 0;
};

class ICorvellaIdOverlayListener {
public:
    virtual ~ICorvellaIdOverlayListener() = default;
    virtual void OnOverlayClosed(std::shared_ptr<Account> account) = 0;
    virtual void OnOverlayError(const std::string& reason) = 0;
    virtual void OnFacebookLoginRequired(std::shared_ptr<IFacebookTokenCallback> facebookTokenCallback) = 0;
    virtual void OnFacebookUnlinked() = 0;
    virtual void OnGooglePlayGamesUnlinked() = 0;
};

/// What the facade needs of the account service.
class ICorvellaIdService {
public:
    virtual ~ICorvellaIdService() = default;
    virtual void Init(int16_t applicationId, bool isProduction,
                      std::shared_ptr<ICorvellaIdInitializationListener> listener) = 0;
    virtual void Show(std::shared_ptr<ICorvellaIdOverlayListener> overlayListener) = 0;
    virtual std::shared_ptr<Account> CurrentAccount() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool SetLanguage(const std::string& languageCode) = 0;
    virtual void RestoreAccount(const std::string& sharedToken, CorvellaIdCallback callback) = 0;
    virtual void FastFacebookAuth(const std::string& facebookToken, CorvellaIdCallback callback) = 0;
    virtual void LinkFacebook(const std::string& facebookToken, CorvellaIdCallback callback) = 0;
    virtual void LinkGooglePlay(const std::string& authCode, CorvellaIdCallback callback) = 0;
    /// Raised after every installation or removal of the current account.
    virtual void AddAccountChanged(std::function<void()> handler) = 0;
};

/// The door to the account service, for the game. All on the main thread. Listeners are held until they are answered.
class CorvellaId {
public:
    static constexpr const char* VERSION = "1.6.0";

    /// Starts the service with the application id and mode of the account settings.
    static void Init(std::shared_ptr<ICorvellaIdInitializationListener> initializationListener);
    static void Show(std::shared_ptr<ICorvellaIdOverlayListener> overlayListener);
    /// Null before any account is installed.
    static std::shared_ptr<Account> CurrentAccount();
    static bool IsInitialized();
    /// Whether the overlay knows the language; the game falls back to "en" when it does not.
    static bool SetLanguage(const std::string& languageCode);
    static void SetLogger(std::shared_ptr<ILogger> logger);
    static std::string GetVersion() { return VERSION; }
    static void RestoreAccount(const std::string& sharedToken, CorvellaIdCallback callback = {});
    static void FastFacebookAuth(const std::string& facebookToken, CorvellaIdCallback callback = {});
    static void LinkFacebook(const std::string& facebookToken, CorvellaIdCallback callback = {});
    static void LinkGooglePlay(const std::string& authCode, CorvellaIdCallback callback = {});
    /// Raised after every installation or removal of the current account.
    static void AddAccountChanged(std::function<void()> handler);

    /// The service for the rest of the run, made on first use by the maker that the account library registers.
    static ICorvellaIdService& Service();
    static void SetServiceMaker(std::shared_ptr<ICorvellaIdService> (*maker)());
    static std::shared_ptr<ICorvellaIdService> SharedService();
    static void OverrideService(std::shared_ptr<ICorvellaIdService> service);

    /// The SDK's logger, or null.
    static ILogger* CurrentLogger();
};

/// The SDK's logger holder.
class CorvellaIdDebug {
public:
    static bool IsEnabled() { return CorvellaId::CurrentLogger() != nullptr; }
    static void LogDebug(const std::string& message) {
        if (ILogger* logger = CorvellaId::CurrentLogger()) logger->LogDebug(message);
    }
    static void LogError(const std::string& message) {
        if (ILogger* logger = CorvellaId::CurrentLogger()) logger->LogError(message);
    }
};

}  // namespace hv::backoffice
