/*
 * Registers the game routes for players, clans, membership, lives and invitations, and the chat
 * routes, all working on a ClanStore over the server's database. A body becomes a record first;
 * then a handler finds the caller through the store, checks the request against the stored rows,
 * writes, and returns a reply or throws a ClanRefusal. Other players' ids go out through Shown or
 * ShownIn and come back through Named, so both directions have to use the same scope and viewer.
 * The chat token is issued by a game route and looked up by the chat routes, so both sets need the
 * same state.
 */
#include "standins/clans/ClanEndpoints.hpp"
#include <algorithm>
#include <random>

#include "contracts/clans/filter/ReadableText.hpp"
#include "contracts/clans/filter/WordFilter.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/text/Unicode.hpp"
#include "standins/Endpoints.hpp"
#include "standins/clans/ClanStore.hpp"
#include "standins/server/OperatorCredential.hpp"
#include "standins/server/StoredHash.hpp"

// The clan server: players, clans, membership, lives and invitations. Names arrive as the clients send them (Base64
// of their text) and are kept so. Names, team names and chat lines are checked as the game checks them, with the same
// filter, and kept without NUL and the direction controls.
namespace hv::standins {

namespace {

using namespace clans;
using Handler = std::function<Value(const Value& request)>;

/// The request's record, read before its transaction.
Value RecordOf(const ServerRequest& received) {
    // An empty body counts as an empty record, so a route that reads no members can be called
    // without one.
    Value request = Value::ParseJson(received.body.empty() ? "{}" : received.body);
    if (!request.IsObject()) request.Reject("a record");
    return request;
}

/// Where the routes go, and the store that they work on, which lives as long as they do.
struct Routes {
    // The router is only borrowed. The store is shared: each route registered through Add keeps a
    // copy of the pointer, so handlers may hold plain references into the store after this struct
    // is gone.
    Router& router;
    std::shared_ptr<ClanStore> store;
};

/// A route whose record is read before its transaction, and whose answer, a reply or a refusal, is written after it.
void Add(Routes& routes, persistence::Server server, std::string_view path, Handler handler,
         Router::Answers answers = Router::Answers::Kept) {
    // The work is split into three nested steps: the outer lambda parses the record, the action
    // that it returns runs the handler, and the finish that the action returns writes the answer.
    routes.router.AddPrepared(
        HttpMethod::POST, persistence::Endpoint{server, path}.FullPath(),
        [keep = routes.store, handler = std::make_shared<const Handler>(std::move(handler))](
            const ServerRequest& received) -> Router::Action {
            // Handler and record sit behind shared pointers, so that a copy of the action copies
            // neither, and both live until it has run.
            return [handler, request = std::make_shared<const Value>(RecordOf(received))]() -> Router::Finish {
                // Only a ClanRefusal becomes an answer here; another exception, such as the
                // DataError from Member, passes through to the router. The action returns normally
                // after a refusal, and nothing here undoes a write made before the throw, so a new
                // handler has to make its checks first.
                try {
                    // The reply is moved out when the answer is written, so this finish can give
                    // it only once.
                    return [reply = std::make_shared<Value>((*handler)(*request))] {
                        return ServerAnswer{.body = Success(std::move(*reply))};
                    };
                } catch (const ClanRefusal& refusal) {
                    // The code and message are copied, because the caught exception no longer
                    // exists when the finish runs.
                    return [code = refusal.code, message = std::string(refusal.what()),
                            isNotThePlayers = refusal.isNotThePlayers] {
                        // The HTTP status stays at its default; the client learns of the refusal
                        // from "s" and "m" in the body.
                        ServerAnswer answer{.body = Value::Of({{"s", code}, {"m", message}}).ToJson()};
                        if (isNotThePlayers) answer.headers[ServerSecret::RefusedHeader] = "1";
                        return answer;
                    };
                }
            };
        },
        LongestBody::Record, {}, answers);
}

// A missing member or one of another type reads as 0, which the handlers take as "none":
// {"cid":"12"} therefore names no team.
int64_t Int(const Value& record, std::string_view name) {
    const Value& value = record[name];
    return value.IsNumber() ? value.AsInt64() : 0;
}

// As with Int, the wrong type is no error: a member that is missing or no text reads as empty, and
// the caller decides whether empty is allowed.
std::string Text(const Value& record, std::string_view name) {
    const Value& value = record[name];
    return value.IsString() ? value.AsString() : std::string();
}

// Throws a DataError rather than a ClanRefusal, so a request without the record gets no clan code.
// The reference points into `record`, which has to outlive it.
const Value& Member(const Value& record, std::string_view name) {
    const Value& member = record[name];
    if (!member.IsObject()) throw DataError(fmt::format("\"{}\" is no record", name));
    return member;
}

// The rows keep 0 for "no team", and the client gets null for it.
Value Nullable(int64_t value) { return value == 0 ? Value(nullptr) : Value(value); }

/// The language that the sender writes in, as the game sends it with a chat line, a name or a team ("lng", a code
/// such as "en"); empty when an older game sends none, and then only the filter's lists decide.
std::string SenderLanguage(const Value& request) {
    const Value* language = request.Find("lng");
    if (!language || !language->IsString()) return {};
    // A code is short; anything longer is no language the filter knows.
    const std::string& code = language->AsString();
    // The limit counts bytes: a code of 16 is passed on, and one of 17 is treated as if none had
    // been sent.
    return code.size() <= 16 ? code : std::string();
}

/// A team's name as it is kept: without NUL, the direction controls and white space at its ends.
std::string ClanName(const Value& clan) {
    // The controls go before the trimming, so that a space hidden behind one is trimmed too: a
    // direction control followed by " Foo" is kept as "Foo".
    return std::string(unicode::Trim(hv::clans::DropHiddenControls(Text(clan, "n"))));
}

/// A clan name of 3 to 15 characters, free of forbidden words, that reads unlike every other clan's.
void CheckClanName(ClanStore& store, const std::string& name, int64_t except, const std::string& language) {
    // Counted as Unicode characters rather than bytes, so that a short name in a script with
    // letters of several bytes is not taken for a long one.
    if (const std::size_t length = unicode::Length(name); length < 3 || length > LongestName)
        throw ClanRefusal(IncorrectName, "A clan name has 3 to 15 characters");
    // The filter runs before the comparison below, which has to read the names of all the other
    // clans.
    if (!hv::clans::WordFilter::BuiltIn().IsGoodWord(name, language)) {
        throw ClanRefusal(IncorrectName, "The name is not allowed");
    }
    // Names are compared by key, so two that are written differently still clash when their keys
    // are equal. Clan/create passes 0 as `except` to compare with every clan, and clan/edit passes
    // the clan's own id, so that saving an unchanged name is no clash.
    const std::string key = hv::clans::TeamNameKey(name);
    for (const auto& row : store.state.database.Run("SELECT name FROM cns_clans WHERE cid != ?", {except})) {
        if (!row[0].IsNull() && hv::clans::TeamNameKey(row[0].AsString()) == key) {
            throw ClanRefusal(IncorrectName, "Another clan has this name");
        }
    }
}

/// A team's description as it is kept; a longer one than the game lets a leader write is refused with `code`.
std::string Description(const Value& clan, int code) {
    // A missing description reads as empty and is accepted. The caller chooses the code:
    // RequestFailed when creating a team, EditFailed when editing one.
    std::string description = Text(clan, "dsc");
    if (unicode::Length(description) > LongestDescription)
        throw ClanRefusal(code, "A description has at most 150 characters");
    return description;
}

/// A player's name as it is kept, cut as the game shows it; one that no game sends or that has a forbidden word is
/// refused with `code`.
std::string PlayerName(const Value& request, int code) {
    // Without a "pl" record Member throws; with one that has no "n", the name is empty and goes
    // on, and it is the caller who decides about that.
    const SentName sent = ReadSentName(Text(Member(request, "pl"), "n"));
    const std::optional<SentName> name = KeptName(sent, LongestName);
    if (!name) throw ClanRefusal(code, "A name has at most 64 characters");
    // Both the whole text and the cut one are checked: cutting can end a longer, allowed word so
    // that a forbidden one is left, and a word beyond the cut would be missed in the short text.
    // An empty result from IsGoodPhrase means that the text passed.
    for (const std::string* text : {&sent.text, &name->text}) {
        if (!hv::clans::WordFilter::BuiltIn().IsGoodPhrase(*text, SenderLanguage(request)).empty())
            throw ClanRefusal(code, "The name is not allowed");
    }
    // The encoded form is returned, not the text that was checked, so a caller must not measure or
    // filter this result as plain text.
    return name->sent;
}

// Type 1 is joined directly and type 2 by asking. Other numbers go to the nearer end: a missing
// type reads as 0 and becomes 1, and 7 becomes 2.
int OpenType(const Value& clan) { return std::clamp(static_cast<int>(Int(clan, "ct")), 1, 2); }

/// Whether `player` may enter the clan now, as a member or by asking.
Value CheckEntry(ClanStore& store, const ClanPlayer& player, int64_t cid, Value clan) {
    // The null check has to come first, since the later checks read the clan. The clan is handed
    // back so that the caller can go on to test its type.
    if (clan.IsNull()) throw ClanRefusal(NotInClan, "No such clan");
    // A team that has exactly MaxClanSize members is already full.
    if (store.MemberCount(cid) >= MaxClanSize) throw ClanRefusal(ClanFull, "The clan is full");
    // The level asked for is one to be played, as the game shows it.
    if (player.level + 1 < Int(clan, "rl")) throw ClanRefusal(LevelTooLow, "The clan asks for a higher level");
    return clan;
}

/// A team's record as `viewer` sees it: its leader by the id that the leader has in the team's rows.
Value SeenClan(const ClanStore& store, int64_t cid, int64_t viewer) {
    // The store's record holds the leader's real id in "pid", which is replaced before the record
    // goes out. An unknown team stays null, for the caller to deal with.
    Value clan = store.Clan(cid);
    if (!clan.IsNull()) clan.Set("pid", store.Shown(cid, Int(clan, "pid"), viewer));
    return clan;
}

/// Where the donors of the lives that `player` collects are shown: among its lives alone, a scope that is no team's.
int64_t LivesScope(const ClanPlayer& player) { return -player.pid; }

// The statement selects its columns in pairs, a member's name and then its value: a row of 'pid',
// 5, 'n', 'x' becomes {"pid":5,"n":"x"}. Ids come out as stored, so a list with player ids has to
// pass through ShownIn before it is answered.
Value PlayerList(ClanStore& store, Database::Sql sql, const Database::Row& values) {
    Value::Array list;
    for (const auto& row : store.state.database.Run(sql, values)) {
        Value entry(Value::Object{});
        for (std::size_t i = 0; i + 1 < row.size(); i += 2) entry.Set(row[i].AsString(), row[i + 1]);
        list.push_back(std::move(entry));
    }
    return list;
}

// The handlers' [&] captures of `db` and `store` refer to the database and the store themselves,
// not to this function's locals, so they stay valid after it returns. A local object, unlike a
// reference, has to be captured by copy.
void AddPlayerEndpoints(Routes& routes, ClanStore& store) {
    using persistence::Server;
    Database& db = store.state.database;
    Add(routes, Server::Game, "v1/cns/player/create", [&](const Value& request) {
        const std::string uid = Text(request, "id");
        if (uid.empty()) throw ClanRefusal(NotRegistered, "The request names no player");
        // A refused request leaves no row behind, or it would name another's player before they register.
        const int64_t deviceId = Int(request, "did");
        if (!store.IsTheCallers(uid, deviceId)) throw ClanRefusal::NotThePlayers();
        const std::string name = PlayerName(request, IncorrectName);
        // The team tournament finds a player's team by this device, so it is kept only for a caller that holds it.
        const bool holdsDevice = deviceId > 0 && store.state.secrets.Holds(PlayerSecrets::Device(deviceId));
        // A known player keeps the name that it has.
        db.Run(
            "INSERT OR IGNORE INTO cns_players (uid, did, name, cid, level, stars, fbid, help) "
            "VALUES (?, ?, ?, 0, 0, 0, 0, 0)",
            {uid, holdsDevice ? deviceId : 0, name});
        // Read back after the insert, so that a repeated create answers with the id of the row
        // that was there already.
        return Value::Of({{"id", store.Caller(request).pid}});
    });
    Add(routes, Server::Game, "v1/cns/system/info", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        // Without a team, "cid" is null and "clan_size" is 0, and no members are counted.
        return Value::Of({{"info", Value::Of({{"pid", player.pid},
                                              {"cid", Nullable(player.cid)},
                                              {"pn", player.name},
                                              {"latl", 0},
                                              {"clan_size", player.cid ? store.MemberCount(player.cid) : 0}})}});
    });
    Add(routes, Server::Game, "v1/cns/player/edit", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        const std::string name = PlayerName(request, EditFailed);
        // PlayerName lets an empty name through, and player/create accepts one, so the edit has to
        // refuse it itself.
        if (name.empty()) throw ClanRefusal(EditFailed, "A name cannot be empty");
        db.Run("UPDATE cns_players SET name = ? WHERE pid = ?", {name, player.pid});
        return Value::Of({{"r", Value::Of({{"n", name}})}});
    });
    Add(routes, Server::Game, "v1/cns/player/delete", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        // Leave is given only the pid, so it runs while the player's row still stands.
        store.Leave(player.pid);
        // The player's requests to join and received invitations go before the row itself.
        // Invitations that the player sent are not deleted here; invitation/get reads the inviter
        // with a LEFT JOIN and shows them without a name.
        for (Database::Sql sql : {Database::Sql("DELETE FROM cns_membership WHERE pid = ?"),
                                  Database::Sql("DELETE FROM cns_invites WHERE pid = ?"),
                                  Database::Sql("DELETE FROM cns_players WHERE pid = ?")}) {
            db.Run(sql, {player.pid});
        }
        return Value(Value::Object{});
    });
    // This is the only clan route registered with CarryCredentials, because its answer holds the
    // chat token in plain text.
    Add(
        routes, Server::Game, "v1/cns/system/token",
        [&](const Value& request) {
            const ClanPlayer player = store.Caller(request);
            if (player.cid == 0) throw ClanRefusal(NotInClan, "Only team members chat");
            // Sixteen hexadecimal digits come from two random numbers, the first moved up by 32
            // bits, and eight from the pid: for pid 255 the token ends in 000000ff. The pid keeps
            // the tokens of two players apart even if their random parts were equal.
            const std::string token = fmt::format(
                "{:016x}{:08x}", static_cast<uint64_t>(std::random_device()()) << 32 | std::random_device()(),
                static_cast<uint32_t>(player.pid));
            // Kept as its hash: the chat looks it up by that, and nothing gives the token back.
            db.Run("UPDATE cns_players SET token_hash = ? WHERE pid = ?", {HashOf(token), player.pid});
            // "rid" is the team whose chat the token opens, and "tkt" is the server's time in
            // milliseconds.
            return Value::Of({{"r", Value::Of({{"rid", player.cid}, {"tkn", token}, {"tkt", ClanStore::NowMs()}})}});
        },
        Router::Answers::CarryCredentials);
}

