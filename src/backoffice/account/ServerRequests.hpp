#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backoffice/account/Promise.hpp"
#include "contracts/backoffice/CorvellaId.hpp"
#include "platform/net/HttpTypes.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::backoffice {

/// The body of the account server's error answers.
struct ErrorData {
    int code = 0;
    std::string msg;
};
HV_RECORD(ErrorData, (), (code, msg))

/// A success with its record, a server error with its data, or a network error.
template <class T>
struct ServerResponse {
    bool isError = false;
    std::optional<ErrorData> internalClientError;
    std::optional<T> data;

    static ServerResponse CreateSuccessfulResponse(T value) { return {false, std::nullopt, std::move(value)}; }
    static ServerResponse CreateInternalErrorResponse(ErrorData error) {
        return {true, std::move(error), std::nullopt};
    }
    static ServerResponse CreateErrorResponse() { return {true, std::nullopt, std::nullopt}; }

    std::optional<int> ErrorCode() const {
        return internalClientError ? std::optional(internalClientError->code) : std::nullopt;
    }
};

/// Server error codes.
inline constexpr int ERROR_INVALID_INPUT = 1;
inline constexpr int ERROR_REQUEST_EXPIRED = 2;
inline constexpr int ERROR_CODE_NOT_VALID = 3;
inline constexpr int ERROR_CODE_EXPIRED = 4;
inline constexpr int ERROR_APP_ID_NOT_VALID = 5;
inline constexpr int ERROR_FACEBOOK_TOKEN_IS_NOT_VALID = 6;
inline constexpr int ERROR_INVALID_OR_EXPIRED_TOKEN = 7;
inline constexpr int ERROR_ANOTHER_SERVICE_ACCOUNT_LINKED = 8;
inline constexpr int ERROR_SERVICE_ACCOUNT_ALREADY_LINKED_TO_ANOTHER_USER = 9;
inline constexpr int ERROR_APPLE_TOKEN_IS_NOT_VALID = 10;
inline constexpr int ERROR_GOOGLE_TOKEN_IS_NOT_VALID = 20;
inline constexpr int ERROR_TOO_EARLY = 30;
/// The request is void after too many wrong codes; a new one must be asked for.
inline constexpr int ERROR_TOO_MANY_WRONG_CODES = 31;
/// The address has been sent as many codes as it may be for a while.
inline constexpr int ERROR_TOO_MANY_CODES = 32;

/// Tests of an answer; each is false for an answer without the server's error record.
namespace ServerResponseExtensions {
/// The code request, or the code itself, has expired, or the request is void after too many wrong codes.
template <class T>
bool IsCodeExpiredError(const ServerResponse<T>& response) {
    return response.ErrorCode() == ERROR_REQUEST_EXPIRED || response.ErrorCode() == ERROR_CODE_EXPIRED ||
           response.ErrorCode() == ERROR_TOO_MANY_WRONG_CODES;
}
template <class T>
bool IsTokenExpiredError(const ServerResponse<T>& response) {
    return response.ErrorCode() == ERROR_INVALID_OR_EXPIRED_TOKEN;
}
template <class T>
bool IsTooEarlyResendError(const ServerResponse<T>& response) {
    return response.ErrorCode() == ERROR_TOO_EARLY;
}
}  // namespace ServerResponseExtensions

template <class T>
CorvellaIdResult CreateErrorResult(const ServerResponse<T>& response) {
    return CorvellaIdResult::CreateErrorResult(response.ErrorCode());
}

/// A record that the answers of "v1/resend" and "v1/service-unlink" are read as: any body, or none, will do.
struct AnyRecord {};

/// "CorvellaID/1.6.0 BackOfficeSDK/2.4.4 Vantor/<the engine's version>", made once.
const std::string& GetUserAgentString();

/// The address of one of the maker's services: the setting when it is given, else `path` on the "server" setting.
std::string SdkServiceAddress(std::string_view setting, std::string_view path);

