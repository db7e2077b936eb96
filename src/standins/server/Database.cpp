#include "standins/server/Database.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <unordered_map>

namespace hv::standins {

namespace {

constexpr int BusyMilliseconds = 2000;
/// Pages in the log after which they are carried into the file, as SQLite would after a commit by itself.
constexpr int LongLogPages = 1000;

/// Syncs a file of the database through SQLite's own handle of it: 0, or else an errno.
int SyncFile(sqlite3_file* file) {
    if (file == nullptr || file->pMethods == nullptr) return EBADF;
    while (file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) != SQLITE_OK) {
        int failure = 0;
        file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &failure);
        if (failure != EINTR) return failure != 0 ? failure : EIO;
    }
    return 0;
}

/// The folder, synced so that it holds the names of its files. SQLite holds no lock on a folder, so that its
/// descriptor may close.
int SyncFolder(const std::filesystem::path& folder) {
    const int opened = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return errno;
    int result = 0;
    while ((result = ::fsync(opened)) != 0 && errno == EINTR) {
    }
    const int failure = result == 0 ? 0 : errno;
    ::close(opened);
    return failure;
}

}  // namespace

class Database::Connection {
public:
    explicit Connection(sqlite3* handle) : handle(handle) {}
    ~Connection() {
        for (const auto& [text, statement] : _prepared) sqlite3_finalize(statement);
        sqlite3_close(handle);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Each statement is prepared once, and kept; null when it cannot be, with the reason in `result`.
    sqlite3_stmt* Prepared(const char* text, int& result) {
        if (const auto found = _prepared.find(text); found != _prepared.end()) return found->second;
        sqlite3_stmt* statement = nullptr;
        result = sqlite3_prepare_v3(handle, text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (result == SQLITE_OK) _prepared.emplace(text, statement);
        return result == SQLITE_OK ? statement : nullptr;
    }

    sqlite3* const handle;

private:
    /// By the address of the statement's text, which is a literal.
    std::unordered_map<const char*, sqlite3_stmt*> _prepared;
};

namespace {

/// The reading that this thread is in, if any.
thread_local struct {
    const Database* database = nullptr;
    Database::Connection* connection = nullptr;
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
/// mode of the database, and a database of an older server is made private too. A file that is there already is not
/// opened: a connection of this process may hold it, and closing any descriptor of a file drops every lock that the
/// process holds on it.
void MakePrivate(const std::filesystem::path& file) {
    if (const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600); made >= 0) ::close(made);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::permissions(file.string() + suffix,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file)
    : _file(file), _sync([](const FileSync& sync) { return sync(); }) {
    MakePrivate(file);
    _connection = Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Run("PRAGMA journal_mode = WAL");
    // A commit writes the log and does not wait for the disk; `Keep` does, for a sync that serves every commit made
    // before it. SQLite still syncs the log before it carries it into the file, and the file before the log starts
    // over (docs/saving-and-servers.md).
    Run("PRAGMA synchronous = NORMAL");
    // In place of the checkpoint that SQLite would run inside the commit that makes the log long, which every write
    // behind that commit would wait for.
    sqlite3_wal_hook(_connection->handle, &Database::NoteLogGrowth, this);
    // The syncer's own, through whose handles of the file and of the log it syncs them: the files are SQLite's alone.
    // Its first reading opens the log, which it then holds open as every connection does, and which is the one at the
    // log's name from now on: SQLite removes its log only on closing the last connection to the file.
    _syncing = Open(SQLITE_OPEN_READWRITE);
    Check(sqlite3_exec(_syncing->handle, "PRAGMA schema_version", nullptr, nullptr, nullptr), _syncing->handle);
    if (struct stat log{}; ::stat((file.string() + "-wal").c_str(), &log) == 0) _log = {log.st_dev, log.st_ino};
    _logCarrier = std::thread([this] { CarryLogIntoFile(); });
    _syncer = std::thread([this] { SyncLog(); });
}

Database::~Database() {
    {
        const std::lock_guard lock(_logMutex);
        _isClosing = true;
    }
    _logGrown.notify_one();
    _logCarrier.join();
    {
        const std::lock_guard lock(_syncMutex);
        _isSyncClosing = true;
    }
    _syncWanted.notify_one();
    _syncer.join();
}

int Database::NoteLogGrowth(void* database, sqlite3*, const char*, int pages) {
    if (pages < LongLogPages) return SQLITE_OK;
    auto& self = *static_cast<Database*>(database);
    {
        const std::lock_guard lock(self._logMutex);
        self._isLogLong = true;
    }
    self._logGrown.notify_one();
    return SQLITE_OK;
}

void Database::CarryLogIntoFile() {
    std::unique_ptr<Connection> connection;
    std::unique_lock lock(_logMutex);
    while (true) {
        _logGrown.wait(lock, [this] { return _isLogLong || _isClosing; });
        if (_isClosing) return;
        _isLogLong = false;
        lock.unlock();
        try {
            if (!connection) connection = Open(SQLITE_OPEN_READWRITE);
            // Passive: it takes what no reading still needs, and neither waits for the writes nor holds them. As a
            // statement, so that a new connection first finds the log.
            sqlite3_exec(connection->handle, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
        } catch (const std::runtime_error&) {
            // The next commit that finds the log long asks again; the log only grows meanwhile.
        }
        lock.lock();
    }
}

void Database::SyncLog() {
    bool isFirst = true;
    std::unique_lock lock(_syncMutex);
    while (true) {
        // After a failure nothing more is synced: no later commit could be called kept.
        _syncWanted.wait(lock,
                         [this] { return _isSyncClosing || (_syncFailure.empty() && _commitsSynced < _commitsMade); });
        if (_isSyncClosing) break;
        // The log holds every commit made by now; those made while it syncs wait for the next sync.
        const uint64_t covered = _commitsMade;
        const Sync sync = _sync;
        lock.unlock();
        const std::string failure = SyncFiles(isFirst, sync);
        lock.lock();
        if (failure.empty())
            _commitsSynced = std::max(_commitsSynced, covered);
        else
            _syncFailure = failure;
        _syncDone.notify_all();
    }
}

std::string Database::SyncFiles(bool& isFirst, const Sync& sync) const {
    const auto failed = [](const std::string& what, int failure) { return what + ": " + std::strerror(failure); };
    sqlite3_file* log = nullptr;
    sqlite3_file_control(_syncing->handle, "main", SQLITE_FCNTL_JOURNAL_POINTER, static_cast<void*>(&log));
    const bool hasLog = log != nullptr && log->pMethods != nullptr;
    if (hasLog) {
        // The commits go into the log that SQLite opened. Once someone has removed it, or put another file in its
        // place, what they add is in no file that a power cut would leave, whatever syncs.
        struct stat atName{};
        if (::stat((_file.string() + "-wal").c_str(), &atName) != 0) return failed("its log was removed", errno);
        if (!_log || atName.st_dev != _log->device || atName.st_ino != _log->inode)
            return "its log was replaced by another file";
        if (const int failure = sync([log] { return SyncFile(log); }); failure != 0)
            return failed("its log cannot be synced", failure);
        if (!isFirst) return {};
    }
    // The first sync, or one without a log: the file holds what the log does not, and the folder holds both names.
    sqlite3_file* database = nullptr;
    sqlite3_file_control(_syncing->handle, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&database));
    if (const int failure = sync([database] { return SyncFile(database); }); failure != 0)
        return failed(_file.string() + " cannot be synced", failure);
    const std::filesystem::path folder = _file.parent_path();
    if (const int failure = sync([&folder] { return SyncFolder(folder); }); failure != 0)
        return failed("its folder cannot be synced", failure);
    isFirst = false;
    return {};
}

void Database::Keep(Mark mark) {
    std::unique_lock lock(_syncMutex);
    _syncDone.wait(lock, [&] { return _commitsSynced >= mark.commit || !_syncFailure.empty(); });
    if (_commitsSynced >= mark.commit) return;
    throw NotKept("The server's database cannot reach the disk: " + _syncFailure);
}

void Database::SyncWith(Sync sync) {
    const std::lock_guard lock(_syncMutex);
    _sync = std::move(sync);
}

std::unique_ptr<Database::Connection> Database::Open(int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(_file.c_str(), &opened, flags, nullptr);
    auto connection = std::make_unique<Connection>(opened);
    Check(result, opened);
    sqlite3_busy_timeout(opened, BusyMilliseconds);
    return connection;
}

void Database::ReleaseIdleCaches() {
    const std::lock_guard lock(_readersMutex);
    for (const std::unique_ptr<Connection>& reader : _idleReaders) sqlite3_db_release_memory(reader->handle);
}

Database::Connection& Database::Current() const {
    return reading.database == this ? *reading.connection : *_connection;
}

std::vector<Database::Row> Database::Run(Sql statement, const Row& values) {
    if (_recorded) {
        const std::lock_guard lock(_recordedMutex);
        _recorded->insert(statement.text);
    }
    Connection& connection = Current();
    int result = SQLITE_OK;
    sqlite3_stmt* prepared = connection.Prepared(statement.text, result);
    Check(result, connection.handle);
    // Ready for its next run, and holding no values or locks, however this one ends.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> reset(prepared, [](sqlite3_stmt* done) {
        sqlite3_reset(done);
        sqlite3_clear_bindings(done);
    });
    for (int index = 1; const Value& value : values) Check(Bind(prepared, index++, value), connection.handle);

    std::vector<Row> rows;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int index = 0; index < sqlite3_column_count(prepared); ++index) row.push_back(Column(prepared, index));
    }
    Check(result, connection.handle);
    return rows;
}

