/*
 * Turns promo code checks and redemptions into requests to the promo server, and the replies into
 * PromoResult values. The static Promo functions pass calls to a lazily built PromoService, which
 * hands them to a PromoServer bound to one account token. Checking and redeeming share this path
 * and differ by a single flag. The service builds a new PromoServer when the account or its token
 * changes, so callers do not pass a token themselves.
 */
#include "backoffice/remoteconfig/Promo.hpp"

#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"

namespace hv::backoffice {
namespace {

PerRun<std::shared_ptr<PromoService>> current;

}  // namespace

std::string PromoConstants::SERVER_URL() {
    std::string address = SdkServiceAddress("server.promo", "corvella/promo/");
    // PromoServer::Send appends "code" directly, so the address must end in a slash:
    // "corvella/promo" becomes "corvella/promo/", and requests go to "corvella/promo/code".
    if (!address.ends_with('/')) address += '/';
    return address;
}

void PromoCodeResponseData::Describe(Fields<PromoCodeResponseData>& f) {
    f("reward", &PromoCodeResponseData::rewards);
    f("used", &PromoCodeResponseData::used);
}

PromoResult PromoResult::CreateResult(const ServerResponse<PromoCodeResponseData>& response) {
    if (!response.isError && response.data) return CreateSuccessfulResult(response.data->rewards, response.data->used);
    // A reply that is no error but carries no data also gets this far, and counts as NetworkError
    // when it has no client error.
    if (!response.internalClientError) return CreateErrorResult(PromoResultType::NetworkError);
    switch (response.internalClientError->code) {
        case PromoConstants::ERROR_INVALID_INPUT: return CreateErrorResult(PromoResultType::InvalidInput);
        case PromoConstants::ERROR_INVALID_CODE: return CreateErrorResult(PromoResultType::InvalidCode);
        case PromoConstants::ERROR_CODE_EXPIRED: return CreateErrorResult(PromoResultType::CodeExpired);
        // Codes without a case of their own end here, among them 1001 (ERROR_TOKEN_EXPIRED) and
        // 1002 (ERROR_UNAUTHORIZED).
        default: return CreateErrorResult(PromoResultType::InternalServerError);
    }
}

void PromoServer::Send(const std::string& code, bool use, PromoCallback callback) const {
    // The closure holds the callback but not this, so PromoService can replace the client while a
    // request is running. The result is a temporary, so a callback that needs it later must copy
    // it.
    SendPost(
        _baseUrl + "code", ToJson(PromoCodeRequestData{code, use}),
        [callback = std::move(callback)](const RawExchange& exchange) {
            callback(PromoResult::CreateResult(ReadResponse<PromoCodeResponseData>(exchange)));
        },
        {{"User-Agent", GetUserAgentString()}, {"Authorization", "Token " + _token}}, std::chrono::seconds(10));
}

PromoService::PromoService(std::shared_ptr<CorvellaIdService> corvellaIdService, std::shared_ptr<IPromoFactory> factory)
    : _corvellaIdService(std::move(corvellaIdService)), _factory(std::move(factory)) {
    CreateServer();
    // The account service can outlive this object and still hold the handler; the weak pointer has
    // expired by then, and this is not touched.
    const auto refresh = [alive = std::weak_ptr<bool>(_alive), this] {
        if (alive.lock()) CreateServer();
    };
    _corvellaIdService->AddAccountChanged(refresh);
    _corvellaIdService->AddTokenChanged(refresh);
}

void PromoService::CreateServer() {
    const auto& account = _corvellaIdService->CurrentAccount();
    // Until an account with a token is seen, _server stays null and Send answers at once with
    // InternalServerError.
    if (const auto& token = account ? account->Token() : std::nullopt) _server = _factory->CreateServer(*token);
}

void PromoService::Send(const std::string& code, bool use, PromoCallback callback) const {
    // Without a signed-in account there is nobody to redeem for.
    if (!_server) return callback(PromoResult::CreateErrorResult(PromoResultType::InternalServerError));
    _server->Send(code, use, std::move(callback));
}

void PromoService::CheckPromoCode(const std::string& code, PromoCallback callback) const {
    Send(code, false, std::move(callback));
}
void PromoService::UsePromoCode(const std::string& code, PromoCallback callback) const {
    Send(code, true, std::move(callback));
}

PromoService& Promo::Service() {
    // Runs on first use, and again after OverrideService was given null.
    if (!*current) {
        auto service = std::dynamic_pointer_cast<CorvellaIdService>(CorvellaId::SharedService());
        if (!service) throw std::logic_error("Promo codes need the account service of this library");
        *current = std::make_shared<PromoService>(service, std::make_shared<PromoFactory>());
    }
    return **current;
}
void Promo::OverrideService(std::shared_ptr<PromoService> service) { *current = std::move(service); }
void Promo::CheckPromoCode(const std::string& code, PromoCallback callback) {
    Service().CheckPromoCode(code, std::move(callback));
}
void Promo::UsePromoCode(const std::string& code, PromoCallback callback) {
    Service().UsePromoCode(code, std::move(callback));
}

}  // namespace hv::backoffice
