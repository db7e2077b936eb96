/*
 * Drives the conversion between the editor's layered cells and the nested elements of a stored
 * level, in both directions. One test places special elements, saves, compares the stored chains,
 * then opens the level again and expects the same cells and the same text. The others look at the
 * exits written for drop elements and at loading a hand-written document with odd entries. In
 * field points and in FillElements the first coordinate is the row and the second the column,
 * while the exits are written as column, then row.
 */
#include <gmock/gmock.h>

#include "editor/document/DynamicModel.hpp"
#include "editor/document/LevelConfigExtensions.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/library/LevelsModel.hpp"
#include "engine/config/LevelConfig.hpp"
#include "tests/editor/document/DocumentFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// "Type:Color" of each entry of a cell's chain, with the generations where they are not 0.
std::vector<std::string> ChainAt(const LevelConfigDTO& level, int x, int y) {
    // Follows ChildElement from the outermost entry inwards, so a covering element comes before
    // what it covers: a cage over a cube gives "Cage:None:2", "Cell:Rnd". A null cell gives an
    // empty list.
    std::vector<std::string> entries;
    for (ElementPtr at = (*level.FillElements)[x][y]; at; at = at->ChildElement) {
        std::string entry = LevelConfigExtensions::NameOf(at->Type) + ":" + std::string(NameOf(at->Color));
        if (at->Generations != 0) entry += ":" + std::to_string(at->Generations);
        entries.push_back(entry);
    }
    return entries;
}

// Lists a field cell from its lowest layer up, the reverse of ChainAt, as "Id:Color:Gradation"
// with ":v" and the variant where it is not 0. The point must lie inside the grid, since the cell
// is used without a check.
std::vector<std::string> CellAt(const FieldModel& field, int x, int y) {
    std::vector<std::string> elements;
    for (const ElementModelPtr& element : field.GetCell(x, y)->ElementsList()) {
        std::string entry =
            element->Id + ":" + std::string(NameOf(element->Color)) + ":" + std::to_string(element->Gradation);
        if (element->Variant != 0) entry += ":v" + std::to_string(element->Variant);
        elements.push_back(entry);
    }
    return elements;
}

class ConversionTest : public DocumentTest {
protected:
    ConversionTest() {
        // The blocks have to exist first, because a new level goes into the Sandbox block and is
        // refused without one.
        Context().Raise<GenerateLevelBlocksSignal>();
        Context().Raise<CreateLevelSignal>();
        guid = Context().Get<ActiveLevelModel>().LevelGUID;
    }
    FieldModel& Field() { return Context().Get<FieldModel>(); }
    // A new level has a cube on layer 1 of each cell, and a busy layer refuses a second element.
    // Tests therefore clear a cell before they place another layer 1 element there. The cell's
    // state is left alone.
    void Clear(FieldPoint at) {
        CellModel* cell = Field().GetCell(at);
        for (const int32_t layer : cell->Layers()) cell->RemoveElement(layer);
    }
    // Hands the parsed document straight to the loading step, so neither storage nor the library
    // takes part.
    void Load(const std::string& json) {
        Context().Raise<LoadLevelComponentsSignal>(std::make_shared<LevelConfigDTO>(LevelConfigDTO::FromJson(json)));
    }

    // Kept so that a test can select the same level again and read back what it saved.
    Guid guid;
};

