#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace hv::standins {

/// The social networks' word on who a player is there.
///
/// The device's stand-in networks have no service of their own, so the servers speak for them: a profile asks for
/// its identity on a network with its own secret, the servers give each secret an identity of its own and a token
/// that names it, and the sign-ins of the account server take only a token that checks. A token is the network's
/// name, the identity's id and name and an expiry, tagged with an HMAC-SHA-256 under a key that the servers make
/// once and keep in their folder (`network-key`, readable by their owner alone); the device never sees the key, so
/// it can make no token of its own.
class NetworkTokens {
public:
    struct Identity {
        std::string id;
        std::string name;
        /// When the token that named it runs out; nothing for one that is being minted.
        int64_t expires = 0;
    };

    /// Reads the key from the folder, or makes it there.
    explicit NetworkTokens(const std::filesystem::path& folder);

    std::string Mint(const std::string& network, const Identity& identity, int64_t expiresAt) const;
    /// The identity that a token of the network names, while it lasts; nothing for one that does not check.
    std::optional<Identity> Check(const std::string& network, const std::string& token, int64_t now) const;

    /// How long a token lasts, in seconds.
    static constexpr int64_t Lifetime = int64_t{30} * 24 * 60 * 60;

private:
    std::string _key;
};

}  // namespace hv::standins
