#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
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
/// each other, each on a connection of its own that only reads. What the writes add to the log is carried into the
/// file on a thread of its own, so that no commit waits for it.
class Database {
public:
    using Row = Value::Array;

    /// A connection, with the statements that it has prepared.
    class Connection;

    /// A statement of a reading that would write. It is no error, so that no handler that catches errors takes it.
    struct NeedsWriting {};

    /// The text of a statement, which has to be known when the program is compiled.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// Takes and gives null, integers and text.
    std::vector<Row> Run(Sql statement, const Row& values = {});
    /// The first column of the first row, or null.
    Value One(Sql statement, const Row& values = {});

    /// What `work` changes is kept only if it returns.
    void InTransaction(const std::function<void()>& work);
    /// Each work in one transaction, so that one wait for the disk serves them all: what a work that throws changed
    /// is undone alone, and its exception kept in its place in the result. Throws when the commit fails, and then
    /// nothing of any is kept.
    std::vector<std::exception_ptr> InOneTransaction(const std::vector<std::function<void()>>& works);
    /// `work` reads, from any thread, on a connection that only reads, what was committed when it began; a statement
    /// that would write throws NeedsWriting.
    void Reading(const std::function<void()>& work);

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

    std::filesystem::path _file;
    std::unique_ptr<Connection> _connection;
    std::mutex _readersMutex;
    std::vector<std::unique_ptr<Connection>> _idleReaders;
    std::mutex _recordedMutex;
    std::optional<std::set<std::string>> _recorded;
    std::mutex _logMutex;
    std::condition_variable _logGrown;
    bool _isLogLong = false;
    bool _isClosing = false;
    /// Last, so that it starts once everything else is there.
    std::thread _logCarrier;
};

}  // namespace hv::standins
