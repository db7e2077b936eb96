#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/core/Settings.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/Endpoints.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/server/Database.hpp"
#include "tests/standins/EarlierServer.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using persistence::Endpoint;
using persistence::Server;
using standins::ServerAnswer;
using standins::StandInServers;

const std::string Owner(32, 'c');

ServerAnswer Send(StandInServers& servers, const std::string& method, const std::string& path, HttpHeaders headers,
                  std::string body = {}) {
    headers[ServerSecret::Header] = Owner;
    return servers.Answer({.method = method, .path = path, .headers = std::move(headers), .body = std::move(body)});
}
Value Ask(StandInServers& servers, const std::string& path, const Value& body) {
    return Value::ParseJson(Send(servers, "POST", path, {{"Content-Type", "application/json"}}, body.ToJson()).body);
}
std::string Team(std::string_view path) { return Endpoint{Server::Game, path}.FullPath(); }
std::string Chat(std::string_view path) { return Endpoint{Server::Chat, path}.FullPath(); }

/// What each credential opens, asked as its owner asks with it: the owner's secret goes along, so that only the
/// credential differs.
bool ChatOpens(StandInServers& servers, const std::string& token) {
    return Ask(servers, Chat("message/get"), Value::Of({{"tkn", token}, {"st", 0}}))["s"].AsInt() == 0;
}
bool FilesOpen(StandInServers& servers, const std::string& token) {
    return Send(servers, "GET", "/drive/v3/files", {{"Authorization", "Bearer " + token}}).status != 401;
}
bool LinkTokenIsKnown(StandInServers& servers, const std::string& token) {
    return Send(servers, "POST", "/corvella/v1/auth", {{"Content-Type", "application/json"}},
                Value::Of({{"email", "ann@example.com"}, {"ltk", token}}).ToJson())
               .status == 200;
}
/// The account's token, or an empty text when the code does not sign in.
std::string SignIn(StandInServers& servers, const std::string& request, int64_t code) {
    const Value answer = Ask(servers, "/corvella/v1/code", Value::Of({{"req", request}, {"code", code}}));
    return answer["tk"].IsString() ? answer["tk"].AsString() : std::string();
}
std::string GrantedFileToken(StandInServers& servers) {
    const ServerAnswer answer =
        Send(servers, "POST", "/oauth2/v4/token", {{"Content-Type", "application/x-www-form-urlencoded"}},
             "grant_type=refresh_token&refresh_token=files+refresh");
    return Value::ParseJson(answer.body)["access_token"].AsString();
}

/// One credential that the servers keep: how its owner gets it, where it lies in the database, and whether it opens
/// what it is for.
struct Kept {
    const char* name;
    std::function<std::string(StandInServers&)> get;
    standins::Database::Sql stored;
    std::function<bool(StandInServers&, const std::string&)> opens;
};

