#include "standins/server/Database.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace hv::standins {

namespace {

constexpr int BusyMilliseconds = 2000;

/// The reading that this thread is in, if any.
thread_local struct {
    const Database* database = nullptr;
    sqlite3* connection = nullptr;
} reading;

int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.IsNull()) return sqlite3_bind_null(statement, index);
    if (!value.IsString())
        return sqlite3_bind_int64(statement, index, value.IsBool() ? value.AsBool() : value.AsInt64());
    return sqlite3_bind_text64(statement, index, value.AsString().data(), value.AsString().size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Value Column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, index);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return std::string(text, sqlite3_column_bytes(statement, index));
}

/// The database holds the players' addresses and tokens: only its owner reads it. SQLite gives its journal files the
/// mode of the database, and a database of an older server is made private too.
void MakePrivate(const std::filesystem::path& file) {
    if (const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); made >= 0) ::close(made);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::permissions(file.string() + suffix,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _file(file), _connection(nullptr, &sqlite3_close) {
    MakePrivate(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    // An answered write is on the disk: the game settles a grant as soon as it has the answer.
    Run("PRAGMA synchronous = FULL");
}

sqlite3* Database::Current() const { return reading.database == this ? reading.connection : _connection.get(); }

std::vector<Database::Row> Database::Run(Sql statement, const Row& values) {
    if (_recorded) {
        const std::lock_guard lock(_recordedMutex);
        _recorded->insert(statement.text);
    }
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(Current(), statement.text, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, &sqlite3_finalize);
    for (int index = 1; const Value& value : values) Check(Bind(prepared, index++, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(prepared); ++index) row.push_back(Column(prepared, index));
    }
    Check(result);
    return rows;
}

Value Database::One(Sql statement, const Row& values) {
    const std::vector<Row> rows = Run(statement, values);
    return rows.empty() ? Value() : rows.front().front();
}

void Database::InTransaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<std::exception_ptr> Database::InOneTransaction(const std::vector<std::function<void()>>& works) {
    std::vector<std::exception_ptr> failures(works.size());
    InTransaction([&] {
        for (size_t index = 0; index < works.size(); ++index) {
            Run("SAVEPOINT request");
            try {
                works[index]();
            } catch (...) {
                failures[index] = std::current_exception();
                Run("ROLLBACK TO request");
            }
            Run("RELEASE request");
        }
    });
    return failures;
}

Database::Connection Database::OpenReader() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(_file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    Connection connection(opened, &sqlite3_close);
    Check(result, opened);
    sqlite3_busy_timeout(opened, BusyMilliseconds);
    return connection;
}

void Database::Reading(const std::function<void()>& work) {
    Connection connection(nullptr, &sqlite3_close);
    {
        const std::lock_guard lock(_readersMutex);
        if (!_idleReaders.empty()) {
            connection = std::move(_idleReaders.back());
            _idleReaders.pop_back();
        }
    }
    if (!connection) connection = OpenReader();
    reading = {this, connection.get()};
    const auto giveBack = [&] {
        reading = {};
        const std::lock_guard lock(_readersMutex);
        _idleReaders.push_back(std::move(connection));
    };
    try {
        Run("BEGIN");
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        giveBack();
        throw;
    }
    giveBack();
}

void Database::RecordStatements() { _recorded.emplace(); }

std::vector<Database::Plan> Database::PlansOfRecordedStatements() {
    std::vector<Plan> plans;
    for (const std::string& statement : _recorded.value_or(std::set<std::string>())) {
        sqlite3_stmt* prepared = nullptr;
        Check(
            sqlite3_prepare_v2(_connection.get(), ("EXPLAIN QUERY PLAN " + statement).c_str(), -1, &prepared, nullptr));
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, &sqlite3_finalize);
        Plan& plan = plans.emplace_back(Plan{statement, {}});
        while (sqlite3_step(prepared) == SQLITE_ROW)
            plan.steps.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 3)));
    }
    return plans;
}

void Database::Check(int result, sqlite3* connection) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const std::string message = std::string("The server's database failed: ") + sqlite3_errmsg(connection);
    if (result == SQLITE_READONLY && reading.database == this) throw NeedsWriting(message);
    throw std::runtime_error(message);
}

}  // namespace hv::standins
