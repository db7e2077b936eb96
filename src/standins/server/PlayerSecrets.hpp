#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
/// subject may be held by several secrets (an account signed in on a second profile brings that profile its device
/// while it is signed in).
///
/// A handler asks before it acts for a subject:
///
///     if (!secrets.Admit(PlayerSecrets::Device(request.DeviceId))) throw Refusal("...");
///
/// and answers a false with its server's usual refusal. A subject that has no secret yet, a new player or one from a
/// profile or a database made before secrets, is bound to the secret of the first request that names it; a request
/// that brings no secret claims nothing and acts for nobody.
///
/// What a token grants lasts as long as the token: a hold names what vouched for it, a token of the account server or a
/// network's (`GrantWhile`), or a subject that the caller holds on such a word (`GrantBeside`), and it ends with it.
/// Only what a profile made or claimed itself is held for good (`Grant`). Each hold keeps the kind of its voucher
/// beside it.
///
/// StandInServers calls `Begin` before each request, on the thread that carries it out.
class PlayerSecrets {
public:
    /// `now` is the servers' time, in seconds, against which the vouchers' ends are read.
    PlayerSecrets(Database& database, std::function<int64_t()> now);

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
    /// The caller's key of the secret that the request brings, as `CallerKey` gives it once the request has begun.
    static std::string KeyIn(const ServerRequest& request);
    /// Whether the request's header brings a secret that holds, or held, some subject here: one that the servers
    /// never bound stands for no player, and neither does none. It reads on a reading of its own, outside any
    /// transaction, from any thread.
    bool IsKnown(const ServerRequest& header) const;

    /// Whether the caller holds the subject. A subject that nobody holds yet becomes the caller's, unless another
    /// holds its `sibling`, the subject that one profile holds beside it (the player of a device, the device of a
    /// player).
    bool Admit(const std::string& subject, const std::string& sibling = {});
    /// Whether the caller holds the subject now, without claiming it: for good, or on a word that still stands.
    bool Holds(const std::string& subject) const;
    /// Whether the caller holds the subject for good, as its own, and not on another's word.
    bool Owns(const std::string& subject) const;
    /// The token whose word the caller's hold of the subject stands on now, through the subjects that it stands on;
    /// empty for one held for good, and none when the caller does not hold the subject now.
    std::optional<std::string> WordOf(const std::string& subject) const;
    /// Whether a token recorded with `Vouch` still stands; the empty word of a hold for good always does.
    bool Stands(const std::string& voucher) const;
    /// The subjects that begin with `prefix` and that the caller holds for good, in order: what it made or claimed
    /// itself, not what a token lent it.
    std::vector<std::string> OwnWith(const std::string& prefix) const;
    /// The caller holds the subject for good, as its own. A caller without a secret is granted nothing.
    void Grant(const std::string& subject);
    /// The caller holds the subject for as long as `token`, which `Vouch` recorded, stands, and no longer. A hold for
    /// good stays one. Granted again, the subject follows the new voucher.
    void GrantWhile(const std::string& subject, const std::string& token);
    /// The caller holds the subject for as long as it holds `vouching`, another subject (an account, for the account's
    /// device), as GrantWhile.
    void GrantBeside(const std::string& subject, const std::string& vouching);
    /// A token that vouches for whoever showed it until `ends` (the servers' time), or until `EndVoucher`; recorded
    /// again, it stands until the later of the two ends.
    void Vouch(const std::string& voucher, int64_t ends);
    /// The token vouches no more: what it granted ends with it.
    void EndVoucher(const std::string& voucher);
    /// The caller holds the subject on the word of `vouching`, which it holds (an account whose device the subject is),
    /// for as long as it holds that, and every other secret that holds the subject and never held `vouching` holds it
    /// no more: a profile that claimed a player from before secrets gives it back to the one signed in to the
    /// player's account.
    void Reclaim(const std::string& subject, const std::string& vouching);
    /// A player that the servers made themselves, such as a seeded team's members, is held by a secret that nobody
    /// ever learns.
    void Seal(const std::string& subject);

    /// The holds of an earlier server, which named no voucher, as this one takes them, once, when the folder opens:
    /// the first secret that held a subject made or claimed it, and holds it for good; an account, and every later
    /// holder of a subject, held it on some token's word, which the earlier server did not keep. Such a later hold
    /// stands on the subject that `voucherOf` gives for it (the account of a device), or else on nothing. A profile
    /// still signed in gets its holds back with its next sign-in (`v1/me` with its token).
    void SettleEarlierHolds(const std::function<std::string(const std::string& subject)>& voucherOf);

    /// Whether any secret holds the subject, or held it on a word that ended: such a subject is nobody's to claim.
    bool IsHeldByAnyone(const std::string& subject) const;
    /// Whether some secret holds the subject as its own and none of those has ever held `other`, on any word but one
    /// that `isApart` names (given the voucher): a network's identity whose own profile was never signed in to the
    /// account that it is linked to, but through that link. With `other` empty, whether some secret holds the subject
    /// as its own.
    bool IsOwnedApartFrom(const std::string& subject, const std::string& other,
                          const std::function<bool(const std::string& voucher)>& isApart = {}) const;

private:
    /// Whether the secret of `hash` holds the subject now; `depth` bounds a chain of subjects vouching for subjects.
    bool IsHeldBy(const std::string& hash, const std::string& subject, int depth) const;
    void Lend(const std::string& subject, const std::string& voucher, std::string_view kind);

    Database& _database;
    std::function<int64_t()> _now;
    /// Of the request that this thread carries out.
    static thread_local std::string _presented;
};

}  // namespace hv::standins
