#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backoffice/account/CorvellaIdAnalytics.hpp"
#include "backoffice/account/LocalStorage.hpp"
#include "backoffice/account/ServerProtocol.hpp"
#include "backoffice/bridge/UserApps.hpp"
#include "contracts/backoffice/CorvellaId.hpp"
#include "platform/core/Event.hpp"

namespace hv::backoffice {

namespace CorvellaIdConstants {
inline constexpr const char* CORVELLA_ID_VERSION = "1.6.0";
inline constexpr int CACHE_VERSION = 3;
/// The account server's addresses, from the settings "server.account.prod" and "server.account.test", else
/// "server.account", else "server" with the path "corvella/".
std::string PROD_SERVER_URL();
std::string TEST_SERVER_URL();
}  // namespace CorvellaIdConstants

/// A social link token waiting to be attached to an e-mail account.
struct AuthLinkToken {
    std::string serviceType;
    std::string value;
};

/// A listener inside the SDK, which also hears when the player signs in within the overlay.
class IInternalOverlayListener : public ICorvellaIdOverlayListener {
public:
    virtual void OnSwitchAccount(std::shared_ptr<Account> account) = 0;
};

/// The account overlay as the service opens it.
class IAccountOverlay {
public:
    virtual ~IAccountOverlay() = default;
    virtual void Show(std::shared_ptr<ICorvellaIdOverlayListener> overlayListener) = 0;
    virtual void ShowFastAuth(std::shared_ptr<IInternalOverlayListener> overlayListener, AuthLinkToken linkToken) = 0;
    virtual bool SetLanguage(const std::string& languageCode) = 0;
};

class CorvellaIdService;

/// Makes the service's parts for this platform and mode.
class ICorvellaIdFactory {
public:
    virtual ~ICorvellaIdFactory() = default;
    virtual std::unique_ptr<CorvellaIdLocalStorage> CreateLocalStorage(bool isProduction) = 0;
    virtual std::unique_ptr<CorvellaIdServer> CreateServer(int16_t applicationId, bool isProduction) = 0;
    virtual std::shared_ptr<IAccountOverlay> CreateOverlay(CorvellaIdService& service) = 0;
    virtual std::unique_ptr<IUserAppsService> CreateUserAppsService() = 0;
    virtual std::unique_ptr<ICorvellaIdAnalytics> CreateAnalyticsService() = 0;
};

/// Starts the account service, holds the current account, installs accounts and tokens, keeps the cache in step and
/// opens the overlay.
class CorvellaIdService final : public ICorvellaIdService, public std::enable_shared_from_this<CorvellaIdService> {
public:
    explicit CorvellaIdService(std::shared_ptr<ICorvellaIdFactory> factory);

    void Init(int16_t applicationId, bool isProduction,
              std::shared_ptr<ICorvellaIdInitializationListener> listener) override;
    void Show(std::shared_ptr<ICorvellaIdOverlayListener> overlayListener) override;
    std::shared_ptr<Account> CurrentAccount() const override { return _account; }
    bool IsInitialized() const override { return _isInitialized; }
    bool SetLanguage(const std::string& languageCode) override;
    void RestoreAccount(const std::string& sharedToken, CorvellaIdCallback callback) override;
    void FastFacebookAuth(const std::string& facebookToken, CorvellaIdCallback callback) override;
    void LinkFacebook(const std::string& facebookToken, CorvellaIdCallback callback) override;
    void LinkGooglePlay(const std::string& authCode, CorvellaIdCallback callback) override;
    void AddAccountChanged(std::function<void()> handler) override { _accountChanged.push_back(std::move(handler)); }
    void AddTokenChanged(std::function<void()> handler) { _tokenChanged.push_back(std::move(handler)); }
    void ShowFastAuth(std::shared_ptr<IInternalOverlayListener> overlayListener, AuthLinkToken linkToken);

    void UpdateToken(const Text& token);
    void SwitchAccount(const UserResponseData& userResponseData);
    void UpdateRegisteredAccount(const UserResponseData& userResponseData);
    void UpdateGuestAccount(const GuestUserResponseData& userResponseData);
    void UpdateAccountByLocalStorage();
    void RemoveAccount();
    void SaveAccountToLocalStorage();
    bool ShouldForceAccountRequest() const;
    void AddServiceToAccount(std::shared_ptr<UserServiceData> newService);

    int16_t ApplicationId() const { return _applicationId; }
    CorvellaIdServer& Server() const { return *_server; }
    CorvellaIdLocalStorage& LocalStorage() const { return *_localStorage; }
    ICorvellaIdAnalytics& Analytics() const { return *_analyticsService; }
    IUserAppsService& UserApps() const { return *_userAppsService; }
    const std::shared_ptr<Account>& Account() const { return _account; }

private:
    void SetAccount(std::shared_ptr<backoffice::Account> account);
    void OnInitAnswer(const ServerResponse<InitResponseData>& response,
                      const std::shared_ptr<ICorvellaIdInitializationListener>& listener);
    /// Calls a copy of the list, which a handler may change.
    static void Raise(const std::vector<std::function<void()>>& handlers);

    std::shared_ptr<ICorvellaIdFactory> _factory;
    std::unique_ptr<IUserAppsService> _userAppsService;
    std::unique_ptr<ICorvellaIdAnalytics> _analyticsService;
    std::shared_ptr<IAccountOverlay> _overlay;
    bool _isInitialized = false;
    std::shared_ptr<backoffice::Account> _account;
    int16_t _applicationId = 0;
    std::unique_ptr<CorvellaIdServer> _server;
    std::unique_ptr<CorvellaIdLocalStorage> _localStorage;
    std::vector<std::function<void()>> _accountChanged;
    std::vector<std::function<void()>> _tokenChanged;
};

}  // namespace hv::backoffice
