/*
 * Fills a server's database with made-up but evenly spread data, through the tables that
 * StandInServers opens on the folder. FillServerFolder makes the teams first, because players
 * refer to a team's row id, then the players with their levels and event rounds, then the teams'
 * owners, and last the chat, whose authors are the player row ids gathered on the way. FillEvents
 * writes one player's rounds. Values follow from the running index by remainders, so two fills of
 * one size differ just in their times and round numbers.
 */
#include "tools/load/ServerFill.hpp"

#include <fmt/core.h>

#include <vector>

#include "framework/util/CryptoHelper.hpp"
#include "standins/clans/ClanStore.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/game/GameEndpoints.hpp"

namespace hv::load {

namespace {

// Levels are numbered 0 to 19, and the same count goes into the player's row as the level reached,
// with three stars for each: 60.
constexpr int LevelsEach = 20;
// Too large for a signed 32-bit number, so device ids stay int64_t throughout.
constexpr int64_t FirstDeviceId = 3'000'000'000;
/// The rounds of each event that every player took part in before the running one.
constexpr int PastRounds = 4;

/// Every player's part in the running round of the golden ticket, the team tournament and the royal rush and in the
/// rounds before, with the prizes of those claimed.
void FillEvents(standins::Database& database, int player, int64_t deviceId, int64_t team) {
    // Rounds are consecutive numbers: with a running round of 100, the loop below writes 96, 97,
    // 98, 99 and then 100.
    const int64_t ticket = standins::RunningGoldenTicket();
    const int64_t tournament = standins::RunningTournament();
    const int64_t rush = standins::RunningRush();
    for (int64_t back = PastRounds; back >= 0; --back) {
        // Rounds before the running one count as claimed. The team ledger stores this as a flag in
        // each round, while the other two ledgers get a row for past rounds alone.
        const int claimed = back > 0 ? 1 : 0;
        // The remainder spreads tickets over 1 to 40: player 45 holds 1 + 5 = 6.
        database.Run("INSERT INTO tsevent_players (event, did, tickets, joined, reached) VALUES (?, ?, ?, ?, 0)",
                     {ticket - back, deviceId, 1 + player % 40, player});
        // A team of 0 means that the player has none, and then no tournament rows are written.
        if (team > 0) {
            database.Run("INSERT INTO topteam_items VALUES (?, ?, ?, ?)",
                         {tournament - back, deviceId, team, 1 + player % 30});
            database.Run("INSERT INTO topteam_ledger VALUES (?, ?, ?, ?)",
                         {tournament - back, deviceId, team, claimed});
        }
        database.Run("INSERT INTO royalrush_scores VALUES (?, ?, ?, ?, ?)",
                     {rush - back, deviceId, 10 * (1 + player % 50), 1 + player % 30, LevelsEach});
        if (back > 0) {
            database.Run("INSERT INTO tsevent_ledger VALUES (?, ?, 1)", {ticket - back, deviceId});
            database.Run("INSERT INTO royalrush_ledger VALUES (?, ?, 1)", {rush - back, deviceId});
        }
    }
}

}  // namespace

void FillServerFolder(const std::filesystem::path& folder, const FillSize& size) {
    standins::StandInServers servers({folder});
    standins::Database& database = servers.Data();
    // One transaction spans the whole fill. A player in a team takes 51 inserts, 23 here and 28 in
    // FillEvents, so 20000 players make 1,020,000 before any chat.
    database.InTransaction([&] {
        std::vector<int64_t> teams;
        for (int team = 0; team < size.teams; ++team) {
            database.Run("INSERT INTO cns_clans (owner, name, dsc, ct, lt, it, rl) VALUES (0, ?, ?, 1, 1, ?, 0)",
                         {fmt::format("Filled{}", team), "Travellers of long standing", team % 9});
            // Has to follow the insert directly, since it gives the id of the latest row inserted.
            teams.push_back(database.One("SELECT last_insert_rowid()").AsInt64());
        }
        // Runs parallel to teams: members[i] holds the cns_players row ids, not the device ids, of
        // those in teams[i].
        std::vector<std::vector<int64_t>> members(teams.size());
        for (int player = 0; player < size.players; ++player) {
            const int64_t deviceId = FirstDeviceId + player;
            const std::string id = fmt::format("filled-{}", player);
            database.Run("INSERT INTO accounts VALUES (?, ?)", {deviceId, id});
            database.Run("INSERT INTO players VALUES (?, ?)", {id, deviceId});
            for (int level = 0; level < LevelsEach; ++level) {
                // Doubled braces are fmt's escape for single ones: level 7 becomes
                // {"ep":0,"ln":7,"bscr":1500,"stc":3}.
                database.Run("INSERT INTO levels VALUES (?, ?, ?)",
                             {deviceId, level, fmt::format(R"({{"ep":0,"ln":{},"bscr":1500,"stc":3}})", level)});
            }
            // Players are dealt out in turn: 20000 over 1041 teams gives the first 221 teams 20
            // members and the others 19. The check keeps the remainder from dividing by zero.
            const size_t team = teams.empty() ? 0 : static_cast<size_t>(player) % teams.size();
            database.Run(
                "INSERT INTO cns_players (uid, did, name, cid, level, stars, fbid, help) VALUES (?, ?, ?, ?, ?, ?, 0, "
                "0)",
                {id, deviceId, CryptoHelper::ToBase64(fmt::format("Filled {}", player)),
                 teams.empty() ? 0 : teams[team], LevelsEach, 3 * LevelsEach});
            if (!teams.empty()) members[team].push_back(database.One("SELECT last_insert_rowid()").AsInt64());
            FillEvents(database, player, deviceId, teams.empty() ? 0 : teams[team]);
        }
        // Owners can be set only now that the players have row ids. A team's first member owns it;
        // with more teams than players, the teams left empty keep owner 0.
        for (size_t team = 0; team < teams.size(); ++team) {
            if (!members[team].empty())
                database.Run("UPDATE cns_clans SET owner = ? WHERE cid = ?", {members[team].front(), teams[team]});
        }
        const int64_t now = standins::clans::ClanStore::NowMs();
        // Lines go round the teams and, within a team, by remainder to a member. They lie a second
        // apart and end one second before now, so a million lines reach back about eleven and a
        // half days.
        for (int64_t line = 0; line < size.chatLines && !teams.empty(); ++line) {
            const size_t team = static_cast<size_t>(line) % teams.size();
            // A line that falls to a team without members is left out, which also avoids a
            // remainder by zero below.
            if (members[team].empty()) continue;
            database.Run("INSERT INTO chat_messages (cid, pid, m, t) VALUES (?, ?, ?, ?)",
                         {teams[team], members[team][static_cast<size_t>(line) % members[team].size()],
                          fmt::format("Line {} of a long chat", line), now - (size.chatLines - line) * 1000});
        }
    });
    fmt::print(
        "{} players in {} teams, {} lines of chat, each player in the running round of every event and the {} "
        "before\n",
        size.players, size.teams, size.chatLines, PastRounds);
}

}  // namespace hv::load