void AddClanListEndpoints(Routes& routes, ClanStore& store) {
    using persistence::Server;
    Database& db = store.state.database;
    Add(routes, Server::Game, "v1/cns/clan/create", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        if (player.cid != 0) throw ClanRefusal(InAnotherClan, "Leave your team first");
        const Value& clan = Member(request, "cln");
        const std::string name = ClanName(clan);
        CheckClanName(store, name, 0, SenderLanguage(request));
        // The description is checked while the arguments are built, so its refusal still comes
        // before the row is written. An "it" of 12 is stored as 8, and an "rl" of -3 as 0.
        db.Run("INSERT INTO cns_clans (owner, name, dsc, ct, lt, it, rl) VALUES (?, ?, ?, ?, ?, ?, ?)",
               {player.pid, name, Description(clan, RequestFailed), OpenType(clan), Int(clan, "lt"),
                std::clamp<int64_t>(Int(clan, "it"), 0, 8), std::max<int64_t>(Int(clan, "rl"), 0)});
        // Read directly after the insert and before Join, since another insert on the connection
        // would change the value.
        const int64_t cid = db.One("SELECT last_insert_rowid()").AsInt64();
        // The new row names the player as owner, but only Join makes the player a member.
        store.Join(player.pid, cid);
        return Value::Of({{"id", cid}});
    });
    Add(routes, Server::Game, "v1/cns/clan/edit", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        const Value& clan = Member(request, "cln");
        const int64_t cid = Int(clan, "id");
        if (!store.IsLeader(cid, player.pid)) throw ClanRefusal(ClanTypeIsOther, "Only the leader edits the team");
        const std::string name = ClanName(clan);
        CheckClanName(store, name, cid, SenderLanguage(request));
        // Every column is written again, so a member left out of "cln" is not kept but reset:
        // without "rl" the level becomes 0, and without "dsc" the description becomes empty.
        db.Run("UPDATE cns_clans SET name = ?, dsc = ?, ct = ?, lt = ?, it = ?, rl = ? WHERE cid = ?",
               {name, Description(clan, EditFailed), OpenType(clan), Int(clan, "lt"),
                std::clamp<int64_t>(Int(clan, "it"), 0, 8), std::max<int64_t>(Int(clan, "rl"), 0), cid});
        return Value(Value::Object{});
    });
    Add(routes, Server::Game, "v1/cns/clan/get", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        const Value& page = request["_pg"];
        // Without a "_pg" record a page has 20 teams. A record that lacks "s" reads as 0 and is
        // raised to 1, and a size of 500 is cut to 100.
        const int64_t size = std::clamp<int64_t>(page.IsObject() ? Int(page, "s") : 20, 1, 100);
        // Pages are counted from 1, and a missing or negative number gives the first.
        const int64_t number = std::max<int64_t>(page.IsObject() ? Int(page, "n") : 1, 1);
        const std::string key = Text(request, "cn");
        const Value& showFull = request["sfl"];
        // For the type and the level alike, 0 leaves the condition out of the search; otherwise
        // the type has to be equal, and a team's "rl" may be at most the level.
        const int64_t type = Int(request, "ct");
        const int64_t level = Int(request, "rl");
        // Full teams are left out only when "sfl" is present and false; a missing member or one of
        // another type shows them.
        const int64_t isFullShown = !showFull.IsBool() || showFull.AsBool() ? 1 : 0;
        const int64_t language = Int(request, "lt");
        // Page 3 of 20 starts after 40 teams.
        const int64_t offset = (number - 1) * size;
        // The language puts the teams of that language first rather than leaving out the others, so that a
        // player whose language has few teams that fit still finds a list to join. A team's size and stars are kept
        // beside it, so that the search reads no player; in the order of their ids, the teams of the language and then
        // the others are each walked only as far as the page.
        const Database::Row values{language, key, type, level, isFullShown, MaxClanSize, offset + size, size, offset};
        // Numbered parameters let both statements share one row of values, though the first does
        // not use ?7. In the second, each half may bring offset + size teams, since either may
        // have to fill the page alone. With 25 teams of the language and page 2 of 20, each half
        // stops at 40, and the page holds the last 5 of the language and then 15 others. An empty
        // "cn" is found in every name.
        const auto rows =
            Int(request, "crt") == 2
                ? db.Run(
                      "SELECT c.cid FROM cns_clans c WHERE instr(lower(c.name), lower(?2)) > 0 AND (?3 = 0 OR "
                      "c.ct = ?3) AND (?4 = 0 OR c.rl <= ?4) AND (?5 OR c.size < ?6) ORDER BY c.lt != ?1, "
                      "c.stars DESC, c.cid LIMIT ?8 OFFSET ?9",
                      values)
                : db.Run(
                      "SELECT cid FROM (SELECT * FROM (SELECT 0 AS other, c.cid FROM cns_clans c WHERE c.lt = ?1 "
                      "AND instr(lower(c.name), lower(?2)) > 0 AND (?3 = 0 OR c.ct = ?3) AND (?4 = 0 OR c.rl <= ?4) "
                      "AND (?5 OR c.size < ?6) ORDER BY c.cid LIMIT ?7) UNION ALL SELECT * FROM (SELECT 1 AS "
                      "other, c.cid FROM cns_clans c WHERE c.lt != ?1 AND instr(lower(c.name), lower(?2)) > 0 AND "
                      "(?3 = 0 OR c.ct = ?3) AND (?4 = 0 OR c.rl <= ?4) AND (?5 OR c.size < ?6) ORDER BY c.cid "
                      "LIMIT ?7)) ORDER BY other, cid LIMIT ?8 OFFSET ?9",
                      values);
        Value::Array clans;
        // The search brings only ids; each record is read separately, with the leader's id as the
        // asking player may see it.
        for (const auto& row : rows) clans.push_back(SeenClan(store, row[0].AsInt64(), player.pid));
        return Value::Of({{"r", std::move(clans)}});
    });
    Add(routes, Server::Game, "v1/cns/clan/members/get", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        const int64_t cid = Int(request, "cid");
        // Two copies of the record are needed: this one keeps the leader's real id for the "own"
        // comparison below, while SeenClan replaces it in the one that is answered.
        const Value held = store.Clan(cid);
        if (held.IsNull()) throw ClanRefusal(NotInClan, "No such clan");
        const int64_t owner = Int(held, "pid");
        Value clan = SeenClan(store, cid, player.pid);
        Value::Array members;
        for (const auto& row : db.Run(
                 "SELECT pid, name, stars, help, level - 1, fbid FROM cns_players WHERE cid = ? ORDER BY pid", {cid})) {
            // "own" compares the stored ids, before Shown changes them, so it does not depend on
            // who is asking.
            members.push_back(Value::Of({{"pid", store.Shown(cid, row[0].AsInt64(), player.pid)},
                                         {"n", row[1]},
                                         {"st", row[2]},
                                         {"hc", row[3]},
                                         {"lvl", row[4]},
                                         {"own", row[0].AsInt64() == owner},
                                         {"fbid", row[5]}}));
        }
        return Value::Of({{"r", Value::Of({{"cln", std::move(clan)}, {"pls", std::move(members)}})}});
    });
    Add(routes, Server::Game, "v1/cns/clan/members/lite/get", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        const int64_t cid = Int(request, "cid");
        // An unknown team gives an empty list here, where members/get refuses it. The team in the
        // query and the scope given to ShownIn have to be the same `cid`.
        return Value::Of(
            {{"r",
              store.ShownIn(
                  PlayerList(store, "SELECT 'pid', pid, 'n', name FROM cns_players WHERE cid = ? ORDER BY pid", {cid}),
                  cid, player.pid, {"pid"})}});
    });
    Add(routes, Server::Game, "v1/cns/top/clan/get", [&](const Value& request) {
        // Called only for its refusal of an unknown caller; the list holds no player ids, so the
        // result is not needed.
        store.Caller(request);
        Value::Array clans;
        // MIN with two arguments is SQLite's scalar function and caps the shown stars: 3000000000
        // goes out as 2147483647. The order still uses the full number, so capped teams keep their
        // ranks.
        for (const auto& row :
             db.Run("SELECT cid, name, MIN(stars, ?), it, size FROM cns_clans ORDER BY stars DESC, cid LIMIT 100",
                    {INT32_MAX})) {
            clans.push_back(
                Value::Of({{"id", row[0]}, {"cn", row[1]}, {"st", row[2]}, {"it", row[3]}, {"sz", row[4]}}));
        }
        return Value::Of({{"r", std::move(clans)}});
    });
    // The lists of players beyond a team show them as the asking player's own team does, so that a player found
    // there is invited by the id that it shows.
    Add(routes, Server::Game, "v1/cns/top/player/get", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        // The LEFT JOIN keeps players without a team, whose "cn" is then null. The scope is the
        // asking player's team, the same one that invitation/create uses to read the id back.
        return Value::Of(
            {{"r", store.ShownIn(
                       PlayerList(store,
                                  "SELECT 'pn', p.name, 'cn', c.name, 'st', p.stars, 'cl', p.level, 'pid', p.pid, "
                                  "'cid', p.cid, 'fbid', p.fbid FROM cns_players p LEFT JOIN cns_clans c ON c.cid = "
                                  "p.cid ORDER BY p.stars DESC, p.level DESC, p.pid LIMIT 110",
                                  {}),
                       player.cid, player.pid, {"pid"})}});
    });
    Add(routes, Server::Game, "v1/cns/top/fb/friend/get", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        Value::Array friends;
        const Value& ids = request["fbfr"];
        // Anything but an array counts as an empty list, so a request without "fbfr" gets no
        // friends rather than an error.
        for (const Value& id : ids.IsArray() ? ids.Items() : Value::Array{}) {
            // A new player's row starts with fbid 0, so looking up 0 would return every player who
            // has none.
            if (!id.IsInteger() || id.AsInt64() == 0) continue;
            for (const auto& row : db.Run("SELECT p.fbid, p.name, c.name, p.cid, p.pid, p.level - 1 FROM cns_players p "
                                          "LEFT JOIN cns_clans c ON c.cid = p.cid WHERE p.fbid = ?",
                                          {id.AsInt64()})) {
                friends.push_back(Value::Of({{"fbid", row[0]},
                                             {"pn", row[1]},
                                             {"cn", row[2]},
                                             {"cid", row[3]},
                                             {"pid", store.Shown(player.cid, row[4].AsInt64(), player.pid)},
                                             {"cl", row[5]}}));
            }
        }
        return Value::Of({{"r", std::move(friends)}});
    });
}