// Somebody who copies the servers' database, as any reader of their folder can, finds no credential in it: each is
// kept as what the servers make of it, which opens nothing when it is sent. The one that was sent still works.
TEST(StoredCredentials, ACopyOfTheDatabaseOpensNothingWhileTheCredentialsThemselvesStillDo) {
    const TestRun run;
    Settings::Set("files.refresh-token", "files refresh");
    Settings::Set("social.test-identity", "on");
    ScratchFolder folder;
    StandInServers servers({folder.Path()});
    const Value team = Value::Of({{"n", "Harbour"}, {"dsc", "d"}, {"ct", 1}, {"lt", 1}, {"it", 2}, {"rl", 0}});
    const Value player =
        Ask(servers, Team("v1/cns/player/create"), Value::Of({{"id", "ann"}, {"pl", Value::Of({{"n", "QW5u"}})}}));
    ASSERT_EQ(player["s"].AsInt(), 0) << player.ToJson();
    ASSERT_EQ(Ask(servers, Team("v1/cns/clan/create"), Value::Of({{"id", "ann"}, {"cln", team}}))["s"].AsInt(), 0);
    const std::string linkToken =
        Ask(servers, "/corvella/v1/facebook", Value::Of({{"fb", "test:42:Ann"}, {"app", 1}, {"p", 1}}))["ltk"]
            .AsString();
    ASSERT_FALSE(linkToken.empty());

    const Kept kept[] = {
        {"the chat's token",
         [](StandInServers& s) {
             return Ask(s, Team("v1/cns/system/token"), Value::Of({{"id", "ann"}}))["r"]["tkn"].AsString();
         },
         "SELECT token_hash FROM cns_players WHERE uid = 'ann'", ChatOpens},
        {"an access token", GrantedFileToken, "SELECT hash FROM access_tokens", FilesOpen},
        {"a link token", [&](StandInServers&) { return linkToken; }, "SELECT hash FROM cid_link_tokens",
         LinkTokenIsKnown},
        // The request of the code that the link token's use sent, with the code that the database holds beside it.
        {"a code's request",
         [&](StandInServers& s) {
             const Value auth = Value::Of({{"email", "ann@example.com"}, {"ltk", linkToken}});
             return Ask(s, "/corvella/v1/auth", auth)["req"].AsString();
         },
         "SELECT hash FROM cid_requests ORDER BY rowid DESC LIMIT 1",
         [](StandInServers& s, const std::string& value) {
             const int64_t code = s.Data().One("SELECT code FROM cid_requests ORDER BY rowid DESC LIMIT 1").AsInt64();
             return !SignIn(s, value, code).empty();
         }},
    };
    for (const Kept& credential : kept) {
        SCOPED_TRACE(credential.name);
        const std::string sent = credential.get(servers);
        ASSERT_FALSE(sent.empty());
        const Value stored = servers.Data().One(credential.stored);
        ASSERT_TRUE(stored.IsString());
        EXPECT_EQ(stored.AsString().find(sent), std::string::npos) << "the database holds what was sent";
        EXPECT_FALSE(credential.opens(servers, stored.AsString())) << "what the database holds opens it";
        EXPECT_TRUE(credential.opens(servers, sent));
    }
    // The code request named the link token by what the database keeps of it, and its sign-in linked the network.
    const Value links = servers.Data().One("SELECT COUNT(*) FROM cid_links WHERE type = 'facebook' AND iid = '42'");
    EXPECT_EQ(links.AsInt(), 1);
    for (const auto& row : servers.Data().Run("SELECT ifnull(link_hash, '') FROM cid_requests"))
        EXPECT_NE(row[0].AsString(), linkToken);
}

/// An id such as the game sends with its spends and grants, which any caller may send with any request.
const std::string SentId = "0123456789abcdef0123456789abcdef";

/// Everything that the servers' database files hold: the database, and what waits in its log.
std::string DatabaseBytes(const std::filesystem::path& folder) {
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("server.db")) bytes += files::Read(entry.path());
    }
    return bytes;
}

/// A route that hands out a credential: what it is asked, and the credentials that its answer holds.
struct HandsOut {
    std::string path;
    std::function<std::string(StandInServers&)> body;
    std::function<std::vector<std::string>(const Value&)> credentials;
    /// Whether one of them still opens what it is for; null where its answer shows it well enough.
    std::function<bool(StandInServers&, const std::string&)> opens;
};

std::string WithTheId(Value record) {
    record.Set("RequestId", SentId);
    return record.ToJson();
}
std::vector<std::string> Member(const Value& answer, const char* name) {
    return {answer[name].IsString() ? answer[name].AsString() : std::string()};
}
bool AccountTokenOpens(StandInServers& servers, const std::string& token) {
    return Ask(servers, "/corvella/v1/me", Value::Of({{"tk", token}}))["tk"].IsString();
}

