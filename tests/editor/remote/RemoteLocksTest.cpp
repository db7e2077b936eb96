#include <gmock/gmock.h>

#include <chrono>
#include <optional>

#include "editor/library/BinaryRecord.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/Files.hpp"
#include "tests/editor/support/StoreContext.hpp"

namespace hv::editor::test {
namespace {

using namespace std::chrono_literals;

struct Answer {
    bool success = false;
    std::string error;
    DateTime endTime;
};

class RemoteLocksTest : public testing::Test {
protected:
    Answer Lock(const std::string& author, TimeSpan duration = 15min) {
        std::optional<Answer> answer;
        editor.Get<IRemoteLocksService>().Lock(
            "VCSSyncLock", author, duration,
            [&](bool success, const std::string& error, DateTime end) { answer = Answer{success, error, end}; });
        EXPECT_TRUE(Pump(run, {&editor}, [&] { return answer.has_value(); }));
        return answer.value_or(Answer{});
    }
    Answer UnLock(const std::string& author) {
        std::optional<Answer> answer;
        editor.Get<IRemoteLocksService>().UnLock(
            "VCSSyncLock", author, [&](bool success, const std::string& error) { answer = Answer{success, error}; });
        EXPECT_TRUE(Pump(run, {&editor}, [&] { return answer.has_value(); }));
        return answer.value_or(Answer{});
    }
    RemoteLockDTO Stored() const {
        return BinaryRecord<RemoteLockDTO>::Read(files::ReadIfExists(server.Root() / "VCSSyncLock.dat").value_or(""));
    }

    hv::test::TestRun run;
    hv::test::SftpServer server;
    StoreContext editor{server, "Ann"};
};

TEST_F(RemoteLocksTest, AHeldLockRefusesEveryoneUntilItRunsOut) {
    const DateTime start = Clock::UtcNow();
    const Answer taken = Lock("Ann");
    ASSERT_TRUE(taken.success) << taken.error;
    EXPECT_EQ(taken.endTime, Stored().LockTime);
    EXPECT_GE(taken.endTime, start + 15min);
    EXPECT_TRUE(Stored().IsLocked);

    for (const char* user : {"Ben", "Ann"}) {
        const Answer refused = Lock(user);
        EXPECT_FALSE(refused.success) << user;
        EXPECT_EQ(refused.error, "Locked by Ann") << user;
        EXPECT_EQ(refused.endTime, taken.endTime) << user;
    }
    // At its very end the lock counts as run out.
    Clock::Skip(taken.endTime - Clock::UtcNow());
    EXPECT_TRUE(Lock("Ben").success);
    EXPECT_EQ(Stored().Author, "Ben");
}

TEST_F(RemoteLocksTest, OnlyTheHolderReleasesALock) {
    ASSERT_TRUE(Lock("Ben").success);
    const RemoteLockDTO held = Stored();

    // Another user's lock is not theirs to free: it stays held, and the caller goes on.
    EXPECT_TRUE(UnLock("Ann").success);
    EXPECT_TRUE(Stored().IsLocked);
    EXPECT_FALSE(Lock("Ann").success);

    EXPECT_TRUE(UnLock("Ben").success);
    const RemoteLockDTO released = Stored();
    EXPECT_FALSE(released.IsLocked);
    EXPECT_EQ(released.Author, held.Author);
    EXPECT_EQ(released.LockTime, held.LockTime);
    EXPECT_TRUE(Lock("Ann").success);
}

TEST_F(RemoteLocksTest, OnlyAMissingOrUnreadableRecordIsFree) {
    EXPECT_TRUE(UnLock("Ann").success);
    files::WriteNow(server.Root() / "VCSSyncLock.dat", "no lock in here");
    EXPECT_TRUE(Lock("Ann").success);

    // A store that cannot be asked may hide a held lock.
    server.Stop();
    const Answer unreachable = Lock("Ben");
    EXPECT_FALSE(unreachable.success);
    EXPECT_FALSE(unreachable.error.empty());
    EXPECT_FALSE(UnLock("Ann").success);
    server.Start();
    EXPECT_EQ(Stored().Author, "Ann");
}

}  // namespace
}  // namespace hv::editor::test
