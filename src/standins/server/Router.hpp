#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/records/Fields.hpp"
#include "standins/server/Exchange.hpp"

namespace hv::standins {

/// A request that is well formed but cannot be granted. It is answered with the status Error and this message.
class Refusal : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The endpoints of the servers. Handlers run one at a time, on a server thread: they must touch nothing of the game.
/// One that throws DataError is answered with 400.
class Router {
public:
    using Handler = std::function<ServerAnswer(const ServerRequest&)>;

    /// A path that ends in "/" also takes everything below it that has no longer route. GET answers HEAD too.
    void Add(HttpMethod method, std::string path, Handler handler);

    /// A record in, a record out:
    ///
    ///     router.Post<LivesChangedRequest>(ServerConstants::LIFES_CHANGED, [&](const auto& request) { ... });
    ///
    /// A handler that returns nothing answers with the status Success.
    template <class Request, class Function>
    void Post(const persistence::Endpoint& endpoint, Function handler) {
        Add(HttpMethod::POST, endpoint.FullPath(), [handler](const ServerRequest& received) -> ServerAnswer {
            const auto request = FromValue<Request>(ParseRecord(received.body));
            if constexpr (std::is_void_v<decltype(handler(request))>) {
                handler(request);
                return Success();
            } else {
                return {.body = ToJson(handler(request))};
            }
        });
    }

    /// 404 when no route takes the request.
    ServerAnswer Answer(const ServerRequest& request) const;
    static ServerAnswer Failure(int httpStatus, std::string message);
    /// What Post does with a body and with a handler that returns nothing, for a handler of Add that reads more of
    /// the request than its body.
    static Value ParseRecord(const std::string& body);
    static ServerAnswer Success();

private:
    struct Route {
        HttpMethod method;
        std::string path;
        Handler handler;
    };

    std::vector<Route> _routes;
};

}  // namespace hv::standins