// A request that carries a request id, as any caller may send one, to a route that hands out a credential: the
// answer is never kept, so that the database holds the credential in no form that opens anything, and the route
// works as it does without an id. Sent again under the same id, it is carried out again.
TEST(StoredCredentials, ARequestIdLeavesNoCredentialThatARouteHandsOutInTheDatabase) {
    const TestRun run;
    Settings::Set("files.refresh-token", "files refresh");
    Settings::Set("sheets.refresh-token", "sheets refresh");
    Settings::Set("social.test-identity", "on");
    ScratchFolder folder;
    StandInServers servers({folder.Path()});
    ASSERT_EQ(
        Ask(servers, Team("v1/cns/player/create"), Value::Of({{"id", "ann"}, {"pl", Value::Of({{"n", "QW5u"}})}}))["s"]
            .AsInt(),
        0);
    const Value team = Value::Of({{"n", "Harbour"}, {"dsc", "d"}, {"ct", 1}, {"lt", 1}, {"it", 2}, {"rl", 0}});
    ASSERT_EQ(Ask(servers, Team("v1/cns/clan/create"), Value::Of({{"id", "ann"}, {"cln", team}}))["s"].AsInt(), 0);
    // An account's token, signed in without an id, for the routes that take one.
    const auto signedIn = [](StandInServers& s) {
        const std::string req = Ask(s, "/corvella/v1/auth", Value::Of({{"email", "bo@example.com"}}))["req"].AsString();
        const int64_t code = s.Data().One("SELECT code FROM cid_requests ORDER BY rowid DESC LIMIT 1").AsInt64();
        return SignIn(s, req, code);
    };
    // A form that reads as a record too, so that its id is read.
    const auto grant = [](const char* refresh) {
        return [refresh](StandInServers&) {
            return fmt::format(R"({{"RequestId": "{}", "f": "&grant_type=refresh_token&refresh_token={}&z="}})", SentId,
                               refresh);
        };
    };
    const auto accessToken = [](const Value& answer) { return Member(answer, "access_token"); };
    const auto accountToken = [](const Value& answer) { return Member(answer, "tk"); };
    const auto linkToken = [](const Value& answer) { return Member(answer, "ltk"); };

    const HandsOut routes[] = {
        {Team("v1/cns/system/token"), [](StandInServers&) { return WithTheId(Value::Of({{"id", "ann"}})); },
         [](const Value& answer) { return std::vector{answer["r"]["tkn"].AsString()}; }, ChatOpens},
        {"/oauth2/v4/token", grant("files+refresh"), accessToken, FilesOpen},
        {"/sheets/oauth2/v4/token", grant("sheets+refresh"), accessToken, {}},
        {"/corvella/v1/init", [](StandInServers&) { return WithTheId(Value::Object{}); }, accountToken,
         AccountTokenOpens},
        {"/corvella/v1/auth", [](StandInServers&) { return WithTheId(Value::Of({{"email", "cy@example.com"}})); },
         [](const Value& answer) { return Member(answer, "req"); },
         [](StandInServers& s, const std::string& req) {
             const int64_t code = s.Data().One("SELECT code FROM cid_requests ORDER BY rowid DESC LIMIT 1").AsInt64();
             return !SignIn(s, req, code).empty();
         }},
        {"/corvella/v1/code",
         [](StandInServers& s) {
             const std::string req =
                 Ask(s, "/corvella/v1/auth", Value::Of({{"email", "di@example.com"}}))["req"].AsString();
             const int64_t code = s.Data().One("SELECT code FROM cid_requests ORDER BY rowid DESC LIMIT 1").AsInt64();
             return WithTheId(Value::Of({{"req", req}, {"code", code}}));
         },
         accountToken, AccountTokenOpens},
        {"/corvella/v1/me", [&](StandInServers& s) { return WithTheId(Value::Of({{"tk", signedIn(s)}})); },
         accountToken, AccountTokenOpens},
        {"/corvella/v1/shared", [&](StandInServers& s) { return WithTheId(Value::Of({{"tk", signedIn(s)}})); },
         accountToken, AccountTokenOpens},
        {"/corvella/v1/logout", [&](StandInServers& s) { return WithTheId(Value::Of({{"tk", signedIn(s)}})); },
         [](const Value& answer) { return std::vector{answer["tk"].AsString(), answer["rtk"].AsString()}; },
         AccountTokenOpens},
        {"/corvella/v1/facebook", [](StandInServers&) { return WithTheId(Value::Of({{"fb", "test:42:Ann"}})); },
         linkToken, LinkTokenIsKnown},
        {"/corvella/v1/google", [](StandInServers&) { return WithTheId(Value::Of({{"code", "test:43:Bo"}})); },
         linkToken, LinkTokenIsKnown},
        {"/corvella/v1/apple", [](StandInServers&) { return WithTheId(Value::Of({{"code", "test:44:Cy"}})); },
         linkToken, LinkTokenIsKnown},
        {"/corvella/v1/googleplay", [](StandInServers&) { return WithTheId(Value::Of({{"code", "test:45:Di"}})); },
         linkToken, LinkTokenIsKnown},
        {"/corvella/v1/gamecenter",
         [](StandInServers&) { return WithTheId(Value::Of({{"tid", Value::Of({{"id", "46"}})}, {"name", "Ed"}})); },
         linkToken, LinkTokenIsKnown},
        {"/standin/network/sign-in",
         [](StandInServers&) { return WithTheId(Value::Of({{"network", "facebook"}})); },
         [](const Value& answer) { return Member(answer, "token"); },
         {}},
    };
    std::vector<std::string> handedOut;
    for (const HandsOut& route : routes) {
        SCOPED_TRACE(route.path);
        const ServerAnswer answer =
            Send(servers, "POST", route.path, {{"Content-Type", "application/json"}}, route.body(servers));
        ASSERT_EQ(answer.status, 200) << answer.body;
        for (const std::string& credential : route.credentials(Value::ParseJson(answer.body))) {
            ASSERT_FALSE(credential.empty()) << answer.body;
            handedOut.push_back(credential);
        }
        EXPECT_EQ(servers.Data().One("SELECT COUNT(*) FROM request_answers WHERE path = ?", {route.path}).AsInt(), 0);
        if (route.opens) EXPECT_TRUE(route.opens(servers, handedOut.back()));
    }
    // Sent again under its id, the chat's token is made anew, and the one before opens nothing.
    const auto again = [&] {
        return Ask(servers, Team("v1/cns/system/token"), Value::Of({{"id", "ann"}, {"RequestId", SentId}}))["r"]["tkn"]
            .AsString();
    };
    const std::string newer = again();
    EXPECT_NE(newer, handedOut.front());
    EXPECT_FALSE(ChatOpens(servers, handedOut.front()));
    EXPECT_TRUE(ChatOpens(servers, newer));

    const std::string bytes = DatabaseBytes(folder.Path());
    for (const std::string& credential : handedOut) {
        EXPECT_EQ(bytes.find(credential), std::string::npos) << credential << " lies in the database's files";
        EXPECT_EQ(servers.Data().One("SELECT COUNT(*) FROM request_answers WHERE instr(body, ?)", {credential}).AsInt(),
                  0)
            << credential;
    }
}

