#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

#include "editor/base/LocalStorageService.hpp"
#include "editor/remote/EditorIdentity.hpp"
#include "editor/remote/RemoteLocksService.hpp"
#include "editor/remote/SFTPRemoteStorageService.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/net/SftpNames.hpp"
#include "platform/records/Fields.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Texture.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/editor/document/DocumentFixture.hpp"
#include "tests/editor/support/StoreFixture.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
    bool success = false;
    std::string error;
    std::string text;
};

struct LockRecord {
    bool IsLocked = false;
    std::string Author;
    static void Describe(Fields<LockRecord>& f) {
        f("IsLocked", &LockRecord::IsLocked);
        f("Author", &LockRecord::Author);
    }
};

struct OtherRecord {
    int32_t Count = 0;
    static void Describe(Fields<OtherRecord>& f) { f("Count", &OtherRecord::Count); }
};

class RemoteStorageTest : public testing::Test {
protected:
    RemoteStorageTest() {
        configs->config.SMTP = StoreSettings(server);
        injector.Map<ILevelEditorConfigsService>().ToValue(std::shared_ptr<ILevelEditorConfigsService>(configs));
        injector.Map<ILocalStorageService>().ToValue(std::shared_ptr<ILocalStorageService>(local));
        store = injector.Make<SFTPRemoteStorageService>();
    }

    Outcome Wait(std::optional<Outcome>& outcome) {
        EXPECT_TRUE(StepUntil(run, [&] { return outcome.has_value(); }));
        return outcome.value_or(Outcome{});
    }
    Outcome Load(const std::string& path) {
        std::optional<Outcome> outcome;
        store->Load(path, [&](bool success, const std::string& error, const std::string& text) {
            outcome = Outcome{success, error, text};
        });
        return Wait(outcome);
    }
    Outcome Upload(const std::string& path, const std::string& text) {
        std::optional<Outcome> outcome;
        store->Upload(path, text, [&](bool success, const std::string& error) { outcome = Outcome{success, error}; });
        return Wait(outcome);
    }
    Outcome Create(const std::string& path, const std::string& text) {
        std::optional<Outcome> outcome;
        store->Create(path, text, [&](bool success, const std::string& error) { outcome = Outcome{success, error}; });
        return Wait(outcome);
    }
    Outcome Rename(const std::string& path, const std::string& newPath) {
        std::optional<Outcome> outcome;
        store->Rename(path, newPath,
                      [&](bool success, const std::string& error) { outcome = Outcome{success, error}; });
        return Wait(outcome);
    }
    Outcome Delete(const std::string& path) {
        std::optional<Outcome> outcome;
        store->Delete(path, [&](bool success, const std::string& error) { outcome = Outcome{success, error}; });
        return Wait(outcome);
    }

    /// Gives this editor a known identity, which the names of its uploads carry.
    std::string UseIdentity() {
        const std::string identity = "5d0c2c4e-7f3a-4d61-9a3e-2b7c0f1e8a90";
        files::WriteNow(persistent.Path() / EditorIdentityFile, identity);
        return identity;
    }
    /// The working copies' folder on the store, made.
    std::filesystem::path WorkingCopyFolder() {
        configs->config.WorkingCopyLevelsPath = "WorkingCopy";
        const std::filesystem::path folder = server.Root() / "WorkingCopy";
        std::filesystem::create_directories(folder);
        return folder;
    }

    hv::test::TestRun run;
    hv::test::SftpServer server;
    ScratchFolder persistent;
    ScratchFolder shipped;
    std::shared_ptr<FixedConfigs> configs = std::make_shared<FixedConfigs>();
    std::shared_ptr<LocalStorageService> local =
        std::make_shared<LocalStorageService>(persistent.Path(), shipped.Path());
    Injector injector;
    std::shared_ptr<SFTPRemoteStorageService> store;
};

