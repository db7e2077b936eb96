/*
 * Checks the editor's level document through its whole life: a default level is built, written as
 * JSON, read back by the document and by the game engine, cloned and edited. A board cell is a
 * chain of shared elements linked through ChildElement, and the chain test relinks a single cell
 * of a one by one grid. Text is compared after a round trip, so reading and writing must agree on
 * members, order and nulls. The last test covers the builder, which edits a given level in place.
 */
#include <gmock/gmock.h>

#include "editor/document/LevelConfigExtensions.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/sheets/IRuntimeSheetsService.hpp"
#include "engine/config/LevelConfig.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Ext = LevelConfigExtensions;

// The child is attached at creation, so a chain is made from its innermost element outwards.
ElementPtr Make(ElementType type, ElementPtr child = nullptr) {
    auto element = std::make_shared<ElementDTO>();
    element->Type = type;
    element->ChildElement = std::move(child);
    return element;
}

/// The names of the chain at (0, 0).
std::vector<std::string> Chain(const ElementGrid& grid) {
    // A null head gives an empty list. The walk stops only at a null child, so an operation that
    // linked the chain into a ring would never return from here.
    std::vector<std::string> names;
    for (ElementPtr at = grid[0][0]; at; at = at->ChildElement) names.push_back(Ext::NameOf(at->Type));
    return names;
}

TEST(LevelDocumentTest, ANewLevelHasItsDefaultsAndEveryMemberInItsJson) {
    test::TestRun run;
    // Columns come first, then rows. The two numbers differ so that swapping them fails the next
    // checks.
    const LevelConfigDTO level = LevelFactory::CreateLevel(9, 12);
    ASSERT_EQ(level.Rows(), 12);
    EXPECT_EQ(level.Columns(), 9);
    EXPECT_EQ(level.Moves->Basic, 50);
    EXPECT_THAT(*level.StarsScores, ElementsAre(10000, 20000, 30000));
    EXPECT_EQ(level.LevelOptions->Ability, 10);
    EXPECT_EQ(level.LevelOptions->FileChangeData->Version, 1);
    EXPECT_NE(level.LevelOptions->FileChangeData->Date.Ticks, 0);

    const std::string json = level.ToJson();
    EXPECT_EQ(json.find('\n'), std::string::npos);
    const Value parsed = Value::ParseJson(json);
    // The outer array holds rows and the inner ones columns: index 11 is the last of 12 rows and
    // has 9 cells. The size is asserted first because the next line indexes into it.
    ASSERT_EQ(parsed["FillElements"].Items().size(), 12U);
    EXPECT_EQ(parsed["FillElements"].Items()[11].Items().size(), 9U);
    // A plain cell writes its zeros and its null child too. The match is on raw text, so a change
    // in member order or an added space fails here as well.
    EXPECT_THAT(json, HasSubstr("{\"Type\":0,\"Color\":-1,\"Generations\":0,\"TeleportType\":0,\"TeleportIndex\":0,"
                                "\"IndexValue\":0,\"CountValue\":0,\"Direction\":0,\"PowerUpType\":0,"
                                "\"ChildElement\":null,\"Width\":0,\"Height\":0,\"WallMatchCount\":0}"));
    // Colours with 0 percent are still listed. The shares of colours 0, 1, 4 and 5 add up to 100.
    EXPECT_THAT(json, HasSubstr("\"ColorOption\":[{\"color\":0,\"percent\":25},{\"color\":1,\"percent\":25},"
                                "{\"color\":2,\"percent\":0},{\"color\":3,\"percent\":0},{\"color\":4,\"percent\":25},"
                                "{\"color\":5,\"percent\":25},{\"color\":6,\"percent\":0}]"));
    EXPECT_THAT(json, HasSubstr("\"PowerUp\":[{\"type\":6,\"percent\":50},{\"type\":5,\"percent\":50}]"));
    // An unset member is written as null instead of being left out.
    EXPECT_THAT(json, HasSubstr("\"ColorConditions\":null"));
    EXPECT_EQ(LevelConfigDTO::FromJson(json).ToJson(), json);
}

