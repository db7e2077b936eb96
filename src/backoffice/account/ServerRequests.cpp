/*
 * Carries the account traffic over HTTP and keeps credentials out of its log. SendPost and SendGet
 * prepare a request and pass it to the internal Send, whose completion callback first logs the
 * exchange and then calls `done`. Masking works on a parsed copy made for the log, so `done` gets
 * the body as received. DecodeError serves the later step, where ReadResponse turns a status of
 * 400 or more into a server error.
 */
#include "backoffice/account/ServerRequests.hpp"

#include <fmt/format.h>

#include "contracts/backoffice/BackOffice.hpp"
#include "platform/core/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/Http.hpp"

namespace hv::backoffice {
namespace {

/// Tokens, link and recovery tokens, social tokens, e-mail and service codes, and signatures.
constexpr std::string_view CredentialMembers[] = {"tk", "ltk", "rtk", "fb", "gp", "gc", "code", "tid", "pid"};
constexpr const char* Mask = "***";

// Compares the whole name, case included, so a new member that carries a credential must have its
// exact JSON name added to the list above.
bool IsCredential(std::string_view name) {
    return std::ranges::find(CredentialMembers, name) != std::end(CredentialMembers);
}

// Replaces a credential whole, even an object or array, and searches the rest at any depth. Null
// stays, so a log still shows that none was sent: {"tk":"a","x":[{"fb":"b"}],"gc":null} becomes
// {"tk":"***","x":[{"fb":"***"}],"gc":null}.
void MaskValue(Value& value) {
    if (value.IsObject()) {
        for (Member& member : value.Members()) {
            if (IsCredential(member.name) && !member.value.IsNull())
                member.value = Mask;
            else
                MaskValue(member.value);
        }
    } else if (value.IsArray()) {
        for (Value& item : value.Items()) MaskValue(item);
    }
}

}  // namespace

const std::string& GetUserAgentString() {
    static const std::string agent = fmt::format("CorvellaID/{} BackOfficeSDK/{} Vantor/{}", CorvellaId::VERSION,
                                                 BackOffice::SDKVersion, AppInfo::EngineVersion);
    return agent;
}

// A non-empty setting is the complete address and `path` is then ignored. Otherwise "host" and
// "host/" both give "host/v1" for the path "v1", so `path` must not begin with a slash.
std::string SdkServiceAddress(std::string_view setting, std::string_view path) {
    std::string address = Settings::Get(setting);
    if (!address.empty()) return address;
    std::string server = Settings::Get("server", "http://127.0.0.1:9");
    if (!server.ends_with('/')) server += '/';
    return server.append(path);
}

std::string MaskCredentials(std::string_view json) {
    try {
        Value value = Value::ParseJson(json);
        MaskValue(value);
        return value.ToJson();
    } catch (const std::exception&) {
        // What cannot be read cannot be masked, so none of it is shown.
        return json.empty() ? std::string() : std::string(Mask);
    }
}

// {"code":7,"msg":"x"} gives a record; an HTML page, an array or {"code":"7"} gives none, and
// ReadResponse then reports an error without a code.
std::optional<ErrorData> DecodeError(const std::string& body) {
    try {
        const Value value = Value::ParseJson(body);
        const Value* code = value.IsObject() ? value.Find("code") : nullptr;
        if (!code || !code->IsInteger()) return std::nullopt;
        return FromValue<ErrorData>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

namespace {

/// Sends the request with the SDK's user agent unless it names one, and hands the exchange, logged with its
/// credentials masked, to `done` in a later frame.
void Send(HttpRequest request, std::optional<std::string> json, std::function<void(const RawExchange&)> done,
          std::chrono::seconds timeout, ILogger* (*logger)()) {
    if (!request.headers.contains("User-Agent")) request.headers["User-Agent"] = GetUserAgentString();
    // Copied, not moved, because the callback below needs the text again for the log.
    if (json) request.body = *json;
    request.connectTimeout = timeout;
    request.timeout = timeout;
    // Taken before the request is moved away, for the same use.
    const std::string url = request.url;
    Http::Send(std::move(request), [url, json = std::move(json), done = std::move(done),
                                    logger](const HttpResponse& response) {
        const RawExchange exchange{
            .networkError = response.IsNetworkError(), .status = response.status, .body = response.body};
        // The logger is looked up when the answer arrives, not when the request is sent. Without
        // one, masking and formatting are skipped but `done` still runs.
        if (ILogger* sink = logger ? logger() : nullptr) {
            const std::string answer = MaskCredentials(response.body);
            const std::string line =
                json ? fmt::format("url: {}\npost data: {}\nresponse code: {}\nresponse: {}", url,
                                   MaskCredentials(*json), int64_t{response.status}, answer)
                     : fmt::format("url: {}\nresponse code: {}\nresponse: {}", url, int64_t{response.status}, answer);
            // The same bound as in ReadResponse: 404 is logged as an error, 302 as debug.
            if (exchange.networkError || exchange.status >= 400)
                sink->LogError(line);
            else
                sink->LogDebug(line);
        }
        done(exchange);
    });
}

}  // namespace

void SendPost(const std::string& url, std::string json, std::function<void(const RawExchange&)> done,
              const HttpHeaders& headers, std::chrono::seconds timeout, ILogger* (*logger)()) {
    HttpRequest request{.url = url, .method = HttpMethod::POST};
    request.headers["Content-Type"] = "application/json";
    // Assigned after the default, so a caller's own "Content-Type" replaces it.
    for (const auto& [name, value] : headers) request.headers[name] = value;
    Send(std::move(request), std::move(json), std::move(done), timeout, logger);
}

void SendGet(const std::string& url, std::function<void(const RawExchange&)> done, std::chrono::seconds timeout,
             ILogger* (*logger)()) {
    Send(HttpRequest{.url = url, .method = HttpMethod::GET}, std::nullopt, std::move(done), timeout, logger);
}

}  // namespace hv::backoffice