// An earlier server kept the answers of those routes, credentials and all: they are forgotten at the folder's next
// opening, whether its memory named the caller or not, while the answers to the game's own spends stay.
TEST(StoredCredentials, TheAnswersAnEarlierServerKeptWithACredentialAreForgottenAtTheNextOpening) {
    const TestRun run;
    const std::string chest = persistence::ServerConstants::OPEN_STAR_CHEST.FullPath();
    const std::string credentialPaths[] = {Team("v1/cns/system/token"), "/corvella/v1/code", "/oauth2/v4/token",
                                           "/standin/network/sign-in"};
    for (const bool namesTheCaller : {false, true}) {
        SCOPED_TRACE(namesTheCaller ? "kept by caller" : "kept by path and id alone");
        EarlierServer server([&](standins::Database& db) {
            using Sql = standins::Database::Sql;
            db.Run(namesTheCaller ? Sql("CREATE TABLE request_answers (path TEXT, rid TEXT, caller TEXT, status "
                                        "INTEGER, body TEXT, tm INTEGER, PRIMARY KEY (path, rid, caller))")
                                  : Sql("CREATE TABLE request_answers (path TEXT, rid TEXT, status INTEGER, body TEXT, "
                                        "tm INTEGER, PRIMARY KEY (path, rid))"));
            const auto keep = [&](const std::string& path, const std::string& body) {
                db.Run(namesTheCaller ? Sql("INSERT INTO request_answers VALUES (?, ?, 'caller', 200, ?, ?)")
                                      : Sql("INSERT INTO request_answers VALUES (?, ?, 200, ?, ?)"),
                       {path, SentId, body, standins::ServerState::Now()});
            };
            for (const std::string& path : credentialPaths) keep(path, R"({"tk":"0011223344556677"})");
            keep(chest, R"({"s":0})");
        });
        standins::Database& db = server.Servers().Data();
        EXPECT_EQ(db.One("SELECT COUNT(*) FROM request_answers WHERE instr(body, '0011223344556677')").AsInt(), 0);
        EXPECT_EQ(db.One("SELECT group_concat(path) FROM request_answers").AsString(), chest);
    }
}

