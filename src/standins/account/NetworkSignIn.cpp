#include <algorithm>
#include "standins/account/AccountEndpoints.hpp"

#include "platform/core/Strings.hpp"
#include "platform/storage/Crypto.hpp"
#include "standins/Endpoints.hpp"
#include "standins/account/ServiceRequests.hpp"

namespace hv::standins {
namespace {

/// The networks that the device's sign-ins offer, by the account server's names.
constexpr std::string_view Networks[] = {"facebook", "appleid", "google", "gamecenter", "googleplay"};
constexpr std::size_t LongestNetworkName = 64;

/// The device's stand-in networks ask here for the identity of the profile whose secret comes with the request, and
/// for a token that names it: each secret has an identity of its own on each network, made when it first asks here.
/// An identity that the secret holds only for having shown its token is not its own, and is never answered here.
ServerAnswer NetworkSignIn(ServerState& state, const ServerRequest& received) {
    const Value request = BodyOf(received);
    const std::string network = request.IsObject() ? TextOf(request, "network") : std::string();
    if (std::ranges::find(Networks, network) == std::end(Networks)) return Router::Failure(400, "No such network");
    PlayerSecrets& secrets = state.secrets;
    if (!secrets.IsPresented()) return Router::Failure(401, "The request brings no player's secret");
    const std::string sentName = TextOf(request, "name");
    std::string name(Trim(sentName));
    if (name.empty() || name.size() > LongestNetworkName || name.find_first_of("\r\n\t") != name.npos)
        name = "Test Traveller";

    const std::string prefix = PlayerSecrets::Network(network, "");
    const std::vector<std::string> held = secrets.OwnWith(prefix);
    std::string id = held.empty() ? std::string() : held.front().substr(prefix.size());
    while (id.empty() || (held.empty() && secrets.IsHeldByAnyone(PlayerSecrets::Network(network, id)))) {
        // Fifteen digits, as a network's user ids have, far from the seeded friends' ids.
        uint64_t value = 0;
        for (const char byte : crypto::SecureRandomBytes(8)) value = (value << 8) | static_cast<uint8_t>(byte);
        id = std::to_string(100'000'000'000'000 + value % 900'000'000'000'000);
    }
    if (held.empty()) secrets.Grant(PlayerSecrets::Network(network, id));
    const int64_t expires = ServerState::Now() + NetworkTokens::Lifetime;
    Value answer = Value::Object{};
    answer.Members().push_back({"id", id});
    answer.Members().push_back({"name", name});
    answer.Members().push_back({"token", state.networks.Mint(network, {id, name}, expires)});
    answer.Members().push_back({"expires", expires});
    return {.body = answer.ToJson()};
}

}  // namespace

void AddNetworkSignInEndpoint(Router& router, ServerState& state) {
    router.Add(
        HttpMethod::POST, "/standin/network/sign-in",
        [&state](const ServerRequest& received) { return NetworkSignIn(state, received); }, LongestBody::Record, {},
        Router::Answers::CarryCredentials);
}

}  // namespace hv::standins
