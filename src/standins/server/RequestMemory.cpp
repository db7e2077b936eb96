#include "standins/server/RequestMemory.hpp"

#include "platform/core/Time.hpp"

namespace hv::standins {

namespace {

/// The longest id taken: the game's are 32 hexadecimal digits.
constexpr std::size_t LongestId = 64;

int64_t NowSeconds() { return Clock::UtcNow().UnixSeconds(); }

}  // namespace

RequestMemory::RequestMemory(Database& database) : _database(database) {
    _database.Run(
        "CREATE TABLE IF NOT EXISTS request_answers (path TEXT, rid TEXT, status INTEGER, body TEXT, tm INTEGER, "
        "PRIMARY KEY (path, rid))");
    _database.Run("DELETE FROM request_answers WHERE tm < ?", {NowSeconds() - int64_t{KeptDays} * 24 * 3600});
}

std::string RequestMemory::IdOf(const std::string& body) {
    // Most requests carry none: only those that name it are read twice.
    if (body.find(Field) == std::string::npos) return {};
    try {
        const Value record = Value::ParseJson(body);
        const Value* id = record.IsObject() ? record.Find(Field) : nullptr;
        if (!id || !id->IsString() || id->AsString().size() > LongestId) return {};
        return id->AsString();
    } catch (const std::exception&) {
        return {};  // The handler refuses the body in its own words.
    }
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