/// Credentials as an earlier server kept them, as they were sent: the chat's token of the folder's old player, an
/// access token of the file store, a link token and two code requests, one of them the link token's, the other with
/// four wrong codes counted.
struct ClearCredentials {
    std::string chat = "00112233445566770000014a";
    std::string access = "drive-" + std::string(48, 'a');
    std::string link = std::string(32, '1');
    std::string request = std::string(32, '2');
    std::string tried = std::string(32, '3');

    void Keep(standins::Database& db) const {
        const int64_t now = standins::ServerState::Now();
        db.Run("UPDATE cns_players SET token = ? WHERE uid = ?", {chat, EarlierServer::Player});
        db.Run("CREATE TABLE access_tokens (token TEXT PRIMARY KEY, prefix TEXT, expires INTEGER)");
        db.Run("INSERT INTO access_tokens VALUES (?, 'drive', ?)", {access, now + 3600});
        db.Run("INSERT INTO cid_link_tokens VALUES (?, 'facebook', '77', 'Bo')", {link});
        db.Run("INSERT INTO cid_requests VALUES (?, 'bo@example.com', 123456, ?, ?, ?)", {request, link, now, now});
        db.Run("INSERT INTO cid_requests VALUES (?, 'cy@example.com', 654321, NULL, ?, ?)", {tried, now, now});
        db.Run("CREATE TABLE cid_wrong_codes (req TEXT PRIMARY KEY, count INTEGER)");
        db.Run("INSERT INTO cid_wrong_codes VALUES (?, 4)", {tried});
    }

    /// Whether any of them still lies in the database.
    bool AnyIn(standins::Database& db) const {
        std::string kept;
        using Sql = standins::Database::Sql;
        for (Sql statement : {Sql("SELECT ifnull(group_concat(token_hash), '') FROM cns_players"),
                              Sql("SELECT ifnull(group_concat(hash), '') FROM access_tokens"),
                              Sql("SELECT ifnull(group_concat(hash), '') FROM cid_link_tokens"),
                              Sql("SELECT ifnull(group_concat(hash || ifnull(link_hash, '')), '') FROM cid_requests"),
                              Sql("SELECT ifnull(group_concat(req), '') FROM cid_wrong_codes")})
            kept += db.One(statement).AsString();
        for (const std::string* clear : {&chat, &access, &link, &request, &tried})
            if (kept.find(*clear) != std::string::npos) return true;
        return false;
    }
};

