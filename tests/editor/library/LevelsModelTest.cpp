/*
 * Covers the library of blocks and levels: how blocks are ordered, how levels are numbered for
 * each game mode, how change histories grow and are cleared, and how the whole is written to and
 * read from its file forms. Two blocks are special: the sandbox has an empty game mode, while the
 * delivery block has none at all. Most tests build a small library through the fixture's helpers,
 * and the errors the library logs are collected beside it, since a failed lookup gives an ordinary
 * number.
 */
#include <gmock/gmock.h>

#include "editor/library/LevelsModel.hpp"
#include "platform/core/Console.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelsModelTest : public testing::Test {
protected:
    // The GUID is made from the name, so "A1" becomes "block-A1". A mode of nullopt stands for the
    // delivery block and an empty string for the sandbox, and the two must not be mixed up.
    BlockPtr Block(const std::string& name, int order, std::optional<std::string> mode) {
        auto block = std::make_shared<BlockModel>("block-" + name, name, order);
        block->GameMode = std::move(mode);
        library.AddBlock(block);
        return block;
    }
    // The GUID is the block's name and the order, so the third level of A1 is "A1-3". Two calls
    // with the same block and order would give the same GUID.
    LevelPtr Level(const BlockPtr& block, int order, const std::optional<Guid>& link = std::nullopt) {
        auto level = std::make_shared<LevelModel>(block->Name + "-" + std::to_string(order), block->GUID, order, link);
        library.AddLevel(level);
        return level;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const BlockPtr& block : library.Blocks())
            names.push_back(block->Name + ":" + std::to_string(block->Order));
        return names;
    }
    const std::vector<std::string>& Errors() const { return errors; }

    test::TestRun run;
    LevelsModel library;
    std::vector<std::string> errors;
    // Declared after the list it writes to: members are destroyed in reverse order, so the
    // listener goes first and cannot add to a list that is gone.
    Console::Subscription listening{[this](const ConsoleLine& line) {
        if (line.type == LogType::Error) errors.push_back(line.text);
    }};
};

TEST_F(LevelsModelTest, LevelIndicesCountPerGameModeInBlockOrderAndSkipLinks) {
    const BlockPtr a2 = Block("A2", 1, "A");
    const BlockPtr b1 = Block("B1", 2, "B");
    // Inserted at order 1, which A2 already holds, so A1 takes the first place and A2 moves back.
    // This is why A2's levels are numbered after the three of A1.
    const BlockPtr a1 = Block("A1", 1, "A");
    const BlockPtr cdn = Block("CDN", 4, std::nullopt);
    // Added out of order on purpose: the index must follow the order of each level, not the order
    // of adding.
    for (int order : {3, 1, 2}) {
        Level(a1, order);
        Level(a2, order);
        Level(b1, order);
    }
    const LevelPtr link = Level(cdn, 1, "A1-1");

    EXPECT_EQ(library.CalculateLevelIndex("A1-1", false), 0);
    // Indices start at 0 in each mode: A1 takes 0 to 2 and A2 goes on with 3. B1 starts again, so
    // its second level is 1.
    EXPECT_EQ(library.CalculateLevelIndex("A1-3", false), 2);
    EXPECT_EQ(library.CalculateLevelIndex("A2-1", false), 3);
    EXPECT_EQ(library.CalculateLevelIndex("B1-2", false), 1);
    EXPECT_TRUE(library.IsCDNLevel("A1-1"));
    EXPECT_EQ(library.CalculateBlockIndex(a2->GUID, false), 2);

    // The errors provoked below are announced beforehand, so that the run expects them.
    test::ExpectLoggedError missing("The library has no index");
    test::ExpectLoggedError twice("Index: 0, Error: ");
    // A link and an unknown GUID both give 0, the same as a valid first level; only the logged
    // error tells them apart.
    EXPECT_EQ(library.CalculateLevelIndex(link->LevelGUID, false), 0);
    EXPECT_EQ(library.CalculateLevelIndex("nowhere", false), 0);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("| CDN-1"), HasSubstr("| nowhere")));

    // A level listed twice keeps its first number, and the ones after it still count it.
    library.AddLevel(std::make_shared<LevelModel>("A1-1", a1->GUID, 4));
    Level(a1, 5);
    EXPECT_EQ(library.CalculateLevelIndex("A1-5", true), 4);
    EXPECT_EQ(library.CalculateLevelIndex("A1-1", false), 0);
    EXPECT_THAT(Errors().back(), HasSubstr("Index: 0, Error: "));
}

