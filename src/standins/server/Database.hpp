#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/records/Value.hpp"

struct sqlite3;

namespace hv::standins {

/// An SQLite file. Statements are literals and values are bound to their "?" marks, so no request can shape one.
/// Everything throws std::runtime_error on failure.
///
/// Writes go one transaction at a time through the connection of the database; readings run beside them and beside
/// each other, each on a connection of its own that only reads. A commit does not wait for the disk: the log is synced
/// on a thread of its own, once for all the commits made since the last sync, and `Keep` waits for the sync that holds
/// a commit, outside the transactions, so that the next commit need not wait for the disk as well. What the writes add
/// to the log is carried into the file on another thread, so that no commit waits for that either.
///
/// Its files are SQLite's alone: they are synced through SQLite's own handles, and no descriptor of them is opened and
/// closed beside, since closing one drops every lock of the process on the file, and another program's connection,
/// finding none, would take itself for the last one and remove the log. Another program may read it at any time.
class Database {
public:
    using Row = Value::Array;

    /// A connection, with the statements that it has prepared.
    class Connection;

    /// A statement of a reading that would write. It is no error, so that no handler that catches errors takes it.
    struct NeedsWriting {};

    /// A commit that the disk did not take, as far as anyone knows.
    struct NotKept : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The text of a statement, which has to be known when the program is compiled.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    /// How far the commits had come: a point in their order, which holds every commit before it.
    struct Mark {
        uint64_t commit = 0;
    };

    /// What each work of `InOneTransaction` did: a failure in its place, and the commit that holds what did not fail.
    struct Committed {
        std::vector<std::exception_ptr> failures;
        Mark mark;
    };

    /// Syncs one of the database's files: 0, or else an errno.
    using FileSync = std::function<int()>;
    /// How a file is synced: `sync` itself, but for a test that plays a disk, which may hold it back or fail it.
    using Sync = std::function<int(const FileSync& sync)>;

    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Takes and gives null, integers and text.
    std::vector<Row> Run(Sql statement, const Row& values = {});
    /// The first column of the first row, or null.
    Value One(Sql statement, const Row& values = {});
    /// Whether the table has a column of that name: false when there is no such table. For a folder of an earlier
    /// server, whose tables lack what later ones added.
    bool HasColumn(std::string_view table, std::string_view column);

    /// What `work` changes is kept only if it returns, and it returns once that is on the disk.
    void InTransaction(const std::function<void()>& work);
    /// Each work in one transaction: what a work that throws changed is undone alone, and its exception kept in its
    /// place. It returns once the transaction is committed, before the disk holds it (`Keep`). Throws when the commit
    /// fails, and then nothing of any is kept.
    Committed InOneTransaction(const std::vector<std::function<void()>>& works);
    /// `work` reads, from any thread, on a connection that only reads, what was committed when it began; a statement
    /// that would write throws NeedsWriting. `seen`, set before `work` runs, is how far the commits that it reads had
    /// come: what it read is on the disk once `Keep(seen)` returns.
    void Reading(const std::function<void()>& work);
    void Reading(const std::function<void()>& work, Mark& seen);

    /// Waits until the disk holds every commit up to `mark`. Throws NotKept when a sync failed before it got there:
    /// from then on what the disk holds of the later commits is not known, and no later mark is kept.
    void Keep(Mark mark);
    /// Lets go of what the connections that read, while none reads, keep of the file in their caches: for a server
    /// that has rested after many readings.
    void ReleaseIdleCaches();
    /// From now on syncs with `sync`: for a test that plays a disk that is slow or fails.
    void SyncWith(Sync sync);

    /// From now on keeps every statement that runs, so that a test can see how each is carried out.
    void RecordStatements();
    struct Plan {
        std::string statement;
        /// The lines of its EXPLAIN QUERY PLAN, its values taken as null.
        std::vector<std::string> steps;
    };
    std::vector<Plan> PlansOfRecordedStatements();

private:
    Connection& Current() const;
    void Check(int result, sqlite3* connection) const;
    std::unique_ptr<Connection> Open(int flags);
    static int NoteLogGrowth(void* database, sqlite3* connection, const char* name, int pages);
    void CarryLogIntoFile();
    /// The transaction of `work`, committed; the mark of its commit.
    Mark Commit(const std::function<void()>& work);
    void SyncLog();
    /// Syncs the log and, at the first sync or when there is no log, the database and its folder, the files through
    /// SQLite's own handles of them: empty, or what failed. A log that is no longer the one at its name fails.
    std::string SyncFiles(bool& isFirst, const Sync& sync) const;

    std::filesystem::path _file;
    std::unique_ptr<Connection> _connection;
    /// The syncer's, whose handles of the files it syncs.
    std::unique_ptr<Connection> _syncing;
    /// The log that SQLite opened, by its device and inode; none when the database keeps none.
    struct FileId {
        uint64_t device = 0;
        uint64_t inode = 0;
    };
    std::optional<FileId> _log;
    std::mutex _readersMutex;
    std::vector<std::unique_ptr<Connection>> _idleReaders;
    std::mutex _recordedMutex;
    std::optional<std::set<std::string>> _recorded;
    std::mutex _logMutex;
    std::condition_variable _logGrown;
    bool _isLogLong = false;
    bool _isClosing = false;

    std::mutex _syncMutex;
    std::condition_variable _syncWanted;
    std::condition_variable _syncDone;
    /// Commit 1 is what the files held when they were opened, which a kill may have left short of the disk.
    uint64_t _commitsBegun = 1;
    uint64_t _commitsMade = 1;
    uint64_t _commitsSynced = 0;
    /// What made a sync fail, once one has.
    std::string _syncFailure;
    Sync _sync;
    bool _isSyncClosing = false;

    /// Last, so that they start once everything else is there.
    std::thread _logCarrier;
    std::thread _syncer;
};

}  // namespace hv::standins
