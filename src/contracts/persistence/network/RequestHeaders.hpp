/*
 * Offers a chained builder for request headers and a director with two ready-made sets. The public
 * Add methods each hand a fixed header name to the private Add, which returns the builder for the
 * next call. Build ends the chain.
 */
#pragma once

#include <string>

#include "platform/net/HttpTypes.hpp"

namespace hv::persistence {

/// Adding a header twice throws std::invalid_argument.
class RequestHeadersBuilder {
public:
    RequestHeadersBuilder& AddContentType(std::string value) { return Add("Content-Type", std::move(value)); }
    RequestHeadersBuilder& AddContentResultType(std::string value) {
        return Add("Content-ResultType", std::move(value));
    }
    RequestHeadersBuilder& AddAccept(std::string value) { return Add("Accept", std::move(value)); }
    // Takes the whole value, scheme included, since nothing is put before it.
    RequestHeadersBuilder& AddAuthorization(std::string token) { return Add("Authorization", std::move(token)); }
    // Returns a copy, so adding more headers later does not change a set already built.
    HttpHeaders Build() const { return _headers; }

private:
    RequestHeadersBuilder& Add(const std::string& name, std::string value);

    HttpHeaders _headers;
};

struct RequestHeadersDirector {
    /// What every request to the game and clan servers carries.
    static HttpHeaders CreateDefaultHeaders();
    // The default set plus an Authorization header.
    static HttpHeaders CreateAuthBasedHeaders(const std::string& token);
};

}  // namespace hv::persistence
