#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.hpp"
#include "platform/core/OrderedMap.hpp"
#include "platform/records/Enum.hpp"

namespace hv {

enum class HttpMethod { GET, HEAD, POST, PUT, PATCH, DELETE };
HV_ENUM(HttpMethod, GET, HEAD, POST, PUT, PATCH, DELETE)

using HttpHeaders = OrderedMap<std::string, std::string>;

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::GET;
    HttpHeaders headers;
    /// Sent with POST, PUT and PATCH.
    std::string body;
    /// Both count on the game's Clock from the moment of sending.
    TimeSpan connectTimeout = std::chrono::seconds(20);
    TimeSpan timeout = std::chrono::seconds(60);
    /// When set, a transfer that has received nothing for this long fails as timed out, however long `timeout` is.
    std::optional<TimeSpan> stallTimeout;
    /// A look that nothing waits on to go on, such as the probe of the connection, which is out again as soon as the
    /// last one has ended: `Http::PendingCount` leaves it out.
    bool isProbe = false;

    /// Makes this a POST of form fields.
    void SetForm(const OrderedMap<std::string, std::string>& fields);
};

enum class HttpState { Running, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };
HV_ENUM(HttpState, Running, Finished, Error, Aborted, ConnectionTimedOut, TimedOut)

/// Status, headers and body are filled only in the state Finished, which any status reaches.
struct HttpResponse {
    HttpState state = HttpState::Running;
    int status = 0;
    /// Every name with its first value.
    HttpHeaders headers;
    std::string body;
    /// Empty exactly when the request runs or IsSuccess.
    std::string error;

    bool IsSuccess() const { return state == HttpState::Finished && !IsHttpError(); }
    bool IsHttpError() const { return status >= 400; }
    bool IsNetworkError() const { return state != HttpState::Running && state != HttpState::Finished; }
    /// Ignores the case of the name.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
/// Undoes percent-encoding; a "+" stays a "+", as it does in a "mailto:" address.
std::string UnescapeUrl(std::string_view text);
bool IsLoopbackUrl(const std::string& url);

}  // namespace hv
