/*
 * Sends the requests of a game to clan, chat and game servers that run inside the test process,
 * and checks their replies and, in places, the database behind them. Players are registered first,
 * then form or join teams, since chat, gifts of lives and team events build on that. A request is
 * sent, one step of the run completes it, and the reply is read as a JSON value whose "s" is 0 on
 * success. Tests that need several profiles pass a secret of their own; the rest ask as one
 * profile and tell players apart by "id". Some tests start a second server on the same folder and
 * turn the "server" setting to it, which stands for a restart.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/core/Settings.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/server/Database.hpp"
#include "standins/server/OperatorCredential.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using persistence::Endpoint;
using persistence::Server;
using standins::StandInServers;

/// The clan and chat servers, asked as the game asks them: JSON records with the player's "id" and "did".
class ClanServers : public testing::Test {
protected:
    // The member `run` is constructed before this body, so the test environment stands when the
    // servers start, and it is taken down again after the test body has ended.
    ClanServers() { StandInServers::StartEmbedded(); }

    /// As this profile asks, or as another whose secret is `secret`.
    Value Post(const Endpoint& endpoint, const Value& body, const std::optional<std::string>& secret = std::nullopt) {
        // Sending only begins the call. The response is read after `run.Step()`, so a caller gets
        // a finished reply and two requests of a test never overlap. The HTTP status is not looked
        // at here; a test that needs it sends its request by hand.
        HttpRequest request{endpoint, HttpMethod::POST, {{"Content-Type", "application/json"}}, body.ToJson()};
        if (secret) request.headers[ServerSecret::Header] = *secret;
        const auto call = Http::Send(std::move(request));
        run.Step();
        return Value::ParseJson(call->Response().body);
    }
    /// The reply of the clan server for player `id`.
    Value Ask(std::string_view path, const std::string& id, Value body = Value::Object{}) {
        // The body is the helper's own copy, so setting fields here leaves a record that the test
        // sends several times unchanged. Players asked for in this way share device 7 and the
        // test's own profile; they differ by "id" alone. A test about devices or profiles has to
        // go through `Post` instead.
        body.Set("id", id);
        body.Set("did", 7);
        return Post(Endpoint{Server::Game, path}, body);
    }
    // No player id is added: a chat request tells its sender and team by the token in "tkn", which
    // `Token` fetches from the clan server.
    Value Chat(std::string_view path, const Value& body) { return Post(Endpoint{Server::Chat, path}, body); }
    static int Status(const Value& reply) { return reply["s"].AsInt(); }

    // Gives the number that the server keeps for the player, the same one on a repeated
    // registration. The status is not checked, so a test about refused names sends the request
    // itself. The default name goes out as plain text, whereas tests that look at names send them
    // in Base64.
    int64_t Register(const std::string& id, const std::string& name = "TempPlayerName") {
        return Ask("v1/cns/player/create", id, Value::Of({{"pl", Value::Of({{"n", name}})}}))["id"].AsInt64();
    }
    // A `type` of 1 makes an open team that players join at once, 2 a closed one that they must
    // ask to enter. `level` is the level that a player must have reached to join, and 0 asks for
    // none.
    int64_t CreateClan(const std::string& id, const std::string& name, int type, int level = 0) {
        const Value reply = Ask(
            "v1/cns/clan/create", id,
            Value::Of(
                {{"cln", Value::Of({{"n", name}, {"dsc", "d"}, {"ct", type}, {"lt", 1}, {"it", 2}, {"rl", level}})}}));
        // A function that returns a value cannot use ASSERT, which returns without one, so a
        // failure is recorded here and the test goes on with whatever id the reply holds.
        EXPECT_EQ(Status(reply), 0) << reply.ToJson();
        return reply["id"].AsInt64();
    }
    // These three unwrap the part of the reply that tests read. "cid" in the player's info is null
    // while the player is in no team, which is how the tests tell that a join or a removal took
    // place. `Clan` gives the team's record under "cln" and its members under "pls".
    Value Info(const std::string& id) { return Ask("v1/cns/system/info", id)["info"]; }
    std::string Token(const std::string& id) { return Ask("v1/cns/system/token", id)["r"]["tkn"].AsString(); }
    Value Clan(const std::string& id, int64_t cid) {
        return Ask("v1/cns/clan/members/get", id, Value::Of({{"cid", cid}}))["r"];
    }

    // Every request of the fixture is carried to its end by stepping this run.
    TestRun run;
};

TEST_F(ClanServers, RegisterOncePerPlayerAndKeepTheirTeamsAcrossARestart) {
    // The quote and the SQL words must be kept as plain text. The name read back further down has
    // to equal this Base64 text exactly.
    const std::string name = CryptoHelper::ToBase64("A'); DROP--");
    const int64_t ana = Register("ana", name);
    EXPECT_EQ(Register("ana", "TempPlayerName"), ana);  // Never renamed by a registration.
    EXPECT_NE(Register("ben"), ana);
    EXPECT_EQ(Info("ana")["pn"].AsString(), name);
    EXPECT_TRUE(Info("ana")["cid"].IsNull());
    EXPECT_EQ(Status(Ask("v1/cns/system/info", "nobody")), 1000);

    const int64_t cid = CreateClan("ana", "Seafarers", 1);
    EXPECT_EQ(Status(Ask("v1/cns/clan/join", "ben", Value::Of({{"cid", cid}}))), 0);

    // This second server opens the folder that the first one wrote to. Changing the setting sends
    // the requests below to it, so what they find can only have come from the stored data.
    const StandInServers restarted({Folders::Persistent() / "Server"});
    Settings::Set("server", restarted.Url());
    EXPECT_EQ(Info("ben")["cid"].AsInt64(), cid);
    EXPECT_EQ(Info("ben")["clan_size"].AsInt(), 2);
    const Value clan = Clan("ben", cid);
    EXPECT_EQ(clan["cln"]["n"].AsString(), "Seafarers");
    // The count is asserted before the first item is read. The founder stands first in the list,
    // ahead of the member who joined later.
    ASSERT_EQ(clan["pls"].Items().size(), 2U);
    EXPECT_TRUE(clan["pls"].Items()[0]["own"].AsBool());
}

TEST_F(ClanServers, EnforceTheRulesOfJoining) {
    Register("ana");
    Register("ben");
    // Ben has passed no level, so a team that asks for level 500 refuses him with 1004. Ana now
    // leads a team, which is why her second attempt to found one below gives 1007.
    const int64_t high = CreateClan("ana", "HighFlyers", 1, 500);
    EXPECT_EQ(Status(Ask("v1/cns/clan/join", "ben", Value::Of({{"cid", high}}))), 1004);
    EXPECT_EQ(Status(Ask("v1/cns/clan/create", "ana", Value::Of({{"cln", Value::Of({{"n", "Other"}})}}))), 1007);

    // A seeded team is full.
    const Value full = Ask("v1/cns/clan/get", "ben", Value::Of({{"cn", "harbour"}, {"sfl", true}}))["r"];
    // With "sfl" true the search also lists full teams. The same search with false comes back
    // empty below, because its one match holds 50 players and has no room.
    ASSERT_EQ(full.Items().size(), 1U);
    EXPECT_EQ(full.Items()[0]["sz"].AsInt(), 50);
    EXPECT_EQ(Status(Ask("v1/cns/clan/join", "ben", Value::Of({{"cid", full.Items()[0]["id"]}}))), 1003);
    EXPECT_TRUE(Ask("v1/cns/clan/get", "ben", Value::Of({{"cn", "harbour"}, {"sfl", false}}))["r"].Items().empty());
}

TEST_F(ClanServers, LetOnlyTheLeaderAnswerRequestsEditAndRemove) {
    Register("lead");
    Register("ask");
    Register("other");
    // The closed team makes joining a two-step matter: a player asks, and the leader accepts or
    // refuses. A second ask while the first one waits is answered with 1.
    const int64_t cid = CreateClan("lead", "Lanternfish", 2);
    const Value ask = Value::Of({{"cid", cid}});
    EXPECT_EQ(Status(Ask("v1/cns/clan/join", "ask", ask)), 1005);  // Closed: it takes asking.
    EXPECT_EQ(Status(Ask("v1/cns/clan/private/membership/ask", "ask", ask)), 0);
    EXPECT_EQ(Status(Ask("v1/cns/clan/private/membership/ask", "ask", ask)), 1);
    EXPECT_EQ(Status(Ask("v1/cns/clan/private/membership/ask", "other", ask)), 0);

    // The requests stand in the order in which they were made, so the first is that of "ask" and
    // the second that of "other". The ids read here are what the leader's answers must name.
    const Value leaderHistory = Ask("v1/cns/history/get", "lead", Value::Of({{"st", 0}}))["r"];
    ASSERT_EQ(leaderHistory["cds"].Items().size(), 2U);
    const int64_t asking = leaderHistory["cds"].Items()[0]["pid"].AsInt64();
    const int64_t refused = leaderHistory["cds"].Items()[1]["pid"].AsInt64();

    auto consider = [&](const std::string& who, int64_t pid, bool accept) {
        return Status(Ask("v1/cns/clan/private/membership/consider", who,
                          Value::Of({{"cid", cid}, {"cpid", pid}, {"accept", accept}})));
    };
    // The outsider tries first, while the request still waits. After the leader's answer a refusal
    // would prove nothing, as there would be no request left to accept.
    EXPECT_NE(consider("other", asking, true), 0);
    EXPECT_EQ(consider("lead", asking, true), 0);
    EXPECT_EQ(consider("lead", refused, false), 0);
    // A refused player stays refused for this team: asking again gives 1010, not the 1 of a
    // request that still waits.
    EXPECT_EQ(Status(Ask("v1/cns/clan/private/membership/ask", "other", ask)), 1010);
    EXPECT_EQ(Info("ask")["cid"].AsInt64(), cid);
    // Join requests go to the leader only.
    EXPECT_TRUE(Ask("v1/cns/history/get", "ask")["r"]["cds"].IsArray());
    // The line above checks that the list is an array and this one that it is empty, so a member
    // gets a real empty list and not a missing field.
    EXPECT_TRUE(Ask("v1/cns/history/get", "ask")["r"]["cds"].Items().empty());

    const Value edit = Value::Of({{"cln", Value::Of({{"id", cid}, {"n", "Renamed"}, {"ct", 1}})}});
    // By now "ask" is a member, so these refusals show that membership alone gives no right to
    // edit the team or to remove anyone.
    EXPECT_NE(Status(Ask("v1/cns/clan/edit", "ask", edit)), 0);
    EXPECT_EQ(Status(Ask("v1/cns/clan/edit", "lead", edit)), 0);
    const int64_t lead = Info("lead")["pid"].AsInt64();
    EXPECT_NE(Status(Ask("v1/cns/clan/kick", "ask", Value::Of({{"cid", cid}, {"kick", lead}}))), 0);
    // The id that the leader read from the request, before the player was let in, still names the
    // same player as a member.
    EXPECT_EQ(Status(Ask("v1/cns/clan/kick", "lead", Value::Of({{"cid", cid}, {"kick", asking}}))), 0);
    EXPECT_TRUE(Info("ask")["cid"].IsNull());
}

TEST_F(ClanServers, RowsShowOtherPlayersByIdsOfTheirOwnAndRequestsNamingThemAreMappedBack) {
    using namespace persistence;
    using namespace persistence::ServerConstants;
    // Each player plays on a profile of its own, with its own secret.
    struct Profile {
        // The secret goes into the request header and tells the servers which profile asks; the
        // ids go into the body. Both have to belong together for a request to count as the
        // player's own.
        std::string secret;
        RequestDTOBase ids;
    };
    std::map<std::string, Profile> profiles;
    // The last parameter is there for its type alone: passing an empty `CreateUserResponseDTO{}`
    // makes the compiler deduce what the reply is read into. The request travels through JSON both
    // ways, as it does from the game. An unknown `who` throws from `at`.
    const auto typed = [&]<class Response>(const std::string& who, const Endpoint& endpoint, const auto& request,
                                           Response) {
        return FromJson<Response>(Post(endpoint, Value::ParseJson(ToJson(request)), profiles.at(who).secret).ToJson());
    };
    // Does the work of the fixture's `Ask`, but with the device and the secret of the named
    // profile in place of device 7 and the test's own profile.
    const auto clan = [&](const std::string& who, std::string_view path, Value body = Value::Object{}) {
        body.Set("id", who);
        body.Set("did", profiles.at(who).ids.DeviceId);
        return Post(Endpoint{Server::Game, path}, body, profiles.at(who).secret);
    };
    // A new token is fetched for each call, so the sender has to be in a team when it speaks or
    // reads.
    const auto chat = [&](const std::string& who, std::string_view path, Value body) {
        body.Set("tkn", clan(who, "v1/cns/system/token")["r"]["tkn"]);
        return Post(Endpoint{Server::Chat, path}, body, profiles.at(who).secret);
    };
    const auto info = [&](const std::string& who) { return clan(who, "v1/cns/system/info")["info"]; };
    char letter = 'a';
    for (const std::string id : {"lead", "mate", "asker", "stranger"}) {
        // Gives 32 times "a" to the first profile, 32 times "b" to the second and so on. It has to
        // be set before the next line, whose request already sends it.
        profiles[id].secret = std::string(32, letter++);
        profiles[id].ids = {id, typed(id, USER_CREATE_V2, RequestDTOBase{id}, CreateUserResponseDTO{}).DeviceId};
        ASSERT_GT(profiles[id].ids.DeviceId, 0);
        clan(id, "v1/cns/player/create", Value::Of({{"pl", Value::Of({{"n", CryptoHelper::ToBase64(id)}})}}));
    }
    const Value created =
        clan("lead", "v1/cns/clan/create",
             Value::Of({{"cln", Value::Of({{"n", "Open Road"}, {"dsc", "d"}, {"ct", 1}, {"lt", 1}})}}));
    ASSERT_EQ(Status(created), 0) << created.ToJson();
    const int64_t cid = created["id"].AsInt64();
    // The asker stays out of the team. It therefore takes part in the league and the rush below
    // but not in the team tournament, and can ask to join later on.
    for (const std::string id : {"mate", "stranger"})
        ASSERT_EQ(Status(clan(id, "v1/cns/clan/join", Value::Of({{"cid", cid}}))), 0);

    // The team talks, asks for lives and plays the events.
    for (const std::string id : {"lead", "mate"}) {
        ASSERT_EQ(Status(chat(id, "message/send", Value::Of({{"m", "hello from " + id}}))), 0);
    }
    ASSERT_EQ(Status(clan("mate", "v1/cns/asklife/create", Value::Of({{"cid", cid}}))), 0);
    // The event ids are taken from the server's own answers. If it offers no event, `value()` or
    // `at(0)` throws and the test fails here, not later with a made-up id.
    const int64_t league =
        typed("lead", TOP_SCORES_GET_PROGRESS, TopScoresGetEventsAvailabilityRequestDTO{profiles.at("lead").ids},
              TopScoresGetEventsAvailabilityResposeDTO{})
            .Events.value()
            .at(0)
            .EventId;
    const int64_t rush =
        typed("lead", ROYAL_RUSH_EVENT_ACTIVE, RoyalRushGetEventsAvailabilityRequestDTO{profiles.at("lead").ids},
              RoyalRushGetEventsAvailabilityResposeDTO{})
            .Events.at(0)
            .EventId;
    const int64_t tournament =
        typed("lead", TOP_TEAM_EVENT_ACTIVE, TopTeamGetEventsAvailabilityRequestDTO{profiles.at("lead").ids},
              TopTeamGetEventsAvailabilityResposeDTO{})
            .Events.at(0)
            .EventId;
    // The stranger reports no progress and still finds a row of its own in each of the three
    // lists. Three others play the league and the rush and two play the tournament, which gives
    // the counts expected below.
    for (const std::string id : {"lead", "mate", "asker"}) {
        const RequestDTOBase& ids = profiles.at(id).ids;
        ASSERT_EQ(
            typed(id, TOP_SCORES_INSERT_PROGRESS, TopScoresAddTicketsRequestDTO{ids, league, 25}, ResponseDTOBase{})
                .Status,
            RequestStatus::Success);
        ASSERT_EQ(typed(id, ROYAL_RUSH_ITEMS_PUT, RoyalRushItemsPutRequestDTO{ids, rush, {3, 1, 2}}, ResponseDTOBase{})
                      .Status,
                  RequestStatus::Success);
        if (id != "asker")
            ASSERT_EQ(
                typed(id, TOP_TEAM_ITEMS_PUT, TopTeamItemsPutRequestDTO{ids, tournament, 2}, ResponseDTOBase{}).Status,
                RequestStatus::Success);
    }

    // What the stranger reads of the others, as the game asks it.
    const RequestDTOBase& own = profiles.at("stranger").ids;
    // Own rows are gathered apart, because they rightly carry the player's real id and would
    // otherwise fail the later comparison with the stored ids.
    std::map<std::string, std::vector<std::string>> seen;  // the ids that each list shows
    std::vector<std::string> ownRows;
    const auto game = [&](const std::string& list, const std::string& id, bool isOwn) {
        (isOwn ? ownRows : seen[list]).push_back(id);
    };
    const auto leagueRows = typed("stranger", TOP_SCORES_GET_LEAGUES, TopScoresGetLeagueRequestDTO{own, league},
                                  TopScoresGetLeagueResponseDTO{});
    // Rows with the id "-1" are generated rivals and belong to no profile. Counting them would
    // hide whether the three other players were listed.
    for (const auto& row : leagueRows.League.value().Players.value())
        if (row.PlayerId != "-1") game("league", row.PlayerId, row.IsCurrentUser);
    const auto rushRows = typed("stranger", ROYAL_RUSH_GET_LEADERBOARD, RoyalRushLeaderboardGetRequestDTO{own, rush},
                                RoyalRushLeaderboardGetResponseDTO{});
    for (const auto& row : rushRows.Players.value())
        if (!row.Id.starts_with("rr")) game("rush", row.Id, row.IsOwn);
    const auto teamRows = typed("stranger", TOP_TEAM_LEAGUE_GET, TopTeamLeagueGetRequestDTO{own, tournament},
                                ClientLeaguesPlayersTopTeamGetResponseDTO{});
    for (const auto& row : teamRows.Team.value().Players.value()) game("tournament", row.Id, row.IsOwn);
    EXPECT_EQ(seen["league"].size(), 3U);
    EXPECT_EQ(seen["rush"].size(), 3U);
    EXPECT_EQ(seen["tournament"].size(), 2U);
    // `Each` also holds for an empty list, so the count on the next line is what shows that the
    // three lists did contain an own row.
    EXPECT_THAT(ownRows, testing::Each(testing::Eq("stranger"))) << "the own rows stay the player's own";
    EXPECT_EQ(ownRows.size(), 3U);
    // This loop has to run before the team's lists are added to `seen`: those show decimal
    // numbers, which do not fit the pattern of 32 hexadecimal digits.
    for (const auto& [list, ids] : seen) {
        for (const std::string& id : ids) EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}")) << list;
    }

    // Turns a numeric id into text, so that ids of the events and ids of the team server fit the
    // same collections and can be compared with the stored ones.
    const auto number = [](const Value& id) { return std::to_string(id.AsInt64()); };
    const std::string strangerPid = number(info("stranger")["pid"]);
    const Value members = clan("stranger", "v1/cns/clan/members/get", Value::Of({{"cid", cid}}))["r"];
    // The players were registered under their own ids as names, so decoding a row's name tells
    // whose shown id it is. The later checks use this map to say which id a line, an ask or a team
    // ought to carry.
    std::map<std::string, std::string> memberIds;  // by name
    for (const Value& member : members["pls"].Items()) {
        const std::string id = number(member["pid"]);
        memberIds[CryptoHelper::FromBase64(member["n"].AsString())] = id;
        if (id != strangerPid) seen["members"].push_back(id);
    }
    EXPECT_EQ(memberIds.at("stranger"), strangerPid) << "the own row stays the player's own";
    seen["leader"].push_back(number(members["cln"]["pid"]));
    const Value lite = clan("stranger", "v1/cns/clan/members/lite/get", Value::Of({{"cid", cid}}));
    for (const Value& member : lite["r"].Items())
        if (number(member["pid"]) != strangerPid) seen["lite members"].push_back(number(member["pid"]));
    const Value lines = chat("stranger", "message/get", Value::Of({{"st", 0}}));
    // No filter for own rows is needed: the stranger has written no line, and it has asked for no
    // lives either.
    for (const Value& line : lines["r"].Items()) seen["chat"].push_back(number(line["pid"]));
    const Value history = clan("stranger", "v1/cns/history/get");
    for (const Value& ask : history["r"]["alf"].Items()) seen["asks"].push_back(number(ask["pid"]));
    const Value teams = clan("stranger", "v1/cns/clan/get", Value::Of({{"cn", "open road"}}));
    for (const Value& team : teams["r"].Items()) seen["teams"].push_back(number(team["pid"]));
    EXPECT_EQ(seen["chat"].size(), 2U);
    EXPECT_EQ(seen["asks"].size(), 1U);
    EXPECT_EQ(seen["teams"].size(), 1U);
    // A member shows by one id in all of its team's rows, to every member.
    EXPECT_EQ(seen["chat"], (std::vector{memberIds.at("lead"), memberIds.at("mate")}));
    EXPECT_EQ(seen["asks"], std::vector{memberIds.at("mate")});
    EXPECT_EQ(seen["leader"], std::vector{memberIds.at("lead")});
    EXPECT_EQ(seen["teams"], std::vector{memberIds.at("lead")});
    // The stranger and the leader read the same list, and the mate must carry the same id in both.
    // The shown id thus depends on the team and the member, not on who reads.
    const Value leaders = clan("lead", "v1/cns/clan/members/get", Value::Of({{"cid", cid}}));
    const auto shownToLeader = [&](const std::string& name) {
        for (const Value& member : leaders["r"]["pls"].Items())
            if (CryptoHelper::FromBase64(member["n"].AsString()) == name) return number(member["pid"]);
        return std::string();
    };
    EXPECT_EQ(shownToLeader("mate"), memberIds.at("mate"));

    // None of it is any player's id or device id, nor the team server's number of a player.
    std::set<std::string> held;
    {
        // The real ids are read straight from the database file, as no reply would tell them. The
        // block ends the connection before further requests are sent.
        standins::Database database(Folders::Persistent() / "Server" / "server.db");
        for (const auto& row : database.Run("SELECT did, player FROM accounts")) {
            held.insert(number(row[0]));
            held.insert(row[1].AsString());
        }
        for (const auto& row : database.Run("SELECT pid, uid, did FROM cns_players")) {
            held.insert(number(row[0]));
            held.insert(row[1].AsString());
            held.insert(number(row[2]));
        }
    }
    // An empty list would pass the inner loop without a single check, hence the test that
    // something was shown at all.
    for (const auto& [list, ids] : seen) {
        EXPECT_FALSE(ids.empty()) << list;
        for (const std::string& id : ids) EXPECT_FALSE(held.contains(id)) << list << " shows " << id;
    }

    const auto teamOf = [&](const std::string& who) { return info(who)["cid"]; };
    const int64_t matePid = info("mate")["pid"].AsInt64();
    // The neighbours of the shown id, one above and one below, are tried as well, so an id has to
    // match exactly to name anyone. The mate must still be in the team after the six refusals, or
    // the removal that follows would prove nothing.
    const int64_t mateShown = std::stoll(memberIds.at("mate"));
    // An id that the team's rows did not show names nobody: the real one, one made up, one of another scope.
    const int64_t madeUp[] = {matePid, mateShown + 1, mateShown - 1, 0, -1, int64_t{1} << 53};
    for (const int64_t id : madeUp) {
        EXPECT_EQ(Status(clan("lead", "v1/cns/clan/kick", Value::Of({{"cid", cid}, {"kick", id}}))), 1008) << id;
    }
    EXPECT_EQ(teamOf("mate"), Value(cid));
    // The leader removes a member by the id that the rows show.
    EXPECT_EQ(Status(clan("lead", "v1/cns/clan/kick", Value::Of({{"cid", cid}, {"kick", mateShown}}))), 0);
    EXPECT_TRUE(teamOf("mate").IsNull());

    // The leader answers a request to join by the id that its history shows.
    const Value closed = Value::Of({{"cln", Value::Of({{"id", cid}, {"n", "Open Road"}, {"ct", 2}})}});
    // Closing the team makes the asker go through a request, which puts its shown id into the
    // leader's history.
    ASSERT_EQ(Status(clan("lead", "v1/cns/clan/edit", closed)), 0);
    ASSERT_EQ(Status(clan("asker", "v1/cns/clan/private/membership/ask", Value::Of({{"cid", cid}}))), 0);
    const Value requests = clan("lead", "v1/cns/history/get")["r"]["cds"];
    ASSERT_EQ(requests.Items().size(), 1U);
    const int64_t askerShown = requests.Items()[0]["pid"].AsInt64();
    EXPECT_FALSE(held.contains(number(requests.Items()[0]["pid"])));
    const auto consider = [&](int64_t id) {
        return Status(clan("lead", "v1/cns/clan/private/membership/consider",
                           Value::Of({{"cid", cid}, {"cpid", id}, {"accept", true}})));
    };
    // The wrong ids come first, while the request still waits: the player's real number, and the
    // shown one plus one. Both give 1013 and leave the asker outside, so the last call alone lets
    // it in.
    EXPECT_EQ(consider(info("asker")["pid"].AsInt64()), 1013);
    EXPECT_EQ(consider(askerShown + 1), 1013);
    EXPECT_TRUE(teamOf("asker").IsNull());
    EXPECT_EQ(consider(askerShown), 0);
    EXPECT_EQ(teamOf("asker"), Value(cid));

    // The leader invites a friend by the id that the friends' list shows.
    const Value friends = clan("lead", "v1/cns/top/fb/friend/get", Value::Of({{"fbfr", Value::Array{1000001}}}))["r"];
    ASSERT_EQ(friends.Items().size(), 1U);
    const int64_t friendShown = friends.Items()[0]["pid"].AsInt64();
    // The stored invitation is joined to the player's "fbid" and not compared by id. The result
    // 1000001 therefore shows that the id sent by the leader was turned back into the right
    // player.
    const auto invites = [&] {
        standins::Database database(Folders::Persistent() / "Server" / "server.db");
        return database.Run("SELECT p.fbid FROM cns_invites i JOIN cns_players p ON p.pid = i.pid WHERE i.cid = ?",
                            {cid});
    };
    const int64_t friendPid = [&] {
        standins::Database database(Folders::Persistent() / "Server" / "server.db");
        return database.One("SELECT pid FROM cns_players WHERE fbid = 1000001").AsInt64();
    }();
    // Neither the friend's real number nor a neighbour of the shown id may leave an invitation
    // behind, which the empty list below confirms before the right id is sent.
    for (const int64_t id : {friendPid, friendShown + 1}) {
        EXPECT_EQ(Status(clan("lead", "v1/cns/invitation/create", Value::Of({{"inv", id}}))), 1006) << id;
    }
    EXPECT_TRUE(invites().empty());
    EXPECT_EQ(Status(clan("lead", "v1/cns/invitation/create", Value::Of({{"inv", friendShown}}))), 0);
    const auto invited = invites();
    ASSERT_EQ(invited.size(), 1U);
    EXPECT_EQ(invited[0][0].AsInt64(), 1000001);
}

TEST_F(ClanServers, ChatWithValidTokensAndReportTheirLoad) {
    Register("ana");
    Register("ben");
    Register("eve");
    const int64_t cid = CreateClan("ana", "Chatterers", 1);
    Ask("v1/cns/clan/join", "ben", Value::Of({{"cid", cid}}));
    // Ana's token is taken once and used to the end of the test. It must keep working after Ben
    // has left the team.
    const std::string ana = Token("ana");
    EXPECT_NE(Status(Ask("v1/cns/system/token", "eve")), 0);  // No team, no chat.

    EXPECT_EQ(Status(Chat("message/send", Value::Of({{"tkn", ana}, {"m", "hello"}}))), 0);
    EXPECT_EQ(Status(Chat("message/send", Value::Of({{"tkn", "forged"}, {"m", "hello"}}))), 1008);
    EXPECT_EQ(Status(Chat("message/send", Value::Of({{"tkn", ana}, {"m", "<b>again</b>"}}))), 0);

    // The load is set through the operator's own path, with the header from `OperatorHeader()`.
    // The 0.5 sent here has to come back as "_cpu" in the next chat reply.
    Settings::Set("operator.token", "the operator's");
    const auto tune = Http::Send({Settings::Get("server", "") + "/standin/clans/tune",
                                  HttpMethod::POST,
                                  {standins::OperatorHeader()},
                                  R"({"cpu":0.5})"});
    run.Step();
    ASSERT_EQ(tune->Response().status, 200) << tune->Response().body;

    const Value page = Chat("message/get", Value::Of({{"tkn", Token("ben")}, {"st", 0}}));
    ASSERT_EQ(page["r"].Items().size(), 2U);
    EXPECT_EQ(page["r"].Items()[1]["m"].AsString(), "<b>again</b>");
    // The lines were sent one right after the other, and their times must still differ, the later
    // one being the greater.
    EXPECT_GT(page["r"].Items()[1]["t"].AsInt64(), page["r"].Items()[0]["t"].AsInt64());
    EXPECT_FLOAT_EQ(page["_cpu"].AsFloat(), 0.5F);
    // A start far beyond both lines leaves nothing to return, and the reply still has to hold an
    // array.
    const Value later = Chat("message/get", Value::Of({{"tkn", Token("ben")}, {"st", 1LL << 50}}));
    EXPECT_TRUE(later["r"].IsArray());
    EXPECT_TRUE(later["r"].Items().empty());

    Ask("v1/cns/clan/leave", "ben", Value::Of({{"cid", cid}}));
    EXPECT_EQ(Status(Chat("message/get", Value::Of({{"tkn", ana}, {"st", 0}}))), 0);
}

TEST_F(ClanServers, ATeamKeepsTheNewestThousandLinesOfItsChat) {
    Register("ana");
    Register("ben");
    const int64_t talkative = CreateClan("ana", "Talkers", 1);
    const int64_t quiet = CreateClan("ben", "Listeners", 1);
    const std::string ana = Token("ana");
    EXPECT_EQ(Status(Chat("message/send", Value::Of({{"tkn", Token("ben")}, {"m", "hush"}}))), 0);
    for (int line = 0; line < 1003; ++line)
        ASSERT_EQ(Status(Chat("message/send", Value::Of({{"tkn", ana}, {"m", fmt::format("line {}", line)}}))), 0);

    standins::Database& kept = StandInServers::Embedded()->Data();
    EXPECT_EQ(kept.One("SELECT COUNT(*) FROM chat_messages WHERE cid = ?", {talkative}).AsInt(), 1000);
    EXPECT_EQ(kept.One("SELECT MIN(m) FROM chat_messages WHERE cid = ? AND m LIKE 'line _'", {talkative}).AsString(),
              "line 3");
    // The other team's single line is older than all of the talkative team's and still there, so
    // the limit counts within a team.
    EXPECT_EQ(kept.One("SELECT COUNT(*) FROM chat_messages WHERE cid = ?", {quiet}).AsInt(), 1);
    const Value page = Chat("message/get", Value::Of({{"tkn", ana}, {"st", 0}}));
    // One reply holds 100 lines at most, and they are the newest: it ends with the last line sent.
    ASSERT_EQ(page["r"].Items().size(), 100U);
    EXPECT_EQ(page["r"].Items().back()["m"].AsString(), "line 1002");
}

TEST_F(ClanServers, RefuseTheNamesAndLinesThatTheGameRefuses) {
    using namespace std::string_literals;
    Register("ana");
    // Refused attempts must leave Ana without a team, or the next name would be answered with 1007
    // for already having one. The whole reply is returned because the accepted team's id is
    // needed.
    auto create = [&](const std::string& name) {
        return Ask("v1/cns/clan/create", "ana", Value::Of({{"cln", Value::Of({{"n", name}, {"ct", 1}})}}));
    };
    // Forbidden words, and the names of the seeded "Nomads" as they read: case, full width, a Cyrillic o.
    for (const char* name : {"shit team", "Team Fuck!", "NOMADS", "\uff2e\uff4f\uff4d\uff41\uff44\uff53", "N\u043Emads",
                             " Nomads ", "No\u200Bmads"}) {
        EXPECT_EQ(Status(create(name)), 1001) << name;
    }
    // Names keep nothing that makes them read otherwise than they are written.
    const Value made = create("A\u202Enoitcele\u2066\0"s);
    // The name was sent with two direction marks and a null character at its end; the `s` suffix
    // keeps that null in the string. What stays is the visible letters in the order in which they
    // were written.
    ASSERT_EQ(Status(made), 0) << made.ToJson();
    EXPECT_EQ(Clan("ana", made["id"].AsInt64())["cln"]["n"].AsString(), "Anoitcele");

    // An edit refuses a name with 1011, while creating a player or a team refuses one with 1001.
    auto rename = [&](const std::string& name) {
        return Ask("v1/cns/player/edit", "ana", Value::Of({{"pl", Value::Of({{"n", CryptoHelper::ToBase64(name)}})}}));
    };
    // The "i" is a Cyrillic letter that looks like the Latin one, and the name has to be read as
    // it looks.
    EXPECT_EQ(Status(rename("Big Sh\u0456t")), 1011);
    // A name or a team sent with the sender's language has that language's ordinary words let through.
    EXPECT_EQ(Status(rename("Trio")), 1011);
    EXPECT_EQ(Status(Ask("v1/cns/player/edit", "ana",
                         Value::Of({{"pl", Value::Of({{"n", CryptoHelper::ToBase64("Trio")}})}, {"lng", "en"}}))),
              0);
    Register("cleo");
    const Value team = Value::Of({{"n", "Welfare Trio"}, {"ct", 1}});
    // No language and German are tried before English, because success puts Cleo into a team and
    // any later attempt would fail for that reason.
    EXPECT_EQ(Status(Ask("v1/cns/clan/create", "cleo", Value::Of({{"cln", team}}))), 1001);
    EXPECT_EQ(Status(Ask("v1/cns/clan/create", "cleo", Value::Of({{"cln", team}, {"lng", "de"}}))), 1001);
    EXPECT_EQ(Status(Ask("v1/cns/clan/create", "cleo", Value::Of({{"cln", team}, {"lng", "en"}}))), 0);
    EXPECT_EQ(Status(Ask("v1/cns/player/create", "bob",
                         Value::Of({{"pl", Value::Of({{"n", CryptoHelper::ToBase64("ball gag")}})}}))),
              1001);
    // The name is accepted, and the two invisible marks are dropped from it before it is kept.
    EXPECT_EQ(Status(rename("Eve\u202E\u2069")), 0);
    EXPECT_EQ(Info("ana")["pn"].AsString(), CryptoHelper::ToBase64("Eve"));

    // The nickname that the leagues show, on the game server.
    auto nickname = [&](const std::string& name) {
        // This path answers a refused name with 1, not with one of the clan server's codes.
        return Ask("v1/user/name/set", "ana", Value::Of({{"n", CryptoHelper::ToBase64(name)}}))["s"].AsInt();
    };
    EXPECT_EQ(nickname("Sh\u0456t Happens"), 1);
    EXPECT_EQ(nickname("Eve \U0001F600"), 0);
    EXPECT_EQ(nickname("Trio"), 1);
    EXPECT_EQ(
        Ask("v1/user/name/set", "ana", Value::Of({{"n", CryptoHelper::ToBase64("Trio")}, {"lng", "en"}}))["s"].AsInt(),
        0);

    const std::string token = Token("ana");
    auto say = [&](const std::string& line) {
        return Status(Chat("message/send", Value::Of({{"tkn", token}, {"m", line}})));
    };
    // The word is found next to punctuation, in capitals, in mixed alphabets and when written in
    // Cyrillic letters throughout. None of these lines may reach the chat, which the count of one
    // further down confirms.
    for (const char* line : {"fuck!", "Du bist ein Arschloch!", "SHIT, fuck?", "(fuck)", "f\u0443ck", "a ball gag",
                             "\u0430\u0455\u0455!", "\u0501\u0456\u0441\u043a"}) {
        EXPECT_EQ(say(line), 1013) << line;
    }
    EXPECT_EQ(say("\u202E\0"s), 1013);  // Nothing left to read.
    // "assume" and "class" contain a listed word as part of a longer one and have to pass, so
    // words are matched whole. The direction marks are taken out and the emoji stays.
    EXPECT_EQ(say("I assume our class \u202Ewins\u202C \U0001F600"), 0);
    const Value page = Chat("message/get", Value::Of({{"tkn", token}, {"st", 0}}));
    ASSERT_EQ(page["r"].Items().size(), 1U);
    EXPECT_EQ(page["r"].Items()[0]["m"].AsString(), "I assume our class wins \U0001F600");

    // A game that sends its language has that language's ordinary words let through; one that sends none, or one
    // with no such words, has the lists alone.
    auto sayIn = [&](const std::string& line, const Value& language) {
        // The language is passed as a JSON value and not as text, so that a number can be sent in
        // its place.
        return Status(Chat("message/send", Value::Of({{"tkn", token}, {"m", line}, {"lng", language}})));
    };
    EXPECT_EQ(say("I am here"), 1013);
    EXPECT_EQ(sayIn("I am here", "en"), 0);
    EXPECT_EQ(sayIn("caf\u00e9 con leche", "es"), 0);
    EXPECT_EQ(sayIn("caf\u00e9 con leche", "fr"), 1013);
    EXPECT_EQ(sayIn("I am here", "ja"), 1013);
    // A number, or a text of 100 letters, has to be treated like a language that is not known: the
    // request is still answered, and the line is judged by the lists alone.
    EXPECT_EQ(sayIn("I am here", 7), 1013);
    EXPECT_EQ(sayIn("I am here", std::string(100, 'e')), 1013);
    // So does an ordinary phrase of its own lists, while a crude one stays refused; a team name that is exactly a
    // listed phrase is refused from every game.
    EXPECT_EQ(sayIn("Dis bonjour \u00e0 ta m\u00e8re", "fr"), 0);
    EXPECT_EQ(sayIn("Dis bonjour \u00e0 ta m\u00e8re", "en"), 1013);
    // The pair of words that French lets through in the sentence above does not excuse the longer
    // phrase that contains it.
    EXPECT_EQ(sayIn("ta m\u00e8re la pute", "fr"), 1013);
    // A comma in place of the space does not let the line through.
    EXPECT_EQ(sayIn("porca,madonna", "it"), 1013);
    EXPECT_EQ(sayIn("2 girls 1 cup", "en"), 1013);
    EXPECT_EQ(sayIn("Vete a dormir, es tarde", "es"), 0);
    EXPECT_EQ(
        Status(Ask("v1/cns/player/edit", "ana",
                   Value::Of({{"pl", Value::Of({{"n", CryptoHelper::ToBase64("2 girls 1 cup")}})}, {"lng", "en"}}))),
        1011);
    // A new player is needed here: Ana and Cleo are in teams by now, so their attempts could fail
    // for that and not for the name.
    Register("dan");
    const Value phrase = Value::Of({{"n", "Tied up"}, {"ct", 1}});
    EXPECT_EQ(Status(Ask("v1/cns/clan/create", "dan", Value::Of({{"cln", phrase}, {"lng", "en"}}))), 1001);
    // An emoji or a star directly after the word does not hide it, nor do Cyrillic or Greek
    // capitals that look Latin, even one word that mixes Greek with a Latin "C". English is sent
    // along to show that its exceptions cover none of these.
    for (const char* line : {"fuck\U0001F600", "shit\U0001F4A9", "fuck\u2605", "\u0412\u0406\u0422\u0421\u041D",
                             "\u0405\u041D\u0406\u0422", "\u0392\u0399\u03A4C\u0397"}) {
        EXPECT_EQ(sayIn(line, "en"), 1013) << line;
    }
}

TEST_F(ClanServers, KeepNoTextLongerThanTheGameShows) {
    Register("ana");
    Register("ben");
    // Characters, not bytes.
    const std::string longest = "Ana \U0001F600\U0001F600\U0001F600\U0001F600 \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9";
    // Player names have two bounds. One of 65 characters is refused outright, while the one of 23
    // sent further down is accepted and shortened to 15.
    const std::string noGames(65, 'n');
    const std::string description(150, 'x');
    const auto player = [](const std::string& name) {
        return Value::Of({{"pl", Value::Of({{"n", CryptoHelper::ToBase64(name)}})}});
    };
    // A `cid` of 0 leaves the id out, which makes the record one for founding a team; with an id
    // the same record serves to edit it.
    const auto clan = [](const std::string& name, const std::string& description, int64_t cid = 0) {
        Value record = Value::Of({{"n", name}, {"dsc", description}, {"ct", 1}});
        if (cid != 0) record.Set("id", cid);
        return Value::Of({{"cln", record}});
    };
    // Both texts stand exactly at their limits, 15 characters for the name and 150 for the
    // description, and have to be accepted. The cases below exceed one of them by a single
    // character.
    const Value made = Ask("v1/cns/clan/create", "ana", clan("Fifteen Letters", description));
    ASSERT_EQ(Status(made), 0) << made.ToJson();
    const int64_t cid = made["id"].AsInt64();
    const auto nickname = [](const std::string& name) { return Value::Of({{"n", CryptoHelper::ToBase64(name)}}); };

    // A team's name and description come from the game's fields alone; a name is refused only where no game sends it.
    const struct {
        // The code for the same mistake depends on the path: a description too long gives 1013 on
        // creation and 1011 on an edit. Ben must stay without a team throughout, so that his
        // requests are refused for their texts.
        const char* path;
        const char* who;
        Value request;
        int refusedWith;
    } cases[] = {
        {"v1/cns/clan/create", "ben", clan("SixteenLettersAa", "d"), 1001},
        {"v1/cns/clan/create", "ben", clan("Longer", description + "x"), 1013},
        {"v1/cns/clan/edit", "ana", clan("SixteenLettersAa", "d", cid), 1001},
        {"v1/cns/clan/edit", "ana", clan("Fifteen Letters", description + "x", cid), 1011},
        {"v1/cns/player/create", "cara", player(noGames), 1001},
        {"v1/cns/player/edit", "ben", player(noGames), 1011},
        {"v1/user/name/set", "ben", nickname(noGames), 1},
    };
    for (const auto& [path, who, request, refusedWith] : cases)
        EXPECT_EQ(Status(Ask(path, who, request)), refusedWith) << path << " " << request.ToJson();
    // The refused edits must have changed nothing, neither in part nor shortened to fit.
    EXPECT_EQ(Clan("ben", cid)["cln"]["dsc"].AsString(), description);

    // A longer name is kept as the game shows it.
    EXPECT_EQ(Status(Ask("v1/cns/player/edit", "ben", player(longest + "and more"))), 0);
    // Four characters for "Ana" and its space, four emoji, a space and six accented letters make
    // 15 characters but 33 bytes in UTF-8. A limit counted in bytes would cut the name too early,
    // or in the middle of a character.
    EXPECT_EQ(Info("ben")["pn"].AsString(), CryptoHelper::ToBase64(longest));
    EXPECT_EQ(Status(Ask("v1/cns/player/edit", "ben", player(longest))), 0);
    EXPECT_EQ(Info("ben")["pn"].AsString(), CryptoHelper::ToBase64(longest));
    EXPECT_EQ(Ask("v1/user/name/set", "ben", nickname(longest + "dz"))["s"].AsInt(), 0);

    // A chat line holds what the chat's field takes, in characters.
    const std::string ana = Token("ana");
    std::string line;
    // Builds 255 characters that take 1020 bytes. With one more letter the line is refused as a
    // whole and not shortened, so the page below holds the accepted line alone.
    for (int count = 0; count < 255; ++count) line += "\U0001F600";
    EXPECT_EQ(Status(Chat("message/send", Value::Of({{"tkn", ana}, {"m", line + "x"}}))), 1013);
    EXPECT_EQ(Status(Chat("message/send", Value::Of({{"tkn", ana}, {"m", line}}))), 0);
    const Value said = Chat("message/get", Value::Of({{"tkn", ana}, {"st", 0}}))["r"];
    ASSERT_EQ(said.Items().size(), 1U);
    EXPECT_EQ(said.Items()[0]["m"].AsString(), line);
}

TEST_F(ClanServers, GiveLivesByTheirRules) {
    std::vector<std::string> team = {"asker", "d1", "d2", "d3", "d4", "d5", "d6"};
    for (const std::string& id : team) Register(id);
    const int64_t cid = CreateClan("asker", "Lifeguards", 1);
    // Starts at 1 because the first player founded the team and is already in it.
    for (std::size_t i = 1; i < team.size(); ++i) Ask("v1/cns/clan/join", team[i], Value::Of({{"cid", cid}}));

    EXPECT_EQ(Status(Ask("v1/cns/asklife/create", "asker", Value::Of({{"cid", cid}}))), 0);
    // One ask may be open at a time. The time left until the next one is above zero right after
    // asking.
    EXPECT_EQ(Status(Ask("v1/cns/asklife/create", "asker", Value::Of({{"cid", cid}}))), 1016);
    EXPECT_GT(Ask("v1/cns/asklife/timeout/get", "asker")["r"].AsInt64(), 0);

    const Value asks = Ask("v1/cns/history/get", "d1")["r"]["alf"];
    ASSERT_EQ(asks.Items().size(), 1U);
    // A vote names the ask by its own id and by the asker's id, both as the donor's history shows
    // them.
    const Value vote =
        Value::Of({{"alf", Value::Of({{"pid", asks.Items()[0]["pid"]}, {"id", asks.Items()[0]["id"]}})}});
    EXPECT_EQ(Status(Ask("v1/cns/asklife/vote", "asker", vote)), 1022);
    // Donors "d1" to "d5" fill the ask. Afterwards "d1" is told 1021 for having given already,
    // although the ask is full for it too, and "d6", who has not given, gets 1020 for the full
    // ask.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Status(Ask("v1/cns/asklife/vote", team[i], vote)), 0) << i;
    EXPECT_EQ(Status(Ask("v1/cns/asklife/vote", "d1", vote)), 1021);
    EXPECT_EQ(Status(Ask("v1/cns/asklife/vote", "d6", vote)), 1020);
    EXPECT_TRUE(Ask("v1/cns/history/get", "d1")["r"]["alf"].Items().empty());  // Done with five donors.

    const Value lives = Ask("v1/cns/asklife/bonus/get", "asker")["r"];
    // Each of the five votes became a life of its own, which the asker has to use one by one.
    ASSERT_EQ(lives.Items().size(), 5U);
    const Value use =
        Value::Of({{"alf", Value::Of({{"id", lives.Items()[0]["id"]}, {"pid", lives.Items()[0]["pid"]}})}});
    EXPECT_EQ(Status(Ask("v1/cns/asklife/bonus/use", "asker", use)), 0);
    // The life is spent, so its owner gets 1019. Another player who names the same life gets 1018
    // for not owning it, whether or not it is spent.
    EXPECT_EQ(Status(Ask("v1/cns/asklife/bonus/use", "asker", use)), 1019);
    EXPECT_EQ(Status(Ask("v1/cns/asklife/bonus/use", "d1", use)), 1018);
    EXPECT_EQ(Ask("v1/cns/asklife/bonus/get", "asker")["r"].Items().size(), 4U);

    // A request sent again under its request id gets its first answer, and is not carried out again.
    Value again = Value::Of({{"alf", Value::Of({{"id", lives.Items()[1]["id"]}, {"pid", lives.Items()[1]["pid"]}})}});
    // The second life of the list is still unused here, as only the first has been spent. The
    // count goes from 4 to 3 over both sendings; without the remembered answer the second would
    // have been told 1019.
    again.Set("RequestId", "7f3a");
    EXPECT_EQ(Status(Ask("v1/cns/asklife/bonus/use", "asker", again)), 0);
    EXPECT_EQ(Status(Ask("v1/cns/asklife/bonus/use", "asker", again)), 0) << "the first answer, again";
    EXPECT_EQ(Ask("v1/cns/asklife/bonus/get", "asker")["r"].Items().size(), 3U) << "one life, used once";
    again.Set("RequestId", "80c1");
    EXPECT_EQ(Status(Ask("v1/cns/asklife/bonus/use", "asker", again)), 1019) << "another id is another request";
    EXPECT_EQ(Status(Ask("v1/cns/asklife/bonus/use", "asker", Value::Of({{"alf", again["alf"]}}))), 1019)
        << "one without an id is served as ever";
}

TEST_F(ClanServers, KeepTheLivesGivenToAMemberWhoLeavesOrIsRemovedForItToCollectInAnyTeam) {
    for (const std::string id : {"keeper", "given", "mate", "late"}) Register(id);
    const int64_t cid = CreateClan("keeper", "Keepsakes", 1);
    for (const std::string id : {"given", "mate"}) Ask("v1/cns/clan/join", id, Value::Of({{"cid", cid}}));
    ASSERT_EQ(Status(Ask("v1/cns/asklife/create", "given", Value::Of({{"cid", cid}}))), 0);
    const Value ask = Ask("v1/cns/history/get", "mate")["r"]["alf"].Items().at(0);
    const Value vote = Value::Of({{"alf", Value::Of({{"pid", ask["pid"]}, {"id", ask["id"]}})}});
    // Two donors leave the ask three short of the five that would complete it. Its end further
    // down therefore comes from the member's removal and not from being full.
    for (const std::string id : {"keeper", "mate"}) ASSERT_EQ(Status(Ask("v1/cns/asklife/vote", id, vote)), 0);

    // The leader removes the member; the lives given stay the member's, and the closed ask takes no more help.
    ASSERT_EQ(Status(Ask("v1/cns/clan/kick", "keeper", Value::Of({{"cid", cid}, {"kick", ask["pid"]}}))), 0);
    EXPECT_EQ(Ask("v1/cns/asklife/bonus/get", "given")["r"].Items().size(), 2U);
    EXPECT_TRUE(Ask("v1/cns/history/get", "mate")["r"]["alf"].Items().empty());
    Ask("v1/cns/clan/join", "late", Value::Of({{"cid", cid}}));
    // "late" has never given to this ask and is a member by now, so the refusal can only come from
    // the ask having been closed.
    EXPECT_EQ(Status(Ask("v1/cns/asklife/vote", "late", vote)), 1017);

    // Back in the team, and after leaving it of its own accord, the member collects them.
    ASSERT_EQ(Status(Ask("v1/cns/clan/join", "given", Value::Of({{"cid", cid}}))), 0);
    // The lives are read once, inside the team. One is used there and the other after leaving,
    // with the same ids, so these stay valid when the membership ends.
    const Value lives = Ask("v1/cns/asklife/bonus/get", "given")["r"];
    ASSERT_EQ(lives.Items().size(), 2U);
    const auto use = [&](std::size_t i) {
        return Value::Of({{"alf", Value::Of({{"id", lives.Items()[i]["id"]}, {"pid", lives.Items()[i]["pid"]}})}});
    };
    EXPECT_EQ(Status(Ask("v1/cns/asklife/bonus/use", "given", use(0))), 0);
    ASSERT_EQ(Status(Ask("v1/cns/clan/leave", "given", Value::Of({{"cid", cid}}))), 0);
    EXPECT_EQ(Status(Ask("v1/cns/asklife/bonus/use", "given", use(1))), 0);
    EXPECT_TRUE(Ask("v1/cns/asklife/bonus/get", "given")["r"].Items().empty());
}

TEST_F(ClanServers, TakeAPlayersLevelAndStarsFromTheGameServer) {
    using namespace persistence;
    const std::string id = "traveller";
    const auto created = FromJson<CreateUserResponseDTO>(
        Post(ServerConstants::USER_CREATE_V2, Value::ParseJson(ToJson(RequestDTOBase{id}))).ToJson());
    // The level report has to carry the device id that the game server gave out, so the account is
    // created first and its answer used here.
    const RequestDTOBase player{id, created.DeviceId};
    CompleteLevelRequestDTO passed{{player, InventoryDTO{}}, {}};
    for (const int stars : {3, 2, 1}) {
        // The size before the push is the level number, so the levels are 0, 1 and 2 with 3, 2 and
        // 1 stars.
        passed.CompletedLevels.push_back({.LevelNumber = int(passed.CompletedLevels.size()), .StarsCount = stars});
    }
    Post(ServerConstants::COMPLETE_LEVEL, Value::ParseJson(ToJson(passed)));

    Register(id);
    Register("other");
    Register("another");
    // Three levels passed, the fourth played: a team that asks for the fourth takes the player, one for the fifth not.
    const int64_t asksFifth = CreateClan("other", "HighRoad", 1, 5);
    // Levels 0 to 2 are passed, so the player is on the fourth. A team that asks for 5 refuses it
    // with 1004, and one that asks for 4 is just within reach.
    EXPECT_EQ(Status(Ask("v1/cns/clan/join", id, Value::Of({{"cid", asksFifth}}))), 1004);
    const int64_t asksFourth = CreateClan("another", "MidRoad", 1, 4);
    EXPECT_EQ(Status(Ask("v1/cns/clan/join", id, Value::Of({{"cid", asksFourth}}))), 0);
    // The player has to leave again, since a member of a team cannot found one of its own.
    EXPECT_EQ(Status(Ask("v1/cns/clan/leave", id, Value::Of({{"cid", asksFourth}}))), 0);

    const int64_t cid = CreateClan(id, "Wayfarers", 1);
    const Value me = Clan(id, cid)["pls"].Items().at(0);
    // Levels count from 0, so three passed levels give 2 as the last one. The stars are the sum 3
    // + 2 + 1.
    EXPECT_EQ(me["lvl"].AsInt(), 2) << "a member is told by the last level passed, which the game shows two on";
    EXPECT_EQ(me["st"].AsInt(), 6) << "a team ranks its members by the stars that they won";
}

TEST_F(ClanServers, ARegistrationKeepsADeviceOnlyForTheProfileThatHoldsIt) {
    using namespace persistence;
    using namespace persistence::ServerConstants;
    // Sent without a secret of its own, so this account belongs to the test's profile. The
    // requests with the other secret below come from a different profile that merely names the
    // same device.
    const auto ada =
        FromJson<CreateUserResponseDTO>(Post(USER_CREATE_V2, Value::ParseJson(ToJson(RequestDTOBase{"ada"}))).ToJson());
    // Another profile registers its player with Ada's device and leads a team of its own.
    const std::string mallory(32, 'e');
    // The registration is answered with success even so. Whether the device was tied to the new
    // player shows only in the tournament at the end.
    ASSERT_EQ(Status(Post(Endpoint{Server::Game, "v1/cns/player/create"},
                          Value::Of({{"id", "mallory"}, {"did", ada.DeviceId}, {"pl", Value::Of({{"n", "TWFs"}})}}),
                          mallory)),
              0);
    ASSERT_EQ(Status(Post(Endpoint{Server::Game, "v1/cns/clan/create"},
                          Value::Of({{"id", "mallory"},
                                     {"cln", Value::Of({{"n", "Mallorys"}, {"dsc", "d"}, {"ct", 1}, {"lt", 1}})}}),
                          mallory)),
              0);
    // The team tournament finds no team of Ada's by her device, so her stars go to nobody's team.
    const RequestDTOBase adaIds{"ada", ada.DeviceId};
    const int64_t tournament =
        FromJson<TopTeamGetEventsAvailabilityResposeDTO>(
            Post(TOP_TEAM_EVENT_ACTIVE, Value::ParseJson(ToJson(TopTeamGetEventsAvailabilityRequestDTO{adaIds})))
                .ToJson())
            .Events.at(0)
            .EventId;
    // If the device had been taken over, the server would find the other profile's team through it
    // and accept the stars. The error shows that it looked for a team of this player and found
    // none.
    const auto stars = FromJson<ResponseDTOBase>(
        Post(TOP_TEAM_ITEMS_PUT, Value::ParseJson(ToJson(TopTeamItemsPutRequestDTO{adaIds, tournament, 3}))).ToJson());
    EXPECT_EQ(stars.Status, RequestStatus::Error) << "Ada is in no team";
}

TEST_F(ClanServers, TakeNoReportOfMoreThanALevelGivesAndCountPastTheReachOfAnInt) {
    using namespace persistence;
    using namespace persistence::ServerConstants;
    const auto typed = [&]<class Response>(const Endpoint& endpoint, const auto& request, Response) {
        return FromJson<Response>(Post(endpoint, Value::ParseJson(ToJson(request))).ToJson());
    };
    // Creates the account on the game server first and then registers the clan player with the
    // device id from it, so that both servers speak of the same player.
    const auto player = [&](const std::string& id) {
        const RequestDTOBase named{id, typed(USER_CREATE_V2, RequestDTOBase{id}, CreateUserResponseDTO{}).DeviceId};
        Post(Endpoint{Server::Game, "v1/cns/player/create"},
             Value::Of({{"id", id}, {"did", named.DeviceId}, {"pl", Value::Of({{"n", id}})}}));
        return named;
    };
    const RequestDTOBase counter = player("counter");
    const RequestDTOBase rival = player("rival");
    const auto status = [&](const Endpoint& endpoint, const auto& request) {
        return typed(endpoint, request, ResponseDTOBase{}).Status;
    };

    // Golden tickets: the best cup gives 40.
    const int64_t event = typed(TOP_SCORES_GET_PROGRESS, TopScoresGetEventsAvailabilityRequestDTO{counter},
                                TopScoresGetEventsAvailabilityResposeDTO{})
                              .Events.value()
                              .at(0)
                              .EventId;
    const auto tickets = [&](const RequestDTOBase& who, int count) {
        return status(TOP_SCORES_INSERT_PROGRESS, TopScoresAddTicketsRequestDTO{who, event, count});
    };
    // 41 is one more than allowed and checks the edge. The two reports of 2,000,000,000 would add
    // up to more than the 2,147,483,647 that a 32-bit number holds. None of the refused reports
    // may count, so the league shows exactly 40 below.
    for (const int count : {2'000'000'000, 2'000'000'000, 41, INT32_MAX})
        EXPECT_EQ(tickets(counter, count), RequestStatus::Error) << count;
    EXPECT_EQ(tickets(counter, 40), RequestStatus::Success);
    EXPECT_EQ(tickets(rival, 25), RequestStatus::Success);
    // Reads the league as the first player sees it. The rows are compared in order, so the higher
    // count has to stand first.
    const auto league = [&] {
        std::vector<std::pair<std::string, int>> rows;
        const auto answer = typed(TOP_SCORES_GET_LEAGUES, TopScoresGetLeagueRequestDTO{counter, event},
                                  TopScoresGetLeagueResponseDTO{});
        // The group's generated rivals ("-1") stand beside the two profiles; the other shows by an id of its own.
        for (const auto& row : answer.League.value().Players.value()) {
            if (row.PlayerId != "-1") rows.emplace_back(row.IsCurrentUser ? row.PlayerId : "other", row.TicketsCount);
        }
        return rows;
    };
    EXPECT_THAT(league(), testing::ElementsAre(std::pair("counter", 40), std::pair("other", 25)));

    // Team stars: a level gives three.
    const Value clan = Post(Endpoint{Server::Game, "v1/cns/clan/create"},
                            Value::Of({{"id", "counter"},
                                       {"did", counter.DeviceId},
                                       {"cln", Value::Of({{"n", "Counters"}, {"dsc", "d"}, {"ct", 1}, {"lt", 1}})}}));
    ASSERT_EQ(Status(clan), 0) << clan.ToJson();
    ASSERT_EQ(Status(Post(Endpoint{Server::Game, "v1/cns/clan/join"},
                          Value::Of({{"id", "rival"}, {"did", rival.DeviceId}, {"cid", clan["id"]}}))),
              0);
    const int64_t tournament = typed(TOP_TEAM_EVENT_ACTIVE, TopTeamGetEventsAvailabilityRequestDTO{counter},
                                     TopTeamGetEventsAvailabilityResposeDTO{})
                                   .Events.at(0)
                                   .EventId;
    const auto stars = [&](const RequestDTOBase& who, int count) {
        return status(TOP_TEAM_ITEMS_PUT, TopTeamItemsPutRequestDTO{who, tournament, count});
    };
    // Again one above the limit and the largest number are refused. The accepted 3 and 2 make the
    // team's sum of 5.
    for (const int count : {INT32_MAX, INT32_MAX, 4}) EXPECT_EQ(stars(counter, count), RequestStatus::Error) << count;
    EXPECT_EQ(stars(counter, 3), RequestStatus::Success);
    EXPECT_EQ(stars(rival, 2), RequestStatus::Success);
    const auto teamStars = [&] {
        const auto answer = typed(TOP_TEAM_TOURNAMENT_GET, TopTeamTournamentGetRequestDTO{counter, tournament},
                                  TopTeamTournamentGetResponseDTO{});
        for (const ClanDTO& team : answer.TopTeams.value().Clans.value())
            if (team.IsOwn) return team.ItemsCount;
        // No sum of stars is negative, so -1 makes the comparison fail clearly if the player's own
        // team is not listed.
        return -1;
    };
    EXPECT_EQ(teamStars(), 5);

    // The team's own stars are its members' passed levels, three at most each.
    const auto passed = [&](const RequestDTOBase& who, int level, int count) {
        CompleteLevelRequestDTO request{{who, InventoryDTO{}}, {{.LevelNumber = level, .StarsCount = count}}};
        return status(COMPLETE_LEVEL, request);
    };
    // A negative count is refused along with those above three, since it would lower the team's
    // sum.
    for (const int count : {INT32_MAX, 4, -1}) EXPECT_EQ(passed(counter, 0, count), RequestStatus::Error) << count;
    EXPECT_EQ(passed(counter, 0, 3), RequestStatus::Success);
    EXPECT_EQ(passed(rival, 0, 2), RequestStatus::Success);
    // Returns the team's stars twice, once from its own page and once from the ranking, as the two
    // must agree. A team that is not ranked gives -1 for both.
    const auto clanStars = [&] {
        // A member's stars are taken from the game server at the member's own request.
        Post(Endpoint{Server::Game, "v1/cns/system/info"}, Value::Of({{"id", "rival"}, {"did", rival.DeviceId}}));
        const Value members = Post(Endpoint{Server::Game, "v1/cns/clan/members/get"},
                                   Value::Of({{"id", "counter"}, {"did", counter.DeviceId}, {"cid", clan["id"]}}));
        const Value top = Post(Endpoint{Server::Game, "v1/cns/top/clan/get"},
                               Value::Of({{"id", "counter"}, {"did", counter.DeviceId}}));
        for (const Value& team : top["r"].Items())
            if (team["id"] == clan["id"]) return std::pair(members["r"]["cln"]["st"].AsInt64(), team["st"].AsInt64());
        return std::pair(int64_t{-1}, int64_t{-1});
    };
    EXPECT_EQ(clanStars(), std::pair(int64_t{5}, int64_t{5}));

    // Sums that an older server let grow past 32 bits are shown as the most that the records hold, never below 0.
    {
        standins::Database older(Folders::Persistent() / "Server" / "server.db");
        // 4294967336 is 2^32 + 40, so cutting it to 32 bits would show a harmless-looking 40. The
        // 3,000,000,000 below would turn negative in the same way. The conditions pick the first
        // player's rows by the values reported above.
        older.Run("UPDATE tsevent_players SET tickets = 4294967336 WHERE tickets = 40");
        older.Run("UPDATE topteam_items SET items = 3000000000 WHERE items = 3");
        older.Run("UPDATE levels SET json = json_set(json, '$.stc', 2147483647)");
        // The level is moved to 1 and then copied back as level 0, which leaves the player with
        // two levels of 2147483647 stars each. With the other player's level the team's sum is
        // 6442450941, far past what is shown.
        older.Run("UPDATE levels SET level = 1 WHERE did = ?", {counter.DeviceId});
        older.Run("INSERT INTO levels SELECT did, 0, json FROM levels WHERE did = ?", {counter.DeviceId});
    }
    EXPECT_THAT(league(), testing::ElementsAre(std::pair("counter", INT32_MAX), std::pair("other", 25)));
    EXPECT_EQ(teamStars(), INT32_MAX);
    EXPECT_EQ(clanStars(), std::pair(int64_t{INT32_MAX}, int64_t{INT32_MAX}));
    // Such a level still takes a new report of what a level gives.
    EXPECT_EQ(passed(rival, 0, 3), RequestStatus::Success);
    // The members' own rows are held to the same bound: the first shows the largest number in
    // place of 3,000,000,000, and the second its 2 stars unchanged.
    const auto members = typed(TOP_TEAM_LEAGUE_GET, TopTeamLeagueGetRequestDTO{counter, tournament},
                               ClientLeaguesPlayersTopTeamGetResponseDTO{});
    std::vector<int> counts;
    for (const TopTeamPlayerDTO& member : members.Team.value().Players.value()) counts.push_back(member.ItemsCount);
    EXPECT_THAT(counts, testing::ElementsAre(INT32_MAX, 2));
}

TEST_F(ClanServers, RankPlayersAndFindFriends) {
    Register("me");
    const Value top = Ask("v1/cns/top/player/get", "me")["r"];
    EXPECT_GT(top.Items().size(), 100U);
    EXPECT_GE(top.Items()[0]["st"].AsInt(), top.Items()[1]["st"].AsInt());
    EXPECT_FALSE(Ask("v1/cns/top/clan/get", "me")["r"].Items().empty());
    // Nobody has the third number, so it is left out of the answer and causes no error. Two of the
    // three are found.
    const Value friends =
        Ask("v1/cns/top/fb/friend/get", "me", Value::Of({{"fbfr", Value::Array{1000002, 1000003, 5}}}))["r"];
    ASSERT_EQ(friends.Items().size(), 2U);
    EXPECT_EQ(CryptoHelper::FromBase64(friends.Items()[0]["pn"].AsString()), "Mira Voss");
}

TEST_F(ClanServers, RankTeamsBySizesAndStarsKeptAsTheirMembersComeGoAndWin) {
    Register("ana");
    Register("ben");
    const int64_t cid = CreateClan("ana", "Tallied", 1);
    // Each row of the ranking as the team's own page counts it, from its members.
    const auto expectRankingAsCounted = [&](const std::string& when) {
        // The ranking reads sizes and stars kept with the team, while the team's page counts its
        // members. Comparing them row by row shows whether the kept numbers have drifted.
        const Value top = Ask("v1/cns/top/clan/get", "ana")["r"];
        ASSERT_FALSE(top.Items().empty()) << when;
        // Starts at the largest number so that the first row passes; after that no row may have
        // more stars than the one before it.
        int64_t above = INT64_MAX;
        for (const Value& row : top.Items()) {
            const Value clan = Clan("ana", row["id"].AsInt64())["cln"];
            EXPECT_EQ(row["sz"].AsInt64(), clan["sz"].AsInt64()) << when << ": " << row.ToJson();
            EXPECT_EQ(row["st"].AsInt64(), clan["st"].AsInt64()) << when << ": " << row.ToJson();
            EXPECT_LE(row["st"].AsInt64(), above) << when;
            above = row["st"].AsInt64();
        }
    };
    // Takes the database as a parameter because the test reads the first server's and later that
    // of the restarted one.
    const auto tallied = [&](standins::Database& database) {
        const auto row = database.Run("SELECT size, stars FROM cns_clans WHERE cid = ?", {cid}).at(0);
        return std::pair(row[0].AsInt64(), row[1].AsInt64());
    };
    standins::Database& kept = StandInServers::Embedded()->Data();

    ASSERT_EQ(Status(Ask("v1/cns/clan/join", "ben", Value::Of({{"cid", cid}}))), 0);
    // The stars are written to the player's row directly, with no request to the server. The
    // team's sum has to follow by itself, through the triggers that are dropped further down.
    kept.Run("UPDATE cns_players SET stars = 4000000 WHERE uid = 'ben'");
    EXPECT_EQ(tallied(kept), std::pair(int64_t{2}, int64_t{4000000}));
    EXPECT_EQ(Ask("v1/cns/top/clan/get", "ana")["r"].Items().at(0)["id"].AsInt64(), cid) << "the most stars";
    expectRankingAsCounted("with ben");
    ASSERT_EQ(Status(Ask("v1/cns/clan/leave", "ben", Value::Of({{"cid", cid}}))), 0);
    // The member who leaves takes its stars along: the size falls from 2 to 1 and the sum from
    // 4000000 to 0.
    EXPECT_EQ(tallied(kept), std::pair(int64_t{1}, int64_t{0}));
    expectRankingAsCounted("after ben left");

    // The ranking and the search sorted by stars read no player.
    kept.RecordStatements();
    Ask("v1/cns/top/clan/get", "ana");
    Ask("v1/cns/clan/get", "ana", Value::Of({{"cn", ""}, {"crt", 2}, {"sfl", false}, {"_pg", Value::Of({{"s", 5}})}}));
    // Counts the statements that were examined. Without the check for 2 after the loop, a change
    // in how they are written could leave nothing to examine and the test would still pass.
    int ranked = 0;
    for (const auto& [statement, steps] : kept.PlansOfRecordedStatements()) {
        if (statement.find("FROM cns_clans") == std::string::npos || statement.find("ORDER BY") == std::string::npos)
            continue;
        ++ranked;
        EXPECT_EQ(statement.find("cns_players"), std::string::npos) << statement;
    }
    EXPECT_EQ(ranked, 2);

    // A database from before holds no sizes and stars; the servers count them when they start on it.
    ASSERT_EQ(Status(Ask("v1/cns/clan/join", "ben", Value::Of({{"cid", cid}}))), 0);
    // The triggers and the index go first, because a column cannot be dropped while they still
    // refer to it.
    kept.Run("DROP TRIGGER cns_clans_member_in");
    kept.Run("DROP TRIGGER cns_clans_member_out");
    kept.Run("DROP TRIGGER cns_clans_member_changed");
    kept.Run("DROP INDEX cns_clans_by_stars");
    kept.Run("ALTER TABLE cns_clans DROP COLUMN stars");
    kept.Run("ALTER TABLE cns_clans DROP COLUMN size");
    // With the triggers gone this changes the player's row alone, so the 9 found after the start
    // must have been counted from the members.
    kept.Run("UPDATE cns_players SET stars = 9 WHERE uid = 'ben'");
    StandInServers restarted({Folders::Persistent() / "Server"});
    Settings::Set("server", restarted.Url());
    EXPECT_EQ(tallied(restarted.Data()), std::pair(int64_t{2}, int64_t{9}));
    expectRankingAsCounted("after a start on an older database");
}

TEST_F(ClanServers, TheFirstTeamsHoldPlayersWhoseStarsAndLevelsCouldBeWon) {
    Register("me");
    const Value top = Ask("v1/cns/top/clan/get", "me")["r"];
    ASSERT_FALSE(top.Items().empty());
    for (const Value& row : top.Items()) {
        const Value clan = Clan("me", row["id"].AsInt64());
        for (const Value& member : clan["pls"].Items()) {
            // A member shown with level 2 has passed three levels and plays the fourth. Its team
            // may then ask for level 4 at most, and the member can have won no more than 9 stars.
            const int passed = member["lvl"].AsInt() + 1;  // A member is told by the last level passed.
            EXPECT_GE(passed + 1, clan["cln"]["rl"].AsInt()) << row["cn"].AsString() << ": " << member.ToJson();
            EXPECT_LE(member["st"].AsInt(), 3 * passed) << "three stars a level passed: " << member.ToJson();
        }
    }
}

TEST_F(ClanServers, OfferANewcomerTeamsOfTheirLanguageFirstAndOthersWhereTheyAreFew) {
    Register("me");
    // The list a team window asks for a player in no team: open teams that have room and that a level-1 player may
    // join, in the order of the server.
    auto offered = [&](int language, int size = 20, int page = 1) {
        // "lt" is the language, and "_pg" holds the page's size and its number, counted from 1.
        // Full teams are left out by "sfl", open ones are picked by "ct", and "rl" is the level of
        // the player who looks.
        return Ask("v1/cns/clan/get", "me",
                   Value::Of({{"lt", language},
                              {"ct", 1},
                              {"rl", 1},
                              {"crt", 1},
                              {"sfl", false},
                              {"_pg", Value::Of({{"s", size}, {"n", page}})}}))["r"];
    };
    for (int language = 1; language <= 7; ++language) {
        const Value list = offered(language);
        ASSERT_GE(list.Items().size(), 2U) << "language " << language;
        EXPECT_EQ(list.Items()[0]["lt"].AsInt(), language);
        EXPECT_EQ(list.Items()[1]["lt"].AsInt(), language);
        // Stays true until the first team of another language appears; from there on, a team of
        // the wanted language fails the test. With languages 2, 2, 5, 2 the fourth row would be
        // the one reported.
        bool ownLanguage = true;
        for (const Value& clan : list.Items()) {
            EXPECT_EQ(clan["ct"].AsInt(), 1) << clan.ToJson();
            EXPECT_LE(clan["rl"].AsInt(), 1) << clan.ToJson();
            EXPECT_LT(clan["sz"].AsInt(), 50) << clan.ToJson();
            if (clan["lt"].AsInt() != language) ownLanguage = false;
            EXPECT_TRUE(ownLanguage || clan["lt"].AsInt() != language) << "the language's teams come first";
        }
    }
    // A language without teams of its own gets the others, and the first page is still full.
    EXPECT_EQ(offered(9).Items().size(), 20U);

    // Pages follow one another across the turn from the language's teams to the others.
    const auto ids = [](const Value& list) {
        std::vector<int64_t> found;
        for (const Value& clan : list.Items()) found.push_back(clan["id"].AsInt64());
        return found;
    };
    // Twelve rows are the reference for four pages of three. The first row is in language 2 and
    // the last is not, so the turn to other languages falls inside the range that the pages cover.
    const Value first = offered(2, 12);
    ASSERT_EQ(first.Items().size(), 12U);
    EXPECT_EQ(first.Items().front()["lt"].AsInt(), 2);
    EXPECT_NE(first.Items().back()["lt"].AsInt(), 2) << "the list reaches the other languages";
    const std::vector<int64_t> whole = ids(first);
    std::vector<int64_t> paged;
    // The pages joined together must equal the single list exactly, which rules out a team shown
    // twice or skipped where one page ends and the next begins.
    for (int page = 1; page <= 4; ++page) std::ranges::copy(ids(offered(2, 3, page)), std::back_inserter(paged));
    EXPECT_EQ(paged, whole);
}

TEST_F(ClanServers, FailOnDemandWithoutCarryingOutTheRequest) {
    Register("ana");
    Register("ben");
    const int64_t cid = CreateClan("ana", "Faulty", 1);
    // The fault answers requests whose path ends in "clan/join" with status 500. It is set after
    // the team exists, so it meets the join alone.
    StandInServers::Embedded()->SetFault({.kind = standins::FaultKind::Fail, .status = 500, .pathEnding = "clan/join"});
    // Sent by hand because `Post` gives back the parsed body and not the HTTP status. The query
    // after the path must not keep the fault from matching.
    const auto call = Http::Send({Endpoint{Server::Game, "v1/cns/clan/join?v=2"},
                                  HttpMethod::POST,
                                  {},
                                  Value::Of({{"id", "ben"}, {"did", 7}, {"cid", cid}}).ToJson()});
    run.Step();
    EXPECT_EQ(call->Response().status, 500);
    // The fault is lifted before the same join is sent again. That Ben is still in no team shows
    // that the failed request changed nothing, and the last join that he can simply try again.
    StandInServers::Embedded()->SetFault({});
    EXPECT_TRUE(Info("ben")["cid"].IsNull());
    EXPECT_EQ(Status(Ask("v1/cns/clan/join", "ben", Value::Of({{"cid", cid}}))), 0);
}

}  // namespace
}  // namespace hv::test
