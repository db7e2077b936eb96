/*
 * Turns the outcome of an HTTP exchange into the response that callers receive. Failures without
 * an answer get status codes of their own, both above 299, so IsProtocolError is true for them
 * too.
 */
#include "contracts/persistence/network/INetworkManager.hpp"

#include <fmt/format.h>

namespace hv::persistence {

std::optional<ExtendedResponseData> ExtendedResponseData::Of(const HttpResponse& response) {
    switch (response.state) {
        case HttpState::Running:
        case HttpState::Aborted: return std::nullopt;
        case HttpState::Finished:
            // The body fills both Json and Bytes. The status is passed on unjudged, so a finished
            // exchange with 404 keeps its body and its 404.
            return ExtendedResponseData{response.body, response.body, response.headers, response.status};
        case HttpState::Error: return ExtendedResponseData{.Json = response.error, .StatusCode = TransportError};
        case HttpState::ConnectionTimedOut:
        case HttpState::TimedOut: break;
    }
    // Both kinds of time-out arrive here through the break, and the name of the state becomes the
    // text.
    return ExtendedResponseData{.Json = EnumName(response.state), .StatusCode = TimeOut};
}

std::string NetworkManagerExtensions::ConvertToString(const ExtendedResponseData* response) {
    return response ? fmt::format(" {0} | {1}", response->StatusCode, response->Json) : "Response is null!";
}

}  // namespace hv::persistence
