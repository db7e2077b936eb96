#include <gmock/gmock.h>

#include "platform/storage/Folders.hpp"
#include "standins/server/Database.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using standins::Database;

TEST(ServerDatabase, AnAnsweredWriteIsOnTheDiskBeforeTheAnswerGoes) {
    const TestRun run;
    Database database(Folders::Temporary() / "server.db");
    EXPECT_EQ(database.One("PRAGMA journal_mode").AsString(), "wal");
    // FULL: each commit waits for the write-ahead log to reach the disk, so a power cut keeps what was answered.
    EXPECT_EQ(database.One("PRAGMA synchronous").AsInt64(), 2);
}

}  // namespace
}  // namespace hv::test