/// The folder's old player, claimed by the owner's secret with both of its ids, as its own profile sends them.
void ClaimTheOldPlayer(StandInServers& servers) {
    const Value ids = Value::Of({{"id", EarlierServer::Player}, {"did", EarlierServer::Device}});
    ASSERT_EQ(Ask(servers, persistence::ServerConstants::GET_ALL_PROGRESS.FullPath(), ids)["s"].AsInt(), 0);
}

// The first opening of an earlier folder hashes what it kept in the clear, and only once: every credential still
// opens what it opened, after that opening and after the next.
TEST(StoredCredentials, AnEarlierFoldersClearCredentialsAreHashedOnceAtItsNextOpeningAndStillWork) {
    const TestRun run;
    const ClearCredentials clear;
    EarlierServer server([&](standins::Database& db) { clear.Keep(db); });
    EXPECT_FALSE(clear.AnyIn(server.Servers().Data()));
    ClaimTheOldPlayer(server.Servers());
    EXPECT_TRUE(ChatOpens(server.Servers(), clear.chat));
    EXPECT_TRUE(FilesOpen(server.Servers(), clear.access));

    server.Reopen();
    StandInServers& servers = server.Servers();
    EXPECT_TRUE(ChatOpens(servers, clear.chat));
    EXPECT_TRUE(FilesOpen(servers, clear.access));
    EXPECT_TRUE(LinkTokenIsKnown(servers, clear.link));
    const Value wrong = Ask(servers, "/corvella/v1/code", Value::Of({{"req", clear.tried}, {"code", 111111}}));
    EXPECT_EQ(wrong["code"].AsInt(), 31) << "the wrong codes counted before still count: " << wrong.ToJson();
    ASSERT_FALSE(SignIn(servers, clear.request, 123456).empty());
    EXPECT_EQ(servers.Data().One("SELECT COUNT(*) FROM cid_links WHERE type = 'facebook' AND iid = '77'").AsInt(), 1)
        << "the code's request still names its link token";
}

// An opening cut short while it hashes, as a kill would cut it, keeps nothing of it: the folder is as it was, and the
// next opening hashes it whole.
TEST(StoredCredentials, AnEarlierFolderWhoseHashingWasCutShortIsHashedWholeAtTheNextOpening) {
    const TestRun run;
    const ClearCredentials clear;
    ScratchFolder scratch;
    const std::filesystem::path folder = scratch.Path() / "server";
    std::filesystem::copy(HALVANE_TEST_DATA "/earlier-server", folder, std::filesystem::copy_options::recursive);
    {
        standins::Database db(folder / "server.db");
        clear.Keep(db);
        // The team server's tables are hashed after the account server's, and before the file store's.
        db.Run("CREATE TRIGGER cut BEFORE UPDATE OF token ON cns_players BEGIN SELECT RAISE(ABORT, 'cut'); END");
    }
    EXPECT_THROW(StandInServers({folder}), std::runtime_error);
    {
        standins::Database db(folder / "server.db");
        EXPECT_EQ(db.One("SELECT COUNT(*) FROM cid_link_tokens WHERE ltk = ?", {clear.link}).AsInt(), 1)
            << "the account server's credentials are as they were";
        EXPECT_EQ(db.One("SELECT COUNT(*) FROM cid_requests WHERE req = ?", {clear.request}).AsInt(), 1);
        db.Run("DROP TRIGGER cut");
    }
    StandInServers servers({folder});
    EXPECT_FALSE(clear.AnyIn(servers.Data()));
    ClaimTheOldPlayer(servers);
    EXPECT_TRUE(ChatOpens(servers, clear.chat));
    EXPECT_TRUE(FilesOpen(servers, clear.access));
    EXPECT_FALSE(SignIn(servers, clear.request, 123456).empty());
}

}  // namespace
}  // namespace hv::test