Value Database::One(Sql statement, const Row& values) {
    const std::vector<Row> rows = Run(statement, values);
    return rows.empty() ? Value() : rows.front().front();
}

bool Database::HasColumn(std::string_view table, std::string_view column) {
    return !One("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {std::string(table), std::string(column)})
                .IsNull();
}

Database::Mark Database::Commit(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
    } catch (...) {
        sqlite3_exec(_connection->handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Counted as begun before a reading can see it, and as made once all of it is in the log.
    Mark mark;
    {
        const std::lock_guard lock(_syncMutex);
        mark.commit = ++_commitsBegun;
    }
    const auto made = [&] {
        {
            const std::lock_guard lock(_syncMutex);
            _commitsMade = std::max(_commitsMade, mark.commit);
        }
        _syncWanted.notify_one();
    };
    try {
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection->handle, "ROLLBACK", nullptr, nullptr, nullptr);
        made();
        throw;
    }
    made();
    return mark;
}

void Database::InTransaction(const std::function<void()>& work) { Keep(Commit(work)); }

Database::Committed Database::InOneTransaction(const std::vector<std::function<void()>>& works) {
    std::vector<std::exception_ptr> failures(works.size());
    const Mark mark = Commit([&] {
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
    return {std::move(failures), mark};
}

void Database::Reading(const std::function<void()>& work) {
    Mark seen;
    Reading(work, seen);
}

void Database::Reading(const std::function<void()>& work, Mark& seen) {
    std::unique_ptr<Connection> connection;
    {
        const std::lock_guard lock(_readersMutex);
        if (!_idleReaders.empty()) {
            connection = std::move(_idleReaders.back());
            _idleReaders.pop_back();
        }
    }
    if (!connection) {
        connection = Open(SQLITE_OPEN_READONLY);
        // A reader of its own for each of a hundred workers: each keeps no more of the file than this, which the
        // system's own cache of the file stands behind.
        Check(sqlite3_exec(connection->handle, "PRAGMA cache_size = -512", nullptr, nullptr, nullptr),
              connection->handle);
    }
    reading = {this, connection.get()};
    const auto giveBack = [&] {
        reading = {};
        const std::lock_guard lock(_readersMutex);
        _idleReaders.push_back(std::move(connection));
    };
    try {
        Run("BEGIN");
        // Its snapshot begins with its first reading: every commit that it holds had begun by the end of this one.
        Run("PRAGMA schema_version");
        {
            const std::lock_guard lock(_syncMutex);
            seen.commit = _commitsBegun;
        }
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection->handle, "ROLLBACK", nullptr, nullptr, nullptr);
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
        Check(sqlite3_prepare_v2(_connection->handle, ("EXPLAIN QUERY PLAN " + statement).c_str(), -1, &prepared,
                                 nullptr),
              _connection->handle);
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
    if (result == SQLITE_READONLY && reading.database == this) throw NeedsWriting();
    throw std::runtime_error(message);
}

}  // namespace hv::standins