// Keeps requests to join in cns_membership, where state 0 is waiting and 1 is refused. An open
// team is entered through join or rejoin, and a closed one through ask, followed by the leader's
// consider.
void AddMembershipEndpoints(Routes& routes, ClanStore& store) {
    using persistence::Server;
    Database& db = store.state.database;
    Add(routes, Server::Game, "v1/cns/clan/join", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        const int64_t cid = Int(request, "cid");
        // Joining one's own team again succeeds and changes nothing. The test for 0 keeps a player
        // without a team who sends no "cid" from passing as a member; that request goes on to
        // CheckEntry.
        if (player.cid == cid && cid != 0) return Value(Value::Object{});
        if (player.cid != 0) throw ClanRefusal(InAnotherClan, "Leave your team first");
        const Value clan = CheckEntry(store, player, cid, store.Clan(cid));
        // Tested after CheckEntry, so a full or too demanding team is refused for that reason even
        // when it is also closed.
        if (Int(clan, "ct") != 1) throw ClanRefusal(ClanTypeIsOther, "The clan is closed: ask to join");
        store.Join(player.pid, cid);
        return Value(Value::Object{});
    });
    Add(routes, Server::Game, "v1/cns/clan/rejoin", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        const int64_t cid = Int(request, "cid");
        // "lcid" is the team that the player believes to be leaving; if it is no longer the
        // player's team, the move is refused instead of taking the player out of another one.
        if (player.cid == 0 || player.cid != Int(request, "lcid")) throw ClanRefusal(NotInClan, "Not in that clan");
        if (player.cid == cid) return Value(Value::Object{});
        // All checks of the new team come before Leave, so that a refusal leaves the player in the
        // old one.
        const Value clan = CheckEntry(store, player, cid, store.Clan(cid));
        if (Int(clan, "ct") != 1) throw ClanRefusal(ClanTypeIsOther, "The clan is closed: ask to join");
        store.Leave(player.pid);
        store.Join(player.pid, cid);
        return Value(Value::Object{});
    });
    Add(routes, Server::Game, "v1/cns/clan/private/membership/ask", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        const int64_t cid = Int(request, "cid");
        if (player.cid != 0) throw ClanRefusal(InAnotherClan, "Leave your team first");
        const Value clan = CheckEntry(store, player, cid, store.Clan(cid));
        if (Int(clan, "ct") != 2) throw ClanRefusal(ClanTypeIsOther, "The clan is open: join it");
        const Value earlier = db.One("SELECT state FROM cns_membership WHERE cid = ? AND pid = ?", {cid, player.pid});
        // Without an earlier request the query gives null, which equals neither 0 nor 1, and a new
        // row is written. A row in state 1 turns down every further ask for as long as it stands.
        if (earlier == Value(0)) throw ClanRefusal(RepeatedRequest, "The request is still under review");
        if (earlier == Value(1)) throw ClanRefusal(RequestRejected, "The leader has refused the request");
        db.Run("INSERT INTO cns_membership VALUES (?, ?, 0)", {cid, player.pid});
        return Value(Value::Object{});
    });
    Add(routes, Server::Game, "v1/cns/clan/private/membership/consider", [&](const Value& request) {
        const ClanPlayer leader = store.Caller(request);
        const int64_t cid = Int(request, "cid");
        if (!store.IsLeader(cid, leader.pid)) throw ClanRefusal(ClanTypeIsOther, "Only the leader answers requests");
        // The request names the asking player as the team's rows show it.
        const int64_t asking = store.Named(cid, request["cpid"], leader.pid).value_or(0);
        // Only a waiting request can be answered: a missing row gives null and a refused one gives
        // 1, and neither equals 0. An id that Named does not know becomes 0 above and ends here as
        // well.
        if (db.One("SELECT state FROM cns_membership WHERE cid = ? AND pid = ?", {cid, asking}) != Value(0)) {
            throw ClanRefusal(RequestFailed, "No such request");
        }
        const Value& accept = request["accept"];
        // Only a true "accept" lets the player in; a missing member or one of another type counts
        // as a refusal and is stored as one.
        if (!accept.IsBool() || !accept.AsBool()) {
            db.Run("UPDATE cns_membership SET state = 1 WHERE cid = ? AND pid = ?", {cid, asking});
            return Value(Value::Object{});
        }
        // Time has passed since the player asked, so the checks are made again: the player may
        // have been deleted or joined another team, and this team may have filled up.
        const std::optional<ClanPlayer> player = store.Player(asking);
        if (!player) throw ClanRefusal(PlayerNotExist, "The player has gone");
        if (player->cid != 0) throw ClanRefusal(InAnotherClan, "The player has joined another team");
        if (store.MemberCount(cid) >= MaxClanSize) throw ClanRefusal(ClanFull, "The clan is full");
        store.Join(asking, cid);
        return Value(Value::Object{});
    });
    Add(routes, Server::Game, "v1/cns/clan/leave", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        // The test for 0 comes first, because a missing "cid" also reads as 0 and would otherwise
        // match a player without a team.
        if (player.cid == 0 || player.cid != Int(request, "cid")) throw ClanRefusal(NotInClan, "Not in that clan");
        store.Leave(player.pid);
        return Value(Value::Object{});
    });
    Add(routes, Server::Game, "v1/cns/clan/kick", [&](const Value& request) {
        const ClanPlayer leader = store.Caller(request);
        const int64_t cid = Int(request, "cid");
        if (!store.IsLeader(cid, leader.pid)) throw ClanRefusal(KickFailed, "Only the leader removes members");
        // The member as the team's rows show it.
        const std::optional<int64_t> kicked = store.Named(cid, request["kick"], leader.pid);
        // An id that Named does not know leaves `kicked` empty, which equals no pid, so that case
        // passes on to the membership check below.
        if (kicked == leader.pid) throw ClanRefusal(KickFailed, "Only the leader removes members");
        const std::optional<ClanPlayer> member = kicked ? store.Player(*kicked) : std::nullopt;
        // Named can also resolve players outside the team, as the invitations need, so the
        // membership has to be checked on the player's row.
        if (!member || member->cid != cid) throw ClanRefusal(NotInClan, "The player is not a member");
        store.Leave(*kicked);
        return Value(Value::Object{});
    });
}

