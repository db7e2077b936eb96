#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standins/server/Database.hpp"
#include "standins/server/PlayerSecrets.hpp"

namespace hv::standins {

/// The account server's sign-in tokens: 128 random bits each, kept only as their SHA-256, each with its end.
///
/// A token lasts `Lifetime`. The endpoints that look at the account (`v1/me`, `v1/init`) answer a token with itself
/// until half of its life has gone and then with a new one of the same session, so that a player who comes back now
/// and then never meets an expired token; the old one lasts on to its own end. A token made from another (`MakeFrom`,
/// for `v1/shared`) starts a session below that one's, which lasts no longer than the token that it was made from and
/// stands on what that one stands on: a network's token and its end, down every session below.
/// A session begun through a network's token (`MakeThrough`) ends no later than that token, renewals included, and ends
/// when that network is unlinked from the account. Signing out ends the caller's session: every token of it, and every
/// session below it; or every session of the account, when the caller's session may end them all (`MayEndAll`). The
/// session that a sign-out hands out in its place (`MakeInPlaceOf`) keeps its limits: the same network and end, or the
/// same session above it.
///
/// Each session vouches (PlayerSecrets) for what its tokens granted, until its last token ends.
class AccountTokens {
public:
    AccountTokens(Database& database, PlayerSecrets& secrets);

    static constexpr int64_t Lifetime = int64_t{30} * 24 * 60 * 60;

    struct Held {
        int64_t account = 0;
        int64_t made = 0;
        int64_t expires = 0;
        /// The hash of the session's first token.
        std::string session;
        /// The session that this one was made from, or empty.
        std::string parent;
        /// The network identity ("facebook:<id>") whose token began the session, or the one above it, or empty; and
        /// that token's end.
        std::string network;
        int64_t networkEnds = 0;
        /// Whether that token was another caller's: a copy of the identity's own profile's token.
        bool isOnCopy = false;
    };

    /// Whether a sign-out of every session may come from the session: only from a session of the account's own, neither
    /// below another nor begun on another caller's copy of a network's token. A session of an earlier server, which
    /// kept no mark of the copies, is taken as its own.
    static bool MayEndAll(const Held& held) { return held.parent.empty() && !held.isOnCopy; }
    /// The same of a session by its name, while it is kept.
    bool MayEndAll(const std::string& session) const;

    /// How the sessions begun through a network identity's token name it ("facebook:<id>").
    static std::string Through(const std::string& type, const std::string& iid) { return type + ":" + iid; }
    /// What a token vouches for the one who showed it: its session, while it lasts.
    static std::string Voucher(const Held& held);
    /// Whether `voucher` names a session, still kept, that was begun through the network identity ("facebook:<id>").
    bool IsThrough(const std::string& voucher, const std::string& network) const;
    /// Whether `voucher` names a session, still kept, that was begun through any network's token.
    bool IsThroughNetwork(const std::string& voucher) const;

    /// A token of a new session.
    std::string Make(int64_t account);
    /// A token of a new session begun through the token of a network identity ("facebook:<id>") that lasts until
    /// `ends`: none of the session's tokens lasts longer. `isOnCopy`: the token was not the caller's own identity's.
    std::string MakeThrough(int64_t account, const std::string& network, int64_t ends, bool isOnCopy);
    /// A token of a new session below the one of `from`, which ends with it, with its network and that network's end;
    /// the one made from that session before ends, so that asking again leaves one.
    std::string MakeFrom(const Held& from);
    /// A token of a new session with the limits of `held`'s, which it takes the place of: one begun through a network's
    /// token keeps that network and its end, and one below another stays below it, to the same end. One whose session
    /// above has ended opens nothing.
    std::string MakeInPlaceOf(const Held& held);
    /// The account that a token opens while it lasts.
    std::optional<Held> Find(const std::string& token);
    /// The token again, or its replacement once it is past half its life. A session below another is not renewed.
    std::string Renewed(const std::string& token, const Held& held);
    /// Ends the token's session and every session below it.
    void End(const std::string& token);
    /// Ends every session of the account.
    void EndAll(int64_t account);
    /// Ends every session of the account begun through the network identity.
    void EndThrough(int64_t account, const std::string& network);

private:
    std::string Insert(const Held& held);
    void EndSession(const std::string& session);
    void EndSessions(const std::vector<Database::Row>& sessions);

    Database& _database;
    PlayerSecrets& _secrets;
};

}  // namespace hv::standins
