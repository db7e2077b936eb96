#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

#include "editor/base/ILocalStorageService.hpp"
#include "editor/remote/BinaryRecord.hpp"
#include "editor/remote/EditorIdentity.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/Sftp.hpp"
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
    Answer Lock(const std::string& author, TimeSpan duration = 15min) { return Lock(editor, author, duration); }
    Answer Lock(StoreContext& in, const std::string& author, TimeSpan duration = 15min) {
        std::optional<Answer> answer;
        in.Get<IRemoteLocksService>().Lock(
            "VCSSyncLock", author, duration,
            [&](bool success, const std::string& error, DateTime end) { answer = Answer{success, error, end}; });
        EXPECT_TRUE(Pump(run, {&in}, [&] { return answer.has_value(); }));
        return answer.value_or(Answer{});
    }
    Answer UnLock(const std::string& author) { return UnLock(editor, author); }
    Answer UnLock(StoreContext& in, const std::string& author) {
        std::optional<Answer> answer;
        in.Get<IRemoteLocksService>().UnLock(
            "VCSSyncLock", author, [&](bool success, const std::string& error) { answer = Answer{success, error}; });
        EXPECT_TRUE(Pump(run, {&in}, [&] { return answer.has_value(); }));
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

// The holder is an editor, known by an identity its profile keeps: another designer signed in under the same name
// does not free it. A record of an earlier version names no editor, and its author's name decides.
TEST_F(RemoteLocksTest, OnlyTheEditorThatHoldsALockReleasesIt) {
    StoreContext other{server, "Ann"};
    ASSERT_TRUE(Lock(other, "Ann").success);
    const RemoteLockDTO held = Stored();
    EXPECT_EQ(held.Author, "Ann");
    EXPECT_EQ(files::ReadIfExists(other.Profile() / EditorIdentityFile), held.Holder);

    // Not this editor's to free: it stays held, and the caller goes on.
    EXPECT_TRUE(UnLock("Ann").success);
    EXPECT_TRUE(Stored().IsLocked);
    EXPECT_FALSE(Lock("Ann").success);

    EXPECT_TRUE(UnLock(other, "Ann").success);
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "VCSSyncLock.dat"));
    ASSERT_TRUE(Lock("Ann").success);
    EXPECT_NE(Stored().Holder, held.Holder);
    EXPECT_NE(Stored().LockTime, held.LockTime);
    EXPECT_TRUE(UnLock("Ben").success) << "the signed-in name does not matter to the editor that holds it";
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "VCSSyncLock.dat"));

    files::WriteNow(server.Root() / "VCSSyncLock.dat",
                    BinaryRecord<RemoteLockDTO>::Write({true, "Ben", Clock::UtcNow() + 60min}));
    EXPECT_TRUE(UnLock("Ann").success);
    EXPECT_TRUE(Stored().IsLocked);
    EXPECT_TRUE(UnLock("Ben").success);
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "VCSSyncLock.dat"));
}

TEST_F(RemoteLocksTest, OnlyAMissingOrUnreadableRecordIsFree) {
    EXPECT_TRUE(UnLock("Ann").success);
    files::WriteNow(server.Root() / "VCSSyncLock.dat", "no lock in here");
    EXPECT_TRUE(Lock("Ann").success);
    EXPECT_EQ(Stored().Author, "Ann");
    // A released record, as earlier versions left one, is free whatever its time.
    files::WriteNow(server.Root() / "VCSSyncLock.dat",
                    BinaryRecord<RemoteLockDTO>::Write({false, "Ben", Clock::UtcNow() + 60min}));
    EXPECT_TRUE(Lock("Ann").success);
    EXPECT_TRUE(Stored().IsLocked);
    EXPECT_EQ(Stored().Author, "Ann");

    // A store that cannot be asked may hide a held lock.
    server.Stop();
    const Answer unreachable = Lock("Ben");
    EXPECT_FALSE(unreachable.success);
    EXPECT_FALSE(unreachable.error.empty());
    EXPECT_FALSE(UnLock("Ann").success);
    server.Start();
    EXPECT_EQ(Stored().Author, "Ann");
}

