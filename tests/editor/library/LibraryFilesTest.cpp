/*
 * Brings level files into the library, writes them out and replaces levels in place, with a file
 * picker whose answer each test sets beforehand. Import takes its choices between a request and a
 * final signal, export needs levels selected first, and replacement runs from a single signal. The
 * input is mostly copies of the campaign's own levels placed in the scratch folder. Results are
 * checked as blocks in the model, as working copies on disk and as reports. The picker's answer
 * must be in place before the signal that asks for it.
 */
#include "editor/base/OperationReport.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryFiles.hpp"
#include "editor/libraryviews/LibraryMediators.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/editor/library/LibraryFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LibraryFilesTest : public LibraryTest {
protected:
    // Loads the library before each test body, so blocks added by a test join what the load brings
    // in.
    LibraryFilesTest() { Reload(); }

    /// Copies of the campaign's level files into the scratch folder "Import", their paths in the order given.
    std::vector<std::string> CampaignFiles(const std::vector<int>& numbers) {
        std::vector<std::string> paths;
        for (const int number : numbers) {
            const std::string name = "level_" + std::to_string(number) + ".json";
            const std::optional<std::string> text =
                Resources::Read(ResourceKind::Level, "Json/level_" + std::to_string(number));
            // A missing resource fails the test but does not stop it. An empty file is written in
            // its place, so the paths still match the numbers asked for.
            if (!text) ADD_FAILURE() << name;
            Write("Import/" + name, text.value_or(""));
            paths.push_back(Full("Import/" + name));
        }
        return paths;
    }
    // The request goes first because it leaves the defaults in the model, the first mode and 20
    // levels a block, and the choices must come after those. The block size is passed on as given,
    // including 0 and negative values.
    void Import(const std::string& mode, int perBlock) {
        Context().Raise<RequestImportLinearLevelsSignal>();
        Context().Raise<SelectImportLevelsModeSignal>(mode);
        Context().Raise<ChangeImportLevelsLevelsInBlockCountSignal>(perBlock);
        Context().Raise<ImportLinearLevelsSignal>();
    }
    /// The blocks of the mode as their rows show them: id, range and count.
    std::vector<std::string> Rows(const std::string& mode) {
        std::vector<std::string> rows;
        for (const BlockPtr& block : Library().Blocks()) {
            // The sandbox has no mode, which is unequal to every name, so it never gives a row.
            if (block->GameMode != mode) continue;
            // A row such as Episode_2 3 - 22 20 reads as the block's id, the numbers of its first
            // and last level within the mode, and how many levels it holds.
            rows.push_back(BlockIdText(Library(), *block) + " " + BlockRangeText(Library(), *block).value_or("") + " " +
                           std::to_string(Library().FindBlockLevels(block->GUID).size()));
        }
        return rows;
    }
};

TEST_F(LibraryFilesTest, FortyFiveFilesAtTwentyABlockMakeThreeBlocksInNumberOrderThatARestartKeeps) {
    // Two levels are there already, so the imported ones must go on from block 2 and level 3.
    AddBlock("Episode", 2);
    std::vector<int> numbers;
    // The files are handed over from 45 down to 1, so the right order can only come from the
    // numbers in their names.
    for (int number = 45; number >= 1; --number) numbers.push_back(number);
    picker->files = CampaignFiles(numbers);
    Import("Episode", 20);
    EXPECT_THAT(picker->asked, ElementsAre("files .json"));
    EXPECT_THAT(Context().Failures(), IsEmpty());
    // 45 files at 20 a block make 20, 20 and 5. Behind the two existing levels they cover 3 to 22,
    // 23 to 42 and 43 to 47.
    const std::vector<std::string> expected{"Episode_1 1 - 2 2", "Episode_2 3 - 22 20", "Episode_3 23 - 42 20",
                                            "Episode_4 43 - 47 5"};
    EXPECT_EQ(Rows("Episode"), expected);
    // The level with number 21 opens the second new block, and its working copy is that file's document.
    const BlockPtr second = Library().Blocks()[2];
    const LevelPtr first = Library().FindBlockLevels(second->GUID).front();
    // The file is parsed and written again before comparing, because the working copy is in the
    // program's own JSON layout, which need not match the file's.
    EXPECT_EQ(Read("WorkingCopy/" + first->LevelGUID + ".json"),
              LevelConfigDTO::FromJson(Read("Import/level_21.json")).ToJson());

    // Loads from disk again, so the same rows show that blocks, levels and orders were all saved
    // by the import.
    Reload();
    EXPECT_EQ(Rows("Episode"), expected);
    EXPECT_THAT(Read("WorkingCopy/Manifest.json"), HasSubstr(first->LevelGUID));
}

