#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/server/Database.hpp"

namespace hv::standins {

/// The account server's sign-in tokens: 128 random bits each, kept only as their SHA-256, each with its end.
///
/// A token lasts `Lifetime`. The endpoints that look at the account (`v1/me`, `v1/init`) answer a token with itself
/// until half of its life has gone and then with a new one, so that a player who comes back now and then never
/// meets an expired token; the old one lasts on to its own end. Signing out ends the caller's token.
class AccountTokens {
public:
    explicit AccountTokens(Database& database);

    static constexpr int64_t Lifetime = int64_t{30} * 24 * 60 * 60;

    struct Held {
        int64_t account = 0;
        int64_t made = 0;
        int64_t expires = 0;
    };

    std::string Make(int64_t account);
    /// The account that a token opens while it lasts.
    std::optional<Held> Find(const std::string& token);
    /// The token again, or its replacement once it is past half its life.
    std::string Renewed(const std::string& token, const Held& held);
    void End(const std::string& token);

private:
    Database& _database;
};

}  // namespace hv::standins