// Two designers asking in the same frame: the store lets exactly one of them have the lock, whether the name is
// free or holds a lock that ran out, and moving records aside leaves nothing else behind.
TEST_F(RemoteLocksTest, TwoDesignersRacingForALockGetItOnce) {
    StoreContext other{server, "Ben"};
    for (const bool isRunOut : {false, true}) {
        if (isRunOut)
            files::WriteNow(server.Root() / "VCSSyncLock.dat",
                            BinaryRecord<RemoteLockDTO>::Write({true, "Cid", Clock::UtcNow() - 1min}));
        std::optional<Answer> ann, ben;
        editor.Get<IRemoteLocksService>().Lock(
            "VCSSyncLock", "Ann", 15min, [&](bool ok, const std::string& e, DateTime t) { ann = Answer{ok, e, t}; });
        other.Get<IRemoteLocksService>().Lock(
            "VCSSyncLock", "Ben", 15min, [&](bool ok, const std::string& e, DateTime t) { ben = Answer{ok, e, t}; });
        ASSERT_TRUE(Pump(run, {&editor, &other}, [&] { return ann && ben; }));

        EXPECT_NE(ann->success, ben->success) << ann->error << " / " << ben->error;
        const Answer& winner = ann->success ? *ann : *ben;
        const Answer& loser = ann->success ? *ben : *ann;
        const std::string holder = ann->success ? "Ann" : "Ben";
        EXPECT_EQ(Stored().Author, holder);
        EXPECT_EQ(loser.error, "Locked by " + holder);
        EXPECT_EQ(loser.endTime, winner.endTime);

        // The refused one's temporary file is removed after its answer.
        ASSERT_TRUE(Pump(run, {&editor, &other}, [] { return Sftp::PendingCount() == 0; }));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(server.Root()))
            if (entry.path().filename().string().starts_with("VCSSyncLock")) names.push_back(entry.path().filename());
        EXPECT_THAT(names, testing::ElementsAre("VCSSyncLock.dat"));
        std::optional<Answer> released;
        (ann->success ? editor : other)
            .Get<IRemoteLocksService>()
            .UnLock("VCSSyncLock", holder, [&](bool ok, const std::string& e) { released = Answer{ok, e}; });
        ASSERT_TRUE(Pump(run, {&editor, &other}, [&] { return released.has_value(); }));
        EXPECT_TRUE(released->success) << released->error;
        EXPECT_FALSE(std::filesystem::exists(server.Root() / "VCSSyncLock.dat"));
    }
}

// A file under the lock's name that is larger than a lock can be is no lock to read: taking, checking and releasing
// each refuse it by its size, saying so, and leave it as it is.
TEST_F(RemoteLocksTest, ALockFileLargerThanALockCanBeIsRefusedAndLeftAsItIs) {
    const std::string oversized(RemoteLocksService::LargestRecord + 1, '\x7f');
    files::WriteNow(server.Root() / "VCSSyncLock.dat", oversized);
    const Answer taken = Lock("Ann");
    EXPECT_FALSE(taken.success);
    std::optional<Answer> checked;
    editor.Get<IRemoteLocksService>().CheckHeld(
        "VCSSyncLock", "Ann", [&](bool success, const std::string& error) { checked = Answer{success, error}; });
    ASSERT_TRUE(Pump(run, {&editor}, [&] { return checked.has_value(); }));
    for (const Answer& answer : {taken, *checked, UnLock("Ann")}) {
        EXPECT_FALSE(answer.success);
        EXPECT_TRUE(IRemoteStorageService::IsTooLarge(answer.error)) << answer.error;
        EXPECT_THAT(answer.error, testing::HasSubstr("\"VCSSyncLock.dat\" on the store is refused by its size"));
        EXPECT_THAT(answer.error, testing::HasSubstr("65536 bytes"));
    }
    ASSERT_TRUE(Pump(run, {&editor}, [] { return Sftp::PendingCount() == 0; }));
    EXPECT_EQ(files::ReadIfExists(server.Root() / "VCSSyncLock.dat"), oversized);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(server.Root()))
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::ElementsAre("VCSSyncLock.dat")) << "nothing moved aside or written beside it";
}

