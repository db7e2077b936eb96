/*
 * Runs the library's commands and services against a scratch storage folder and checks what they
 * leave in the model, in the files and among the reported failures. A test seeds the files it
 * needs, runs a command through Run, and reads the outcome back from the context. Steps within one
 * test share that context and folder, so a later command works on what an earlier one stored.
 * Callbacks and listeners write into local variables that are checked straight after the call, so
 * the work must be finished when the call returns.
 */
#include <gmock/gmock.h>

#include "editor/base/FolderManifest.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/remote/IRemoteStorageService.hpp"
#include "platform/storage/Files.hpp"
#include "tests/editor/document/DocumentFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Known in this file alone, so raising it runs the command under test and nothing the program
// binds to its own signals.
struct RunSignal final : Signal<> {};

class LibraryCommandsTest : public DocumentTest {
protected:
    template <class C>
    void Run() {
        // Drops the command of an earlier Run in the same test, so that C alone answers. The first
        // Run unbinds a signal that has nothing bound yet, and that must do no harm.
        Context().Commands().Unbind<RunSignal>();
        Context().Commands().Bind<RunSignal>().To<C>();
        Context().Raise<RunSignal>();
    }
    // The path is relative to the scratch folder. The text may be binary, as with a serialized
    // library, because the view carries its length and zero bytes do not end it.
    void Write(const std::string& path, std::string_view text) { files::WriteNow(persistent.Path() / path, text); }
    LevelsModel& Library() { return Context().Get<LevelsModel>(); }
};

TEST_F(LibraryCommandsTest, ADeviceWithoutALibraryGetsOneAndKeepsIt) {
    Run<LoadLocalLevelBlocksCommand>();
    // Stops the test here if the count is wrong, since the next lines index the first block.
    ASSERT_EQ(Library().BlocksCount(), 1);
    EXPECT_TRUE(Library().Blocks()[0]->IsSandbox());
    EXPECT_EQ(Library().Blocks()[0]->Order, 1);
    EXPECT_FALSE(Library().Blocks()[0]->GameMode);
    EXPECT_TRUE(Exists("Blocks/LevelsConfig.dat"));
    EXPECT_THAT(Read("Blocks/LevelBlocksDump.json"), HasSubstr("\"n\":\"Sandbox\""));
    EXPECT_THAT(Context().Failures(), IsEmpty());

    // The library read back is the one written, and an empty block list stays empty.
    const Guid sandbox = Library().Blocks()[0]->GUID;
    // Disposed before the second load, so that the GUID compared below is the one the load brings
    // in.
    Library().Dispose();
    Run<LoadLocalLevelBlocksCommand>();
    EXPECT_EQ(Library().Blocks()[0]->GUID, sandbox);
    // A valid file with no blocks is not the same as no file: the load must not add a sandbox to
    // it.
    Write("Blocks/LevelsConfig.dat", LevelsConfigDTO{}.ToBinary());
    Run<LoadLocalLevelBlocksCommand>();
    EXPECT_EQ(Library().BlocksCount(), 0);
}

TEST_F(LibraryCommandsTest, AnUnreadableLibraryIsKeptAsideAndReportedBeforeANewOneIsMade) {
    Write("Blocks/LevelsConfig.dat", "not a library");
    // Both listeners write to one list, which is how the order of report and generation gets
    // checked.
    std::vector<std::string> heard;
    // Declared after the list its listeners fill, so it is destroyed first.
    Tracked owner;
    Context().Signals().Get<ReportOperationSignal>().AddListener(
        &owner, [&](const OperationReport& report) { heard.push_back(report.Description); });
    Context().Signals().Get<GenerateLevelBlocksSignal>().AddListener(&owner, [&] { heard.push_back("generate"); });
    Run<LoadLocalLevelBlocksCommand>();
    EXPECT_THAT(heard, ElementsAre("Load Level Blocks", "generate"));
    // The old bytes survive under the added suffix, while the original name already holds a new
    // library with one block.
    EXPECT_EQ(Read("Blocks/LevelsConfig.dat.bad"), "not a library");
    EXPECT_THAT(Context().Failures(), ElementsAre(HasSubstr("LevelsConfig.dat.bad")));
    EXPECT_EQ(LevelsConfigDTO::FromBinary(Read("Blocks/LevelsConfig.dat")).Blocks.size(), 1U);
}