void AddLifeEndpoints(Routes& routes, ClanStore& store) {
    using persistence::Server;
    Database& db = store.state.database;
    // How long the player still waits before asking again.
    auto waitLeft = [&db, &store](const ClanPlayer& player) -> int64_t {
        const Value latest =
            db.One("SELECT MAX(tm) FROM cns_asklife WHERE pid = ? AND cid = ?", {player.pid, player.cid});
        // MAX over no rows is null: a player who has never asked in this team need not wait.
        if (latest.IsNull()) return 0;
        // With a wait of 600000 ms and an ask at 1000000, 200000 are left at 1400000; at 1700000
        // the difference is negative and becomes 0.
        return std::max<int64_t>(0, latest.AsInt64() + store.AskLifeWaitMs() - ClanStore::NowMs());
    };
    // `waitLeft` is captured by copy, since the local lambda is gone once this function returns;
    // its own captures refer to the store and the database, which remain.
    Add(routes, Server::Game, "v1/cns/asklife/create", [&, waitLeft](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        if (player.cid == 0 || player.cid != Int(request, "cid")) throw ClanRefusal(NotInClan, "Not in that clan");
        if (waitLeft(player) > 0) throw ClanRefusal(AlreadyAsking, "The last ask is still open");
        db.Run("INSERT INTO cns_asklife (pid, cid, tm) VALUES (?, ?, ?)", {player.pid, player.cid, ClanStore::NowMs()});
        return Value(Value::Object{});
    });
    Add(routes, Server::Game, "v1/cns/asklife/timeout/get", [&, waitLeft](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        // A player without a team gets 0, though asklife/create would refuse the ask for want of a
        // team.
        return Value::Of({{"r", player.cid == 0 ? 0 : waitLeft(player)}});
    });
    Add(routes, Server::Game, "v1/cns/asklife/vote", [&](const Value& request) {
        const ClanPlayer donor = store.Caller(request);
        const Value& ask = Member(request, "alf");
        const int64_t id = Int(ask, "id");
        // An unknown id gives no rows, so the condition below has to test for that before it reads
        // the first one.
        const auto rows = db.Run("SELECT pid, cid FROM cns_asklife WHERE id = ?", {id});
        // The asking player as the donor's team shows it. An ask of a player who has left its team (its team 0) is
        // closed.
        if (rows.empty() || store.Named(donor.cid, ask["pid"], donor.pid) != rows[0][0].AsInt64() ||
            rows[0][1].AsInt64() == 0) {
            throw ClanRefusal(AskNotExist, "No such ask");
        }
        if (rows[0][0].AsInt64() == donor.pid) throw ClanRefusal(VoteForYourself, "Nobody helps themselves");
        if (rows[0][1].AsInt64() != donor.cid) throw ClanRefusal(NotInClan, "Only team mates help");
        // One vote for each donor and ask: without this check, a repeated request would give a
        // second life and raise the donor's help count again.
        if (!db.One("SELECT donor FROM cns_votes WHERE alid = ? AND donor = ?", {id, donor.pid}).IsNull()) {
            throw ClanRefusal(AlreadyVoted, "You have helped already");
        }
        // Collected lives count too, as the query does not look at `used`, so collecting one makes
        // no room for another donor.
        if (db.One("SELECT COUNT(*) FROM cns_votes WHERE alid = ?", {id}).AsInt() >= MaxDonors) {
            throw ClanRefusal(AskHasMaxVotes, "Enough team mates have helped");
        }
        // The vote starts as not yet used, which is what bonus/get lists and bonus/use changes.
        db.Run("INSERT INTO cns_votes VALUES (?, ?, 0)", {id, donor.pid});
        // This is the count that the member list shows as "hc".
        db.Run("UPDATE cns_players SET help = help + 1 WHERE pid = ?", {donor.pid});
        return Value(Value::Object{});
    });
    Add(routes, Server::Game, "v1/cns/asklife/bonus/get", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        // The donors by the ids that they have among the player's lives alone, which it collects by them in any team.
        return Value::Of({{"r", store.ShownIn(PlayerList(store,
                                                         "SELECT 'id', v.alid, 'pid', v.donor, 'n', p.name FROM "
                                                         "cns_votes v JOIN cns_asklife a ON a.id = v.alid LEFT JOIN "
                                                         "cns_players p ON p.pid = v.donor WHERE a.pid = ? AND "
                                                         "v.used = 0 ORDER BY v.rowid",
                                                         {player.pid}),
                                              LivesScope(player), player.pid, {"pid"})}});
    });
    Add(routes, Server::Game, "v1/cns/asklife/bonus/use", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        const Value& life = Member(request, "alf");
        // Read in the same scope in which bonus/get showed the donor. With the team's scope
        // instead, the id would not be recognised.
        const std::optional<int64_t> donor = store.Named(LivesScope(player), life["pid"], player.pid);
        const auto rows = db.Run(
            "SELECT v.used FROM cns_votes v JOIN cns_asklife a ON a.id = v.alid WHERE v.alid = ? AND v.donor = ? "
            "AND a.pid = ?",
            {Int(life, "id"), donor.value_or(0), player.pid});
        // A donor that Named does not know went into the query as 0, so it is tested here beside
        // the empty result. The query's a.pid condition also ends here: a life given to another
        // player is not found.
        if (!donor || rows.empty()) throw ClanRefusal(VoteNotExist, "No such life");
        if (rows[0][0].AsInt() != 0) throw ClanRefusal(VoteAlreadyUsed, "The life is collected already");
        // The vote is marked rather than deleted, so that it still counts towards MaxDonors and
        // still stops the donor from voting twice on the same ask.
        db.Run("UPDATE cns_votes SET used = 1 WHERE alid = ? AND donor = ?", {Int(life, "id"), *donor});
        return Value(Value::Object{});
    });
    Add(routes, Server::Game, "v1/cns/history/get", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        if (player.cid == 0) throw ClanRefusal(NotInClan, "Not in a team");
        Value::Array asks;
        // The span is 86400000 milliseconds, so asks from the last 24 hours are listed, in the
        // order in which they were made.
        for (const auto& row : db.Run("SELECT id, pid, tm FROM cns_asklife WHERE cid = ? AND tm > ? ORDER BY id",
                                      {player.cid, ClanStore::NowMs() - int64_t{24} * 3600 * 1000})) {
            Value::Array helpers;
            for (const auto& vote : db.Run("SELECT donor FROM cns_votes WHERE alid = ? ORDER BY rowid", {row[0]})) {
                helpers.push_back(store.Shown(player.cid, vote[0].AsInt64(), player.pid));
            }
            // An ask with all its donors is left out, since asklife/vote would refuse any further
            // help.
            if (helpers.size() >= MaxDonors) continue;
            asks.push_back(Value::Of({{"id", row[0]},
                                      {"pid", store.Shown(player.cid, row[1].AsInt64(), player.pid)},
                                      {"tm", row[2]},
                                      {"vrs", std::move(helpers)}}));
        }
        // Only the leader answers requests to join.
        Value requests = store.IsLeader(player.cid, player.pid)
                             ? store.ShownIn(PlayerList(store,
                                                        "SELECT 'pid', m.pid, 'n', p.name FROM cns_membership m JOIN "
                                                        "cns_players p ON p.pid = m.pid WHERE m.cid = ? AND m.state = "
                                                        "0 ORDER BY m.rowid",
                                                        {player.cid}),
                                             player.cid, player.pid, {"pid"})
                             : Value(Value::Array{});
        // "ct" is the server's present time, on the same clock as each "tm", so an ask's age is
        // the difference of the two.
        return Value::Of(
            {{"r", Value::Of({{"alf", std::move(asks)}, {"cds", std::move(requests)}, {"ct", ClanStore::NowMs()}})}});
    });
}

