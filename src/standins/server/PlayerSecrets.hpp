#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "standins/server/Database.hpp"
#include "standins/server/Exchange.hpp"

namespace hv::standins {

/// Who may act for a player: the one place where the servers check it.
///
/// Ids are names, not keys: the leagues and teams show them to everybody. What shows that a request comes from a
/// player is the player's secret, 128 random bits that the server makes when it first meets the player and returns
/// once, in the header `ServerSecret::Header` of that answer. The request carries it back in the same header, never
/// in its body, and the server keeps only its SHA-256.
///
/// A secret stands for subjects: a device id of the game server, a player id of the team server, an account of the
/// account server. One profile's secret usually stands for all of its own, and a subject may be held by several
/// secrets (an account signed in on a second profile brings that profile its device).
///
/// A handler asks before it acts for a subject:
///
///     if (!secrets.Admit(PlayerSecrets::Device(request.DeviceId))) throw Refusal("...");
///
/// and answers a false with its server's usual refusal. A subject that has no secret yet, a new player or one from a
/// profile or a database made before secrets, is claimed by the first request that names it: by the secret that the
/// request brings, or else by a new one that goes back with the answer.
///
/// A game sends several requests at once before the first answer brings it its secret, and sends one again whose
/// answer was lost. For a minute after a claim made a secret, and until the secret comes back, the requests that
/// bring none and name that subject, or the one that the same profile holds beside it (`sibling`: the player of a
/// device, the device of a player), get the same secret again: it is kept for that in memory alone.
///
/// StandInServers calls `Begin` before each request, on the thread that carries it out, and sends `Issued` with its
/// answer.
class PlayerSecrets {
public:
    explicit PlayerSecrets(Database& database);

    static std::string Device(int64_t deviceId);
    static std::string Player(const std::string& playerId);
    static std::string Account(int64_t accountId);

    /// Takes the secret that the request brings, if any.
    void Begin(const ServerRequest& request);
    /// The secret made for this request's caller, which goes back in the header; empty when none was made.
    const std::string& Issued() const { return _issued; }

    /// Whether the caller holds the subject. A subject that nobody holds yet becomes the caller's.
    bool Admit(const std::string& subject, const std::string& sibling = {});
    /// Whether the caller holds the subject, without claiming it.
    bool Holds(const std::string& subject) const;
    /// The caller holds the subject from now on, besides whoever held it: for a caller that another subject vouches
    /// for, as the account server does for an account's device.
    void Grant(const std::string& subject);
    /// A player that the servers made themselves, such as a seeded team's members, is held by a secret that nobody
    /// ever learns.
    void Seal(const std::string& subject);

private:
    bool HasAny(const std::string& subject) const;

    struct Unseen {
        std::string secret;
        std::chrono::steady_clock::time_point made;
    };

    Database& _database;
    /// Of the request that this thread carries out.
    static thread_local std::string _presented;
    static thread_local std::string _issued;
    std::mutex _unseenMutex;
    /// By subject, the secrets made that no request has brought back yet.
    std::map<std::string, Unseen> _unseen;
};

}  // namespace hv::standins