TEST_F(LibraryCommandsTest, AFailedWriteOfTheLibraryIsReported) {
    // A folder with something in it takes the name of the JSON twin, so that file cannot be
    // written. The binary library has its own name and must still be saved.
    std::filesystem::create_directories(persistent.Path() / "Blocks" / "LevelBlocksDump.json" / "blocked");
    Run<GenerateLevelBlocksCommand>();
    Run<SaveLevelBlocksCommand>();
    EXPECT_THAT(Context().Failures(), ElementsAre(HasSubstr("Save Level Blocks / ")));
    EXPECT_TRUE(Exists("Blocks/LevelsConfig.dat"));
}

TEST_F(LibraryCommandsTest, TheRepositoryLoadsItsFoldersFromTheirManifests) {
    const LevelConfigDTO level = LevelFactory::CreateLevel(3, 3);
    const Guid a = "0a000000-0000-0000-0000-000000000001";
    const Guid b = "0b000000-0000-0000-0000-000000000002";
    const Guid bad = "0c000000-0000-0000-0000-000000000003";
    Write("WorkingCopy/" + a + ".json", level.ToJson());
    Write("WorkingCopy/" + b + ".json", level.ToJson());
    // Cut off in the middle, so it exists as a file but cannot be parsed.
    Write("WorkingCopy/" + bad + ".json", "{\"FillElements\":");
    // The levels were written straight to disk, so the manifests are brought up to date before the
    // repository loads from them.
    Run<UpdateWorkingCopyLevelsManifestsCommand>();

    std::vector<float> progress;
    ILevelsRepository& repository = Context().Get<ILevelsRepository>();
    hv::test::ExpectLoggedError unreadable("WorkingCopy | " + bad + ".json");
    bool completed = false;
    repository.Init([&](const std::string& status, float percent) { progress.push_back(percent); },
                    [&] { completed = true; });
    EXPECT_TRUE(completed);
    // Progress stops at 66. The end is told by the second callback, not by a value of 100.
    EXPECT_THAT(progress, ElementsAre(33.0F, 66.0F));
    // The unreadable level keeps its entry but has no document: the key is found and the lookup
    // gives null. Callers must test the pointer, not the key.
    EXPECT_EQ(repository.WorkingCopyLevels().size(), 3U);
    EXPECT_NE(repository.GetWorkingCopyLevel(a), nullptr);
    EXPECT_EQ(repository.GetWorkingCopyLevel(bad), nullptr);
    EXPECT_TRUE(repository.WorkingCopyLevels().contains(bad));

    // Saved and never published is dirty; publishing makes it clean until a different save.
    EXPECT_TRUE(repository.IsLevelDirty(a));
    bool published = false;
    // The folder name and the number make the target path, here Linear/Json/level_4.json.
    repository.PublishLevel(a, "Json", 4, [&](bool success, const std::string&) { published = success; });
    EXPECT_TRUE(published);
    EXPECT_EQ(Read("Linear/Json/level_4.json"), level.ToJson());
    EXPECT_FALSE(repository.IsLevelDirty(a));
    // Saving the same content again leaves the level clean, so dirtiness follows the content and
    // not the act of saving.
    repository.SaveLevel(a, level, [](bool, const std::string&) {});
    EXPECT_FALSE(repository.IsLevelDirty(a));
    LevelConfigDTO changed = level.Clone();
    changed.Moves->Basic = 12;
    repository.SaveLevel(a, changed, [](bool, const std::string&) {});
    EXPECT_TRUE(repository.IsLevelDirty(a));
    EXPECT_TRUE(repository.GetDirtyLevels().contains(a));

    // A caller that changes what it was handed changes no stored copy.
    LevelConfigDTO held = *repository.GetWorkingCopyLevel(b);
    held.Moves->Basic = 1;
    // The factory level was stored with 50 basic moves, and the 1 written to the held copy must
    // not show here.
    EXPECT_EQ(repository.GetWorkingCopyLevel(b)->Moves->Basic, 50);
}

