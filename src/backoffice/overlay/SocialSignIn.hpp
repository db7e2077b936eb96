/*
 * Sets the contract between the overlay and the outside sign-in services. A factory builds the
 * login controllers for one platform, and each controller promises a token response. The token
 * text in that response is what Auth and LinkService take to build their requests to the account
 * server. A response object reports cancels and failures by status, so callers read the status
 * before the token.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backoffice/account/CorvellaIdAnalytics.hpp"
#include "backoffice/account/Promise.hpp"
#include "backoffice/account/ServerProtocol.hpp"

namespace hv::backoffice {

// Nothing below names this type, but SignInAdapters.hpp uses it without a declaration of its own.
class IWindowManager;
class OverlayController;

enum class SocialTokenResponseStatus {
    Success = 0,
    Canceled = 1,
    SocialSdkError = 2,
    // This status drives the retries: SignInRequestController runs the sign-in again after it, so
    // an adapter that reports another status ends the attempt.
    NetworkError = 3,
    InternalSdkError = 4
};

/// The outcome of one outside sign-in. The token is a secret: never log it.
class ISocialTokenResponse {
public:
    virtual ~ISocialTokenResponse() = default;
    virtual SocialTokenResponseStatus GetStatus() const = 0;
    // The reference points into the response, so copy the token if it must outlive it. The
    // optional is empty for each outcome but success.
    virtual const std::optional<std::string>& GetToken() const = 0;
    virtual int64_t GetErrorCode() const = 0;
};

// The factories keep the fields consistent: a token comes only with Success, and an error code
// only with SocialSdkError. The constructor and the public fields check nothing, so build
// responses through the factories.
class SocialTokenResponse final : public ISocialTokenResponse {
public:
    SocialTokenResponse(SocialTokenResponseStatus status, std::optional<std::string> token, int64_t errorCode)
        : status(status), token(std::move(token)), errorCode(errorCode) {}

    static SocialTokenResponse CreateSuccessfulResponse(std::string token) {
        return {SocialTokenResponseStatus::Success, std::move(token), 0};
    }
    // The empty braces give an optional without a value, which differs from a token that is an
    // empty string.
    static SocialTokenResponse CreateCanceledResponse() { return {SocialTokenResponseStatus::Canceled, {}, 0}; }
    static SocialTokenResponse CreateSocialSdkErrorResponse(int64_t errorCode) {
        // Code 7, for example, gives the status SocialSdkError, no token and GetErrorCode() == 7.
        return {SocialTokenResponseStatus::SocialSdkError, {}, errorCode};
    }
    static SocialTokenResponse CreateNetworkErrorResponse() { return {SocialTokenResponseStatus::NetworkError, {}, 0}; }
    static SocialTokenResponse CreateInternalSdkErrorResponse() {
        return {SocialTokenResponseStatus::InternalSdkError, {}, 0};
    }

    SocialTokenResponseStatus GetStatus() const override { return status; }
    const std::optional<std::string>& GetToken() const override { return token; }
    int64_t GetErrorCode() const override { return errorCode; }

    SocialTokenResponseStatus status;
    std::optional<std::string> token;
    int64_t errorCode;
};

using SocialTokenPromise = PromisePtr<SocialTokenResponse>;

/// One outside sign-in service: its token, and the account server's requests that carry it.
class ILoginServiceController {
public:
    virtual ~ILoginServiceController() = default;
    virtual std::string GetServiceType() const = 0;
    virtual SocialTokenPromise GetLinkToken() = 0;
    virtual ServerRequestPtr<ServiceAuthResponseData> Auth(const std::string& linkToken) = 0;
    virtual ServerRequestPtr<UserServiceData> LinkService(const std::string& linkToken) = 0;
    // Takes an id rather than a link token, so unlinking needs no new outside sign-in.
    virtual ServerRequestPtr<AnyRecord> UnlinkService(const std::string& id) = 0;
    virtual void SignOut() = 0;
    // The answer can change during a run: the Game Center adapter asks its service for the local
    // user on each call.
    virtual bool IsAvailable() const = 0;
};

/// Which sign-ins a platform offers, in the order of its buttons.
class ISocialLoginFactory {
public:
    virtual ~ISocialLoginFactory() = default;
    // The caller owns the controllers, but adapters built on LoginServiceControllerBase keep a
    // reference to the overlay, which must outlive them.
    virtual std::vector<std::unique_ptr<ILoginServiceController>> CreateLoginControllers(
        OverlayController& overlay) = 0;
};

class AndroidSocialLoginService final : public ISocialLoginFactory {
public:
    std::vector<std::unique_ptr<ILoginServiceController>> CreateLoginControllers(OverlayController& overlay) override;
};

class IosSocialLoginService final : public ISocialLoginFactory {
public:
    std::vector<std::unique_ptr<ILoginServiceController>> CreateLoginControllers(OverlayController& overlay) override;
};

class EditorSocialLoginService final : public ISocialLoginFactory {
public:
    std::vector<std::unique_ptr<ILoginServiceController>> CreateLoginControllers(OverlayController& overlay) override;
};

/// The set of the platform that the game reports.
std::unique_ptr<ISocialLoginFactory> CreateSocialLoginFactory();

namespace AnalyticsExtensions {
/// A failed token (not a cancel) as an error event.
void Track(const ISocialTokenResponse& response, ICorvellaIdAnalytics& analytics, const std::string& action,
           const std::optional<std::string>& serviceType);
}  // namespace AnalyticsExtensions

}  // namespace hv::backoffice