TEST_F(LevelsModelTest, BlocksAreInsertedAtTheirOrderAndSortedByGameMode) {
    Block("B", 1, "B");
    Block("Sandbox", 2, "");
    Block("A", 3, "A");
    Block("CDN", 4, std::nullopt);
    Block("X", 9, "X");
    EXPECT_THAT(Names(), ElementsAre("B:1", "Sandbox:2", "A:3", "CDN:4", "X:9"));
    // Order 2 is taken, so each block from 2 on moves back by one and B stays at 1. The gap before
    // X is kept, as 9 becomes 10.
    Block("Y", 2, "X");
    EXPECT_THAT(Names(), ElementsAre("B:1", "Y:2", "Sandbox:3", "A:4", "CDN:5", "X:10"));
    // A known mode gets the place after its last block, 10 + 1. An unknown mode gets one more than
    // the six blocks, which is 7 and not a place after the highest order.
    EXPECT_EQ(library.GetNewBlockOrder("X"), 11);
    EXPECT_EQ(library.GetNewBlockOrder("none"), 7);

    library.AddBlock(std::make_shared<BlockModel>("second", "Sandbox", 99));
    // Blocks whose mode is not in the map come first in their old order, then the mapped modes,
    // then the sandbox and the delivery block. Numbering starts again from 1 and closes the gaps.
    // The second block named Sandbox is not in the result.
    library.SortBlocks({{"A", "a"}, {"B", "b"}});
    EXPECT_THAT(Names(), ElementsAre("Y:1", "X:2", "A:3", "B:4", "Sandbox:5", "CDN:6"));
    EXPECT_EQ(library.FindSandboxBlock()->GUID, "block-Sandbox");
}

TEST_F(LevelsModelTest, LevelsJoinTheSandboxAndRemovingOneClosesTheGap) {
    // A level given by GUID alone goes to the sandbox, so without one there is nowhere to put it
    // and the result is null.
    EXPECT_EQ(library.AddLevel("loose"), nullptr);
    const BlockPtr sandbox = Block("Sandbox", 1, "");
    EXPECT_EQ(library.AddLevel("first")->Order, 1);
    library.AddLevel(std::make_shared<LevelModel>("seventh", sandbox->GUID, 7));
    // The new order follows the highest one, 7 + 1, and not the number of levels, which would give
    // 3.
    EXPECT_EQ(library.AddLevel("eighth")->Order, 8);

    const BlockPtr block = Block("Block", 1, "A");
    std::vector<LevelPtr> levels;
    for (int order = 1; order <= 4; ++order) levels.push_back(Level(block, order));
    const Guid before = levels[0]->Revision();
    library.RemoveLevel(levels[1]);
    std::vector<int> orders;
    for (const LevelPtr& level : library.FindBlockLevels(block->GUID)) orders.push_back(level->Order);
    EXPECT_THAT(orders, ElementsAre(1, 2, 3));
    // The first level keeps its place but gets a new revision all the same, so removing one level
    // commits the others of its block too.
    EXPECT_NE(levels[0]->Revision(), before);
    // The vector still holds the removed level, so its GUID can be read after the library has let
    // go of it.
    EXPECT_EQ(library.FindLevel(levels[1]->LevelGUID), nullptr);
}

TEST_F(LevelsModelTest, HistoriesKeepTheOldestAndTheNewestCommit) {
    BlockModel block("g", "Block", 1);
    const Guid first = block.Revision();
    for (int i = 0; i < 3; ++i) block.Commit();
    // The newest commit is at the front and the first one at the back. Three commits after the
    // first still leave two entries, as those between are dropped.
    ASSERT_EQ(block.Changes().size(), 2U);
    EXPECT_EQ(block.Changes().back().Revision, first);
    EXPECT_EQ(block.Changes().front().Revision, block.Revision());
    block.ClearHistory();
    EXPECT_EQ(block.Changes().size(), 1U);

    // A position that was not committed does not reach the record.
    const BlockPtr a = Block("A", 1, "A");
    // The order is set without a Commit, so the saved record still has 1, and applying it brings 1
    // back.
    a->SetOrder(5);
    const LevelsConfigDTO saved = library.GenerateConfigDTO();
    library.ApplyConfigDTO(saved);
    EXPECT_EQ(library.Blocks().front()->Order, 1);

    LevelsConfigDTO broken = saved;
    // A block's name and place are useless without at least one change, so an empty history is
    // refused. The library is left empty and does not fall back to what it held before.
    broken.Blocks.front().Changes.clear();
    EXPECT_THROW(library.ApplyConfigDTO(broken), DataError);
    EXPECT_EQ(library.BlocksCount(), 0);
}

