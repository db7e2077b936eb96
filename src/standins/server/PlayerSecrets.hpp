#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standins/server/Database.hpp"
#include "standins/server/Exchange.hpp"

namespace hv::standins {

/// Who may act for a player: the one place where the servers check it.
///
/// Ids are names, not keys: the leagues and teams show them to everybody. What shows that a request comes from a
/// player is the player's secret, 128 random bits that the player's own game makes before its first request and
/// sends in the header `ServerSecret::Header` of every request, never in a body. The servers keep only its SHA-256,
/// and never send a secret back.
///
/// A secret stands for subjects: a device id of the game server, a player id of the team server, an account of the
/// account server, an identity of a social network. One profile's secret usually stands for all of its own, and a
/// subject may be held by several secrets (an account signed in on a second profile brings that profile its device).
///
/// A handler asks before it acts for a subject:
///
///     if (!secrets.Admit(PlayerSecrets::Device(request.DeviceId))) throw Refusal("...");
///
/// and answers a false with its server's usual refusal. A subject that has no secret yet, a new player or one from a
/// profile or a database made before secrets, is bound to the secret of the first request that names it; a request
/// that brings no secret claims nothing and acts for nobody.
///
/// StandInServers calls `Begin` before each request, on the thread that carries it out.
class PlayerSecrets {
public:
    explicit PlayerSecrets(Database& database);

    static std::string Device(int64_t deviceId);
    static std::string Player(const std::string& playerId);
    static std::string Account(int64_t accountId);
    /// An identity on a social network, by the account server's name of the network ("facebook", "google"…).
    static std::string Network(const std::string& network, const std::string& id);

    /// Takes the secret that the request brings, if any.
    void Begin(const ServerRequest& request);
    /// Whether the request brought a secret that can stand for a player.
    bool IsPresented() const { return !_presented.empty(); }
    /// A name for the caller that tells nothing of its secret, to count what it asks; empty without a secret.
    std::string CallerKey() const;
    /// The caller's key of a request that brings this secret; empty for one that stands for no player.
    static std::string KeyOf(const std::string& secret);

    /// Whether the caller holds the subject. A subject that nobody holds yet becomes the caller's, unless another
    /// holds its `sibling`, the subject that one profile holds beside it (the player of a device, the device of a
    /// player).
    bool Admit(const std::string& subject, const std::string& sibling = {});
    /// Whether the caller holds the subject, without claiming it.
    bool Holds(const std::string& subject) const;
    /// The subjects that begin with `prefix` and that the caller holds, in order.
    std::vector<std::string> HeldWith(const std::string& prefix) const;
    /// The caller holds the subject from now on, besides whoever held it: for a caller that another subject vouches
    /// for, as the account server does for an account's device. A caller without a secret is granted nothing.
    void Grant(const std::string& subject);
    /// The caller holds the subject on the word of `vouching`, which it holds (an account whose device the subject is),
    /// and every other secret that holds the subject without holding `vouching` too holds it no more: a profile that
    /// claimed a player from before secrets gives it back to the one signed in to the player's account.
    void Reclaim(const std::string& subject, const std::string& vouching);
    /// A player that the servers made themselves, such as a seeded team's members, is held by a secret that nobody
    /// ever learns.
    void Seal(const std::string& subject);

    /// Whether any secret holds the subject.
    bool IsHeldByAnyone(const std::string& subject) const;

private:
    Database& _database;
    /// Of the request that this thread carries out.
    static thread_local std::string _presented;
};

}  // namespace hv::standins