/// The JSON text with the values of the members that carry credentials masked, for logs.
std::string MaskCredentials(std::string_view json);

/// One exchange, decoded: the status and body of a finished request, or none for a network error.
struct RawExchange {
    bool networkError = false;
    int status = 0;
    std::string body;
};

/// Sends a JSON POST with the SDK's headers and a 15-second time-out, logs the exchange with credentials masked, and
/// calls `done` from a later frame. `headers` follow the content type; without a user agent among them, the
/// account SDK's is sent.
void SendPost(const std::string& url, std::string json, std::function<void(const RawExchange&)> done,
              const HttpHeaders& headers = {}, std::chrono::seconds timeout = std::chrono::seconds(15),
              ILogger* (*logger)() = &CorvellaId::CurrentLogger);

/// Sends a GET with the SDK's user agent and a 15-second time-out, logs the exchange, and calls `done` from a later
/// frame. The account server is asked nothing by GET; the request is there for services that answer it.
void SendGet(const std::string& url, std::function<void(const RawExchange&)> done,
             std::chrono::seconds timeout = std::chrono::seconds(15),
             ILogger* (*logger)() = &CorvellaId::CurrentLogger);

/// The error record of an answer, when it has a numeric "code".
std::optional<ErrorData> DecodeError(const std::string& body);

namespace detail {
template <class T>
std::optional<T> Decode(const std::string& body) {
    if constexpr (std::is_same_v<T, AnyRecord>) {
        return AnyRecord{};
    } else {
        try {
            const Value value = Value::ParseJson(body);
            // A success without a record cannot be read as one.
            if (!value.IsObject()) return std::nullopt;
            return FromValue<T>(value);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
}
}  // namespace detail

template <class T>
ServerResponse<T> ReadResponse(const RawExchange& exchange) {
    if (exchange.networkError) return ServerResponse<T>::CreateErrorResponse();
    if (exchange.status >= 400) {
        if (auto error = DecodeError(exchange.body))
            return ServerResponse<T>::CreateInternalErrorResponse(std::move(*error));
        return ServerResponse<T>::CreateErrorResponse();
    }
    if (auto record = detail::Decode<T>(exchange.body))
        return ServerResponse<T>::CreateSuccessfulResponse(std::move(*record));
    return ServerResponse<T>::CreateErrorResponse();
}

/// An unsent request to the account server; every Send makes a new exchange from the same fields.
template <class T>
class IServerRequest {
public:
    virtual ~IServerRequest() = default;
    virtual PromisePtr<ServerResponse<T>> Send() = 0;
};

template <class Req, class Resp>
class ServerPostRequest final : public IServerRequest<Resp> {
public:
    ServerPostRequest(std::string url, Req postData) : _url(std::move(url)), _postData(std::move(postData)) {}

    PromisePtr<ServerResponse<Resp>> Send() override {
        auto promise = std::make_shared<Promise<ServerResponse<Resp>>>();
        SendPost(_url, ToJson(_postData),
                 [promise](const RawExchange& exchange) { promise->Resolve(ReadResponse<Resp>(exchange)); });
        return promise;
    }

    const Req& PostData() const { return _postData; }

private:
    std::string _url;
    Req _postData;
};

template <class Resp>
class ServerGetRequest final : public IServerRequest<Resp> {
public:
    explicit ServerGetRequest(std::string url) : _url(std::move(url)) {}

    PromisePtr<ServerResponse<Resp>> Send() override {
        auto promise = std::make_shared<Promise<ServerResponse<Resp>>>();
        SendGet(_url, [promise](const RawExchange& exchange) { promise->Resolve(ReadResponse<Resp>(exchange)); });
        return promise;
    }

private:
    std::string _url;
};

template <class T>
using ServerRequestPtr = std::shared_ptr<IServerRequest<T>>;

}  // namespace hv::backoffice
