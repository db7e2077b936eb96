#include <algorithm>
#include <cmath>
#include <iterator>
#include "standins/game/GameEndpoints.hpp"

#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "framework/util/Ordering.hpp"
#include "standins/Endpoints.hpp"
#include "standins/LevelGains.hpp"
#include "standins/game/GeneratedPlayers.hpp"

// The golden-ticket league of the stand-in game server. Events follow each other on the server's clock; every
// profile of this server that adds tickets to an event is ranked with the others in groups of a league, filled up
// with generated rivals whose tickets grow as the event runs; an ended event in which a profile played waits in its
// ledger until the profile marks its rewards handed out.
namespace hv::standins {

namespace {

using namespace persistence;

constexpr int64_t EventSeconds = int64_t{3} * 24 * 60 * 60;
/// The first event began on the fourth day of 1970, so that the ids stay small.
constexpr int64_t FirstEventStart = int64_t{4} * 24 * 60 * 60;
constexpr int GroupSize = 50;
constexpr int LeagueType = 1;

/// What one won level earns, a cup's worth, from the first try's to the fourth's; a rival wins most at the first.
constexpr int CupTickets[] = {40, 40, 40, 40, 40, 25, 25, 25, 15, 5};
/// A generated rival wins from `FewestGeneratedWins` to `FewestGeneratedWins` + `MoreGeneratedWins` - 1 levels in an
/// event.
constexpr int FewestGeneratedWins = 12;
constexpr int MoreGeneratedWins = 33;

int64_t CurrentEventId() { return (ServerState::Now() - FirstEventStart) / EventSeconds + 1; }
int64_t SecondsLeft(int64_t eventId) { return FirstEventStart + eventId * EventSeconds - ServerState::Now(); }

/// The share of the event that has passed, from 0 to 1.
double Elapsed(int64_t eventId) {
    const int64_t start = FirstEventStart + (eventId - 1) * EventSeconds;
    return std::clamp(static_cast<double>(ServerState::Now() - start) / static_cast<double>(EventSeconds), 0.0, 1.0);
}

/// The tickets of a generated rival once `elapsed` of the event has passed. Each rival wins levels at a pace of its
/// own: how many in the whole event, whether it hurries at the start or at the end, when its first win comes, and
/// which cup each win earns.
int GeneratedTickets(uint64_t seed, double elapsed) {
    const int wins = FewestGeneratedWins + GeneratedPlayers::Below(seed + 11, MoreGeneratedWins);
    const double pace = 0.75 + GeneratedPlayers::Below(seed + 12, 61) / 100.0;
    const double phase = GeneratedPlayers::Below(seed + 13, 1000) / 1000.0;
    const int won = std::min(wins, static_cast<int>(wins * std::pow(elapsed, pace) + phase));
    int tickets = 0;
    for (int win = 0; win < won; ++win)
        tickets += CupTickets[GeneratedPlayers::Below(GeneratedPlayers::Mix(seed, 100 + win),
                                                      static_cast<int>(std::size(CupTickets)))];
    return tickets;
}

/// Fills a group up to its size with rivals of its own, the same for every player of the group, each earning tickets
/// at a pace of its own until the event's end; then ranks the whole group.
void FillWithGeneratedRivals(std::vector<TopScoresLeaguePlayer>& players, int64_t eventId, int64_t group) {
    const double elapsed = Elapsed(eventId);
    for (int index = 0; static_cast<int>(players.size()) < GroupSize; ++index) {
        const uint64_t seed = GeneratedPlayers::Mix(static_cast<uint64_t>(eventId * 1000 + group), index + 1);
        const int tickets = GeneratedTickets(seed, elapsed);
        // "-1" marks a generated member, whose avatar the game does not look for.
        players.push_back({"-1", CryptoHelper::ToBase64(GeneratedPlayers::Name(seed)), 0, tickets, false});
    }
    // Among equal counts the real players stay first, in the order of the ranking.
    StableSortBy(players, [](const TopScoresLeaguePlayer& player) { return -player.TicketsCount; });
    for (size_t place = 0; place < players.size(); ++place) players[place].Position = static_cast<int>(place) + 1;
}

/// The profile's place in the event, taking it in with no tickets when it was not there yet.
void Join(Database& database, int64_t eventId, int64_t deviceId) {
    database.Run(
        "INSERT OR IGNORE INTO tsevent_players (event, did, tickets, joined) VALUES (?, ?, 0, "
        "(SELECT COUNT(*) FROM tsevent_players WHERE event = ?))",
        {eventId, deviceId, eventId});
}

int64_t GroupOf(Database& database, int64_t eventId, int64_t deviceId) {
    const Value joined =
        database.One("SELECT joined FROM tsevent_players WHERE event = ? AND did = ?", {eventId, deviceId});
    return joined.IsNull() ? 0 : joined.AsInt64() / GroupSize;
}

/// The group's players, most tickets first; among equal counts, who got there first.
std::vector<Database::Row> Ranking(Database& database, int64_t eventId, int64_t group) {
    return database.Run(
        "SELECT p.did, p.tickets, a.player, (SELECT json FROM documents d WHERE d.did = p.did AND d.name = ?) "
        "FROM tsevent_players p LEFT JOIN accounts a ON a.did = p.did "
        "WHERE p.event = ? AND p.joined / ? = ? ORDER BY p.tickets DESC, p.reached, p.joined",
        {std::string(NicknameDocument), eventId, GroupSize, group});
}

/// The stored nickname is a JSON text of Base64.
std::string NameOf(const Value& json) {
    if (json.IsNull()) return {};
    try {
        const Value name = Value::ParseJson(json.AsString());
        return name.IsString() ? name.AsString() : std::string();
    } catch (const DataError&) {
        return {};
    }
}

TopScoresGetEventsAvailabilityResposeDTO Activity() {
    TopScoresGetEventsAvailabilityResposeDTO answer;
    const int64_t eventId = CurrentEventId();
    answer.Events = {{eventId, SecondsLeft(eventId)}};
    return answer;
}

}  // namespace

void AddGoldenTicketEndpoints(Router& router, ServerState& state) {
    using namespace ServerConstants;
    Database& database = state.database;
    Accounts& accounts = state.accounts;
    database.Run(
        "CREATE TABLE IF NOT EXISTS tsevent_players (event INTEGER, did INTEGER, tickets INTEGER, joined INTEGER, "
        "reached INTEGER DEFAULT 0, PRIMARY KEY (event, did))");
    database.Run(
        "CREATE TABLE IF NOT EXISTS tsevent_ledger (event INTEGER, did INTEGER, dispatched INTEGER, "
        "PRIMARY KEY (event, did))");

    router.Post<TopScoresGetEventsAvailabilityRequestDTO>(TOP_SCORES_GET_PROGRESS, [&](const auto& request) {
        accounts.Of(request);
        return Activity();
    });
    router.Post<TopScoresAddTicketsRequestDTO>(TOP_SCORES_INSERT_PROGRESS, [&](const auto& request) {
        const int64_t deviceId = accounts.Of(request).DeviceId();
        state.RequireReportAllowed();
        // Only the running event takes tickets, and only a positive number of them, no more than a level gives.
        if (request.EventId != CurrentEventId() || request.TicketsCount <= 0)
            return TopScoresAddTicketsResponseDTO{{RequestStatus::Error, "no such event"}, 0};
        if (request.TicketsCount > LevelGains::MostTickets(state))
            return TopScoresAddTicketsResponseDTO{{RequestStatus::Error, "more tickets than a level gives"}, 0};
        Join(database, request.EventId, deviceId);
        database.Run("UPDATE tsevent_players SET tickets = tickets + ?, reached = ? WHERE event = ? AND did = ?",
                     {request.TicketsCount, ServerState::Now(), request.EventId, deviceId});
        // The answer names no place: the league tells it, with the rivals as they stand when it is asked.
        return TopScoresAddTicketsResponseDTO{{}, 0};
    });
    router.Post<TopScoresGetLeagueRequestDTO>(TOP_SCORES_GET_LEAGUES, [&](const auto& request) {
        const int64_t deviceId = accounts.Of(request).DeviceId();
        if (request.EventId <= 0 || request.EventId > CurrentEventId())
            return TopScoresGetLeagueResponseDTO{{RequestStatus::Error, "no such event"}, {}};
        if (request.EventId == CurrentEventId()) Join(database, request.EventId, deviceId);
        const Value joined =
            database.One("SELECT joined FROM tsevent_players WHERE event = ? AND did = ?", {request.EventId, deviceId});
        if (joined.IsNull()) return TopScoresGetLeagueResponseDTO{{RequestStatus::Error, "not in that event"}, {}};
        const int64_t group = GroupOf(database, request.EventId, deviceId);
        TopScoresLeague league{LeagueType, request.EventId * 1000 + group, std::vector<TopScoresLeaguePlayer>()};
        // Another's row shows the player by an id of this event alone (ShownIds); the profile's own, by its own.
        const std::string scope = fmt::format("league/{}", request.EventId);
        for (const Database::Row& row : Ranking(database, request.EventId, group)) {
            const int64_t did = row[0].AsInt64();
            const bool isOwn = did == deviceId;
            std::string id = !isOwn            ? state.shown.Text(scope, std::to_string(did))
                             : row[2].IsNull() ? std::to_string(did)
                                               : row[2].AsString();
            league.Players->push_back({std::move(id), NameOf(row[3]), 0, LevelGains::Held(row[1].AsInt64()), isOwn});
        }
        FillWithGeneratedRivals(*league.Players, request.EventId, group);
        return TopScoresGetLeagueResponseDTO{{}, league};
    });
    router.Post<TopScoresGetRewardsStatusRequestDTO>(TOP_SCORES_GET_REWARDS, [&](const auto& request) {
        const int64_t deviceId = accounts.Of(request).DeviceId();
        // Only ended events in which the profile played, oldest first.
        TopScoresRewardsMap rewards;
        for (const Database::Row& row :
             database.Run("SELECT p.event, COALESCE(l.dispatched, 0) FROM tsevent_players p LEFT JOIN tsevent_ledger l "
                          "ON l.event = p.event AND l.did = p.did WHERE p.did = ? AND p.event < ? AND p.tickets > 0 "
                          "ORDER BY p.event",
                          {deviceId, CurrentEventId()}))
            rewards[row[0].AsInt64()] = row[1].AsInt64() != 0;
        return TopScoresGetRewardsStatusResponseDTO{{}, rewards};
    });
    router.Post<TopScoresReportRewardsStatusRequestDTO>(TOP_SCORES_SET_REWARDS, [&](const auto& request) {
        const int64_t deviceId = accounts.Of(request).DeviceId();
        for (const auto& [eventId, isDispatched] : request.DispatchedRewards) {
            if (eventId >= CurrentEventId()) continue;
            database.Run("REPLACE INTO tsevent_ledger VALUES (?, ?, ?)", {eventId, deviceId, isDispatched ? 1 : 0});
        }
    });
}

}  // namespace hv::standins
