#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>

#include "platform/storage/Folders.hpp"
#include "standins/server/Database.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using standins::Database;

/// A disk whose syncs wait until the test lets them through, and then succeed or fail.
struct HeldDisk {
    Database::Sync Sync() {
        return [this](const Database::FileSync& sync) {
            std::unique_lock lock(mutex);
            ++begun;
            changed.notify_all();
            changed.wait(lock, [this] { return isOpen; });
            return failure != 0 ? failure : sync();
        };
    }
    void Hold() {
        const std::lock_guard lock(mutex);
        isOpen = false;
    }
    void Let(int result = 0) {
        const std::lock_guard lock(mutex);
        isOpen = true;
        failure = result;
        changed.notify_all();
    }
    /// Waits until a sync has begun since `count` had.
    void AwaitSyncAfter(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return begun > count; });
    }
    int Begun() {
        const std::lock_guard lock(mutex);
        return begun;
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool isOpen = true;
    int failure = 0;
    int begun = 0;
};

Database::Mark Insert(Database& database, int64_t value) {
    const Database::Committed committed =
        database.InOneTransaction({[&] { database.Run("INSERT INTO kept VALUES (?)", {value}); }});
    EXPECT_EQ(committed.failures, std::vector<std::exception_ptr>(1));
    return committed.mark;
}

TEST(ServerDatabase, AWriteIsKeptOnlyOnceASyncAfterItsCommitHasReturnedAndNeverAfterOneFailed) {
    const TestRun run;
    HeldDisk disk;
    Database database(Folders::Temporary() / "server.db");
    EXPECT_EQ(database.One("PRAGMA journal_mode").AsString(), "wal");
    // NORMAL: the commit does not wait for the disk; SQLite still syncs the log before carrying it into the file.
    EXPECT_EQ(database.One("PRAGMA synchronous").AsInt64(), 1);
    database.SyncWith(disk.Sync());
    database.InTransaction([&] { database.Run("CREATE TABLE kept (value INTEGER)"); });

    // Committed and seen, but not kept while the disk holds the sync back; what a reading saw waits for it too.
    disk.Hold();
    const int before = disk.Begun();
    const Database::Mark first = Insert(database, 1);
    disk.AwaitSyncAfter(before);
    Database::Mark seen;
    database.Reading([&] { EXPECT_EQ(database.One("SELECT count(*) FROM kept").AsInt64(), 1); }, seen);
    EXPECT_GE(seen.commit, first.commit);
    auto kept = std::async(std::launch::async, [&] { database.Keep(first); });
    auto read = std::async(std::launch::async, [&] { database.Keep(seen); });
    EXPECT_EQ(kept.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    disk.Let();
    kept.get();
    read.get();

    // A sync that fails keeps nothing of its commits, nor of any after them, even once the disk syncs again.
    disk.Hold();
    const int beforeFailure = disk.Begun();
    const Database::Mark failed = Insert(database, 2);
    disk.AwaitSyncAfter(beforeFailure);
    disk.Let(EIO);
    EXPECT_THROW(database.Keep(failed), Database::NotKept);
    disk.Let(0);
    EXPECT_THROW(database.Keep(Insert(database, 3)), Database::NotKept);
    EXPECT_THROW(database.InTransaction([&] { database.Run("INSERT INTO kept VALUES (4)"); }), Database::NotKept);
    EXPECT_NO_THROW(database.Keep(first)) << "it was on the disk before";
}

/// Whether this process holds a POSIX lock on `file`, as SQLite does on a database while a connection has it open: the
/// lock that tells another program's connection that it is not the last one, which would remove the log on closing.
bool HoldsALockOn(const std::filesystem::path& file) {
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0) return false;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, process, id;
        fields >> number >> kind >> mode >> access >> process >> id;
        if (kind == "POSIX" && process == std::to_string(::getpid()) &&
            id.ends_with(":" + std::to_string(status.st_ino)))
            return true;
    }
    return false;
}

TEST(ServerDatabase, KeepsSQLitesLockOnItsFileThroughItsSyncsAndAnotherOfThisProcessThatComesAndGoes) {
    const TestRun run;
    const std::filesystem::path file = Folders::Temporary() / "server.db";
    Database database(file);
    database.InTransaction([&] { database.Run("CREATE TABLE kept (value INTEGER)"); });
    EXPECT_TRUE(HoldsALockOn(file)) << "after its first syncs";
    {
        Database another(file);
        another.InTransaction([&] { another.Run("INSERT INTO kept VALUES (1)"); });
    }
    EXPECT_TRUE(HoldsALockOn(file)) << "after another database of this process opened it, synced it and closed it";
    database.Keep(Insert(database, 2));
    EXPECT_TRUE(HoldsALockOn(file));
    EXPECT_EQ(database.One("SELECT count(*) FROM kept").AsInt64(), 2);
}

TEST(ServerDatabase, KeepsNothingOnceItsLogIsRemoved) {
    const TestRun run;
    const std::filesystem::path file = Folders::Temporary() / "server.db";
    Database database(file);
    database.InTransaction([&] { database.Run("CREATE TABLE kept (value INTEGER)"); });
    // What it writes from now on goes into a file that has no name, which nothing finds after a crash.
    std::filesystem::remove(file.string() + "-wal");
    EXPECT_THROW(database.Keep(Insert(database, 1)), Database::NotKept);
}

}  // namespace
}  // namespace hv::test