TEST_F(LibraryFilesTest, ImportGoesOnPastFilesThatAreNoLevelsAndStopsWithoutFiles) {
    // Sorted as text, 10 would come before 2. The import must sort by number, and so the third
    // level below is compared with level_10.json.
    std::vector<std::string> paths = CampaignFiles({10, 2, 1});
    // The first bad file breaks off and cannot be parsed. The second is valid JSON but lacks what
    // a level needs, and gets a message saying so.
    Write("Import/level_3.json", "{\"FillElements\":");
    Write("Import/level_4.json", "{\"Goals\":[]}");
    paths.push_back(Full("Import/level_3.json"));
    paths.push_back(Full("Import/level_4.json"));
    picker->files = paths;
    Import("Hard", 40);
    ASSERT_EQ(Rows("Hard").size(), 1U);
    EXPECT_EQ(Rows("Hard")[0], "Hard_1 1 - 3 3");
    const std::vector<LevelPtr> levels = Library().FindBlockLevels(Library().Blocks()[0]->GUID);
    ASSERT_EQ(levels.size(), 3U);
    EXPECT_EQ(Read("WorkingCopy/" + levels[2]->LevelGUID + ".json"),
              LevelConfigDTO::FromJson(Read("Import/level_10.json")).ToJson());
    // Both bad files are named in one report, and the three good ones are still imported.
    ASSERT_EQ(Context().Failures().size(), 1U);
    EXPECT_THAT(Context().Failures()[0], HasSubstr("level_3.json"));
    EXPECT_THAT(Context().Failures()[0], HasSubstr("level_4.json: the level has no field or no moves"));

    const auto closed = Count<ContiniousOperationCompletedSignal>();
    // No value at all means nothing was picked. The operation must still be closed, a failure
    // reported, and the existing block left alone.
    picker->files.reset();
    Import("Hard", 40);
    EXPECT_EQ(*closed, 1);
    EXPECT_EQ(Context().Failures().back(), "Import Levels / Files not selected");
    EXPECT_EQ(Rows("Hard").size(), 1U);
}

// A level whose working copy cannot be written is named in the import's report; its document stays with the open
// library, so that a later save can still write it, and the import goes on.
TEST_F(LibraryFilesTest, ImportReportsEachLevelItCouldNotWrite) {
    picker->files = CampaignFiles({1, 2});
    // Turns the working copy folder into a plain file, so that each level write fails while the
    // library's own files can still be saved.
    std::filesystem::remove_all(persistent.Path() / "WorkingCopy");
    Write("WorkingCopy", "a file where the folder should be");
    // The manifest's failed write is expected in the log, apart from the report that names the
    // levels.
    hv::test::ExpectLoggedError manifest("cannot be written");
    const auto closed = Count<ContiniousOperationCompletedSignal>();
    Import("Hard", 40);

    // Failed writes must not keep the operation open, nor close it twice.
    EXPECT_EQ(*closed, 1);
    ASSERT_EQ(Context().Failures().size(), 1U);
    EXPECT_THAT(Context().Failures()[0], HasSubstr("Import Levels / "));
    EXPECT_THAT(Context().Failures()[0], HasSubstr("level_1.json: "));
    EXPECT_THAT(Context().Failures()[0], HasSubstr("level_2.json: "));
    ASSERT_EQ(Rows("Hard").size(), 1U);
    const std::vector<LevelPtr> levels = Library().FindBlockLevels(Library().Blocks()[0]->GUID);
    ASSERT_EQ(levels.size(), 2U);
    const auto kept = Context().Get<ILevelsRepository>().GetWorkingCopyLevel(levels[1]->LevelGUID);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->ToJson(), LevelConfigDTO::FromJson(Read("Import/level_2.json")).ToJson());
}

// The pop-up offers the settings' game modes, the first chosen; settings without one offer no import at all.
TEST_F(LibraryFilesTest, ImportOffersTheSettingsModesAndNoneWithoutThem) {
    const auto requested = Count<ImportLinearLevelsRequestedSignal>();
    Context().Raise<RequestImportLinearLevelsSignal>();
    EXPECT_EQ(*requested, 1);
    const ImportLevelsModel& model = Context().Get<ImportLevelsModel>();
    EXPECT_THAT(model.AvailableModes, ElementsAre("Episode", "Hard"));
    EXPECT_EQ(model.SelectedMode, "Episode");
    EXPECT_EQ(model.LevelsInBlockCount, 20);

    Context().Configs().config.LevelBlocks.GameModes.clear();
    Context().Raise<RequestImportLinearLevelsSignal>();
    // Still 1 from the first request: without modes the pop-up is not asked for again.
    EXPECT_EQ(*requested, 1);
    EXPECT_THAT(Context().Failures(), ElementsAre("Import Levels / The settings name no game mode"));
}

