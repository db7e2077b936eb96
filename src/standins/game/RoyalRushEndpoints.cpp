/*
 * Registers the royal rush's handlers, which keep no state of their own between requests: points
 * and claims live in two tables, and the round in progress is worked out anew by `Rushes`. Opening
 * the leaderboard of the running rush gives a player a score row of zeros, and reports of items
 * and stars add to it. Standings are not stored but built by `GroupOf` on each request. Once the
 * rush has ended, its ledger row shows up in the availability answer until and after it is marked
 * as dispatched.
 */
#include <algorithm>
#include "standins/game/GameEndpoints.hpp"

#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "framework/util/Ordering.hpp"
#include "standins/Endpoints.hpp"
#include "standins/LevelGains.hpp"
#include "standins/game/EventRounds.hpp"
#include "standins/game/GeneratedPlayers.hpp"

// The royal rush's server. A rush lasts two days and the next follows at once; its id counts the rushes since 1970.
// The players who have scored in a rush form its group, filled up with generated players whose points grow as the
// rush runs. The ledger lists the rushes that a player scored in, once they have ended.
namespace hv::standins {
namespace {

using namespace persistence;

// 172800 seconds; the 64-bit first factor makes the whole product 64-bit.
constexpr EventRounds Rushes{int64_t{2} * 24 * 60 * 60};
constexpr int GroupSize = 20;
constexpr int PrizePlaces = 10;

struct Score {
    int items = 0;
    int stars = 0;
    int level = 0;
};

// No row gives nullopt, which differs from a row of zeros: that one belongs to a player who joined
// but has no points yet.
std::optional<Score> ScoreOf(Database& database, int64_t event, int64_t deviceId) {
    const auto rows =
        database.Run("SELECT items, stars, level FROM royalrush_scores WHERE event = ? AND did = ?", {event, deviceId});
    if (rows.empty()) return std::nullopt;
    return Score{LevelGains::Held(rows[0][0].AsInt64()), LevelGains::Held(rows[0][1].AsInt64()),
                 LevelGains::Held(rows[0][2].AsInt64())};
}

/// The group of a rush, ordered by place. The asking player has a row once they have joined a running rush; the
/// others show by ids of this rush alone (ShownIds).
std::vector<RoyalRushPlayerDTO> GroupOf(const ServerState& state, Database& database, int64_t event, int64_t asking) {
    const std::string scope = fmt::format("rush/{}", event);
    // Derived from the rush alone, so every player of a rush is given the same number, below
    // 100000.
    const int group = static_cast<int>(GeneratedPlayers::Mix(event, 5) % 100000);
    std::vector<RoyalRushPlayerDTO> rows;
    for (const auto& row : database.Run("SELECT did, items FROM royalrush_scores WHERE event = ? ORDER BY did LIMIT ?",
                                        {event, GroupSize})) {
        const int64_t deviceId = row[0].AsInt64();
        const Account player(database, deviceId);
        // A player who never chose a name comes without one, as in the other leaderboards; the game names them.
        const std::string name = player.Load<std::string>(NicknameDocument);
        const bool isOwn = deviceId == asking;
        rows.push_back({isOwn ? player.PlayerId() : state.shown.Text(scope, std::to_string(deviceId)), name, 0, group,
                        LevelGains::Held(row[1].AsInt64()), isOwn});
    }
    // With 3 players found, indexes 0 to 16 fill the other 17 places. A further player pushes out
    // the highest index, and the remaining generated ones keep their seeds.
    for (int index = 0; static_cast<int>(rows.size()) < GroupSize; ++index) {
        // The seed depends on the rush and the index only, so a generated player keeps id, name
        // and pace from one request to the next without being stored.
        const uint64_t seed = GeneratedPlayers::Mix(static_cast<uint64_t>(event), index + 100);
        // A draw of 3 gives a pace of 10 * (2 + 3) = 50 points, which `Elapsed` scales below: at
        // 0.5 the player shows 25.
        const int pace = 10 * (2 + GeneratedPlayers::Below(seed, 25));
        rows.push_back({"rr" + std::to_string(seed % 1000000), CryptoHelper::ToBase64(GeneratedPlayers::Name(seed)), 0,
                        group, static_cast<int>(pace * Rushes.Elapsed(event)), false});
    }
    // The negated count puts the most points first. Ties keep the order of insertion, so players
    // stand ahead of generated ones with equal points.
    StableSortBy(rows, [](const RoyalRushPlayerDTO& row) { return -row.ItemsCount; });
    // Positions were filled with 0 above and are only known after the sort; they count from 1.
    for (size_t place = 0; place < rows.size(); ++place) rows[place].Position = static_cast<int>(place) + 1;
    return rows;
}

}  // namespace

void AddRoyalRushEndpoints(Router& router, ServerState& state) {
    using namespace ServerConstants;
    // The handlers run after this function has returned and reach `state` through these
    // references, so it must outlive the router.
    Database& database = state.database;
    Accounts& accounts = state.accounts;
    // The upsert and the ignored inserts below rely on this primary key to keep one row per player
    // and rush.
    database.Run(
        "CREATE TABLE IF NOT EXISTS royalrush_scores (event INTEGER, did INTEGER, items INTEGER, stars INTEGER, level "
        "INTEGER, PRIMARY KEY (event, did))");
    database.Run(
        "CREATE TABLE IF NOT EXISTS royalrush_ledger (event INTEGER, did INTEGER, dispatched INTEGER, PRIMARY KEY "
        "(event, did))");

    router.Post<RoyalRushGetEventsAvailabilityRequestDTO>(ROYAL_RUSH_EVENT_ACTIVE, [&](const auto& request) {
        const Account account = accounts.Of(request);
        // True means that the rush is already marked as dispatched, false that it still waits. The
        // running rush is left out by the query, though its ledger row exists from the first
        // report on.
        std::map<int64_t, bool> pending;
        for (const auto& row :
             database.Run("SELECT event, dispatched FROM royalrush_ledger WHERE did = ? AND event < ?",
                          {account.DeviceId(), Rushes.Current()}))
            pending[row[0].AsInt64()] = row[1].AsInt64() != 0;
        const int64_t left = Rushes.SecondsLeft();
        return RoyalRushGetEventsAvailabilityResposeDTO{
            {}, {{Rushes.Current(), left, left, PrizePlaces, GroupSize, 1, pending}}};
    });
    router.Post<RoyalRushItemsPutRequestDTO>(ROYAL_RUSH_ITEMS_PUT, [&](const auto& request) {
        const Account account = accounts.Of(request);
        state.RequireReportAllowed();
        if (request.EventId != Rushes.Current()) throw Refusal("The royal rush is over");
        const RoyalRushResultDTO& result = request.Result;
        // Reports are added to the stored sums, so a negative one would take points away.
        if (result.ItemsCount < 0 || result.Stars < 0) throw Refusal("No negative points");
        if (result.ItemsCount > LevelGains::MostRushPoints(state) || result.Stars > LevelGains::MostStars)
            throw Refusal("More points than a step gives");
        // Items and stars add up while the level keeps its highest value: 30 items at level 14,
        // then 12 items at level 13, leave 42 items at level 14.
        database.Run(
            "INSERT INTO royalrush_scores VALUES (?, ?, ?, ?, ?) ON CONFLICT (event, did) DO UPDATE SET items = items "
            "+ excluded.items, stars = stars + excluded.stars, level = MAX(level, excluded.level)",
            {request.EventId, account.DeviceId(), result.ItemsCount, result.Stars, result.CurrentLevel});
        // Only a report enters the ledger, joining does not. A later report leaves the existing
        // row as it is.
        database.Run("INSERT OR IGNORE INTO royalrush_ledger VALUES (?, ?, 0)", {request.EventId, account.DeviceId()});
    });
    router.Post<RoyalRushPositionGetRequestDTO>(ROYAL_RUSH_POSITION_GET, [&](const auto& request) {
        const Account account = accounts.Of(request);
        const auto score = ScoreOf(database, request.EventId, account.DeviceId());
        // Asking for a position does not join the rush: without a score row the answer stays
        // empty.
        if (!score) return RoyalRushPositionGetResponseDTO{};
        const auto group = GroupOf(state, database, request.EventId, account.DeviceId());
        const auto own = std::ranges::find_if(group, &RoyalRushPlayerDTO::IsOwn);
        // The result is filled as items, level, stars, while `Score` holds the stars before the
        // level; mind the order when changing either.
        return RoyalRushPositionGetResponseDTO{
            {},
            RoyalRushPositionDTO{own == group.end() ? 0 : own->Position,
                                 RoyalRushResultDTO{score->items, score->level, score->stars}}};
    });
    router.Post<RoyalRushLeaderboardGetRequestDTO>(ROYAL_RUSH_GET_LEADERBOARD, [&](const auto& request) {
        const Account account = accounts.Of(request);
        // Ended rushes can still be looked at, but only the running one is joined below.
        if (request.EventId <= 0 || request.EventId > Rushes.Current()) throw Refusal("No such royal rush");
        // This comes before `GroupOf`, so that the new player is already among the rows it reads.
        // Points from earlier reports survive, as an existing row is ignored.
        if (request.EventId == Rushes.Current())  // Joining a running rush.
            database.Run("INSERT OR IGNORE INTO royalrush_scores VALUES (?, ?, 0, 0, 0)",
                         {request.EventId, account.DeviceId()});
        return RoyalRushLeaderboardGetResponseDTO{{}, GroupOf(state, database, request.EventId, account.DeviceId())};
    });
    router.Post<RoyalRushRewardsSetRequestDTO>(ROYAL_RUSH_REWARD_STATUS_SET, [&](const auto& request) {
        const Account account = accounts.Of(request);
        // An id that is still running, or that the player has no ledger row for, matches nothing
        // and is passed over; marking a rush twice changes nothing more.
        for (const int64_t event : request.Rewards)
            database.Run("UPDATE royalrush_ledger SET dispatched = 1 WHERE did = ? AND event = ? AND event < ?",
                         {account.DeviceId(), event, Rushes.Current()});
    });
}

}  // namespace hv::standins