TEST(LevelDocumentTest, TheGamesReaderPlaysWhatTheEditorWrites) {
    test::TestRun run;
    LevelConfigDTO level = LevelFactory::CreateLevel(9, 9);
    level.Goals->push_back({LevelGoalElementDTO{ElementType::Cell, ElementColor::Red}, 20});
    EXPECT_NO_THROW(engine::LevelConfig::Read(level.ToJson()));

    // Campaign levels read into the document and written back stay playable, and a second pass changes nothing.
    for (const char* name : {"Json/level_0", "Json/level_5", "Json/level_777", "Json/level_1500", "Json/level_2619"}) {
        SCOPED_TRACE(name);
        // A missing resource comes back as an empty optional. The assertion ends the whole test,
        // so the levels after it in the list are then not tried.
        const std::optional<std::string> text = Resources::Read(ResourceKind::Level, name);
        ASSERT_TRUE(text);
        const LevelConfigDTO read = LevelConfigDTO::FromJson(*text);
        const std::string written = read.ToJson();
        // Both sides of the comparison pass through the engine's reader and writer, so differences
        // in the layout of the campaign file do not count, only what the engine took from it.
        engine::LevelConfig original = engine::LevelConfig::Read(*text);
        // The designers' fail rates are no part of the document; the board does not read them.
        original.FailRate = {};
        const engine::LevelConfig again = engine::LevelConfig::Read(written);
        // The document writes every size, where the campaign's files leave out those of one cell.
        std::string rewritten = again.Write();
        // Each pass removes one pair and searches again from the start, until none is left. The
        // leading comma goes with the pair, which keeps the remaining text comparable. A size such
        // as 2 by 2 does not match and stays in.
        for (size_t at; (at = rewritten.find(",\"Width\":0,\"Height\":0")) != std::string::npos;)
            rewritten.erase(at, std::string_view(",\"Width\":0,\"Height\":0").size());
        EXPECT_EQ(rewritten, original.Write());
        EXPECT_EQ(LevelConfigDTO::FromJson(written).ToJson(), written);
    }
}

TEST(LevelDocumentTest, ReadingKeepsUnknownNumbersAndRefusesWhatIsNoDocument) {
    // One row of two cells: an element with a child, then an empty cell. That gives 2 columns.
    const LevelConfigDTO read = LevelConfigDTO::FromJson(
        R"({"FillElements":[[{"Type":99,"Color":-1,"ChildElement":{"Type":19,"Generations":2}},null]],"FailRate":{}})");
    ASSERT_EQ(read.Columns(), 2);
    // 99 has no named element type, yet the number survives reading, and NameOf gives its digits
    // as the name.
    EXPECT_EQ(static_cast<int>((*read.FillElements)[0][0]->Type), 99);
    EXPECT_EQ((*read.FillElements)[0][0]->ChildElement->Generations, 2);
    EXPECT_EQ((*read.FillElements)[0][1], nullptr);
    EXPECT_EQ(Ext::NameOf((*read.FillElements)[0][0]->Type), "99");
    // FailRate has no place in the document, so it is dropped on reading and does not come back on
    // writing.
    EXPECT_THAT(read.ToJson(), testing::Not(HasSubstr("FailRate")));

    EXPECT_THROW(LevelConfigDTO::FromJson(""), DataError);
    // A text cut off in the middle and a word where a number belongs raise the same exception
    // type, so a caller needs one handler for both.
    EXPECT_THROW(LevelConfigDTO::FromJson("{\"FillElements\":"), DataError);
    EXPECT_THROW(LevelConfigDTO::FromJson("{\"Moves\":{\"Basic\":\"many\"}}"), DataError);
}

TEST(LevelDocumentTest, CloneSharesNoElement) {
    LevelConfigDTO level = LevelFactory::CreateLevel(2, 2);
    // The copy must be taken before the edit below. Elements are held by shared pointers, so
    // copying only the pointers would let the change to Cage show up in the copy.
    const LevelConfigDTO copy = level.Clone();
    (*level.FillElements)[0][0]->Type = ElementType::Cage;
    EXPECT_EQ((*copy.FillElements)[0][0]->Type, ElementType::Cell);
}

