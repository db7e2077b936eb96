#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace hv::standins {

/// Who the device's user is on one of the stand-in social networks.
///
/// A real network knows its users and signs their tokens itself; the stand-ins have the game's servers do it. The
/// device asks them, with the profile's own secret, and they answer with the identity that they keep for that secret
/// and a token that names it, which only they can make and check (`standins/server/NetworkTokens`). So each profile
/// is a user of its own, and no profile can sign in as another's.
///
/// With the setting `social.test-identity` on, the device is the tests' fixed user instead, whose token the servers
/// take on its word under the same setting.
struct NetworkIdentity {
    std::string id;
    std::string name;
    std::string token;
    /// Seconds since 1970 on the servers' clock; 0 for the fixed identity, which does not run out.
    int64_t expires = 0;

    /// The tests' fixed identity on a network, "test:<id>:<name>".
    static NetworkIdentity Fixed(const std::string& id, const std::string& name);
    /// Whether the stand-ins give the fixed identities.
    static bool IsFixed();

    /// Asks the servers of the setting `server` for the profile's identity on the network (by the account server's
    /// name: "facebook", "google"…); nothing when they cannot be reached or refuse. The answer comes in a later
    /// frame.
    static void Ask(const std::string& network, const std::string& name,
                    std::function<void(std::optional<NetworkIdentity>)> done);
};

}  // namespace hv::standins