void AddInvitationEndpoints(Routes& routes, ClanStore& store) {
    using persistence::Server;
    Database& db = store.state.database;
    Add(routes, Server::Game, "v1/cns/invitation/create", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        if (player.cid == 0) throw ClanRefusal(NotInClan, "Not in a team");
        // The player as the lists show it to the inviter's team.
        const int64_t invited = store.Named(player.cid, request["inv"], player.pid).value_or(0);
        // An id that Named does not know became 0 above, and is refused here together with players
        // who no longer exist.
        if (!store.Player(invited)) throw ClanRefusal(PlayerNotExist, "No such player");
        // The check is by team, so several teams may invite the same player, but two members of
        // one team cannot both do so.
        if (!db.One("SELECT pid FROM cns_invites WHERE pid = ? AND cid = ?", {invited, player.cid}).IsNull()) {
            throw ClanRefusal(AlreadyInvited, "The player is invited already");
        }
        // The values go by position: the invited player, the team, and then the inviter, whose
        // name invitation/get shows.
        db.Run("INSERT INTO cns_invites VALUES (?, ?, ?)", {invited, player.cid, player.pid});
        return Value(Value::Object{});
    });
    Add(routes, Server::Game, "v1/cns/invitation/get", [&](const Value& request) {
        const ClanPlayer player = store.Caller(request);
        // The inner join leaves out invitations whose team has no row any more, while the LEFT
        // JOIN keeps those whose inviter is gone, with a null "pn".
        return Value::Of({{"r", PlayerList(store,
                                           "SELECT 'cid', c.cid, 'cn', c.name, 'pn', p.name, 'ct', c.ct, 'it', c.it, "
                                           "'rl', c.rl, 'latl', 0 FROM cns_invites i JOIN cns_clans c ON c.cid = "
                                           "i.cid LEFT JOIN cns_players p ON p.pid = i.inviter WHERE i.pid = ? "
                                           "ORDER BY i.rowid",
                                           {player.pid})}});
    });
    Add(routes, Server::Game, "v1/cns/invitation/delete", [&](const Value& request) {
        // No team is read from the request: all invitations of the caller go at once.
        db.Run("DELETE FROM cns_invites WHERE pid = ?", {store.Caller(request).pid});
        return Value(Value::Object{});
    });
}