TEST_F(RemoteStorageTest, FilesGoUnderTheRootAndComeBack) {
    ASSERT_TRUE(Upload("Manifest.json", "a first, longer text").success);
    ASSERT_TRUE(Upload("Manifest.json", "second").success);
    EXPECT_EQ(files::ReadIfExists(server.Root() / "Manifest.json"), "second");
    EXPECT_EQ(Load("Manifest.json").text, "second");

    const std::string rooted = (server.Root().parent_path() / "beside.txt").string();
    ASSERT_TRUE(Upload(rooted, "beside").success);
    EXPECT_EQ(files::ReadIfExists(rooted), "beside");

    EXPECT_TRUE(Delete("Manifest.json").success);
    const Outcome gone = Load("Manifest.json");
    EXPECT_FALSE(gone.success);
    EXPECT_TRUE(IRemoteStorageService::IsNotFound(gone.error)) << gone.error;
    EXPECT_TRUE(gone.text.empty());
    EXPECT_FALSE(Delete("Manifest.json").success);
    // The store's folders are made when it is set up, and the error names the one that is missing.
    const Outcome noFolder = Upload("NoFolder/Manifest.json", "text");
    EXPECT_FALSE(noFolder.success);
    EXPECT_TRUE(IRemoteStorageService::IsNotFound(noFolder.error)) << noFolder.error;
    EXPECT_THAT(noFolder.error, HasSubstr("the store has no folder \"" + (server.Root() / "NoFolder").string() + "\""))
        << noFolder.error;
}

// A create or a rename never replaces a file: the server refuses the name, which is told apart, and nothing of the
// refused call stays behind.
TEST_F(RemoteStorageTest, CreateAndRenameNeverReplaceAFile) {
    ASSERT_TRUE(Create("Lock.dat", "first").success);
    const Outcome taken = Create("Lock.dat", "second");
    EXPECT_FALSE(taken.success);
    EXPECT_TRUE(IRemoteStorageService::IsExisting(taken.error)) << taken.error;
    EXPECT_TRUE(StepUntil(run, [] { return Sftp::PendingCount() == 0; }));
    EXPECT_EQ(files::ReadIfExists(server.Root() / "Lock.dat"), "first");

    ASSERT_TRUE(Create("Other.dat", "other").success);
    const Outcome onto = Rename("Other.dat", "Lock.dat");
    EXPECT_TRUE(IRemoteStorageService::IsExisting(onto.error)) << onto.error;
    EXPECT_TRUE(Rename("Lock.dat", "Aside.dat").success);
    EXPECT_TRUE(IRemoteStorageService::IsNotFound(Rename("Lock.dat", "Aside2.dat").error));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(server.Root()))
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("Aside.dat", "Other.dat"));
    EXPECT_EQ(files::ReadIfExists(server.Root() / "Aside.dat"), "first");
}

TEST_F(RemoteStorageTest, RecordsKeepTheirType) {
    std::optional<Outcome> uploaded;
    store->Upload("VCSSyncLock.dat", LockRecord{true, "Ann"},
                  [&](bool success, const std::string& error) { uploaded = Outcome{success, error}; });
    ASSERT_TRUE(Wait(uploaded).success);

    std::shared_ptr<LockRecord> lock;
    std::optional<Outcome> read;
    store->Load<LockRecord>("VCSSyncLock.dat", [&](bool success, const std::string& error, auto record) {
        read = Outcome{success, error};
        lock = std::move(record);
    });
    ASSERT_TRUE(Wait(read).success);
    EXPECT_EQ(lock->Author, "Ann");

    std::optional<Outcome> other;
    store->Load<OtherRecord>("VCSSyncLock.dat", [&](bool success, const std::string& error, const auto& record) {
        other = Outcome{success && record, error};
    });
    EXPECT_FALSE(Wait(other).success);
}

TEST_F(RemoteStorageTest, CallsBackToBackAllComplete) {
    int done = 0;
    for (const char* name : {"a.json", "b.json", "c.json"})
        store->Upload(name, std::string(name), [&](bool success, const std::string&) { done += success ? 1 : 100; });
    EXPECT_TRUE(StepUntil(run, [&] { return done >= 3; }));
    EXPECT_EQ(done, 3);
}

