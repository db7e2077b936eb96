#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/net/HttpTypes.hpp"

namespace hv::persistence {

namespace RequestTypes {
inline constexpr char GET[] = "GET";
inline constexpr char POST[] = "POST";
inline constexpr char PUT[] = "PUT";
inline constexpr char DELETE[] = "DELETE";
}  // namespace RequestTypes

/// The result of one request.
struct ExtendedResponseData {
    static constexpr int TransportError = 400;
    static constexpr int TimeOut = 408;

    /// The body; after a transport error or a time-out, what went wrong.
    std::string Json;
    /// These two are empty unless the exchange was completed.
    std::string Bytes;
    HttpHeaders ResponseHeaders;
    int StatusCode = 0;

    /// What the caller of a request that ended so is given; nothing for an aborted one.
    static std::optional<ExtendedResponseData> Of(const HttpResponse& response);

    bool IsProtocolError() const { return StatusCode > 299; }
};

struct NetworkManagerExtensions {
    static std::string ConvertToString(const ExtendedResponseData* response);
};

/// The client for the game, clan and content servers.
class INetworkManager : public virtual Injectable {
public:
    using DoneCallback = Delegate<void(const ExtendedResponseData&)>;

    /// The device has a network, and the last probe reached the game server.
    virtual bool IsInternetAvailable() const = 0;

    /// With `repeatOnFail`, a request that got no answer is sent again, with the same callback, once the connection
    /// has been lost and regained and the map is at rest.
    virtual void SendRequest(const std::string& url, const HttpHeaders& headers, std::string_view method,
                             std::string json, DoneCallback onDoneCallback, bool repeatOnFail = false,
                             bool isProgressRequest = false) = 0;
    /// A download: a GET with the platform's longer time-outs.
    virtual void SendRequest(const std::string& url, DoneCallback onDoneCallback, bool repeatOnFail = false) = 0;

    /// The game server became reachable, or ceased to be.
    OneListener<bool> ON_CHANGE_CONNECTION_STATE;
};

}  // namespace hv::persistence
