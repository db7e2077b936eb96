/*
 * Checks how a working folder is compared with its copy on the store and how the differences are
 * settled, using real files on both sides and a test SFTP server. A request yields the changed
 * files, a test sets the side that wins for them, and a resolve carries that out and then writes
 * the manifests. The fixture turns both callback calls into blocking ones by pumping frames until
 * the answer arrives. Failures are tested for what they leave behind: which files stay, which
 * still come and which manifest is untouched.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/FolderManifest.hpp"
#include "editor/remote/StorageSyncService.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Files.hpp"
#include "tests/editor/support/StoreContext.hpp"

namespace hv::editor::test {
namespace {

using testing::HasSubstr;

// One result type serves both calls: a request fills the changes and leaves the last two lists
// empty, a resolve does the reverse.
struct Found {
    bool success = false;
    std::string error;
    FileChanges changes;
    std::vector<IStorageSyncService::RefusedFile> refused;
    std::vector<IStorageSyncService::StandIn> standIns;
};

class StorageSyncTest : public testing::Test {
protected:
    IStorageSyncService& Sync() { return editor.Get<IStorageSyncService>(); }
    Found Request() { return Request(editor); }
    // Pumps only the editor passed in, so a second editor's sync runs on its own. If no answer
    // comes, the expectation fails and the default Found, with success false, is returned.
    Found Request(StoreContext& in) {
        std::optional<Found> found;
        in.Get<IStorageSyncService>().RequestChangedFiles(
            "WorkingCopy", [&](bool success, const std::string& error, const FileChanges& changes) {
                found = Found{success, error, changes};
            });
        EXPECT_TRUE(Pump(run, {&in}, [&] { return found.has_value(); }));
        return found.value_or(Found{});
    }
    Found Resolve(const FileChanges& changes, const IStorageSyncService::Check& check = nullptr) {
        return Resolve(editor, changes, check);
    }
    Found Resolve(StoreContext& in, const FileChanges& changes, const IStorageSyncService::Check& check = nullptr) {
        std::optional<Found> done;
        in.Get<IStorageSyncService>().ResolveChangedFiles(
            "WorkingCopy", changes, check,
            [&](bool success, const std::string& error, const IStorageSyncService::Resolution& resolution) {
                done = Found{success, error, {}, resolution.refused, resolution.standIns};
            });
        EXPECT_TRUE(Pump(run, {&in}, [&] { return done.has_value(); }));
        return done.value_or(Found{});
    }
    /// The device's side of every change.
    static FileChanges AllLocal(FileChanges changes) {
        for (auto& [file, status] : changes) status = VCSChangesStatus::Local;
        return changes;
    }
    std::filesystem::path Store(const std::string& name) const { return server.Root() / "WorkingCopy" / name; }
    std::filesystem::path Device(const std::string& name) const { return editor.Profile() / "WorkingCopy" / name; }
    // Writes the store's manifest directly, so a test can list files that are absent, of another
    // size or at a forbidden path without an upload.
    void WriteStoreManifest(const std::vector<FileDTO>& files) {
        files::WriteNow(Store("Manifest.json"), ToJson(ManifestDTO{3, files}));
    }

    hv::test::TestRun run;
    hv::test::SftpServer server;
    StoreContext editor{server, "Ann"};
};

TEST_F(StorageSyncTest, TheFirstSyncOfAFolderUploadsWhatIsKeptAndDropsWhatIsNot) {
    editor.SaveWorkingCopy("kept", "1");
    editor.SaveWorkingCopy("dropped", "2");
    const Found found = Request();
    ASSERT_TRUE(found.success) << found.error;
    ASSERT_EQ(found.changes.size(), 2u);
    for (const auto& [file, status] : found.changes) {
        // Remote is the status a request hands out here even though the store has no such file;
        // left as it is, it means taking the store's side, and so deleting the device's file.
        EXPECT_EQ(status, VCSChangesStatus::Remote);
        EXPECT_TRUE(file->localFile && !file->remoteFile);
    }
    FileChanges changes = found.changes;
    for (auto& [file, status] : changes) {
        if (file->localFile->Path == "kept.json") status = VCSChangesStatus::Local;
    }
    ASSERT_TRUE(Resolve(changes).success);

    EXPECT_EQ(files::ReadIfExists(Store("kept.json")), "1");
    EXPECT_FALSE(std::filesystem::exists(Device("dropped.json")));
    const auto manifest = FromJson<ManifestDTO>(files::ReadIfExists(Store("Manifest.json")).value_or(""));
    ASSERT_TRUE(manifest.Files);
    EXPECT_EQ(manifest.Files->size(), 1u);
    EXPECT_TRUE(Request().changes.empty());
}

// A file of the store that the caller's check refuses stays out: the device keeps its copy and its manifest entry,
// the rest come, the end names it, and the next request finds it again.
TEST_F(StorageSyncTest, AFileTheCheckRefusesLeavesTheDevicesCopyAndTheRestCome) {
    editor.SaveWorkingCopy("cut", "good: mine");
    ASSERT_TRUE(Resolve(AllLocal(Request().changes)).success);
    StoreContext ben{server, "Ben"};
    ben.SaveWorkingCopy("cut", "broken");
    ben.SaveWorkingCopy("new", "good: new");
    // Ben's side wins and no check is passed, so the broken bytes do reach the store, as the test
    // needs.
    ASSERT_TRUE(Resolve(ben, AllLocal(Request(ben).changes)).success);

    const auto isGood = [](std::string_view bytes) -> std::optional<std::string> {
        if (bytes.starts_with("good")) return std::nullopt;
        return "it is not good";
    };
    // The statuses stay as the request set them, so the store's files are on their way to the
    // device when isGood judges their bytes.
    const Found resolved = Resolve(Request().changes, isGood);
    EXPECT_FALSE(resolved.success);
    EXPECT_EQ(resolved.error,
              "\"WorkingCopy/cut.json\" on the store was not taken, and the device keeps its own: it is not good");
    ASSERT_EQ(resolved.refused.size(), 1U) << "the refusal is handed over as it is, whatever the text says";
    EXPECT_EQ(resolved.refused[0].path, "WorkingCopy/cut.json");
    EXPECT_EQ(resolved.refused[0].reason, "it is not good");
    EXPECT_EQ(files::ReadIfExists(Device("cut.json")), "good: mine");
    EXPECT_EQ(files::ReadIfExists(Device("new.json")), "good: new");
    const Found again = Request();
    ASSERT_EQ(again.changes.size(), 1U);
    EXPECT_EQ(again.changes[0].first->localFile->Path, "cut.json");
}

// Two levels whose files are missing on the store, each with two copies that cut-off uploads kept beside it: the
// sync takes the one its manifest entry describes, though its name sorts first and it is the older, and not one of
// the same size; where the entry describes neither, the newer. It hands on which copy it took for which file.
TEST_F(StorageSyncTest, OfTwoKeptCopiesOfAMissingFileTheSyncTakesTheOneItsManifestEntryDescribes) {
    // Hides the fixture's run inside this test; Request and Resolve still pump the member.
    const std::string run = "-0b9e6d1c-2a4f-4c83-8e57-6f1d2c3b4a50-elsewhere.4242.1-";
    std::vector<FileDTO> entries;
    for (const std::string level : {"level", "other"}) {
        for (const char end : {'a', 'b'}) {
            const std::string copy = level + ".json.previous" + run + std::string(16, end);
            // Both texts are 12 bytes long, so size cannot tell the copies apart; the hash has to.
            files::WriteNow(Store(copy), std::string("saved: ") + (end == 'a' ? "older" : "newer"));
            if (end == 'a') {
                // The copy ending in a's is set two hours back, so a choice by age would pick the
                // other one: wrong for level, the expected fallback for other.
                std::filesystem::last_write_time(Store(copy),
                                                 std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
            }
        }
        // For level the entry's hash matches the older copy; for other it is the hash of a text
        // that neither copy holds.
        const std::string described = level == "level" ? "saved: older" : "saved: other";
        entries.push_back({level + ".json", FileSystemUtils::GetHashFromString(described), 12});
    }
    WriteStoreManifest(entries);
    Found resolved = Resolve(Request().changes);
    ASSERT_TRUE(resolved.success) << resolved.error;
    EXPECT_EQ(files::ReadIfExists(Device("level.json")), "saved: older");
    EXPECT_EQ(files::ReadIfExists(Device("other.json")), "saved: newer");
    std::ranges::sort(resolved.standIns, {}, &IStorageSyncService::StandIn::path);
    ASSERT_EQ(resolved.standIns.size(), 2u);
    EXPECT_EQ(resolved.standIns[0].path, "WorkingCopy/level.json");
    EXPECT_EQ(resolved.standIns[0].copy, "level.json.previous" + run + std::string(16, 'a'));
    EXPECT_TRUE(resolved.standIns[0].isTheEntry);
    EXPECT_EQ(resolved.standIns[1].path, "WorkingCopy/other.json");
    EXPECT_EQ(resolved.standIns[1].copy, "other.json.previous" + run + std::string(16, 'b'));
    EXPECT_FALSE(resolved.standIns[1].isTheEntry);
    EXPECT_EQ(IStorageSyncService::StandInText(resolved.standIns[0]),
              "\"WorkingCopy/level.json\" is missing on the store; the device took in its place the copy that an "
              "upload kept, the one its manifest entry describes: " +
                  resolved.standIns[0].copy);
}

// A file of the store larger than its entry in the manifest says is no file the manifest knows: it is refused by its
// size, unread, and the device keeps its own, as with a file the check refuses.
TEST_F(StorageSyncTest, AFileLargerThanItsManifestEntryIsRefusedAndTheDeviceKeepsItsOwn) {
    editor.SaveWorkingCopy("grown", "mine");
    // Both entries allow 6 bytes: "theirs" is exactly 6 and is taken, while the 70,000-byte file
    // is over the limit.
    WriteStoreManifest({{"grown.json", "AA", 6}, {"fits.json", "BB", 6}});
    files::WriteNow(Store("grown.json"), std::string(70'000, 'x'));
    files::WriteNow(Store("fits.json"), "theirs");
    // No check is passed, so the refusal has to come from the service's own size rule.
    const Found resolved = Resolve(Request().changes);
    EXPECT_FALSE(resolved.success);
    EXPECT_THAT(resolved.error, testing::StartsWith("\"WorkingCopy/grown.json\" on the store was not taken, and the "
                                                    "device keeps its own: it is larger than the 6 bytes of its entry "
                                                    "in the manifest (Too large: "));
    EXPECT_EQ(files::ReadIfExists(Device("grown.json")), "mine");
    EXPECT_EQ(files::ReadIfExists(Device("fits.json")), "theirs");
    EXPECT_EQ(files::ReadIfExists(Store("grown.json"))->size(), 70'000u);
}

TEST_F(StorageSyncTest, AManifestEntryMustStayInsideItsFolder) {
    // The cases are an empty path, an absolute one, climbs out of the folder with either slash, a
    // climb hidden behind a subfolder (a/../../x.json goes down one and up two), and a/.., which
    // ends at the folder itself and names no file in it.
    for (const char* path : {"", "/etc/passwd", "..\\x.json", "../x.json", "a/../../x.json", "a/.."}) {
        EXPECT_FALSE(StorageSyncService::IsSafeEntryPath(path)) << path;
        WriteStoreManifest({{path, "AA", 1}});
        const Found found = Request();
        EXPECT_FALSE(found.success) << path;
        EXPECT_THAT(found.error, HasSubstr("outside its folder")) << path;
    }
    // Two dots inside a name are no step up, so a..b.json is allowed.
    EXPECT_TRUE(StorageSyncService::IsSafeEntryPath("Levels/a..b.json"));

    // A change built by hand skips the request and its path test, which shows that the resolve
    // tests paths itself. From WorkingCopy, ../x would lead to x in the store's root.
    const FileChanges unsafe{{std::make_shared<FileStateDTO>(FileStateDTO{"x", std::nullopt, FileDTO{"../x", "AA", 1}}),
                              VCSChangesStatus::Remote}};
    EXPECT_THAT(Resolve(unsafe).error, HasSubstr("outside its folder"));
    EXPECT_FALSE(std::filesystem::exists(server.Root() / "x"));
}

TEST_F(StorageSyncTest, AFileGoneFromTheStoreFailsTheResolveBeforeAnyUpload) {
    editor.SaveWorkingCopy("mine", "3");
    WriteStoreManifest({{"gone.json", "BB", 4}});
    const std::string deviceManifest = files::ReadIfExists(Device("Manifest.json")).value_or("");
    FileChanges changes = Request().changes;
    ASSERT_EQ(changes.size(), 2u);
    // mine.json exists on the device and is to go up; gone.json is known from the store's manifest
    // alone and is to come down, which cannot work. Asking for both in one resolve shows the
    // order: had uploads gone first, mine.json would be on the store after the failure.
    for (auto& [file, status] : changes) status = file->localFile ? VCSChangesStatus::Local : VCSChangesStatus::Remote;

    EXPECT_FALSE(Resolve(changes).success);
    EXPECT_FALSE(std::filesystem::exists(Store("mine.json")));
    EXPECT_EQ(files::ReadIfExists(Device("Manifest.json")), deviceManifest);
}

// The manifests are the resolve's last writes: one the store does not take fails the resolve, which says so.
TEST_F(StorageSyncTest, AManifestTheStoreRefusesFailsTheResolve) {
    std::filesystem::remove_all(server.Root() / "WorkingCopy");
    // There are no changes to carry out, so the manifests are all that is left to write, and the
    // store's has no folder to go into.
    const Found resolved = Resolve({});
    EXPECT_FALSE(resolved.success);
    EXPECT_THAT(resolved.error, HasSubstr("The manifest on the store was not written"));
}

}  // namespace
}  // namespace hv::editor::test