// A store that refuses a write: the error names the file, what was being done to it, and the folder.
TEST_F(RemoteStorageTest, AWriteTheStoreRefusesNamesTheFileAndItsFolder) {
    std::filesystem::create_directories(server.Root() / "Published");
    ASSERT_TRUE(Upload("Published/a.json", "old").success);
    server.SetReadOnly(true);
    const Outcome refused = Upload("Published/a.json", "new");
    EXPECT_FALSE(refused.success);
    EXPECT_THAT(refused.error,
                StartsWith("Cannot write \"Published/a.json\": the store does not let the user \"" + server.UserName() +
                           "\" change its folder " + (server.Root() / "Published").string() + " ("));
    EXPECT_THAT(refused.error, HasSubstr("Permission denied"));
    EXPECT_EQ(Load("Published/a.json").text, "old");
    server.SetReadOnly(false);
    EXPECT_TRUE(Upload("Published/a.json", "new").success);
}

/// The names in the folder that uploads of `owner` write or keep.
std::vector<std::string> LeftoversIn(const std::filesystem::path& folder, const std::string& owner) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (SftpNames::IsTemporaryOf(entry.path().filename().string(), owner)) names.push_back(entry.path().filename());
    return names;
}

// A designer killed in the middle of an upload leaves its temporary file on the store, named after the editor and
// its run. The next run of that editor takes it away at its first call to the store, whatever the call, and the
// store's copy of the level stays as it was; another editor's upload in flight stays.
TEST_F(RemoteStorageTest, WhatAKilledUploadLeftIsRemovedByTheNextRunOfItsEditorAlone) {
    const std::string mine = UseIdentity();
    const std::filesystem::path folder = WorkingCopyFolder();
    files::WriteNow(folder / "level.json", "old");
    const std::string othersInFlight = Sftp::TemporaryName("level.json", "0b9e6d1c-2a4f-4c83-8e57-6f1d2c3b4a50");
    files::WriteNow(folder / othersInFlight, "");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The designer's editor, until the parent kills it.
        store->Upload("WorkingCopy/level.json", std::string(128 << 20, 'x'), [](bool, const std::string&) {});
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < end) run.Step();
        ::_exit(1);
    }
    // The kill comes as soon as the upload has begun to write.
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (LeftoversIn(folder, mine).empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(LeftoversIn(folder, mine).size(), 1u) << "the killed upload left its temporary file";

    EXPECT_EQ(Load("WorkingCopy/level.json").text, "old");
    EXPECT_TRUE(StepUntil(run, [&] { return LeftoversIn(folder, mine).empty() && Sftp::PendingCount() == 0; }));
    EXPECT_THAT(LeftoversIn(folder, mine), testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(folder / othersInFlight))
        << "another editor's upload is not this one's to take";

    // The temporary names of this editor's uploads carry its identity, and those of this run are never taken.
    ASSERT_TRUE(Upload("WorkingCopy/level.json", "done").success);
    EXPECT_EQ(files::ReadIfExists(folder / "level.json"), "done");
}

