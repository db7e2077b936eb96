#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/server/Database.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/load/LoadPlayer.hpp"
#include "tools/load/ServerFill.hpp"

namespace hv::test {
namespace {

using standins::StandInServers;
using Sql = standins::Database::Sql;

/// The tables that grow with the players, their teams and their chat.
constexpr std::string_view Growing[] = {
    "accounts",       "players",         "socials",         "documents",        "levels",
    "player_secrets", "tsevent_players", "tsevent_ledger",  "royalrush_scores", "royalrush_ledger",
    "topteam_items",  "topteam_ledger",  "topteam_leagues", "topteam_clans",    "topteam_event_leagues",
    "cid_accounts",   "cid_tokens",      "cid_links",       "cns_players",      "cns_clans",
    "cns_membership", "cns_asklife",     "cns_votes",       "cns_invites",      "chat_messages",
    "access_tokens",  "cid_sessions",    "cid_codes_sent",
};

/// "SCAN chat_messages" or "SCAN m USING INDEX ...": the table of a step that reads it whole, or empty.
///
/// Two kinds of scan stop early or cannot be helped, and pass: a walk along an index or the ids in the order asked for,
/// to a LIMIT, with no sorting of its own; and a search of the teams by part of their name, which no index serves. That
/// search reads the teams alone, though: joined with their members, it would read every player of every team.
std::string ScannedTable(const std::string& step, const std::string& statement, const std::vector<std::string>& steps) {
    const bool isTeamSearch = statement.find("FROM cns_clans c") != std::string::npos &&
                              statement.find("instr(lower(c.name)") != std::string::npos;
    if (isTeamSearch && step.starts_with("SEARCH p ") && step.ends_with("LEFT-JOIN")) return "cns_players";
    if (!step.starts_with("SCAN ")) return {};
    const bool isSorted = std::ranges::any_of(
        steps, [](const std::string& other) { return other.find("TEMP B-TREE") != std::string::npos; });
    // Along an index, or along the ids that the rows of a table are kept in, in the order that the statement asks.
    const bool isWalk =
        step.find("USING INDEX") != std::string::npos || statement.find(" ORDER BY ") != std::string::npos;
    if (isWalk && statement.find(" LIMIT ") != std::string::npos && !isSorted) return {};
    if (isTeamSearch && step == "SCAN c") return {};
    std::string name = step.substr(5, step.find(' ', 5) - 5);
    // An alias stands for the table that it follows in the statement.
    for (const std::string_view table : Growing) {
        if (name == table) return name;
        for (const char* before : {" ", "\n"}) {
            if (statement.find(std::string(table) + before + name + " ") != std::string::npos ||
                statement.find(std::string(table) + " AS " + name + " ") != std::string::npos)
                return std::string(table);
        }
    }
    return {};
}

/// Each statement of the game's mix, by a part of its text that no other has, and the steps of its plan that read a
/// table, in order, as SQLite words them (but for COVERING): the index that each must use, and how much of its key.
struct ExpectedPlan {
    std::string_view part;
    std::vector<std::string_view> steps;
};

const ExpectedPlan Expected[] = {
    // A player's account, secrets, documents and levels.
    {"SELECT 1 FROM accounts WHERE did = ?", {"SEARCH accounts USING INTEGER PRIMARY KEY (rowid=?)"}},
    {"SELECT 1 FROM player_secrets WHERE subject = ?",
     {"SEARCH player_secrets USING INDEX sqlite_autoindex_player_secrets_1 (subject=?)"}},
    {"SELECT 1 FROM player_secrets WHERE hash = ? LIMIT 1",
     {"SEARCH player_secrets USING INDEX player_secrets_by_hash (hash=?)"}},
    {"SELECT voucher, kind FROM player_secrets WHERE subject = ? AND hash = ?",
     {"SEARCH player_secrets USING INDEX sqlite_autoindex_player_secrets_1 (subject=? AND hash=?)"}},
    {"SELECT ifnull((SELECT did FROM players WHERE player = ?1), (SELECT did FROM accounts WHERE player = ?1))",
     {"SCAN CONSTANT ROW", "SEARCH players USING INDEX sqlite_autoindex_players_1 (player=?)",
      "SEARCH accounts USING INDEX accounts_by_player (player=?)"}},
    {"SELECT ifnull(max(level) + 1, 0) FROM levels WHERE did = ?",
     {"SEARCH levels USING INDEX sqlite_autoindex_levels_1 (did=?)"}},
    {"SELECT ifnull(sum(json_extract(json, '$.stc')), 0) FROM levels WHERE did = ?",
     {"SEARCH levels USING INDEX sqlite_autoindex_levels_1 (did=?)"}},
    {"SELECT json FROM documents WHERE did = ? AND name = ?",
     {"SEARCH documents USING INDEX sqlite_autoindex_documents_1 (did=? AND name=?)"}},
    {"SELECT level, json FROM levels WHERE did = ? AND level > ? ORDER BY level LIMIT ?",
     {"SEARCH levels USING INDEX sqlite_autoindex_levels_1 (did=? AND level>?)"}},
    // Whether a player of an earlier server holds a level past what one keeps now.
    {"SELECT EXISTS (SELECT 1 FROM levels WHERE did = ? AND level > ?)",
     {"SCAN CONSTANT ROW", "SEARCH levels USING INDEX sqlite_autoindex_levels_1 (did=? AND level>?)"}},
    // The length of a progress, before it is written.
    {"SELECT (SELECT COUNT(*) FROM levels WHERE did = ?1), (SELECT COALESCE(SUM(length(json)), 0) FROM levels WHERE "
     "did = ?1), (SELECT COALESCE(SUM(length(json)), 0) FROM documents WHERE did = ?1)",
     {"SCAN CONSTANT ROW", "SEARCH levels USING INDEX sqlite_autoindex_levels_1 (did=?)",
      "SEARCH levels USING INDEX sqlite_autoindex_levels_1 (did=?)",
      "SEARCH documents USING INDEX sqlite_autoindex_documents_1 (did=?)"}},
    {"SELECT level, json FROM levels WHERE did = ? AND level BETWEEN ? AND ?",
     {"SEARCH levels USING INDEX sqlite_autoindex_levels_1 (did=? AND level>? AND level<?)"}},
    {"SELECT player FROM accounts WHERE did = ?", {"SEARCH accounts USING INTEGER PRIMARY KEY (rowid=?)"}},
    // The team server: a player by id, token or team, a team, the rankings, the search, and the chat.
    {"DELETE FROM chat_messages WHERE cid = ? AND t <",
     {"SEARCH chat_messages USING INDEX chat_messages_by_team (cid=? AND t<?)",
      "SEARCH chat_messages USING INDEX chat_messages_by_team (cid=?)"}},
    {"DELETE FROM cns_membership WHERE pid = ? AND state = 0",
     {"SEARCH cns_membership USING INDEX cns_membership_by_player (pid=?)"}},
    {"SELECT 'pn', p.name",
     {"SCAN p USING INDEX cns_players_by_rank", "SEARCH c USING INTEGER PRIMARY KEY (rowid=?) LEFT-JOIN"}},
    {"SELECT COUNT(*) FROM cns_players WHERE cid = ?", {"SEARCH cns_players USING INDEX cns_players_by_team (cid=?)"}},
    {"SELECT MAX(t) FROM chat_messages WHERE cid = ?",
     {"SEARCH chat_messages USING INDEX chat_messages_by_team (cid=?)"}},
    {"SELECT MIN(COALESCE(SUM(stars), 0), ?) FROM cns_players WHERE cid = ?",
     {"SEARCH cns_players USING INDEX cns_players_by_team (cid=?)"}},
    // The search by part of a name reads the teams alone, which no index serves.
    {"instr(lower(c.name), lower(?2))",
     {"SCAN c", "SCAN (subquery-1)", "SCAN c", "SCAN (subquery-3)", "SCAN (subquery-4)"}},
    {"SELECT cid, owner, name, dsc, ct, lt, it, rl FROM cns_clans WHERE cid = ?",
     {"SEARCH cns_clans USING INTEGER PRIMARY KEY (rowid=?)"}},
    {"SELECT pid, cid, uid FROM cns_players WHERE token_hash = ? AND cid != 0",
     {"SEARCH cns_players USING INDEX cns_players_by_token (token_hash=?)"}},
    {"SELECT pid, m, t FROM (SELECT pid, m, t FROM chat_messages",
     {"SEARCH chat_messages USING INDEX chat_messages_by_team (cid=? AND t>?)", "SCAN (subquery-1)"}},
    {"SELECT pid, name, cid, level, stars, fbid FROM cns_players WHERE uid = ?",
     {"SEARCH cns_players USING INDEX sqlite_autoindex_cns_players_1 (uid=?)"}},
    {"SELECT pid, name, stars, help, level - 1, fbid FROM cns_players WHERE cid = ? ORDER BY pid",
     {"SEARCH cns_players USING INDEX cns_players_by_team (cid=?)"}},
    {"SELECT value FROM cns_tuning WHERE key = 'cpu'",
     {"SEARCH cns_tuning USING INDEX sqlite_autoindex_cns_tuning_1 (key=?)"}},
    {"UPDATE cns_players SET cid = ?, token_hash = NULL WHERE pid = ?",
     {"SEARCH cns_players USING INTEGER PRIMARY KEY (rowid=?)"}},
    {"UPDATE cns_players SET level = ?, stars = ? WHERE pid = ?",
     {"SEARCH cns_players USING INTEGER PRIMARY KEY (rowid=?)"}},
    {"UPDATE cns_players SET token_hash = ? WHERE pid = ?", {"SEARCH cns_players USING INTEGER PRIMARY KEY (rowid=?)"}},
    // The golden ticket.
    {"INSERT OR IGNORE INTO tsevent_players",
     {"SEARCH tsevent_players USING INDEX tsevent_players_by_place (event=?)"}},
    {"SELECT joined FROM tsevent_players WHERE event = ? AND did = ?",
     {"SEARCH tsevent_players USING INDEX sqlite_autoindex_tsevent_players_1 (event=? AND did=?)"}},
    {"FROM tsevent_players p LEFT JOIN accounts a",
     {"SEARCH p USING INDEX tsevent_players_by_place (event=? AND joined>? AND joined<?)",
      "SEARCH a USING INTEGER PRIMARY KEY (rowid=?) LEFT-JOIN",
      "SEARCH d USING INDEX sqlite_autoindex_documents_1 (did=? AND name=?)"}},
    {"FROM tsevent_players p LEFT JOIN tsevent_ledger l",
     {"SEARCH p USING INDEX tsevent_players_by_player (did=? AND event<?)",
      "SEARCH l USING INDEX sqlite_autoindex_tsevent_ledger_1 (event=? AND did=?) LEFT-JOIN"}},
    {"UPDATE tsevent_players SET tickets = tickets + ?, reached = ? WHERE event = ? AND did = ?",
     {"SEARCH tsevent_players USING INDEX sqlite_autoindex_tsevent_players_1 (event=? AND did=?)"}},
    // The team tournament.
    {"SELECT 1 FROM topteam_ledger WHERE event = ? AND did = ?",
     {"SEARCH topteam_ledger USING INDEX sqlite_autoindex_topteam_ledger_1 (event=? AND did=?)"}},
    {"SELECT SUM(items) FROM topteam_items WHERE event = ? AND clan = ?",
     {"SEARCH topteam_items USING INDEX topteam_items_by_team (event=? AND clan=?)"}},
    // A league's group walks the teams by id only until it is full.
    {"WHERE COALESCE(topteam_event_leagues.league, topteam_clans.league, 1) = ?",
     {"SCAN cns_clans", "SEARCH topteam_clans USING INTEGER PRIMARY KEY (rowid=?) LEFT-JOIN",
      "SEARCH topteam_event_leagues USING INDEX sqlite_autoindex_topteam_event_leagues_1 (event=? AND clan=?) "
      "LEFT-JOIN"}},
    {"WHERE cns_players.did = ? AND cns_players.cid > 0",
     {"SEARCH cns_players USING INDEX cns_players_by_device (did=?)",
      "SEARCH cns_clans USING INTEGER PRIMARY KEY (rowid=?)",
      "SEARCH topteam_clans USING INTEGER PRIMARY KEY (rowid=?) LEFT-JOIN"}},
    {"LEFT JOIN topteam_items ON topteam_items.did = cns_players.did",
     {"SEARCH cns_players USING INDEX cns_players_by_team (cid=?)",
      "SEARCH topteam_items USING INDEX sqlite_autoindex_topteam_items_1 (event=? AND did=?) LEFT-JOIN"}},
    {"SELECT event, dispatched FROM topteam_ledger WHERE did = ? AND event < ?",
     {"SEARCH topteam_ledger USING INDEX topteam_ledger_by_player (did=? AND event<?)"}},
    {"SELECT league FROM topteam_event_leagues WHERE event = ? AND clan = ?",
     {"SEARCH topteam_event_leagues USING INDEX sqlite_autoindex_topteam_event_leagues_1 (event=? AND clan=?)"}},
    {"SELECT topteam_items.items, cns_players.uid",
     {"SEARCH topteam_items USING INDEX topteam_items_by_team (event=? AND clan=?)",
      "SEARCH cns_players USING INDEX cns_players_by_device (did=?)"}},
    {"SELECT value FROM topteam_tuning WHERE name = 'generatedMost'",
     {"SEARCH topteam_tuning USING INDEX sqlite_autoindex_topteam_tuning_1 (name=?)"}},
    // The royal rush.
    {"SELECT did, items FROM royalrush_scores WHERE event = ? ORDER BY did LIMIT ?",
     {"SEARCH royalrush_scores USING INDEX sqlite_autoindex_royalrush_scores_1 (event=?)"}},
    {"SELECT event, dispatched FROM royalrush_ledger WHERE did = ? AND event < ?",
     {"SEARCH royalrush_ledger USING INDEX royalrush_ledger_by_player (did=? AND event<?)"}},
    {"SELECT items, stars, level FROM royalrush_scores WHERE event = ? AND did = ?",
     {"SEARCH royalrush_scores USING INDEX sqlite_autoindex_royalrush_scores_1 (event=? AND did=?)"}},
};

/// The steps of a plan that read a table, "COVERING" left out.
std::vector<std::string> TableSteps(const std::vector<std::string>& steps) {
    std::vector<std::string> reading;
    for (std::string step : steps) {
        if (!step.starts_with("SEARCH ") && !step.starts_with("SCAN ")) continue;
        if (const size_t covering = step.find("COVERING "); covering != std::string::npos) step.erase(covering, 9);
        reading.push_back(std::move(step));
    }
    return reading;
}

TEST(ServerQueries, NoRequestOfTheGamesMixReadsATableThatGrowsWithPlayersTeamsOrChatWhole) {
    const TestRun run;
    const auto folder = Folders::Temporary() / "filled";
    load::FillServerFolder(folder, {.players = 400, .teams = 20, .chatLines = 4000});
    // As a server from before the indexes of the players' events left it: the servers make them when they open it.
    const std::pair<Sql, const char*> newer[] = {
        {"DROP INDEX accounts_by_player", "accounts_by_player"},
        {"DROP INDEX players_by_device", "players_by_device"},
        {"DROP INDEX socials_by_device", "socials_by_device"},
        {"DROP INDEX socials_by_id", "socials_by_id"},
        {"DROP INDEX cns_players_by_device", "cns_players_by_device"},
        {"DROP INDEX tsevent_players_by_place", "tsevent_players_by_place"},
        {"DROP INDEX tsevent_players_by_player", "tsevent_players_by_player"},
        {"DROP INDEX topteam_items_by_team", "topteam_items_by_team"},
        {"DROP INDEX topteam_ledger_by_player", "topteam_ledger_by_player"},
        {"DROP INDEX royalrush_ledger_by_player", "royalrush_ledger_by_player"},
    };
    {
        standins::Database older(folder / "server.db");
        for (const auto& [drop, name] : newer) older.Run(drop);
    }
    StandInServers servers({folder});
    for (const auto& [drop, name] : newer)
        EXPECT_FALSE(servers.Data()
                         .One("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?", {std::string(name)})
                         .IsNull())
            << name;
    servers.Data().RecordStatements();
    const int port = std::stoi(servers.Url().substr(servers.Url().rfind(':') + 1));
    for (int index = 0; index < 6; ++index) {
        load::LoadPlayer player(port, "player-" + std::to_string(index), static_cast<uint32_t>(index));
        ASSERT_TRUE(player.Start());
        for (int step = 0; step < 80; ++step) player.Step();
        for (const auto& [kind, tally] : player.Counted()) EXPECT_EQ(tally.failures, 0) << kind;
    }

    std::set<std::string_view> seen;
    for (const auto& [statement, steps] : servers.Data().PlansOfRecordedStatements()) {
        for (const std::string& step : steps) {
            const std::string table = ScannedTable(step, statement, steps);
            EXPECT_TRUE(table.empty()) << step << "\n  in " << statement;
        }
        const std::vector<std::string> reading = TableSteps(steps);
        if (reading.empty()) continue;
        // The whole statement, or else a part of it.
        std::vector<const ExpectedPlan*> named;
        for (const ExpectedPlan& plan : Expected)
            if (statement == plan.part) named.push_back(&plan);
        for (const ExpectedPlan& plan : Expected)
            if (named.empty() && statement.find(plan.part) != std::string::npos) named.push_back(&plan);
        std::string told = "{\"" + statement + "\",\n {";
        for (const std::string& step : reading) told += "\"" + step + "\",\n";
        told += "}},";
        if (named.size() != 1) {
            ADD_FAILURE() << named.size() << " entries of the table name\n" << told;
            continue;
        }
        seen.insert(named.front()->part);
        EXPECT_THAT(reading, testing::ElementsAreArray(named.front()->steps)) << told;
    }
    for (const ExpectedPlan& plan : Expected)
        EXPECT_TRUE(seen.contains(plan.part)) << "the mix ran no statement of \"" << plan.part << "\"";
}

}  // namespace
}  // namespace hv::test
