#include <gmock/gmock.h>

#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/load/LoadPlayer.hpp"
#include "tools/load/ServerFill.hpp"

namespace hv::test {
namespace {

using standins::StandInServers;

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
/// Two kinds of scan stop early or cannot be helped, and pass: a walk along an index in the order asked for, to a
/// LIMIT, with no sorting of its own; and a search of the teams by part of their name, which no index serves. That
/// search reads the teams alone, though: joined with their members, it would read every player of every team.
std::string ScannedTable(const std::string& step, const std::string& statement, const std::vector<std::string>& steps) {
    const bool isTeamSearch = statement.find("FROM cns_clans c") != std::string::npos &&
                              statement.find("instr(lower(c.name)") != std::string::npos;
    if (isTeamSearch && step.starts_with("SEARCH p ") && step.ends_with("LEFT-JOIN")) return "cns_players";
    if (!step.starts_with("SCAN ")) return {};
    const bool isSorted = std::ranges::any_of(
        steps, [](const std::string& other) { return other.find("TEMP B-TREE") != std::string::npos; });
    if (step.find("USING INDEX") != std::string::npos && statement.find(" LIMIT ") != std::string::npos && !isSorted)
        return {};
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

TEST(ServerQueries, NoRequestOfTheGamesMixReadsATableThatGrowsWithPlayersTeamsOrChatWhole) {
    const TestRun run;
    const auto folder = Folders::Temporary() / "filled";
    load::FillServerFolder(folder, {.players = 400, .teams = 20, .chatLines = 4000});
    StandInServers servers({folder});
    servers.Data().RecordStatements();
    const int port = std::stoi(servers.Url().substr(servers.Url().rfind(':') + 1));
    for (int index = 0; index < 6; ++index) {
        load::LoadPlayer player(port, "player-" + std::to_string(index), static_cast<uint32_t>(index));
        ASSERT_TRUE(player.Start());
        for (int step = 0; step < 80; ++step) player.Step();
        for (const auto& [kind, tally] : player.Counted()) EXPECT_EQ(tally.failures, 0) << kind;
    }

    int looked = 0;
    for (const auto& [statement, steps] : servers.Data().PlansOfRecordedStatements()) {
        looked += !steps.empty();
        for (const std::string& step : steps) {
            const std::string table = ScannedTable(step, statement, steps);
            EXPECT_TRUE(table.empty()) << step << "\n  in " << statement;
        }
    }
    EXPECT_GT(looked, 20) << "the mix runs the statements of many endpoints";
}

}  // namespace
}  // namespace hv::test
