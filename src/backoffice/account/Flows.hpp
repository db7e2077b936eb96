#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backoffice/account/CorvellaIdService.hpp"

namespace hv::backoffice {

/// An e-mail sign-in that waits for its code.
struct AuthCodeRequest {
    AuthCodeRequest(std::string email, std::string requestId, std::optional<AuthLinkToken> linkToken,
                    uint32_t resendTime)
        : email(std::move(email)),
          requestId(std::move(requestId)),
          linkToken(std::move(linkToken)),
          resendTime(resendTime) {}
    explicit AuthCodeRequest(const SavedCodeRequest& saved);
    SavedCodeRequest ToSavedCodeRequest() const;

    std::string email;
    std::string requestId;
    std::optional<AuthLinkToken> linkToken;
    uint32_t resendTime = 0;
};

/// One account flow: a short chain of requests that ends in one result. Made with make_shared; it holds itself
/// until its answer comes.
class RestoreAccountPromise : public Promise<CorvellaIdResult>,
                              public std::enable_shared_from_this<RestoreAccountPromise> {
public:
    RestoreAccountPromise(std::shared_ptr<CorvellaIdService> service, std::string sharedToken)
        : _corvellaIdService(std::move(service)), _sharedToken(std::move(sharedToken)) {}
    void Send();

private:
    std::shared_ptr<CorvellaIdService> _corvellaIdService;
    std::string _sharedToken;
};

/// Links a social account to a registered account, or signs a guest in with it.
class LinkServicePromise : public Promise<CorvellaIdResult>, public std::enable_shared_from_this<LinkServicePromise> {
public:
    explicit LinkServicePromise(std::shared_ptr<CorvellaIdService> service) : _corvellaIdService(std::move(service)) {}
    void Send();

protected:
    virtual ServerRequestPtr<UserServiceData> GetLinkRequest() = 0;
    virtual ServerRequestPtr<ServiceAuthResponseData> GetAuthRequest() = 0;
    virtual std::string GetServiceType() = 0;

    std::shared_ptr<CorvellaIdService> _corvellaIdService;
};

class LinkFacebookPromise final : public LinkServicePromise {
public:
    LinkFacebookPromise(std::shared_ptr<CorvellaIdService> service, std::string facebookToken)
        : LinkServicePromise(std::move(service)), _facebookToken(std::move(facebookToken)) {}

private:
    ServerRequestPtr<UserServiceData> GetLinkRequest() override;
    ServerRequestPtr<ServiceAuthResponseData> GetAuthRequest() override;
    std::string GetServiceType() override { return SERVICE_TYPE_FACEBOOK; }
    std::string _facebookToken;
};

class LinkGooglePlayPromise final : public LinkServicePromise {
public:
    LinkGooglePlayPromise(std::shared_ptr<CorvellaIdService> service, std::string authCode)
        : LinkServicePromise(std::move(service)), _authCode(std::move(authCode)) {}

private:
    ServerRequestPtr<UserServiceData> GetLinkRequest() override;
    ServerRequestPtr<ServiceAuthResponseData> GetAuthRequest() override;
    std::string GetServiceType() override { return SERVICE_TYPE_GOOGLE_PLAY; }
    std::string _authCode;
};

/// Signs in with one service's credentials; a service account that belongs to no account opens the overlay so that
/// the player can attach it to an e-mail, and the flow ends when the overlay does.
class FastAuthPromise : public Promise<CorvellaIdResult>,
                        public IInternalOverlayListener,
                        public std::enable_shared_from_this<FastAuthPromise> {
public:
    explicit FastAuthPromise(std::shared_ptr<CorvellaIdService> service) : _corvellaIdService(std::move(service)) {}
    void Send();

    void OnSwitchAccount(std::shared_ptr<Account>) override { _isUserLoggedInOverlay = true; }
    void OnOverlayClosed(std::shared_ptr<Account> account) override;
    void OnOverlayError(const std::string& reason) override;
    void OnFacebookLoginRequired(std::shared_ptr<IFacebookTokenCallback>) override {}
    void OnFacebookUnlinked() override {}
    void OnGooglePlayGamesUnlinked() override {}

protected:
    virtual ServerRequestPtr<ServiceAuthResponseData> GetAuthRequest() = 0;
    virtual std::string GetServiceType() const = 0;

    std::shared_ptr<CorvellaIdService> _corvellaIdService;

private:
    bool _isUserLoggedInOverlay = false;
};

class FastFacebookAuthPromise final : public FastAuthPromise {
public:
    FastFacebookAuthPromise(std::shared_ptr<CorvellaIdService> service, std::string facebookToken)
        : FastAuthPromise(std::move(service)), _facebookToken(std::move(facebookToken)) {}

private:
    ServerRequestPtr<ServiceAuthResponseData> GetAuthRequest() override;
    std::string GetServiceType() const override { return SERVICE_TYPE_FACEBOOK; }

    std::string _facebookToken;
};

}  // namespace hv::backoffice