TEST_F(ConversionTest, SpecialElementsAreWrittenAsTheGameReadsThemAndComeBackTheSame) {
    // Both cells are switched off, but they are saved differently: row 8 is the bottom of its
    // column and becomes the not passable type, while row 4 has cells below it and becomes the
    // passable one.
    for (const FieldPoint at : {FieldPoint{8, 0}, FieldPoint{4, 0}}) {
        Clear(at);
        Field().GetCell(at)->SetState(CellState::None);
    }
    Clear({4, 1});
    Clear({0, 0});
    // A barrel and its content share a cell on layers 2 and 1. They are saved as one barrel entry,
    // with the content in PowerUpType and its colour on the barrel.
    Place({0, 0}, "Barrel", ElementColor::None);
    Place({0, 0}, "Bomb", ElementColor::None);
    Clear({0, 1});
    Place({0, 1}, "Barrel", ElementColor::None);
    Place({0, 1}, "ColorBomb", ElementColor::Red);
    // The cube is left under this one, so it is saved as Clay with the cube as its child. The cell
    // at (0, 3) is cleared first and is saved as ClayEmpty.
    Place({0, 2}, "ClayEmpty", ElementColor::None);
    Clear({0, 3});
    Place({0, 3}, "ClayEmpty", ElementColor::None, 2);
    // Gradations count from 1 and generations from 0, so 3 is stored as 2 and read back as 3.
    // AdditionalMoves below is the exception: its 3 is stored unchanged, and in CountValue as
    // well.
    Place({0, 4}, "Cage", ElementColor::None, 3);
    Clear({0, 5});
    Place({0, 5}, "SuperCube", ElementColor::None);
    Clear({0, 6});
    Place({0, 6}, "AdditionalMoves", ElementColor::None, 3);
    Place({0, 7}, "Bubble", ElementColor::None);
    Place({0, 8}, "Ivy", ElementColor::None);
    Clear({1, 0});
    Place({1, 0}, "ColoredBall2", ElementColor::Red, 2);
    Clear({2, 2});
    Place({2, 2}, "DropElement", ElementColor::None);
    Clear({2, 3});
    Place({2, 3}, "Ufo", ElementColor::None);
    Clear({8, 5});
    Place({8, 5}, "Teleport", ElementColor::None);
    // The big element is two by two, so all four cells it covers lose their cubes, not just the
    // one it is placed on.
    for (const FieldPoint covered : {FieldPoint{3, 4}, FieldPoint{3, 5}, FieldPoint{4, 4}, FieldPoint{4, 5}})
        Clear(covered);
    Place({3, 4}, "BigDropElement", ElementColor::None);

    const std::string first = SaveOpenLevel();
    const LevelConfigDTO level = LevelConfigDTO::FromJson(first);
    EXPECT_THAT(ChainAt(level, 8, 0), ElementsAre("DisabledCellNotPassable:None"));
    EXPECT_THAT(ChainAt(level, 4, 0), ElementsAre("DisabledCellPassable:None"));
    EXPECT_THAT(ChainAt(level, 4, 1), ElementsAre("EmptyCell:None"));
    EXPECT_THAT(ChainAt(level, 0, 0), ElementsAre("Barrel:None"));
    EXPECT_EQ((*level.FillElements)[0][0]->PowerUpType, ElementType::Bomb);
    EXPECT_THAT(ChainAt(level, 0, 1), ElementsAre("Barrel:Red"));
    EXPECT_EQ((*level.FillElements)[0][1]->PowerUpType, ElementType::ColorBomb);
    EXPECT_THAT(ChainAt(level, 0, 2), ElementsAre("Clay:None", "Cell:Rnd"));
    EXPECT_THAT(ChainAt(level, 0, 3), ElementsAre("ClayEmpty:None:1"));
    EXPECT_THAT(ChainAt(level, 0, 4), ElementsAre("Cage:None:2", "Cell:Rnd"));
    EXPECT_THAT(ChainAt(level, 0, 5), ElementsAre("Cell:Super"));
    EXPECT_THAT(ChainAt(level, 0, 6), ElementsAre("AdditionalMoves:None:3"));
    EXPECT_EQ((*level.FillElements)[0][6]->CountValue, 3);
    EXPECT_THAT(ChainAt(level, 0, 7), ElementsAre("Bubble:None", "Cell:Rnd"));
    EXPECT_THAT(ChainAt(level, 0, 8), ElementsAre("Ivy:None", "Cell:Rnd"));
    EXPECT_THAT(ChainAt(level, 1, 0), ElementsAre("ColoredBall2:Red:1"));
    EXPECT_EQ((*level.FillElements)[3][4]->Width, 2);

    // One exit a column, at its lowest switched-on cell, listed once for drops and UFOs; none under a teleport.
    std::vector<std::pair<int, int>> exits;
    for (const DropElementEndPositionDTO& end : *level.LevelOptions->EndGoals) exits.emplace_back(end.x, end.y);
    // The pairs are column, row. Column 0 ends at row 7 because its row 8 is switched off, and
    // column 5 is missing because the teleport stands in its row 8.
    EXPECT_THAT(exits, ElementsAre(std::pair(0, 7), std::pair(1, 8), std::pair(2, 8), std::pair(3, 8), std::pair(4, 8),
                                   std::pair(6, 8), std::pair(7, 8), std::pair(8, 8)));
    ASSERT_EQ(level.LevelOptions->EndDropMultiCell->size(), 1U);
    EXPECT_EQ(level.LevelOptions->EndDropMultiCell->front().matrix, (Vector2IntDTO{4, 8}));

    // The game's reader plays it, once the saves of the goals, moves and colour shares have written theirs.
    LevelConfigDTO playable = level.Clone();
    playable.LevelOptions->ColorOption = LevelFactory::DefaultColorShares();
    playable.Moves = MovesConfigDTO{.Basic = 20};
    playable.StarsScores = std::vector<int32_t>{100, 200, 300};
    playable.Goals->push_back({LevelGoalElementDTO{ElementType::DropElement, ElementColor::None}, 1});
    EXPECT_NO_THROW(engine::LevelConfig::Read(playable.ToJson()));

    // Opening the level by its guid replaces the field with what was stored, so the cells below
    // come from the file and not from the placements above.
    Context().Raise<SelectLevelSignal>(guid);
    // The content returns to the layer under the barrel. Barrel and clay come back with variant 2
    // when something lies beneath them; the clay alone at (0, 3) has no variant.
    EXPECT_THAT(CellAt(Field(), 0, 0), ElementsAre("Bomb:None:1", "Barrel:None:1:v2"));
    EXPECT_THAT(CellAt(Field(), 0, 1), ElementsAre("ColorBomb:Red:1", "Barrel:None:1:v2"));
    EXPECT_THAT(CellAt(Field(), 0, 2), ElementsAre("Cell:Rnd:1", "ClayEmpty:None:1:v2"));
    EXPECT_THAT(CellAt(Field(), 0, 3), ElementsAre("ClayEmpty:None:2"));
    EXPECT_THAT(CellAt(Field(), 0, 4), ElementsAre("Cell:Rnd:1", "Cage:None:3"));
    EXPECT_THAT(CellAt(Field(), 0, 5), ElementsAre("SuperCube:None:1"));
    EXPECT_THAT(CellAt(Field(), 0, 6), ElementsAre("AdditionalMoves:None:3"));
    EXPECT_THAT(CellAt(Field(), 1, 0), ElementsAre("ColoredBall2:Red:2"));
    EXPECT_EQ(Field().GetCell(4, 0)->State(), CellState::None);
    EXPECT_EQ(Field().GetCell(4, 1)->State(), CellState::Empty);
    EXPECT_THAT(CellAt(Field(), 4, 1), IsEmpty());
    // Saving what was loaded gives the same text to the letter, so a round trip neither loses nor
    // adds anything.
    EXPECT_EQ(SaveOpenLevel(), first);
    EXPECT_THAT(Context().Failures(), IsEmpty());
}