/// The shared store, where another designer's new lock takes the name just before the record read is moved aside.
struct StoreWhereALockSlipsIn final : IRemoteStorageService {
    StoreWhereALockSlipsIn(IRemoteStorageService& store, std::filesystem::path lockFile, std::string slipped)
        : store(store), lockFile(std::move(lockFile)), slipped(std::move(slipped)) {}
    void LoadAtMost(const std::string& path, size_t largest, TextLoaded done) override {
        store.LoadAtMost(path, largest, std::move(done));
    }
    void Upload(const std::string& path, const std::string& data, Done done) override {
        store.Upload(path, data, std::move(done));
    }
    void LoadTexture(const std::string& path, TextureLoaded done) override { store.LoadTexture(path, std::move(done)); }
    void Delete(const std::string& path, Done done) override { store.Delete(path, std::move(done)); }
    void Create(const std::string& path, const std::string& data, Done done) override {
        store.Create(path, data, std::move(done));
    }
    void Rename(const std::string& path, const std::string& newPath, Done done) override {
        if (!std::exchange(hasSlipped, true)) files::WriteNow(lockFile, slipped);
        store.Rename(path, newPath, std::move(done));
    }
    void Dispose() override {}
    std::string AsideName(const std::string& path) override { return store.AsideName(path); }

    IRemoteStorageService& store;
    std::filesystem::path lockFile;
    std::string slipped;
    bool hasSlipped = false;
};

// Releasing reads the own lock, then moves it aside; a lock that another designer took in between is what was moved,
// and it goes back under the name instead of being deleted.
TEST_F(RemoteLocksTest, ALockTakenBetweenTheReadAndTheMoveAsideIsPutBack) {
    StoreWhereALockSlipsIn store(editor.Get<IRemoteStorageService>(), server.Root() / "VCSSyncLock.dat",
                                 BinaryRecord<RemoteLockDTO>::Write({true, "Ben", Clock::UtcNow() + 15min, "ben"}));
    Injector injector;
    injector.Map<IRemoteStorageService>().ToValue(store);
    injector.Map<ILocalStorageService>().ToValue(editor.Get<ILocalStorageService>());
    RemoteLocksService locks;
    injector.Inject(locks);
    std::optional<Answer> taken;
    locks.Lock("VCSSyncLock", "Ann", 15min,
               [&](bool ok, const std::string& e, DateTime t) { taken = Answer{ok, e, t}; });
    ASSERT_TRUE(Pump(run, {&editor}, [&] { return taken.has_value(); }));
    ASSERT_TRUE(taken->success) << taken->error;
    ASSERT_FALSE(store.hasSlipped);

    std::optional<Answer> released;
    locks.UnLock("VCSSyncLock", "Ann", [&](bool ok, const std::string& e) { released = Answer{ok, e}; });
    ASSERT_TRUE(Pump(run, {&editor}, [&] { return released.has_value() && Sftp::PendingCount() == 0; }));

    EXPECT_TRUE(store.hasSlipped);
    EXPECT_TRUE(released->success) << released->error;
    ASSERT_TRUE(std::filesystem::exists(server.Root() / "VCSSyncLock.dat"))
        << "the lock that slipped in is back under its name";
    EXPECT_TRUE(Stored().IsLocked);
    EXPECT_EQ(Stored().Author, "Ben");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(server.Root()))
        if (entry.path().filename().string().starts_with("VCSSyncLock")) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::ElementsAre("VCSSyncLock.dat"));
}

}  // namespace
}  // namespace hv::editor::test