void AddChat(Routes& routes, ClanStore& store) {
    using persistence::Server;
    Database& db = store.state.database;
    // Both chat routes learn the sender and the team from here. The team is taken from the token's
    // row and not from the request, so a caller cannot name another team's chat.
    auto author = [&](const Value& request) {
        const std::string token = Text(request, "tkn");
        const auto rows =
            db.Run("SELECT pid, cid, uid FROM cns_players WHERE token_hash = ? AND cid != 0", {HashOf(token)});
        // An empty token is refused whatever the lookup found. A player who has no team is not
        // found either, as the query asks for a `cid` other than 0.
        if (token.empty() || rows.empty()) throw ClanRefusal(NotInClan, "The chat token is not valid");
        // A token outlives a player's move to another secret, such as its account's taking it back from a claimer.
        if (!store.IsTheCallers(rows[0][2].AsString())) throw ClanRefusal::NotThePlayers();
        return std::pair(rows[0][0].AsInt64(), rows[0][1].AsInt64());
    };
    // `author` is copied into both handlers, because the local lambda ends with this function.
    Add(routes, Server::Chat, "message/get", [&, author](const Value& request) {
        const auto [pid, cid] = author(request);
        // The newest hundred since the given time, oldest first.
        Value::Array messages;
        // The inner query takes the newest hundred and the outer one turns them round; an
        // ascending order with the limit alone would give the oldest hundred. "st" is inclusive,
        // so a client that sends the time of its last line gets that line again.
        for (const auto& row : db.Run("SELECT pid, m, t FROM (SELECT pid, m, t FROM chat_messages WHERE cid = ? AND "
                                      "t >= ? ORDER BY t DESC LIMIT 100) ORDER BY t",
                                      {cid, Int(request, "st")})) {
            messages.push_back(
                Value::Of({{"pid", store.Shown(cid, row[0].AsInt64(), pid)}, {"m", row[1]}, {"t", row[2]}}));
        }
        return Value::Of({{"r", std::move(messages)}, {"_cpu", store.ChatLoad()}});
    });
    Add(routes, Server::Chat, "message/send", [&, author](const Value& request) {
        const auto [pid, cid] = author(request);
        // The controls go before the length check, so a line of nothing else counts as empty and
        // is refused, and the filter sees the text that will be kept.
        const std::string message = hv::clans::DropHiddenControls(Text(request, "m"));
        if (message.empty() || unicode::Length(message) > LongestChatLine)
            throw ClanRefusal(RequestFailed, "A line has 1 to 255 characters");
        if (!hv::clans::WordFilter::BuiltIn().IsGoodPhrase(message, SenderLanguage(request)).empty()) {
            throw ClanRefusal(RequestFailed, "The line holds a forbidden word");
        }
        // Each line gets a later time than the team's last one, even within one millisecond or
        // after the clock has gone back: if the last is 5000 and the clock says 5000, this one
        // gets 5001. The order by `t` therefore has no ties within a team.
        const Value last = db.One("SELECT MAX(t) FROM chat_messages WHERE cid = ?", {cid});
        const int64_t time = std::max(ClanStore::NowMs(), last.IsNull() ? 0 : last.AsInt64() + 1);
        // The new line goes in before the older ones are removed, so it counts among those kept.
        // With fewer than ChatHistory lines the subquery below finds no row, and the comparison
        // with null deletes nothing.
        db.Run("INSERT INTO chat_messages (cid, pid, m, t) VALUES (?, ?, ?, ?)", {cid, pid, message, time});
        // A team keeps the lines that the chat can still show; older ones go.
        db.Run(
            "DELETE FROM chat_messages WHERE cid = ? AND t < (SELECT t FROM chat_messages WHERE cid = ? "
            "ORDER BY t DESC LIMIT 1 OFFSET ?)",
            {cid, cid, ChatHistory - 1});
        return Value(Value::Object{});
    });
}

}  // namespace