// Two windows of the editor on one profile share its identity: the second, starting while the first uploads a large
// level, takes none of that upload for a leftover, and the store ends with the one whole new copy of the level.
TEST_F(RemoteStorageTest, ASecondEditorOnTheSameProfileLeavesAnUploadInFlightAlone) {
    const std::string mine = UseIdentity();
    const std::filesystem::path folder = WorkingCopyFolder();
    files::WriteNow(folder / "level.json", "old");

    const std::filesystem::path swept = persistent.Path() / "swept";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The second window: its first call to the store, once the first window's upload is writing, sweeps the
        // folders; then it leaves a mark beside the profile.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (LeftoversIn(folder, mine).empty() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::optional<bool> loaded;
        store->Load("WorkingCopy/level.json",
                    [&](bool success, const std::string&, const std::string&) { loaded = success; });
        const bool isSwept = StepUntil(run, [&] { return loaded && Sftp::PendingCount() == 0; });
        files::WriteNow(swept, "");
        ::_exit(isSwept && loaded.value_or(false) ? 0 : 1);
    }
    const std::string level(64 << 20, 'n');
    std::optional<Outcome> outcome;
    bool isSweptFirst = false;
    store->Upload("WorkingCopy/level.json", level, [&](bool success, const std::string& error) {
        outcome = Outcome{success, error};
        isSweptFirst = std::filesystem::exists(swept);
    });
    EXPECT_TRUE(StepUntil(run, [&] { return outcome && Sftp::PendingCount() == 0; }, 100000));
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second window reads the level and sweeps";
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(isSweptFirst) << "the upload ended before the second window had swept: make it larger";
    EXPECT_TRUE(outcome->success) << outcome->error;
    EXPECT_TRUE(files::ReadIfExists(folder / "level.json") == level) << "the one whole copy, the new one";
    EXPECT_THAT(LeftoversIn(folder, mine), testing::IsEmpty());
}

// An upload cut between its two renames leaves the level's old file under a kept name, and the new bytes beside it.
// The next run reads the kept copy as the level's own and keeps it through its sweep; the next upload puts the level
// back in its place, and a later run then takes what the cut one left.
TEST_F(RemoteStorageTest, AnUploadCutBetweenItsRenamesLeavesTheLevelReadable) {
    const std::string mine = UseIdentity();
    const std::filesystem::path folder = WorkingCopyFolder();
    // The run that was cut: this machine, a process that is no longer running.
    const std::string running = Sftp::TemporaryName("f", mine);
    const std::string run = running.substr(std::string("f.incoming-" + mine + "-").size());
    const std::string ended = run.substr(0, run.find('.')) + ".999999.1-" + std::string(16, 'c');
    files::WriteNow(folder / ("level.json.previous-" + mine + "-" + ended), "old");
    files::WriteNow(folder / ("level.json.incoming-" + mine + "-" + ended), "new");

    const Outcome read = Load("WorkingCopy/level.json");
    EXPECT_TRUE(read.success) << read.error;
    EXPECT_EQ(read.text, "old");
    EXPECT_TRUE(StepUntil(this->run, [&] { return Sftp::PendingCount() == 0; }));
    EXPECT_THAT(LeftoversIn(folder, mine), testing::ElementsAre("level.json.previous-" + mine + "-" + ended))
        << "the kept copy is the level while its file is not there";

    ASSERT_TRUE(Upload("WorkingCopy/level.json", "newer").success);
    EXPECT_EQ(Load("WorkingCopy/level.json").text, "newer");
    std::optional<SftpResult> removed;
    Sftp::RemoveLeftovers(server.Endpoint(), folder.string(), mine,
                          [&](const SftpResult& result) { removed = result; });
    EXPECT_TRUE(StepUntil(this->run, [&] { return removed && Sftp::PendingCount() == 0; }));
    EXPECT_THAT(LeftoversIn(folder, mine), testing::IsEmpty());
    EXPECT_EQ(files::ReadIfExists(folder / "level.json"), "newer");
}

