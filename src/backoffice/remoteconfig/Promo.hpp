/*
 * Declares the promo code client, from the static Promo entry points down to the HTTP client for
 * one token. Promo holds the shared PromoService, the service gets its PromoServer from an
 * IPromoFactory, and the server reports through a PromoCallback. A PromoResult carries either the
 * rewards or the reason for a failure, so callbacks have one type to handle. Another factory or a
 * whole other service can be put in place of the default one.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backoffice/account/CorvellaIdService.hpp"
#include "backoffice/remoteconfig/RemoteConfigs.hpp"

namespace hv::backoffice {

enum class PromoResultType {
    Success = 0,
    InvalidInput = 1,
    InvalidCode = 2,
    CodeExpired = 3,
    InternalServerError = 4,
    NetworkError = 5
};

namespace PromoConstants {
// Compared with the code of the client error in PromoResult::CreateResult; they are not values of
// PromoResultType.
inline constexpr int ERROR_INVALID_INPUT = 400;
inline constexpr int ERROR_INVALID_CODE = 1000;
inline constexpr int ERROR_TOKEN_EXPIRED = 1001;
inline constexpr int ERROR_UNAUTHORIZED = 1002;
inline constexpr int ERROR_CODE_EXPIRED = 1003;
/// The promo service's address, from the setting "server.promo", else "server" with the path "corvella/promo/".
std::string SERVER_URL();
}  // namespace PromoConstants

struct PromoCodeRequestData {
    std::string code;
    // False looks the code up, true redeems it; CheckPromoCode and UsePromoCode differ in nothing
    // else.
    bool use = false;
};
HV_RECORD(PromoCodeRequestData, (), (code, use))

struct PromoCodeResponseData {
    JsonMap rewards;
    std::optional<int> used;
    static void Describe(Fields<PromoCodeResponseData>& f);
};

struct PromoResult {
    // A default-constructed result counts as successful, so failures must be made through
    // CreateErrorResult.
    PromoResultType type = PromoResultType::Success;
    JsonMap rewards;
    std::optional<int> usedTime;

    static PromoResult CreateSuccessfulResult(JsonMap rewards, std::optional<int> usedTime) {
        return {PromoResultType::Success, std::move(rewards), usedTime};
    }
    static PromoResult CreateErrorResult(PromoResultType type) { return {type, {}, std::nullopt}; }
    static PromoResult CreateResult(const ServerResponse<PromoCodeResponseData>& response);
    bool IsSuccessful() const { return type == PromoResultType::Success; }
    // Tests for presence and not for the number: a reply with "used" set to 0 still counts as
    // used.
    bool WasUsed() const { return usedTime.has_value(); }
};

using PromoCallback = std::function<void(const PromoResult&)>;

/// The promo service's client for one account token.
class PromoServer {
public:
    PromoServer(std::string baseUrl, std::string token) : _baseUrl(std::move(baseUrl)), _token(std::move(token)) {}
    void Send(const std::string& code, bool use, PromoCallback callback) const;

private:
    std::string _baseUrl;
    std::string _token;
};

class IPromoFactory {
public:
    virtual ~IPromoFactory() = default;
    // Called again on account and token changes, so an implementation must be ready to build
    // several clients during one service's life.
    virtual std::shared_ptr<PromoServer> CreateServer(const std::string& token) = 0;
};

class PromoFactory final : public IPromoFactory {
public:
    std::shared_ptr<PromoServer> CreateServer(const std::string& token) override {
        return std::make_shared<PromoServer>(PromoConstants::SERVER_URL(), token);
    }
};

/// Looks up and redeems the promo codes of the signed-in account.
class PromoService {
public:
    PromoService(std::shared_ptr<CorvellaIdService> corvellaIdService, std::shared_ptr<IPromoFactory> factory);
    void CheckPromoCode(const std::string& code, PromoCallback callback) const;
    void UsePromoCode(const std::string& code, PromoCallback callback) const;

private:
    void CreateServer();
    void Send(const std::string& code, bool use, PromoCallback callback) const;

    std::shared_ptr<CorvellaIdService> _corvellaIdService;
    std::shared_ptr<IPromoFactory> _factory;
    std::shared_ptr<PromoServer> _server;
    // Handlers registered with the account service hold this weakly. As the last member it is
    // destroyed first, so they see it expired before the other members go.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class Promo {
public:
    static PromoService& Service();
    static void OverrideService(std::shared_ptr<PromoService> service);
    static void CheckPromoCode(const std::string& code, PromoCallback callback);
    static void UsePromoCode(const std::string& code, PromoCallback callback);
};

}  // namespace hv::backoffice