// A fresh level has only cubes and so no exits. One drop element in the spawn row, with none on
// the field, is enough to give each of the nine columns an exit in row 8.
TEST_F(ConversionTest, ADropElementThatOnlyTheSpawnRowHoldsStillGetsItsWaysOut) {
    EXPECT_TRUE(LevelConfigDTO::FromJson(SaveOpenLevel()).LevelOptions->EndGoals->empty());
    Context().Get<DynamicModel>().GetCell({0, 4})->AddElement(MakeElement("DropElement", ElementColor::None, 1),
                                                              DynamicCellModel::Layer);
    const LevelConfigDTO level = LevelConfigDTO::FromJson(SaveOpenLevel());
    ASSERT_EQ(level.LevelOptions->EndGoals->size(), 9U);
    EXPECT_EQ(level.LevelOptions->EndGoals->front().y, 8);
}

TEST_F(ConversionTest, LoadingReadsWhatItCanAndReportsTwoElementsOnOneLayer) {
    // Each inner array is a row. The entry with type 99 is unknown and is passed over, yet its
    // child is still read: generations 2 become a cage of gradation 3. A null entry becomes an
    // empty cell.
    Load(R"({"FillElements":[
        [{"Type":3,"Color":-2,"ChildElement":{"Type":19,"Color":-2}}, null, {"Type":99,"Color":-2,"ChildElement":{"Type":19,"Color":-2,"Generations":2}}],
        [{"Type":0,"Color":4,"ChildElement":{"Type":4,"Color":-2}}, {"Type":0,"Color":6,"ChildElement":{"Type":19,"Color":-2}}, {"Type":2,"Color":-2}],
        [{"Type":0,"Color":-3}, {"Type":20,"Color":1,"Generations":5}, {"Type":15,"Color":-2,"Generations":1,"ChildElement":{"Type":37}}]]})");
    ASSERT_EQ(Field().SizeX, 3);
    EXPECT_THAT(CellAt(Field(), 0, 0), IsEmpty());
    EXPECT_EQ(Field().GetCell(0, 1)->State(), CellState::Empty);
    EXPECT_THAT(CellAt(Field(), 0, 1), IsEmpty());
    EXPECT_THAT(CellAt(Field(), 0, 2), ElementsAre("Cage:None:3"));
    // The element met first keeps layer 1, and the bomb nested in it is dropped and reported.
    EXPECT_THAT(CellAt(Field(), 1, 0), ElementsAre("Cell:Red:1"));
    EXPECT_THAT(CellAt(Field(), 1, 1), ElementsAre("SuperCube:None:1"));
    EXPECT_EQ(Field().GetCell(1, 2)->State(), CellState::None);
    // Five generations would make gradation 6 by the usual step of one, but the ball comes back
    // with gradation 2.
    EXPECT_THAT(CellAt(Field(), 2, 1), ElementsAre("ColoredBall2:Green:2"));
    EXPECT_THAT(CellAt(Field(), 2, 2), ElementsAre("ClayEmpty:None:2"));
    // The clash on one layer is the only thing reported; the unknown type passes without a report.
    EXPECT_THAT(Context().Failures(),
                ElementsAre("Element loading / Cannot place 2 elements on the same layer at point (1, 0)! Elements: "
                            "Cell | Bomb. Layer: 1"));
}

}  // namespace
}  // namespace hv::editor::test