// The editor's start asks for every element's picture at once. They go over the few kept connections, and a load
// lists their folder once: a picture that the listing shows missing is answered so without a read. A later load
// lists again and finds what came since.
TEST_F(RemoteStorageTest, ALoadOfManyPicturesListsTheirFolderOnceOverTheKeptConnections) {
    constexpr int Open = 3;
    constexpr int Listing = 11;
    server.PassTransfersThrough();
    const int sessions = server.SessionCount();
    const auto loadAll = [&](const std::vector<std::string>& paths) {
        std::vector<std::optional<Outcome>> outcomes(paths.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            store->LoadTexture(paths[i], [&outcomes, i](bool success, const std::string& error,
                                                        const std::shared_ptr<Texture>& texture) {
                outcomes[i] = Outcome{success && texture != nullptr, error};
            });
        }
        EXPECT_TRUE(StepUntil(run, [&] {
            return std::ranges::all_of(outcomes, [](const auto& outcome) { return outcome.has_value(); });
        }));
        std::vector<Outcome> done;
        for (const auto& outcome : outcomes) done.push_back(outcome.value_or(Outcome{false, "no answer"}));
        return done;
    };
    std::vector<std::string> missing;
    for (int i = 0; i < 120; ++i) missing.push_back(fmt::format("ElementsTextures/Element{}_None_1.png", i));
    for (const Outcome& outcome : loadAll(missing)) {
        EXPECT_FALSE(outcome.success);
        EXPECT_TRUE(IRemoteStorageService::IsNotFound(outcome.error)) << outcome.error;
    }
    EXPECT_TRUE(StepUntil(run, [&] { return Sftp::PendingCount() == 0; }));
    EXPECT_LE(server.SessionCount() - sessions, static_cast<int>(Sftp::MostConnections));
    EXPECT_EQ(server.RequestCount(Open), 0) << "a picture the listing shows missing is not asked for";
    const int listings = server.RequestCount(Listing);
    EXPECT_EQ(listings, 2) << "the sweep's of the store's root, and the load's";

    const std::filesystem::path folder = server.Root() / "ElementsTextures";
    std::filesystem::create_directories(folder);
    files::WriteNow(folder / "Element0_None_1.png", Bitmap(4, 4, Pixel{255, 0, 0, 255}).EncodePng());
    const std::vector<Outcome> second = loadAll({missing[0], missing[1]});
    EXPECT_TRUE(second[0].success) << second[0].error;
    EXPECT_TRUE(IRemoteStorageService::IsNotFound(second[1].error)) << second[1].error;
    EXPECT_EQ(server.RequestCount(Open), 1);
    EXPECT_EQ(server.RequestCount(Listing), listings + 1) << "one listing for the load";
    files::WriteNow(folder / "Element1_None_1.png", "not a picture");
    EXPECT_FALSE(IRemoteStorageService::IsNotFound(loadAll({missing[1]})[0].error)) << "read, and refused";
}

