#include <gmock/gmock.h>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/FolderManifest.hpp"
#include "editor/base/LocalStorageService.hpp"
#include "editor/users/AuthModel.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fsu = FileSystemUtils;

class StorageTest : public testing::Test {
protected:
    std::string Persistent(const std::string& path) const { return (persistent.Path() / path).string(); }
    void Write(const std::string& path, std::string_view text) { files::WriteNow(persistent.Path() / path, text); }

    hv::test::TestRun run;
    ScratchFolder persistent;
    ScratchFolder shipped;
    LocalStorageService storage{persistent.Path(), shipped.Path()};
};

TEST_F(StorageTest, TextsAreSavedIntoNewFoldersAndReadBackFromRelativeOrAbsolutePaths) {
    bool saved = false;
    storage.Save("Levels/Deep/a.json", "{\"Moves\":5}",
                 [&](bool success, const std::string& error) { saved = success && error.empty(); });
    EXPECT_TRUE(saved);
    std::string text;
    storage.Load(Persistent("Levels/Deep/a.json"),
                 [&](bool, const std::string&, const std::string& read) { text = read; });
    EXPECT_EQ(text, "{\"Moves\":5}");
    EXPECT_TRUE(storage.IsLocalFileExists("Levels/Deep/a.json"));
    storage.RemoveFile("Levels/Deep/a.json");
    storage.RemoveFile("Nowhere/b.json");
    EXPECT_FALSE(storage.IsLocalFileExists("Levels/Deep/a.json"));

    std::string error;
    storage.Load("missing.json", [&](bool success, const std::string& message, const std::string& read) {
        EXPECT_FALSE(success);
        EXPECT_EQ(read, "");
        error = message;
    });
    EXPECT_THAT(error, HasSubstr("\n" + Persistent("missing.json")));
}

TEST_F(StorageTest, ABinaryRecordComesBackAsItsOwnTypeOnly) {
    AuthSnapshotDTO snapshot;
    snapshot.Users.push_back({"a-guid", "ann"});
    snapshot.UsersPermissions["a-guid"] = 516;
    storage.Save("Credentials.dat", snapshot, [](bool success, const std::string&) { EXPECT_TRUE(success); });

    std::shared_ptr<AuthSnapshotDTO> read;
    storage.Load<AuthSnapshotDTO>(
        "Credentials.dat",
        [&](bool, const std::string&, const std::shared_ptr<AuthSnapshotDTO>& record) { read = record; });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Users.front().Name, "ann");
    EXPECT_EQ(read->UsersPermissions.at("a-guid"), 516);

    bool refused = false;
    storage.Load<ManifestDTO>("Credentials.dat",
                              [&](bool success, const std::string& error, const std::shared_ptr<ManifestDTO>& record) {
                                  refused = !success && !record && error.find("AuthSnapshotDTO") != std::string::npos;
                              });
    EXPECT_TRUE(refused);
}

TEST_F(StorageTest, FilesAreListedByPatternAndAnEmptyOrMissingFolderFails) {
    Write("Levels/level_1.json", "1");
    Write("Levels/Old/level_2.json", "2");
    Write("Levels/notes.txt", "3");
    std::vector<std::string> found;
    storage.GetFiles("Levels", "level*.json",
                     [&](bool success, const std::string&, const std::vector<std::string>& files) {
                         EXPECT_TRUE(success);
                         found = files;
                     });
    EXPECT_THAT(found, ElementsAre(Persistent("Levels/Old/level_2.json"), Persistent("Levels/level_1.json")));

    for (const std::string& folder : {"Levels/Old", "Absent"}) {
        std::string error = "none";
        storage.GetFiles(folder, "*.dat",
                         [&](bool success, const std::string& message, const std::vector<std::string>& files) {
                             EXPECT_FALSE(success);
                             EXPECT_THAT(files, IsEmpty());
                             error = message;
                         });
        EXPECT_THAT(error, testing::EndsWith("\n" + Persistent(folder))) << folder;
    }
}

