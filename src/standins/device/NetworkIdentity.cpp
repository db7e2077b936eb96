/*
 * Produces the user's identity on a network, either built locally as a fixed one or asked of the
 * game's server by an HTTP POST. Callers check IsFixed first and call Ask only when it is false,
 * since Ask itself does not look at that setting. Whatever goes wrong in Ask reaches the caller as
 * an empty optional.
 */
#include "standins/device/NetworkIdentity.hpp"

#include <fmt/format.h>

#include "platform/core/Console.hpp"
#include "platform/core/Settings.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/net/Http.hpp"
#include "platform/records/Value.hpp"

namespace hv::standins {

NetworkIdentity NetworkIdentity::Fixed(const std::string& id, const std::string& name) {
    // Id "1000001" and name "Test Traveller" give the token "test:1000001:Test Traveller"; expires
    // keeps its default of 0.
    return {.id = id, .name = name, .token = fmt::format("test:{}:{}", id, name)};
}

bool NetworkIdentity::IsFixed() { return Settings::Get("social.test-identity") == "on"; }

void NetworkIdentity::Ask(const std::string& network, const std::string& name,
                          std::function<void(std::optional<NetworkIdentity>)> done) {
    std::string server = Settings::Get("server");
    // Posted rather than called directly, so that done does not run inside Ask even without a
    // server.
    if (server.empty()) return DeviceServices::Post([done = std::move(done)] { done(std::nullopt); });
    // One trailing slash is dropped, since the path appended below begins with its own.
    if (server.ends_with('/')) server.pop_back();
    HttpRequest request{.url = server + "/standin/network/sign-in",
                        .method = HttpMethod::POST,
                        .body = Value::Of({{"network", network}, {"name", name}}).ToJson()};
    request.headers["Content-Type"] = "application/json";
    Http::Send(std::move(request), [network, done = std::move(done)](const HttpResponse& response) {
        std::optional<NetworkIdentity> identity;
        try {
            // A refusal leaves the identity empty without a warning; only a successful answer that
            // cannot be read is logged.
            if (response.IsSuccess()) {
                const Value answer = Value::ParseJson(response.body);
                identity = NetworkIdentity{.id = answer["id"].AsString(),
                                           .name = answer["name"].AsString(),
                                           .token = answer["token"].AsString(),
                                           .expires = answer["expires"].AsInt64()};
            }
        } catch (const std::exception& error) {
            identity.reset();
            Console::Warning("The servers' answer about the {} identity cannot be read: {}", network, error.what());
        }
        // An identity without an id or a token is useless to callers and counts as none.
        if (identity && (identity->id.empty() || identity->token.empty())) identity.reset();
        done(std::move(identity));
    });
}

}  // namespace hv::standins
