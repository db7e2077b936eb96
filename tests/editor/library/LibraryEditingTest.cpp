/*
 * Edits the library through the signals the editor raises: creating, moving and renaming blocks,
 * and moving levels within and between them. Tests read the outcome from the LevelsModel, from the
 * files in the scratch folder and from counted or recorded notifications. Most begin with Reload,
 * which brings in a library with a sandbox block, and then add blocks of their own. Orders count
 * from one across the whole library for blocks and within a block for levels, and an edit must
 * leave them without gaps or repeats.
 */
#include "editor/base/OperationReport.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryEditing.hpp"
#include "tests/editor/library/LibraryFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Joins name and order, as in Hard:2, so one comparison catches both a wrong place in the list and
// a number that was not updated.
std::vector<std::string> Names(const std::vector<BlockPtr>& blocks) {
    std::vector<std::string> names;
    names.reserve(blocks.size());
    for (const BlockPtr& block : blocks) names.push_back(block->Name + ":" + std::to_string(block->Order));
    return names;
}

std::vector<int> Orders(const std::vector<LevelPtr>& levels) {
    std::vector<int> orders;
    orders.reserve(levels.size());
    for (const LevelPtr& level : levels) orders.push_back(level->Order);
    return orders;
}

class LibraryEditingTest : public LibraryTest {
protected:
    // The mode and count are chosen between the request and the creation, which uses them. A
    // negative count is passed on unchanged.
    void CreateBlock(const std::string& mode, int count) {
        Context().Raise<RequestCreateBlockSignal>();
        Context().Raise<SelectCreateBlockModeSignal>(mode);
        Context().Raise<ChangeCreateBlockInitialLevelsCountSignal>(count);
        Context().Raise<CreateBlockSignal>();
    }
};

TEST_F(LibraryEditingTest, ANewBlockStandsAfterTheModesBeforeItAndItsRenumberedOrdersReachTheFile) {
    Reload();
    AddBlock("Hard", 1);
    // Sets the order of the modes, Episode before Hard, with the sandbox, which has no mode,
    // behind both. A new Episode block must therefore come first, leaving Hard at 2 and Sandbox at
    // 3.
    Context().Get<LevelsModel>().SortBlocks({{"Episode", "Json"}, {"Hard", "HardJson"}});
    // Counting begins after the setup, so signals raised while preparing the library are left out.
    const auto changed = Count<LevelBlocksChangedSignal>();
    const auto created = Count<BlockCreatedSignal>();

    CreateBlock("Episode", 0);
    EXPECT_THAT(Names(Library().Blocks()), ElementsAre("Episode:1", "Hard:2", "Sandbox:3"));
    EXPECT_EQ(*changed, 1);
    EXPECT_EQ(*created, 1);
    EXPECT_EQ(Context().Get<CreateBlockModel>().InitialLevelsCount, 0);
    // The library's file holds the shifted orders, not the ones from before the block came.
    Reload();
    EXPECT_THAT(Names(Library().Blocks()), ElementsAre("Episode:1", "Hard:2", "Sandbox:3"));
    EXPECT_THAT(Context().Failures(), IsEmpty());
}

TEST_F(LibraryEditingTest, ABlockWithLevelsSavesEachAndAFailedSaveIsReported) {
    Reload();
    const auto changed = Count<LevelBlocksChangedSignal>();
    CreateBlock("Hard", 3);
    // The new block is at the front because blocks with a mode stand before the sandbox.
    const BlockPtr block = Library().Blocks().front();
    EXPECT_EQ(block->GameMode, "Hard");
    EXPECT_THAT(Orders(Library().FindBlockLevels(block->GUID)), ElementsAre(1, 2, 3));
    // One notification for the whole creation, not one for each of the three levels.
    EXPECT_EQ(*changed, 1);
    for (const LevelPtr& level : Library().FindBlockLevels(block->GUID))
        EXPECT_TRUE(Exists("WorkingCopy/" + level->LevelGUID + ".json"));
    // Index 2 is the last of the three levels, so the manifest must have been written after the
    // final save as well.
    EXPECT_THAT(Read("WorkingCopy/Manifest.json"), HasSubstr(Library().FindBlockLevels(block->GUID)[2]->LevelGUID));

    // A negative count is none; a level that cannot be written is named in a report, and the block is made.
    CreateBlock("Hard", -2);
    EXPECT_EQ(Library().BlocksCount(), 3);
    // With a plain file in place of the folder, no level or manifest below it can be written.
    std::filesystem::remove_all(persistent.Path() / "WorkingCopy");
    Write("WorkingCopy", "a file where the folder should be");
    hv::test::ExpectLoggedError manifest("cannot be written");
    CreateBlock("Episode", 2);
    EXPECT_EQ(Library().BlocksCount(), 4);
    // Two levels fail to save, yet they are gathered in a single report. The manifest's failure
    // goes to the log instead.
    ASSERT_EQ(Context().Failures().size(), 1U);
    EXPECT_THAT(Context().Failures()[0], HasSubstr("Create Block / "));
}

