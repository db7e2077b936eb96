#include "standins/server/RequestMemory.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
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

RequestMemory::RequestMemory(Database& database) : _database(database) {
    _database.Run(
        "CREATE TABLE IF NOT EXISTS request_answers (path TEXT, rid TEXT, status INTEGER, body TEXT, tm INTEGER, "
        "PRIMARY KEY (path, rid))");
    _database.Run("DELETE FROM request_answers WHERE tm < ?", {NowSeconds() - int64_t{KeptDays} * 24 * 3600});
}

std::string RequestMemory::IdOf(const std::string& body) {
    // Most requests carry none: only those that may name it are read twice.
    if (!MayNameTheId(body)) return {};
    std::optional<std::string> id;
    try {
        const Value record = Value::ParseJson(body);
        if (!record.IsObject()) return {};
        id = FromValue<RequestIdRecord>(record).RequestId;
    } catch (const std::exception&) {
        return {};  // The handler refuses the body in its own words.
    }
    if (id && id->size() > LongestId) {
        throw DataError(fmt::format("{}: an id of more than {} characters", Field, LongestId));
    }
    return id.value_or(std::string());
}

Router::Action RequestMemory::Remembering(const ServerRequest& request, Router::Action act) {
    std::string id = IdOf(request.body);
    if (id.empty()) return act;
    return [this, path = request.path, id = std::move(id), act = std::move(act)]() -> Router::Finish {
        const auto kept =
            _database.Run("SELECT status, body FROM request_answers WHERE path = ? AND rid = ?", {path, id});
        if (!kept.empty()) {
            return
                [answer = ServerAnswer{.status = kept[0][0].AsInt(), .body = kept[0][1].AsString()}] { return answer; };
        }
        ServerAnswer answer = act()();
        if (answer.status == 200) {
            _database.Run("INSERT INTO request_answers VALUES (?, ?, ?, ?, ?)",
                          {path, id, answer.status, answer.body, NowSeconds()});
        }
        return [answer = std::move(answer)] { return answer; };
    };
}

}  // namespace hv::standins
