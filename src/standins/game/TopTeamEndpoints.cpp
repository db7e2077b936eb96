#include <algorithm>
#include "standins/game/GameEndpoints.hpp"

#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "framework/util/Ordering.hpp"
#include "standins/Endpoints.hpp"
#include "standins/LevelGains.hpp"
#include "standins/game/EventRounds.hpp"
#include "standins/game/GeneratedPlayers.hpp"
#include "standins/server/OperatorCredential.hpp"

// The team tournament's server. A tournament lasts three days and the next follows at once; its id counts the
// tournaments since 1970. Teams and their members are the team server's, read from its tables in the same database;
// each team plays in a group of its league with the other teams there, filled up with generated teams whose stars
// grow as the tournament runs. The ledger lists the tournaments that a player took part in, once they have ended.
namespace hv::standins {
namespace {

using namespace persistence;

constexpr EventRounds Tournaments{int64_t{3} * 24 * 60 * 60};
constexpr int GroupSize = 20;
constexpr int MovesUp = 3;
constexpr int MovesDown = 3;
constexpr int FirstLeague = 1;
constexpr int LastLeague = 6;

struct Clan {
    int64_t id = 0;
    std::string name;
    int icon = 0;
    int league = FirstLeague;
};

std::optional<Clan> ClanOf(Database& database, int64_t deviceId) {
    const auto rows = database.Run(
        "SELECT cns_clans.cid, cns_clans.name, cns_clans.it, COALESCE(topteam_clans.league, 1) FROM cns_players JOIN "
        "cns_clans ON cns_clans.cid = cns_players.cid LEFT JOIN topteam_clans ON topteam_clans.cid = cns_clans.cid "
        "WHERE cns_players.did = ? AND cns_players.cid > 0",
        {deviceId});
    if (rows.empty()) return std::nullopt;
    const auto& row = rows.front();
    return Clan{row[0].AsInt64(), row[1].AsString(), static_cast<int>(row[2].AsInt64()),
                std::clamp(static_cast<int>(row[3].AsInt64()), FirstLeague, LastLeague)};
}

/// The team in the league that it played a tournament in. The league is kept from the tournament's first look on,
/// so that a move after its end, made when one member claims, does not change what the others are paid.
Clan AtEvent(Database& database, int64_t event, Clan clan) {
    const Value kept =
        database.One("SELECT league FROM topteam_event_leagues WHERE event = ? AND clan = ?", {event, clan.id});
    if (!kept.IsNull()) {
        clan.league = std::clamp(static_cast<int>(kept.AsInt64()), FirstLeague, LastLeague);
    } else if (event == Tournaments.Current()) {
        database.Run("INSERT OR IGNORE INTO topteam_event_leagues VALUES (?, ?, ?)", {event, clan.id, clan.league});
    }
    return clan;
}

int StarsOf(Database& database, int64_t event, int64_t clan) {
    const Value sum = database.One("SELECT SUM(items) FROM topteam_items WHERE event = ? AND clan = ?", {event, clan});
    return sum.IsNull() ? 0 : LevelGains::Held(sum.AsInt64());
}

/// The most stars that a generated team reaches by a tournament's end, when a test or the developer has set it.
std::optional<int> GeneratedMost(Database& database) {
    const Value most = database.One("SELECT value FROM topteam_tuning WHERE name = 'generatedMost'");
    if (most.IsNull()) return std::nullopt;
    return std::max(0, static_cast<int>(most.AsInt64()));
}

/// The group of a team's league in a tournament, ordered by place.
std::vector<ClanDTO> GroupOf(Database& database, int64_t event, const Clan& own) {
    const std::optional<int> most = GeneratedMost(database);
    std::vector<ClanDTO> group;
    for (const auto& row : database.Run(
             "SELECT cns_clans.cid, cns_clans.name, cns_clans.it FROM cns_clans LEFT JOIN topteam_clans ON "
             "topteam_clans.cid = cns_clans.cid LEFT JOIN topteam_event_leagues ON topteam_event_leagues.clan = "
             "cns_clans.cid AND topteam_event_leagues.event = ? WHERE COALESCE(topteam_event_leagues.league, "
             "topteam_clans.league, 1) = ? ORDER BY cns_clans.cid LIMIT ?",
             {event, own.league, GroupSize})) {
        const int64_t id = row[0].AsInt64();
        group.push_back({std::to_string(id), row[1].AsString(), static_cast<int>(row[2].AsInt64()), own.league, 0,
                         StarsOf(database, event, id), id == own.id, 0});
    }
    // A league of more teams than a group holds: the asking team takes the place of the last one found.
    if (std::ranges::none_of(group, &ClanDTO::IsOwn)) {
        if (static_cast<int>(group.size()) >= GroupSize) group.pop_back();
        group.push_back(
            {std::to_string(own.id), own.name, own.icon, own.league, 0, StarsOf(database, event, own.id), true, 0});
    }
    for (int index = 0; static_cast<int>(group.size()) < GroupSize; ++index) {
        const uint64_t seed = GeneratedPlayers::Mix(static_cast<uint64_t>(event) * 8 + own.league, index);
        const int pace = most ? GeneratedPlayers::Below(seed, *most + 1) : 20 + GeneratedPlayers::Below(seed, 120);
        group.push_back({"g" + std::to_string(seed % 1000000), GeneratedPlayers::Name(seed) + " Club",
                         GeneratedPlayers::Below(seed + 9, 12), own.league, 0,
                         static_cast<int>(pace * Tournaments.Elapsed(event)), false, 0});
    }
    StableSortBy(group, [](const ClanDTO& clan) { return -clan.ItemsCount; });
    for (size_t place = 0; place < group.size(); ++place) group[place].Position = static_cast<int>(place) + 1;
    return group;
}

int PlaceOf(const std::vector<ClanDTO>& group) {
    const auto own = std::ranges::find_if(group, &ClanDTO::IsOwn);
    return own == group.end() ? 0 : own->Position;
}

TopTeamsDTO Standings(Database& database, int64_t event, const Clan& own) {
    return {MovesDown, MovesUp, std::nullopt, GeneratedPlayers::Mix(event, own.league) % 100000,
            GroupOf(database, event, own)};
}

/// The team's members in a tournament; the others than the asking player show by ids of this tournament alone
/// (ShownIds).
TeamDTO Members(const ServerState& state, Database& database, int64_t event, const Clan& own, int64_t asking) {
    TeamDTO team{own.league, std::nullopt, std::vector<TopTeamPlayerDTO>()};
    const std::string scope = fmt::format("tournament/{}", event);
    const auto shown = [&](const Value& uid) { return state.shown.Text(scope, uid.AsString()); };
    for (const auto& row : database.Run(
             "SELECT cns_players.did, cns_players.uid, cns_players.name, COALESCE(topteam_items.items, 0) FROM "
             "cns_players LEFT JOIN topteam_items ON topteam_items.did = cns_players.did AND topteam_items.event = ? "
             "WHERE cns_players.cid = ?",
             {event, own.id})) {
        const bool isOwn = row[0].AsInt64() == asking;
        team.Players->push_back({isOwn ? row[1].AsString() : shown(row[1]),
                                 row[2].IsNull() ? std::string() : row[2].AsString(), 0,
                                 LevelGains::Held(row[3].AsInt64()), isOwn, 0});
    }
    // Members who left while they had stars in this tournament.
    for (const auto& row : database.Run(
             "SELECT topteam_items.items, cns_players.uid, cns_players.name FROM topteam_items JOIN cns_players ON "
             "cns_players.did = topteam_items.did WHERE topteam_items.event = ? AND topteam_items.clan = ? AND "
             "cns_players.cid != ?",
             {event, own.id, own.id})) {
        team.Players->push_back({shown(row[1]), row[2].IsNull() ? std::string() : row[2].AsString(), 0,
                                 LevelGains::Held(row[0].AsInt64()), false, 1});
    }
    StableSortBy(*team.Players, [](const TopTeamPlayerDTO& player) { return -player.ItemsCount; });
    for (size_t place = 0; place < team.Players->size(); ++place)
        (*team.Players)[place].Position = static_cast<int>(place) + 1;
    return team;
}

/// A tournament's result moves the team's league, once.
void ApplyLeagueChange(Database& database, int64_t event, const Clan& own) {
    if (!database.Run("SELECT 1 FROM topteam_leagues WHERE event = ? AND clan = ?", {event, own.id}).empty()) return;
    database.Run("INSERT INTO topteam_leagues VALUES (?, ?)", {event, own.id});
    const int place = PlaceOf(GroupOf(database, event, own));
    int league = own.league;
    if (place >= 1 && place <= MovesUp) league = std::min(LastLeague, league + 1);
    if (place > GroupSize - MovesDown) league = std::max(FirstLeague, league - 1);
    database.Run("REPLACE INTO topteam_clans VALUES (?, ?)", {own.id, league});
}

}  // namespace

void AddTopTeamEndpoints(Router& router, ServerState& state) {
    using namespace ServerConstants;
    Database& database = state.database;
    Accounts& accounts = state.accounts;
    // The teams' leagues; the teams themselves are the team server's.
    database.Run("CREATE TABLE IF NOT EXISTS topteam_clans (cid INTEGER PRIMARY KEY, league INTEGER)");
    database.Run(
        "CREATE TABLE IF NOT EXISTS topteam_items (event INTEGER, did INTEGER, clan INTEGER, items INTEGER, PRIMARY "
        "KEY (event, did))");
    database.Run(
        "CREATE TABLE IF NOT EXISTS topteam_ledger (event INTEGER, did INTEGER, clan INTEGER, dispatched INTEGER, "
        "PRIMARY KEY (event, did))");
    database.Run("CREATE TABLE IF NOT EXISTS topteam_leagues (event INTEGER, clan INTEGER, PRIMARY KEY (event, clan))");
    database.Run("CREATE TABLE IF NOT EXISTS topteam_tuning (name TEXT PRIMARY KEY, value INTEGER)");
    database.Run(
        "CREATE TABLE IF NOT EXISTS topteam_event_leagues (event INTEGER, clan INTEGER, league INTEGER, PRIMARY KEY "
        "(event, clan))");

    // For tests and the operator: {"generatedMost": N} caps the stars of the generated teams at N by the end.
    router.Add(HttpMethod::POST, "/standin/topteam/tune", [&database](const ServerRequest& received) {
        if (!IsOperator(received)) return OperatorRefusal();
        const Value request = Value::ParseJson(received.body);
        if (const Value* most = request.Find("generatedMost"); most && most->IsInteger())
            database.Run("REPLACE INTO topteam_tuning VALUES ('generatedMost', ?)", {most->AsInt64()});
        return ServerAnswer{.body = "{}"};
    });

    router.Post<TopTeamGetEventsAvailabilityRequestDTO>(TOP_TEAM_EVENT_ACTIVE, [&](const auto& request) {
        accounts.Of(request);
        const int64_t event = Tournaments.Current();
        return TopTeamGetEventsAvailabilityResposeDTO{{}, {{event, Tournaments.SecondsLeft(), 0}}};
    });
    router.Post<TopTeamTournamentGetRequestDTO>(TOP_TEAM_TOURNAMENT_GET, [&](const auto& request) {
        const Account account = accounts.Of(request);
        const auto clan = ClanOf(database, account.DeviceId());
        if (!clan) throw Refusal("The player is in no team");
        if (request.EventId > Tournaments.Current() || request.EventId <= 0) throw Refusal("No such tournament");
        if (request.EventId == Tournaments.Current())
            database.Run("INSERT OR IGNORE INTO topteam_ledger VALUES (?, ?, ?, 0)",
                         {request.EventId, account.DeviceId(), clan->id});
        return TopTeamTournamentGetResponseDTO{
            {}, Standings(database, request.EventId, AtEvent(database, request.EventId, *clan))};
    });
    router.Post<TopTeamLeagueGetRequestDTO>(TOP_TEAM_LEAGUE_GET, [&](const auto& request) {
        const Account account = accounts.Of(request);
        const auto clan = ClanOf(database, account.DeviceId());
        if (!clan) throw Refusal("The player is in no team");
        return ClientLeaguesPlayersTopTeamGetResponseDTO{
            {},
            Members(state, database, request.EventId, AtEvent(database, request.EventId, *clan), account.DeviceId())};
    });
    router.Post<TopTeamItemsPutRequestDTO>(TOP_TEAM_ITEMS_PUT, [&](const auto& request) {
        const Account account = accounts.Of(request);
        state.RequireReportAllowed();
        const auto clan = ClanOf(database, account.DeviceId());
        if (!clan) throw Refusal("The player is in no team");
        if (request.EventId != Tournaments.Current()) throw Refusal("The tournament is over");
        if (request.ItemsCount < 0) throw Refusal("No negative stars");
        if (request.ItemsCount > LevelGains::MostStars) throw Refusal("More stars than a level gives");
        AtEvent(database, request.EventId, *clan);
        database.Run(
            "INSERT INTO topteam_items VALUES (?, ?, ?, ?) ON CONFLICT (event, did) DO UPDATE SET items = items + "
            "excluded.items, clan = excluded.clan",
            {request.EventId, account.DeviceId(), clan->id, request.ItemsCount});
        database.Run("INSERT OR IGNORE INTO topteam_ledger VALUES (?, ?, ?, 0)",
                     {request.EventId, account.DeviceId(), clan->id});
    });
    router.Post<TopTeamGetRewardStatusRequestDTO>(TOP_TEAM_REWARD_STATUS_GET, [&](const auto& request) {
        const Account account = accounts.Of(request);
        std::map<int64_t, bool> rewards;
        for (const auto& row : database.Run("SELECT event, dispatched FROM topteam_ledger WHERE did = ? AND event < ?",
                                            {account.DeviceId(), Tournaments.Current()}))
            rewards[row[0].AsInt64()] = row[1].AsInt64() != 0;
        return TopTeamGetRewardStatusResposeDTO{{}, rewards};
    });
    router.Post<TopTeamRewardsSetRequestDTO>(TOP_TEAM_REWARD_STATUS_SET, [&](const auto& request) {
        const Account account = accounts.Of(request);
        for (const int64_t event : request.Rewards) {
            if (event >= Tournaments.Current()) continue;  // A running tournament has no result yet.
            database.Run("UPDATE topteam_ledger SET dispatched = 1 WHERE did = ? AND event = ?",
                         {account.DeviceId(), event});
            if (const auto clan = ClanOf(database, account.DeviceId()))
                ApplyLeagueChange(database, event, AtEvent(database, event, *clan));
        }
    });
}

}  // namespace hv::standins
