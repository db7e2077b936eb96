#pragma once

#include <functional>
#include <string>

#include "standins/server/Database.hpp"
#include "standins/server/Router.hpp"

namespace hv::standins {

/// The token endpoint of a service's refresh-token grant: a POST of the form fields "grant_type" = "refresh_token"
/// and "refresh_token" gets a new access token, "<prefix>-" and 48 random hexadecimal digits, valid for the hour that
/// its "expires_in" says (and a minute's grace for a request on its way). The refresh token that is accepted is asked
/// for at each request, from a setting; while it is empty, no token is given. The tokens are kept in the servers'
/// database as their hashes (StoredHash.hpp) under the prefix, so that each service takes only its own, until they
/// have run out.
void AddTokenEndpoint(Router& router, Database& database, std::string path, std::string prefix,
                      std::function<std::string()> acceptedRefreshToken);

/// Whether the request carries "Authorization: Bearer" with a token that the endpoint of that prefix gave and that
/// has not run out.
bool HasGrantedToken(Database& database, const std::string& prefix, const ServerRequest& request);
/// The gate of a route that takes such a token: a header without one gets `refusal`. It reads the database outside
/// any transaction.
Router::Gate GrantedTokenGate(Database& database, std::string prefix, ServerAnswer refusal);

/// The value of a field of an "application/x-www-form-urlencoded" body, decoded; empty when it is missing.
std::string FormField(const std::string& form, const std::string& name);

}  // namespace hv::standins