TEST(LevelDocumentTest, ChainOperationsRelinkTheCell) {
    // Built from the inside out, the cell reads Cell, Bomb, Cage from the top.
    const ElementPtr cage = Make(ElementType::Cage);
    const ElementPtr bomb = Make(ElementType::Bomb, cage);
    const ElementPtr cell = Make(ElementType::Cell, bomb);
    ElementGrid grid{{cell}};

    // Cage is unhooked from the end and put in front, while the other two keep their order.
    Ext::SetAsFirst(grid, cage, {0, 0});
    EXPECT_THAT(Chain(grid), ElementsAre("Cage", "Cell", "Bomb"));
    // Two calls that must change nothing: Cage is already first, and the new Ivy is not part of
    // this chain. SetAsFirst only moves members; AddAsFirst is what inserts.
    Ext::SetAsFirst(grid, cage, {0, 0});
    Ext::SetAsFirst(grid, Make(ElementType::Ivy), {0, 0});
    EXPECT_THAT(Chain(grid), ElementsAre("Cage", "Cell", "Bomb"));

    Ext::SetAsLast(grid, cell, {0, 0});
    EXPECT_THAT(Chain(grid), ElementsAre("Cage", "Bomb", "Cell"));
    // The moved element must lose its old child. If Cell still pointed at Bomb, the chain would
    // run Bomb, Cell, Bomb without end.
    EXPECT_EQ(cell->ChildElement, nullptr);

    Ext::AddAsFirst(grid, Make(ElementType::Bubble), {0, 0});
    Ext::AddAsLast(grid, Make(ElementType::Ivy), 0, 0);
    EXPECT_THAT(Chain(grid), ElementsAre("Bubble", "Cage", "Bomb", "Cell", "Ivy"));
    // The depth counts the head, the list of children does not: 5 against 4 for the same chain.
    EXPECT_EQ(Ext::GetDeep(grid, {0, 0}), 5);
    EXPECT_EQ(Ext::ForeachChildren(grid[0][0]).size(), 4U);
    EXPECT_EQ(Ext::FindLast(grid[0][0])->Type, ElementType::Ivy);

    // Removing an inner element joins its neighbours, here Cage to Cell. A second try finds
    // nothing and returns false.
    EXPECT_TRUE(Ext::TryRemoveElement(grid, "Bomb", {0, 0}));
    EXPECT_THAT(Chain(grid), ElementsAre("Bubble", "Cage", "Cell", "Ivy"));
    EXPECT_FALSE(Ext::TryRemoveElement(grid, "Bomb", {0, 0}));
    // Removing the head behaves differently: its children are not moved up, the whole cell becomes
    // null and its depth 0.
    EXPECT_TRUE(Ext::TryRemoveElement(grid, "Bubble", {0, 0}));
    EXPECT_EQ(grid[0][0], nullptr);
    EXPECT_EQ(Ext::GetDeep(grid, {0, 0}), 0);

    // In an empty cell the added element becomes the head. Names are matched with their exact
    // case, so PopCorn does not find Popcorn.
    ElementGrid empty{{nullptr}};
    Ext::AddAsLast(empty, Make(ElementType::Popcorn), {0, 0});
    EXPECT_NE(Ext::FindElementRecursive(empty, "Popcorn", {0, 0}), nullptr);
    EXPECT_EQ(Ext::FindElementRecursive(empty, "PopCorn", {0, 0}), nullptr);
}

TEST(LevelDocumentTest, GenerationsFollowTheElementsType) {
    struct Case {
        ElementType type;
        int generation;
        int kept;
    };
    // The result depends on the type, not just the number: Cage keeps 2, Bubble turns 4 into 0,
    // ColoredBall2 turns 7 into 1, and AdditionalMoves turns 3 into 4, so it can also be higher
    // than what was asked for.
    for (const Case& c : {Case{ElementType::Cage, 2, 2}, Case{ElementType::Barrel, 1, 1},
                          Case{ElementType::Bubble, 4, 0}, Case{ElementType::Bomb, 5, 0},
                          Case{ElementType::ColoredBall2, 7, 1}, Case{ElementType::AdditionalMoves, 3, 4}}) {
        ElementDTO element;
        element.Type = c.type;
        EXPECT_EQ(Ext::ConvertGeneration(element, c.generation), c.kept) << Ext::NameOf(c.type);
    }
    EXPECT_TRUE(Ext::IsPowerUpType(ElementType::ColorBomb));
    EXPECT_FALSE(Ext::IsPowerUpType(ElementType::DropElement));
    EXPECT_TRUE(Ext::IsPowerUpId("LineHor"));
    EXPECT_FALSE(Ext::IsPowerUpId("linehor"));
    // From origin 4 with size 2 the area covers 4 and 5, so 5 is inside and 6 is already out.
    EXPECT_TRUE(Ext::IsInBounds(FieldPoint{5, 4}, FieldPoint{4, 4}, FieldPoint{2, 2}));
    EXPECT_FALSE(Ext::IsInBounds(FieldPoint{6, 4}, FieldPoint{4, 4}, FieldPoint{2, 2}));
    EXPECT_EQ(Ext::GetGoalVariant(LevelGoalElementDTO{ElementType::Log, ElementColor::None}), 8);
    EXPECT_EQ(Ext::GetGoalVariant(LevelGoalElementDTO{ElementType::SuitCase, ElementColor::None}), 2);
}

