/*
 * Tells when an access token is due, builds the form that renews it and reads the answer.
 * ReadAnswer sets the token's time by the same local clock that IsDue compares it with.
 */
#include "platform/net/TokenRefresh.hpp"

#include "platform/core/Time.hpp"
#include "platform/records/Value.hpp"

namespace hv::TokenRefresh {

bool IsDue(const DateTime& nextRefreshTime) { return Clock::LocalNow() > nextRefreshTime; }

HttpRequest Request(std::string url, const RefreshCredentials& credentials) {
    HttpRequest request;
    request.url = std::move(url);
    request.SetForm({{"client_id", credentials.clientId},
                     {"client_secret", credentials.clientSecret},
                     {"refresh_token", credentials.refreshToken},
                     {"grant_type", "refresh_token"},
                     {"scope", ""}});
    return request;
}

std::optional<FreshToken> ReadAnswer(const std::string& body) {
    try {
        const Value answer = Value::ParseJson(body);
        if (!answer.IsObject()) return std::nullopt;
        const Value* token = answer.Find("access_token");
        if (!token || !token->IsString()) return std::nullopt;
        const Value* expires = answer.Find("expires_in");
        // A missing or null "expires_in" counts as 0 seconds, so the token is due as soon as the
        // clock moves on. A text such as "3600" refuses the whole answer.
        if (expires && !expires->IsNull() && !expires->IsInteger()) return std::nullopt;
        const int64_t seconds = expires && expires->IsInteger() ? expires->AsInt64() : 0;
        return FreshToken{token->AsString(), Clock::LocalNow() + std::chrono::seconds(seconds)};
    } catch (const std::exception&) {
        // An exception while parsing ends as no token, like the other unusable answers.
        return std::nullopt;
    }
}

}  // namespace hv::TokenRefresh