TEST_F(LibraryCommandsTest, AnUnreadableManifestIsMadeAfresh) {
    const LevelConfigDTO level = LevelFactory::CreateLevel(3, 3);
    Write("WorkingCopy/level.json", level.ToJson());
    // Two kinds of damage: this text breaks off, while the next one is well-formed JSON with an
    // array at the top.
    Write("WorkingCopy/Manifest.json", "{\"Files\":[{");
    Write("WorkingCopy/LocalManifest.json", "[]");
    Run<UpdateWorkingCopyLevelsManifestsCommand>();
    const ManifestDTO manifest = FromJson<ManifestDTO>(Read("WorkingCopy/Manifest.json"));
    ASSERT_TRUE(manifest.Files);
    // One entry only: the two manifests lie in the same folder and are JSON too, but must not be
    // listed as levels.
    ASSERT_EQ(manifest.Files->size(), 1U);
    EXPECT_EQ(manifest.Files->front().Path, "level.json");
    EXPECT_NO_THROW(FromJson<LocalChangesManifestDTO>(Read("WorkingCopy/LocalManifest.json")));
}

TEST_F(LibraryCommandsTest, TheStartStepsFillTheProgressionMappingAndLookForContentDeliveryLevels) {
    std::vector<std::string> heard;
    Tracked owner;
    // Each entry is the key with its flag as a plus or minus, so one comparison covers keys, flags
    // and order.
    Context().Signals().Get<LevelProgressionMappingPropertyChangedSignal>().AddListener(
        &owner, [&](const std::string& key, bool flag) { heard.push_back(key + (flag ? "+" : "-")); });
    Context().Signals().Get<RegisterCDNSignal>().AddListener(&owner, [&] { heard.push_back("cdn"); });
    Run<LoadProgressionMappingConfig>();
    EXPECT_THAT(heard, ElementsAre("Goals+", "Moves-"));
    EXPECT_TRUE(*Context().Get<LevelProgressionMappingModel>().Properties().Find("Goals"));

    // The command runs three times: with no CDN block, with an empty one, and with one that holds
    // a level. The final list has a single cdn entry, so only one of the runs may announce it.
    Run<CheckActiveCDNCommand>();
    auto cdn = std::make_shared<BlockModel>("cdn", "CDN", 1);
    Library().AddBlock(cdn);
    Run<CheckActiveCDNCommand>();
    Library().AddLevel(std::make_shared<LevelModel>("link", "cdn", 1, Guid("real")));
    Run<CheckActiveCDNCommand>();
    EXPECT_THAT(heard, ElementsAre("Goals+", "Moves-", "cdn"));
}

TEST_F(LibraryCommandsTest, WithoutAStoreHostEveryCallFails) {
    IRemoteStorageService& remote = Context().Get<IRemoteStorageService>();
    // Errors are added on failure only, so a call that succeeds or never answers leaves fewer than
    // four.
    std::vector<std::string> errors;
    remote.Load("a", [&](bool success, const std::string& error, const std::string&) {
        if (!success) errors.push_back(error);
    });
    remote.Load<LevelsConfigDTO>(
        "b", [&](bool success, const std::string& error, const std::shared_ptr<LevelsConfigDTO>& record) {
            // The typed load must also hand over a null record when it fails.
            if (!success && !record) errors.push_back(error);
        });
    remote.Upload("c", LevelsConfigDTO{}, [&](bool success, const std::string& error) {
        if (!success) errors.push_back(error);
    });
    remote.Delete("d", [&](bool success, const std::string& error) {
        if (!success) errors.push_back(error);
    });
    const std::string noHost = "No file store is set: the settings have no HostName";
    EXPECT_THAT(errors, ElementsAre(noHost, noHost, noHost, noHost));
}

}  // namespace
}  // namespace hv::editor::test
