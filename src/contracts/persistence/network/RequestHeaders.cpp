/*
 * Assembles the header sets for requests on top of one common JSON set.
 */
#include "contracts/persistence/network/RequestHeaders.hpp"

namespace hv::persistence {

namespace {

RequestHeadersBuilder JsonHeaders() {
    const std::string json = "application/json";
    // The chain yields a reference to a temporary builder. Returning by value copies it before the
    // temporary is gone.
    return RequestHeadersBuilder().AddContentType(json).AddContentResultType(json).AddAccept(json);
}

}  // namespace

RequestHeadersBuilder& RequestHeadersBuilder::Add(const std::string& name, std::string value) {
    // Checked before the assignment, which would otherwise overwrite the earlier value silently.
    if (_headers.contains(name)) throw std::invalid_argument("The header " + name + " was added twice");
    _headers[name] = std::move(value);
    return *this;
}

HttpHeaders RequestHeadersDirector::CreateDefaultHeaders() { return JsonHeaders().Build(); }

HttpHeaders RequestHeadersDirector::CreateAuthBasedHeaders(const std::string& token) {
    // The token is used as given, with no encoding here.
    return JsonHeaders().AddAuthorization("Basic " + token).Build();
}

}  // namespace hv::persistence
