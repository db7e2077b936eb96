#include "standins/server/RequestMemory.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/records/BoundedJson.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::standins {

namespace {

/// The longest id kept: the game's are 32 hexadecimal digits.
constexpr std::size_t LongestId = 64;

int64_t NowSeconds() { return Clock::UtcNow().UnixSeconds(); }

/// What every request's record reads of the id, read by the same reader, so that a member in another case, or spelled
/// with escapes, is the same id to the memory as to the handler.
struct RequestIdRecord {
    std::optional<std::string> RequestId;
};
HV_RECORD(RequestIdRecord, (), (RequestId))

/// False only when no member of the body can read as the id's name: it holds neither the name in any case nor an
/// escape, through which a name may spell any letter.
bool MayNameTheId(std::string_view body) {
    constexpr std::string_view name = RequestMemory::Field;
    const auto sameLetter = [](char a, char b) { return EqualsIgnoreCase({&a, 1}, {&b, 1}); };
    return !std::ranges::search(body, name, sameLetter).empty() || body.find("\\u") != std::string_view::npos;
}

}  // namespace

RequestMemory::RequestMemory(Database& database, PlayerSecrets& secrets) : _database(database), _secrets(secrets) {
    _database.InTransaction([&] {
        const bool isEarlier =
            !_database.One("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'request_answers'").IsNull() &&
            !_database.HasColumn("request_answers", "caller");
        if (isEarlier) _database.Run("ALTER TABLE request_answers RENAME TO earlier_request_answers");
        // The caller is the key of the first request's secret; '' for an answer that an earlier server kept.
        _database.Run(
            "CREATE TABLE IF NOT EXISTS request_answers (path TEXT, rid TEXT, caller TEXT, status INTEGER, body TEXT, "
            "tm INTEGER, PRIMARY KEY (path, rid, caller))");
        if (isEarlier) {
            _database.Run(
                "INSERT INTO request_answers SELECT path, rid, '', status, body, tm FROM earlier_request_answers");
            _database.Run("DROP TABLE earlier_request_answers");
        }
        _database.Run("DELETE FROM request_answers WHERE tm < ?", {NowSeconds() - int64_t{KeptDays} * 24 * 3600});
    });
}

std::string RequestMemory::IdOf(const std::string& body) { return NamedIn(body).id; }

RequestMemory::Named RequestMemory::NamedIn(const std::string& body) {
    // Most requests carry none: only those that may name it are read twice.
    if (!MayNameTheId(body)) return {};
    Named named;
    try {
        const Value record = ParseJsonOfAtMost(body, Router::MostValues);
        if (!record.IsObject()) return {};
        named.id = FromValue<RequestIdRecord>(record).RequestId.value_or(std::string());
        if (const Value* player = record.Find("id"); player && player->IsString()) named.player = player->AsString();
        if (const Value* device = record.Find("did"); device && device->IsInteger()) named.device = device->AsInt64();
    } catch (const std::exception&) {
        return {};  // The handler refuses the body in its own words.
    }
    if (named.id.size() > LongestId) {
        throw DataError(fmt::format("{}: an id of more than {} characters", Field, LongestId));
    }
    return named;
}

Router::Action RequestMemory::Remembering(const ServerRequest& request, const Router& router) {
    Router::Action act = router.Prepare(request);
    if (!router.KeepsAnswers(request)) return act;
    Named named = NamedIn(request.body);
    std::string caller = PlayerSecrets::KeyIn(request);
    // A caller that brings no secret cannot be told from another: each of its requests is a new one.
    if (named.id.empty() || caller.empty()) return act;
    return [this, path = request.path, named = std::move(named), caller = std::move(caller),
            act = std::move(act)]() -> Router::Finish {
        const auto kept = Kept(path, named, caller);
        if (kept) return [answer = *kept] { return answer; };
        ServerAnswer answer = act()();
        if (answer.status == 200) {
            _database.Run("INSERT INTO request_answers VALUES (?, ?, ?, ?, ?, ?)",
                          {path, named.id, caller, answer.status, answer.body, NowSeconds()});
        }
        return [answer = std::move(answer)] { return answer; };
    };
}

void RequestMemory::ForgetCredentials(const Router& router) {
    for (const std::string& path : router.PathsCarryingCredentials())
        _database.Run("DELETE FROM request_answers WHERE path = ?", {path});
}

std::optional<ServerAnswer> RequestMemory::Kept(const std::string& path, const Named& named,
                                                const std::string& caller) {
    const auto answerOf = [](const Database::Row& row) {
        return ServerAnswer{.status = row[0].AsInt(), .body = row[1].AsString()};
    };
    const auto own = _database.Run("SELECT status, body FROM request_answers WHERE path = ? AND rid = ? AND caller = ?",
                                   {path, named.id, caller});
    if (!own.empty()) return answerOf(own[0]);
    // An earlier server's, which the game that sent it sends again: it names the same player and device, which its
    // secret holds.
    const bool isOfWhatItNames = named.device && !named.player.empty() &&
                                 _secrets.Holds(PlayerSecrets::Device(*named.device)) &&
                                 _secrets.Holds(PlayerSecrets::Player(named.player));
    if (!isOfWhatItNames) return std::nullopt;
    const auto earlier = _database.Run(
        "SELECT status, body FROM request_answers WHERE path = ? AND rid = ? AND caller = ''", {path, named.id});
    if (earlier.empty()) return std::nullopt;
    _database.Run("UPDATE request_answers SET caller = ? WHERE path = ? AND rid = ? AND caller = ''",
                  {caller, path, named.id});
    return answerOf(earlier[0]);
}

}  // namespace hv::standins
