#pragma once

#include <optional>
#include <string>

#include "platform/core/DateTime.hpp"
#include "platform/net/HttpTypes.hpp"

namespace hv {

/// What a client sends to have its access token renewed with a refresh token.
struct RefreshCredentials {
    std::string clientId;
    std::string clientSecret;
    std::string refreshToken;
};

/// An access token and the local time until which it counts as valid.
struct FreshToken {
    std::string accessToken;
    DateTime nextRefreshTime;
};

/// The refresh-token grant of an authorisation server's token endpoint, shared by the clients that keep a token of
/// their own: when it is due, the form to send, and what to take from the answer.
namespace TokenRefresh {

/// Whether a token that counts as valid until `nextRefreshTime` has to be renewed now.
bool IsDue(const DateTime& nextRefreshTime);
/// The form for the token endpoint at `url`: "client_id", "client_secret", "refresh_token", "grant_type" and an empty
/// "scope", in this order.
HttpRequest Request(std::string url, const RefreshCredentials& credentials);
/// The token of a successful answer, valid for its "expires_in" seconds from now (none given: 0). Nothing when the
/// body is no JSON object with an "access_token" text, or its "expires_in" is no whole number.
std::optional<FreshToken> ReadAnswer(const std::string& body);

}  // namespace TokenRefresh

}  // namespace hv