// A release of a lock cut off after moving the record aside (the store stalled, the editor was closed) leaves the
// moved file in the store's root, named after the editor and its run; the editor's next run takes it away with its
// other leftovers, and an earlier build's file moved aside once it is a day old. Another editor's stays.
TEST_F(RemoteStorageTest, WhatAReleaseCutOffMovedAsideIsTakenByTheNextRun) {
    const std::string mine = UseIdentity();
    const std::string others = Sftp::AsideName("VCSSyncLock.dat", "0b9e6d1c-2a4f-4c83-8e57-6f1d2c3b4a50");
    files::WriteNow(server.Root() / others, "");
    const std::string earlier = "VCSSyncLock.dat.aside-0b9e6d1c-2a4f-4c83-8e57-6f1d2c3b4a50";
    const std::string earlierNew = "VCSSyncLock.dat.aside-1b9e6d1c-2a4f-4c83-8e57-6f1d2c3b4a50";
    files::WriteNow(server.Root() / earlier, "");
    files::WriteNow(server.Root() / earlierNew, "");
    std::filesystem::last_write_time(server.Root() / earlier,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(25));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The designer's editor takes the lock and gives it back, and ends as soon as the record is moved aside.
        struct CutAfterMove final : IRemoteStorageService {
            explicit CutAfterMove(IRemoteStorageService& store) : store(store) {}
            void LoadAtMost(const std::string& path, size_t largest, TextLoaded done) override {
                store.LoadAtMost(path, largest, std::move(done));
            }
            void Upload(const std::string& path, const std::string& data, Done done) override {
                store.Upload(path, data, std::move(done));
            }
            void LoadTexture(const std::string& path, TextureLoaded done) override {
                store.LoadTexture(path, std::move(done));
            }
            void Delete(const std::string& path, Done done) override { store.Delete(path, std::move(done)); }
            void Create(const std::string& path, const std::string& data, Done done) override {
                store.Create(path, data, std::move(done));
            }
            void Rename(const std::string& path, const std::string& newPath, Done done) override {
                store.Rename(path, newPath, [](bool moved, const std::string&) { ::_exit(moved ? 0 : 2); });
            }
            void Dispose() override {}
            std::string AsideName(const std::string& path) override { return store.AsideName(path); }
            IRemoteStorageService& store;
        };
        CutAfterMove cut(*store);
        Injector locksInjector;
        locksInjector.Map<IRemoteStorageService>().ToValue(cut);
        locksInjector.Map<ILocalStorageService>().ToValue(*local);
        RemoteLocksService locks;
        locksInjector.Inject(locks);
        locks.Lock("VCSSyncLock", "Ann", std::chrono::minutes(15), [&](bool taken, const std::string&, DateTime) {
            if (!taken) ::_exit(3);
            locks.UnLock("VCSSyncLock", "Ann", [](bool, const std::string&) { ::_exit(4); });
        });
        StepUntil(run, [] { return false; }, 3000);
        ::_exit(5);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the release was cut after its move aside";
    std::vector<std::string> moved = LeftoversIn(server.Root(), mine);
    std::erase_if(moved, [&](const std::string& name) { return name == earlier || name == earlierNew; });
    ASSERT_EQ(moved.size(), 1u);
    const std::optional<SftpNames::Leftover> aside = SftpNames::LeftoverOf(moved[0], mine);
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->role, SftpNames::Leftover::Role::Aside);
    EXPECT_EQ(aside->base, "VCSSyncLock.dat");
    EXPECT_FALSE(aside->run.empty()) << moved[0];

    EXPECT_TRUE(Load("VCSSyncLock.dat").error.starts_with(IRemoteStorageService::NotFoundError));
    EXPECT_TRUE(StepUntil(run, [&] { return Sftp::PendingCount() == 0; }));
    EXPECT_THAT(LeftoversIn(server.Root(), mine), testing::ElementsAre(earlierNew));
    EXPECT_TRUE(std::filesystem::exists(server.Root() / others));
}

// A run whose first call found the store down could not sweep then: it sweeps at the store's next answer.
TEST_F(RemoteStorageTest, ASweepTheStoreWasDownForIsMadeAtItsNextAnswer) {
    const std::string mine = UseIdentity();
    const std::string left = fmt::format("a.json.incoming-{}-elsewhere.4242.1-{}", mine, std::string(16, 'e'));
    files::WriteNow(server.Root() / "a.json", "");
    files::WriteNow(server.Root() / left, "");
    std::filesystem::last_write_time(server.Root() / left,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(25));
    server.Stop();
    EXPECT_FALSE(Load("a.json").success);
    EXPECT_TRUE(StepUntil(run, [&] { return Sftp::PendingCount() == 0; }));
    server.Start();
    EXPECT_TRUE(Load("a.json").success);
    EXPECT_TRUE(StepUntil(run, [&] { return Sftp::PendingCount() == 0; }));
    EXPECT_FALSE(std::filesystem::exists(server.Root() / left));
}

TEST_F(RemoteStorageTest, FaultsAreToldAndNotTakenForAMissingFile) {
    configs->config.SMTP.PrivateKey = "NoSuchKey";
    const Outcome noKey = Load("a.json");
    EXPECT_THAT(noKey.error, StartsWith("Cannot find sftp key : "));

    configs->config.SMTP = StoreSettings(server);
    ASSERT_TRUE(Upload("a.json", "text").success);
    server.Stop();
    const Outcome stopped = Load("a.json");
    EXPECT_FALSE(stopped.success);
    EXPECT_FALSE(IRemoteStorageService::IsNotFound(stopped.error)) << stopped.error;
    server.Start();
    EXPECT_EQ(Load("a.json").text, "text");

    configs->config.SMTP.HostName = "";
    EXPECT_THAT(Load("a.json").error, HasSubstr("HostName"));
}

}  // namespace
}  // namespace hv::editor::test