TEST_F(LevelsModelTest, PublishingClearsEveryHistoryButTheSandboxLevels) {
    const BlockPtr sandbox = Block("Sandbox", 1, "");
    const BlockPtr episode = Block("Episode 1", 1, "Episode");
    const LevelPtr loose = Level(sandbox, 1);
    const LevelPtr played = Level(episode, 1);
    // Gives each history a second entry, so that there is something for publishing to clear.
    library.Commit();
    library.PublishRevision();
    // The level in the sandbox keeps both entries. The sandbox block itself is cleared like any
    // other block, so the exception covers its levels only.
    EXPECT_EQ(loose->Changes().size(), 2U);
    EXPECT_EQ(played->Changes().size(), 1U);
    EXPECT_EQ(sandbox->Changes().size(), 1U);
    EXPECT_TRUE(library.IsEpisodeBlock(episode->GUID));
}

TEST_F(LevelsModelTest, TheLibraryFileKeepsEveryMemberInBothForms) {
    // The file knows levels and blocks by GUIDs only.
    const Guid sandboxGuid = "0b000000-0000-0000-0000-000000000001";
    const Guid played = "0a000000-0000-0000-0000-000000000001";
    auto sandbox = std::make_shared<BlockModel>(sandboxGuid, "Sandbox", 1);
    // An empty mode here and no mode on the delivery block: both forms have to keep the two apart,
    // as "" and null in the text.
    sandbox->GameMode = "";
    library.AddBlock(sandbox);
    auto cdn = std::make_shared<BlockModel>("0b000000-0000-0000-0000-000000000002", "CDN", 2);
    library.AddBlock(cdn);
    library.AddLevel(std::make_shared<LevelModel>(played, sandboxGuid, 1));
    library.AddLevel(std::make_shared<LevelModel>("0a000000-0000-0000-0000-000000000002", cdn->GUID, 1, played));
    const LevelsConfigDTO config = library.GenerateConfigDTO();

    const LevelsConfigDTO back = LevelsConfigDTO::FromBinary(config.ToBinary());
    // Comparing the text forms covers all members at once, including those not checked one by one
    // below.
    EXPECT_EQ(back.ToJson(), config.ToJson());
    EXPECT_FALSE(back.LevelsPublishedRevision);
    EXPECT_EQ(back.Blocks[0].GameMode, std::string());
    EXPECT_FALSE(back.Blocks[1].GameMode);
    EXPECT_FALSE(back.Levels[0].SymLinkGUID);
    EXPECT_EQ(back.Levels[1].SymLinkGUID, played);

    const std::string json = config.ToJson();
    // The text is matched literally, so the short keys, their order and the written nulls are all
    // part of the format.
    EXPECT_THAT(json, testing::StartsWith("{\"lpr\":null,\"bpr\":null,\"l\":[{\"c\":[{\"r\":"));
    EXPECT_THAT(json, HasSubstr("{\"g\":\"" + sandboxGuid + "\",\"n\":\"Sandbox\",\"c\":[{\"r\":"));
    EXPECT_THAT(json, HasSubstr("\"m\":\"\"}"));
    EXPECT_THAT(json, HasSubstr("\"m\":null}"));

    // Text is not taken for the binary form, and neither is data whose byte at index 4 has been
    // changed to 9. Both raise DataError and give no half-read config.
    EXPECT_THROW(LevelsConfigDTO::FromBinary("{}"), DataError);
    std::string newer = config.ToBinary();
    newer[4] = 9;
    EXPECT_THROW(LevelsConfigDTO::FromBinary(newer), DataError);

    const LevelsConfigDTO fresh = LevelBlocksFactory::CreateLevelsConfig(true);
    ASSERT_EQ(fresh.Blocks.size(), 1U);
    EXPECT_EQ(fresh.Blocks[0].Changes[0].Order, 1);
    // A fresh library has a published revision that is present but empty, unlike the null of the
    // library above that was never published.
    EXPECT_TRUE(fresh.LevelsPublishedRevision && fresh.LevelsPublishedRevision->empty());
    EXPECT_TRUE(LevelBlocksFactory::CreateLevelsConfig(false).Blocks.empty());
}

}  // namespace
}  // namespace hv::editor