TEST_F(LibraryEditingTest, MovingABlockShiftsTheOthersAndKeepsItsModeGroup) {
    Reload();
    // Removes the sandbox, so the five Episode blocks take orders 1 to 5.
    Library().ClearBlocks();
    for (int i = 0; i < 5; ++i) AddBlock("Episode", 0, "E" + std::to_string(i + 1));
    const Guid fifth = Library().Blocks()[4]->GUID;
    const auto blocksChanged = Count<BlocksChangedSignal>();
    // The numbers are the old and the new order. E5 goes from 5 to 2, E2 to E4 each move one place
    // back, and E1 stays.
    Context().Raise<OrderBlockSignal>(BlockOrderDTO{fifth, 5, 2});
    EXPECT_THAT(Names(Library().Blocks()), ElementsAre("E1:1", "E5:2", "E2:3", "E3:4", "E4:5"));
    Context().Raise<OrderBlockSignal>(BlockOrderDTO{Library().Blocks()[1]->GUID, 2, 5});
    EXPECT_THAT(Names(Library().Blocks()), ElementsAre("E1:1", "E2:2", "E3:3", "E4:4", "E5:5"));
    EXPECT_EQ(*blocksChanged, 2);
    // Moving a block to the place it already has is no change, so the count of notifications stays
    // at 2.
    Context().Raise<OrderBlockSignal>(BlockOrderDTO{fifth, 5, 5});
    EXPECT_EQ(*blocksChanged, 2);

    // A block dropped among another mode's blocks goes back into its own group.
    AddBlock("Hard", 0, "H1");
    // Index 5 is H1 at order 6. It asks for place 1, but the Episode blocks keep 1 to 5 and H1
    // ends at 6 again.
    Context().Raise<OrderBlockSignal>(BlockOrderDTO{Library().Blocks()[5]->GUID, 6, 1});
    EXPECT_THAT(Names(Library().Blocks()), ElementsAre("E1:1", "E2:2", "E3:3", "E4:4", "E5:5", "H1:6"));
}

TEST_F(LibraryEditingTest, ALevelDroppedPastTheEndOfAnotherBlockBecomesItsLast) {
    Reload();
    const BlockPtr a = AddBlock("Episode", 4);
    const BlockPtr b = AddBlock("Episode", 3);
    const LevelPtr second = Library().FindBlockLevels(a->GUID)[1];
    std::vector<Guid> refreshed;
    Tracked owner;
    Context().Signals().Get<BlockChangedSignal>().AddListener(
        &owner, [&](const BlockPtr& block) { refreshed.push_back(block->GUID); });
    // Takes the level at order 2 out of a block of four and asks for place 9 in a block of three.
    // The place is cut to 4, the first free one, and the levels left behind close up to 1, 2, 3.
    Context().Raise<OrderBlockLevelSignal>(BlockLevelOrderDTO{second->LevelGUID, a->GUID, b->GUID, 2, 9});
    EXPECT_EQ(second->BlockGUID, b->GUID);
    EXPECT_EQ(second->Order, 4);
    EXPECT_THAT(Orders(Library().FindBlockLevels(a->GUID)), ElementsAre(1, 2, 3));
    EXPECT_THAT(Orders(Library().FindBlockLevels(b->GUID)), ElementsAre(1, 2, 3, 4));
    // The block the level left is refreshed first, then the one it joined, each once.
    EXPECT_THAT(refreshed, ElementsAre(a->GUID, b->GUID));
    // Committed: the new place is what the level's newest snapshot holds.
    EXPECT_EQ(second->Changes().front().BlockGUID, b->GUID);

    // Within a block: from 1 to 3 of four.
    const std::vector<LevelPtr> before = Library().FindBlockLevels(b->GUID);
    Context().Raise<OrderBlockLevelSignal>(BlockLevelOrderDTO{before[0]->LevelGUID, b->GUID, b->GUID, 1, 3});
    EXPECT_THAT(Library().FindBlockLevels(b->GUID), ElementsAre(before[1], before[2], before[0], before[3]));
}

TEST_F(LibraryEditingTest, RenamingABlockWritesBothFilesAndNumbersAreShownAnew) {
    Reload();
    const BlockPtr sandbox = Library().FindSandboxBlock();
    const size_t history = sandbox->Changes().size();
    Context().Raise<ChangeBlockIdSignal>(sandbox->GUID, std::string("CDN"));
    EXPECT_TRUE(sandbox->IsCDN());
    // The rename may add to the history or leave its length alone, but must not drop entries.
    EXPECT_GE(sandbox->Changes().size(), history);
    EXPECT_THAT(Read("Blocks/LevelBlocksDump.json"), HasSubstr("\"n\":\"CDN\""));
    EXPECT_EQ(LevelsConfigDTO::FromBinary(Read("Blocks/LevelsConfig.dat")).Blocks[0].Name, "CDN");

    AddBlock("Episode", 0);
    const auto changed = Count<BlockChangedSignal>();
    // A local signal runs the renumbering command by itself. It must notify for both blocks, the
    // renamed one and the new Episode block.
    struct NumbersSignal final : Signal<> {};
    Context().Commands().Bind<NumbersSignal>().To<UpdatedBlocksIdsCommand>();
    Context().Raise<NumbersSignal>();
    EXPECT_EQ(*changed, 2);
}

TEST_F(LibraryEditingTest, WithoutGameModesNoBlockCanBeAskedFor) {
    Context().Configs().config.LevelBlocks.GameModes.clear();
    const auto requested = Count<CreateBlockRequestedSignal>();
    Context().Raise<RequestCreateBlockSignal>();
    EXPECT_EQ(*requested, 0);
    // The refusal is reported to the user, not passed over in silence.
    EXPECT_THAT(Context().Failures(), ElementsAre("Create Block / The settings name no game mode"));
}

}  // namespace
}  // namespace hv::editor::test