TEST_F(LibraryFilesTest, ACountOfNoneLeavesTheFirstBlockEmptyAndANegativeOneTakesAll) {
    picker->files = CampaignFiles({1, 2});
    // With room for 0 levels the first block stays empty and the second takes all the files, so
    // the import ends instead of adding empty blocks without limit.
    Import("Hard", 0);
    EXPECT_THAT(Rows("Hard"), ElementsAre("Hard_1 0 - 0 0", "Hard_2 1 - 2 2"));
    // The picker still holds the same two files. A negative size sets no limit, so one block takes
    // both, and numbering starts at 1 again because each mode counts its own blocks.
    Import("Episode", -1);
    EXPECT_THAT(Rows("Episode"), ElementsAre("Episode_1 1 - 2 2"));
}

TEST_F(LibraryFilesTest, WithoutTheRightNothingIsImported) {
    // The user may export but not import, so the request must end at the permission check, before
    // any pop-up is asked for.
    SignIn(static_cast<int32_t>(AuthPermissions::ExportLevels));
    const auto requested = Count<ImportLinearLevelsRequestedSignal>();
    Context().Raise<RequestImportLinearLevelsSignal>();
    EXPECT_EQ(*requested, 0);
    EXPECT_THAT(Context().Failures(), ElementsAre("Check Permissions / Permission Denied"));
}

TEST_F(LibraryFilesTest, ExportNamesEachSelectedLevelByItsIndexAndSkipsLinks) {
    const BlockPtr episode = AddBlock("Episode", 3);
    // A second mode with as many levels, so that each index occurs twice in the library.
    const BlockPtr hard = AddBlock("Hard", 3);
    const std::vector<LevelPtr> levels = Library().FindBlockLevels(episode->GUID);
    const std::vector<LevelPtr> others = Library().FindBlockLevels(hard->GUID);
    Context().Raise<RequestExportLevelsSignal>();
    Context().Raise<SelectExportLevelSignal>(levels[1]->LevelGUID, true);
    Context().Raise<SelectExportLevelSignal>(levels[2]->LevelGUID, true);
    // Selected and then taken back, so this level must not be exported.
    Context().Raise<SelectExportLevelSignal>(levels[2]->LevelGUID, false);
    std::filesystem::create_directories(persistent.Path() / "Out");
    picker->folder = Full("Out");
    Context().Raise<ExportLevelsSignal>();
    // The index in the name counts from zero: the second level of the block becomes level_1.json,
    // and the deselected third would have been level_2.json.
    EXPECT_EQ(Read("Out/level_1.json"), Read("WorkingCopy/" + levels[1]->LevelGUID + ".json"));
    EXPECT_FALSE(Exists("Out/level_2.json"));
    // A successful export reports nothing, unlike a replacement, which ends with Done.
    EXPECT_THAT(Context().Reports(), IsEmpty());

    // Select-all takes every level; equal indexes of two modes leave one file.
    std::vector<Guid> heard;
    Tracked owner;
    Context().Signals().Get<ExportLevelSelectedSignal>().AddListener(
        &owner, [&](const Guid& guid, bool on) { heard.push_back(guid); });
    Context().Raise<SelectAllExportLevelsSignal>(true);
    // One notification for each level in the library, including the one that was already selected.
    EXPECT_EQ(heard.size(), Library().Levels().size());
    Context().Raise<ExportLevelsSignal>();
    // Six selected levels share the indexes 0, 1 and 2, so three files remain, among them
    // level_1.json from the first export.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(persistent.Path() / "Out"), {}), 3);
    // Which of the two modes wins a shared name is left open; the file only has to be one level's
    // whole document.
    const std::string last = Read("Out/level_0.json");
    EXPECT_TRUE(last == Read("WorkingCopy/" + levels[0]->LevelGUID + ".json") ||
                last == Read("WorkingCopy/" + others[0]->LevelGUID + ".json"));

    picker->folder.reset();
    Context().Raise<ExportLevelsSignal>();
    EXPECT_EQ(Context().Failures().back(), "Export Levels / Files not selected");
}