void AddClanEndpoints(Router& router, ServerState& state) {
    // One store serves all the clan routes. AddChatEndpoints makes another over the same state, so
    // what the two share, such as a chat token, has to pass through the database.
    Routes routes{router, std::make_shared<ClanStore>(state)};
    ClanStore& store = *routes.store;
    AddPlayerEndpoints(routes, store);
    AddClanListEndpoints(routes, store);
    AddMembershipEndpoints(routes, store);
    AddLifeEndpoints(routes, store);
    AddInvitationEndpoints(routes, store);
    // For tests and the operator: the chat server's reported load and the wait between asks for lives.
    router.Add(HttpMethod::POST, "/standin/clans/tune", [keep = routes.store](const ServerRequest& received) {
        // The operator is checked before the body is parsed, so other callers get the refusal
        // whatever they send.
        if (!IsOperator(received)) return OperatorRefusal();
        const Value request = Value::ParseJson(received.body);
        // Kept as whole numbers: the load in thousandths.
        if (const Value* load = request.Find("cpu"); load && load->IsNumber()) {
            // A load of 0.755 is stored as 755, and rounding keeps a product just below a whole
            // number from losing a thousandth. Each setting is written only if it was sent, so
            // tuning one leaves the other as it was.
            keep->state.database.Run("REPLACE INTO cns_tuning VALUES ('cpu', ?)",
                                     {static_cast<int64_t>(std::lround(load->AsDouble() * 1000))});
        }
        if (const Value* wait = request.Find("askLifeWaitMs"); wait && wait->IsInteger()) {
            keep->state.database.Run("REPLACE INTO cns_tuning VALUES ('askLifeWaitMs', ?)", {wait->AsInt64()});
        }
        return ServerAnswer{.body = Success()};
    });
}

// The chat's routes can be added to a router of their own. Their callers need a token from
// v1/cns/system/token, so that route has to work on the same state.
void AddChatEndpoints(Router& router, ServerState& state) {
    Routes routes{router, std::make_shared<ClanStore>(state)};
    AddChat(routes, *routes.store);
}

}  // namespace hv::standins