TEST(LevelDocumentTest, TheSaveSkeletonAndTheBuilder) {
    // Unlike a level from CreateLevel, the skeleton has no board and no moves, but its options
    // exist. Its ability is 100 instead of 10 and its version 0 instead of 1.
    const LevelConfigDTO skeleton = LevelConfigFactory::CreateDefaultConfig();
    EXPECT_FALSE(skeleton.FillElements);
    EXPECT_FALSE(skeleton.Moves);
    EXPECT_EQ(skeleton.LevelOptions->Ability, 100);
    EXPECT_TRUE(skeleton.LevelOptions->EndGoals->empty());
    EXPECT_EQ(skeleton.LevelOptions->FileChangeData->Version, 0);

    LevelConfigDTO level = LevelFactory::CreateLevel(3, 3);
    level.Goals->push_back({LevelGoalElementDTO{ElementType::Cage, ElementColor::None}, 5});
    level.Goals->push_back({LevelGoalElementDTO{ElementType::Ball, ElementColor::None}, 6});
    LevelProgressionFlowDTO flow;
    flow.StarsScore = {1, 2, 3};
    flow.Moves = 22;
    flow.Difficulty = LevelDifficulty::SuperHard;
    // Three goals meet a level that has two. Counts are taken over by position, so 10 and 11
    // arrive, 12 is dropped, and the first goal stays a Cage although the flow says Ivy.
    flow.Goals = {{"Ivy", 10}, {"Pump", 11}, {"Log", 12}};
    flow.LevelAbilityBoostersToActivate = 7;
    flow.Version = 4;
    flow.Date = DateTime::Of({.year = 2026, .month = 5, .day = 1});
    // AddVersion comes after the flow and replaces its version: 4 becomes 5, not 9. The flow's
    // date stays.
    LevelConfigDTO& built = LevelConfigDTOBuilder(level).FromProgressionFlowDTO(flow).AddVersion(5).Build();
    // Build returns the very level that was passed in, so no copy has to be stored back.
    EXPECT_EQ(&built, &level);
    EXPECT_THAT(*level.StarsScores, ElementsAre(1, 2, 3));
    EXPECT_EQ(level.Moves->Basic, 22);
    ASSERT_EQ(level.Goals->size(), 2U);
    EXPECT_EQ((*level.Goals)[0].Count, 10);
    EXPECT_EQ((*level.Goals)[1].Count, 11);
    EXPECT_EQ((*level.Goals)[0].Element->Type, ElementType::Cage);
    EXPECT_EQ(level.LevelOptions->LevelDifficulty, LevelDifficulty::SuperHard);
    EXPECT_EQ(level.LevelOptions->Ability, 7);
    EXPECT_EQ(level.LevelOptions->FileChangeData->Version, 5);
    EXPECT_EQ(level.LevelOptions->FileChangeData->Date, flow.Date);

    // Without a level the builder starts from one of its own. Build returns a reference, so the
    // result is copied into a value while the temporary builder is still alive.
    const LevelConfigDTO fresh = LevelConfigDTOBuilder().AddMoves(9).Build();
    EXPECT_EQ(fresh.Moves->Basic, 9);
    EXPECT_TRUE(fresh.LevelOptions->FileChangeData);
}

}  // namespace
}  // namespace hv::editor