// Each row gives a file number, counted from zero, with the block and level it stands for, both
// counted from one. The first block takes 0 to 19. After that 20 is subtracted and the rest
// divided by 40: 59 leaves 39, the 40th level of block 2, and 60 leaves 40, the first level of
// block 3.
TEST_F(LibraryFilesTest, FileNumbersNameBlocksOfTwentyThenFortyLevels) {
    for (const auto& [number, block, level] :
         {std::tuple{0, 1, 1}, {19, 1, 20}, {20, 2, 1}, {59, 2, 40}, {60, 3, 1}, {99, 3, 40}, {100, 4, 1}}) {
        // Names the file number in a failure message, since all rows share one check.
        SCOPED_TRACE(number);
        EXPECT_EQ(ReplaceLevelsCommand::MapFileNumber(number), std::pair(block, level));
    }
}

TEST_F(LibraryFilesTest, ReplacementOverwritesTheMappedLevelsAndReportsThoseItCannotFind) {
    // Leaves the library with just the two blocks below, so they are blocks 1 and 2 of the
    // mapping.
    Library().ClearBlocks();
    const BlockPtr first = AddBlock("Episode", 20);
    // One level short of the 40 that the mapping gives this block, so file 59 has no level to
    // replace while file 58 meets the last one.
    const BlockPtr second = AddBlock("Episode", 39);
    // Replacement needs the JSON twin on disk, as the later steps show, so the blocks made here
    // are saved first.
    struct SaveSignal final : Signal<> {};
    Context().Commands().Bind<SaveSignal>().To<SaveLevelBlocksCommand>();
    Context().Raise<SaveSignal>();
    std::vector<Guid> changed;
    Tracked owner;
    Context().Signals().Get<LevelChangedSignal>().AddListener(&owner,
                                                              [&](const Guid& guid) { changed.push_back(guid); });
    picker->files = CampaignFiles({0, 19, 20, 59, 58, 200});
    Context().Raise<RequestReplaceLevelsSignal>();

    const std::vector<LevelPtr> a = Library().FindBlockLevels(first->GUID);
    const std::vector<LevelPtr> b = Library().FindBlockLevels(second->GUID);
    // File 0 goes to the first level of block 1, 19 to its last, 20 to the first level of block 2
    // and 58 to its 39th, at index 38.
    EXPECT_THAT(changed, ElementsAre(a[0]->LevelGUID, a[19]->LevelGUID, b[0]->LevelGUID, b[38]->LevelGUID));
    EXPECT_EQ(Read("WorkingCopy/" + b[38]->LevelGUID + ".json"),
              LevelConfigDTO::FromJson(Read("Import/level_58.json")).ToJson());
    // A level that is not found is reported but does not stop the run, which still ends with Done.
    EXPECT_THAT(AllReports(), ElementsAre("Replace Levels / Level 59 not found to replace.", "Replace Levels / Done"));

    // Without the library's twin nothing is asked.
    std::filesystem::remove(persistent.Path() / "Blocks" / "LevelBlocksDump.json");
    // Forgets the question asked by the first replacement, so the list shows whether this one asks
    // again.
    picker->asked.clear();
    Context().Raise<RequestReplaceLevelsSignal>();
    EXPECT_THAT(picker->asked, IsEmpty());
    EXPECT_EQ(Context().Failures().back(), "Replace Levels / Level Blocks file not loaded.");

    // Nor with a twin that is no library: the overlay closes and no working copy changes.
    Write("Blocks/LevelBlocksDump.json", "{\"b\": [");
    const auto closed = Count<ContiniousOperationCompletedSignal>();
    // Taken before the failed attempt, to show that the working copy is left byte for byte as it
    // was.
    const std::string before = Read("WorkingCopy/" + a[0]->LevelGUID + ".json");
    changed.clear();
    Context().Raise<RequestReplaceLevelsSignal>();
    EXPECT_THAT(picker->asked, IsEmpty());
    EXPECT_EQ(*closed, 1);
    EXPECT_THAT(changed, IsEmpty());
    // Only the start is compared, because the reason for the failed read follows it. With the file
    // absent, the message ends after the first sentence.
    EXPECT_THAT(Context().Failures().back(), testing::StartsWith("Replace Levels / Level Blocks file not loaded. "));
    EXPECT_EQ(Read("WorkingCopy/" + a[0]->LevelGUID + ".json"), before);
}

}  // namespace
}  // namespace hv::editor::test