TEST_F(StorageTest, EmbeddedFilesAreListedFromTheShippedManifest) {
    files::WriteNow(shipped.Path() / "Manifest.json",
                    R"({"Version":3,"Files":[{"Path":"Levels/a.dat"},{"Path":"Old/Levels/b.dat"},)"
                    R"({"Path":"Levels/a.json"},{"Path":"Json/level_3.json"}]})");
    const auto list = [&](const std::string& path, const std::string& pattern) {
        std::vector<std::string> kept;
        std::string error;
        storage.GetEmbeddedFiles(path, pattern,
                                 [&](bool, const std::string& message, const std::vector<std::string>& files) {
                                     kept = files;
                                     error = message;
                                 });
        return kept.empty() ? error : testing::PrintToString(kept);
    };
    EXPECT_EQ(list("Levels", "*.dat"),
              testing::PrintToString(std::vector<std::string>{"Levels/a.dat", "Old/Levels/b.dat"}));
    EXPECT_EQ(list("Json", "level*.json"), "Directory is empty!\nJson");
}

TEST_F(StorageTest, TheManifestTracksLocalChangesAgainstItsBase) {
    const std::string folder = persistent.Path().string();
    Write("a.json", "one");
    Write("Sub/b.json", "two");
    Write("c.meta", "skipped");
    fsu::UpdateFolderManifest(folder);
    const auto manifest = [&] { return fsu::ReadFile<ManifestDTO>(Persistent("Manifest.json")); };
    const auto changes = [&] { return fsu::ReadFile<LocalChangesManifestDTO>(Persistent("LocalManifest.json")); };
    ASSERT_TRUE(manifest().Files);
    EXPECT_EQ(manifest().Version, 1);
    const std::string base = fsu::GetHashFromString("one");
    EXPECT_EQ(manifest().Files->front(), (FileDTO{"a.json", base, 3}));
    EXPECT_EQ(manifest().Files->back().Path, "Sub/b.json");
    EXPECT_EQ(base, crypto::ToHex(crypto::Sha1("one"), crypto::HexCase::Upper));

    fsu::UpdateFolderManifest(folder);
    EXPECT_EQ(manifest().Version, 2);
    EXPECT_THAT(*changes().Files, IsEmpty());

    // Edited twice: the change keeps the base's checksum; edited back, it goes.
    Write("a.json", "uno");
    fsu::UpdateFolderManifest(folder);
    Write("a.json", "eins");
    fsu::UpdateFolderManifest(folder);
    EXPECT_THAT(*changes().Files, ElementsAre(FileDTO{"a.json", base, 3}));
    Write("a.json", "one");
    fsu::UpdateFolderManifest(folder);
    EXPECT_THAT(*changes().Files, IsEmpty());
}

TEST_F(StorageTest, AManifestThatCannotBeReadIsBegunAfresh) {
    Write("a.json", "one");
    Write("Manifest.json", "{not json");
    Write("LocalManifest.json", "[1,");
    {
        hv::test::ExpectLoggedError unreadable("cannot be read and is begun afresh");
        fsu::UpdateFolderManifest(persistent.Path().string());
        EXPECT_EQ(unreadable.Count(), 2);
    }
    const auto manifest = fsu::ReadFile<ManifestDTO>(Persistent("Manifest.json"));
    EXPECT_EQ(manifest.Version, 1);
    EXPECT_EQ(manifest.Files->size(), 1u);
}

TEST(FileSystemUtilsTest, PathsJoinAndLevelNamesGiveTheirNumbers) {
    hv::test::TestRun run;
    EXPECT_EQ(fsu::CombinePath("Levels", "a.json"), "Levels/a.json");
    EXPECT_EQ(fsu::CombinePath("Levels/", "a.json"), "Levels/a.json");
    EXPECT_EQ(fsu::CombinePath("Levels", "/abs/a.json"), "/abs/a.json");
    EXPECT_EQ(fsu::CombinePath("A", "B", "c.json"), "A/B/c.json");
    EXPECT_EQ(fsu::LevelNameToInt("Json/level_0045.json"), 45);
    EXPECT_EQ(fsu::LevelNameToInt("hill-7.json"), 7);
    hv::test::ExpectLoggedError error("Error parsing level to int : bonus.json");
    EXPECT_EQ(fsu::LevelNameToInt("bonus.json"), 0);
}

}  // namespace
}  // namespace hv::editor
