#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/records/Value.hpp"
#include "standins/Endpoints.hpp"

namespace hv::standins::clans {

/// A clan request that the rules refuse: answered with HTTP 200 and this code as "s".
struct ClanRefusal : std::runtime_error {
    ClanRefusal(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    /// A request that names a player without bringing its secret: NotRegistered, answered with the header
    /// `ServerSecret::RefusedHeader` as the game server answers NotThePlayers.
    static ClanRefusal NotThePlayers();

    int code;
    bool isNotThePlayers = false;
};

/// The codes that the clan game knows.
enum Code : int {
    RepeatedRequest = 1,
    NotRegistered = 1000,
    IncorrectName = 1001,
    AlreadyInvited = 1002,
    ClanFull = 1003,
    LevelTooLow = 1004,
    ClanTypeIsOther = 1005,
    PlayerNotExist = 1006,
    InAnotherClan = 1007,
    NotInClan = 1008,
    RequestRejected = 1010,
    EditFailed = 1011,
    RequestFailed = 1013,
    KickFailed = 1015,
    AlreadyAsking = 1016,
    AskNotExist = 1017,
    VoteNotExist = 1018,
    VoteAlreadyUsed = 1019,
    AskHasMaxVotes = 1020,
    AlreadyVoted = 1021,
    VoteForYourself = 1022,
};

inline constexpr int MaxClanSize = 50;
inline constexpr int MaxDonors = 5;
/// The lines of a team's chat that the server keeps, the newest: more than the chat shows.
inline constexpr int ChatHistory = 1000;

/// One clan player as the server keeps it.
struct ClanPlayer {
    int64_t pid = 0;
    std::string name;
    int64_t cid = 0;
    /// The levels passed; the player plays the next one. Members and friends travel as the last level passed, which
    /// the game shows two on, as the level played; the best players as the levels passed, which it shows one on.
    int level = 0;
    int stars = 0;
    int64_t fbid = 0;
};

/// The clan and chat servers' shared tables over the server's database.
class ClanStore {
public:
    explicit ClanStore(ServerState& state);

    /// The caller that a request names by its "id", or ClanRefusal NotRegistered, also when the request does not
    /// bring the player's secret (PlayerSecrets).
    ClanPlayer Caller(const Value& request) const;
    /// Whether the request brings the secret of the player `uid`, whether or not the team server knows it yet. A new
    /// player whom nobody holds is claimed by it (PlayerSecrets::Admit); one from before secrets only with its
    /// device: by the holder of that device, or by a registration that names it, `deviceId` (Accounts::Admit).
    /// Registration asks before it writes.
    bool IsTheCallers(const std::string& uid, int64_t deviceId = 0) const;
    std::optional<ClanPlayer> Player(int64_t pid) const;
    int MemberCount(int64_t cid) const;
    /// Null when the clan does not exist.
    Value Clan(int64_t cid) const;
    bool IsLeader(int64_t cid, int64_t pid) const;
    void Join(int64_t pid, int64_t cid);
    /// A leader who leaves hands the clan to the member with most stars; the last one closes it.
    void Leave(int64_t pid);

    /// How `viewer` sees player `pid` in the rows of team `cid` (0 for the lists of no team): itself by its own id,
    /// any other by the id that it has in that team's rows alone (ShownIds), so that nobody learns another's id.
    /// What names no player (0, or -1 for the ads' lives) stays as it is.
    int64_t Shown(int64_t cid, int64_t pid, int64_t viewer) const;
    /// The player whom `viewer` names by `shown` in the rows of team `cid`: the viewer by its own id, another by the
    /// id that `Shown` gave it there; nothing for any other.
    std::optional<int64_t> Named(int64_t cid, const Value& shown, int64_t viewer) const;
    /// The members `names` of the rows of `list` that name players, as `viewer` sees them in the rows of team `cid`.
    Value ShownIn(Value list, int64_t cid, int64_t viewer, std::initializer_list<std::string_view> names) const;

    /// Milliseconds since 1970, from the servers' clock.
    static int64_t NowMs();

    /// The chat server's load as it reports it, 0 to 1, and the wait between two asks for lives.
    float ChatLoad() const;
    int64_t AskLifeWaitMs() const;

    ServerState& state;
};

/// {"s": 0} with the members of `reply`.
std::string Success(Value reply = Value::Object{});

}  // namespace hv::standins::clans
