/*
 * Runs the linked load and save commands over a hand-made document and checks what passes between
 * its chains of entries, the elements on the field and the linked models. A typical test places
 * elements through the fixture's signals, puts matching entries into the document, saves and reads
 * the chains, then disturbs some of that state and loads to see it rebuilt. Field and document are
 * filled separately, so a piece that both sides need is given to both. Problems the commands find
 * arrive as text in reports.
 */
#include <gmock/gmock.h>

#include "editor/base/OperationReport.hpp"
#include "editor/document/LevelConfigExtensions.hpp"
#include "editor/linked/LinkedConversions.hpp"
#include "editor/linked/LinkedSignals.hpp"
#include "tests/editor/linked/LinkedFixture.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The linked loads and saves in the order the level chains run them, over documents made by hand as the field's
/// own conversion would leave them.
class LinkedConversions : public testing::Test, public test::LinkedFixture {
protected:
    LinkedConversions() {
        binder->Bind<LoadLevelComponentsSignal>()
            .To<LoadTeleportsFromConfigCommand>()
            .To<LoadSpaceRocketFromConfigCommand>()
            .To<LoadGroupsElementsFromConfigCommand>()
            .To<LoadDetonatorWallsFromConfigCommand>()
            .To<LoadBillboardsFromConfigCommand>()
            .To<LoadLogsFromConfigCommand>()
            .InSequence();
        binder->Bind<SaveLevelComponentsSignal>()
            .To<SaveTeleportElementsToConfigCommand>()
            .To<SaveSpaceRocketToConfigCommand>()
            .To<SaveColorGroupsToConfigCommand>()
            .To<SaveDetonatorWallsToConfigCommand>()
            .To<SaveBillboardsToConfigCommand>()
            .To<SaveLogElementsToConfigCommand>()
            .To<SaveGroupSettingsToConfigCommand>()
            .InSequence();
        // Joins each report into the one string the tests compare, such as "Load level: The
        // detonator at (6, 6) names no wall".
        hub->Get<ReportOperationSignal>().AddListener(this, [this](const OperationReport& report) {
            reports.push_back(report.Description + ": " + report.Result);
        });
        // Nine columns of nine null heads match the 9 by 9 field, so a cell valid in one is valid
        // in the other; the first index is x and the second y.
        document->FillElements = ElementGrid(9, std::vector<ElementPtr>(9));
    }
    // The listener writes to reports, which is destroyed before the base fixture and its hub, so
    // it has to come off here.
    ~LinkedConversions() override { hub->Get<ReportOperationSignal>().RemoveListener(this); }

    /// Appends an entry to the cell's chain.
    ElementPtr Put(FieldPoint cell, ElementType type, ElementColor color = ElementColor::None) {
        // The first entry put into a cell is the head and later ones hang below it. The entry is
        // returned so that a test can set its numbers and direction.
        auto entry = std::make_shared<ElementDTO>();
        entry->Type = type;
        entry->Color = color;
        LevelConfigExtensions::AddAsLast(*document->FillElements, entry, cell);
        return entry;
    }
    /// Puts an element into the field's cell as the field's load does.
    ElementModelPtr Element(FieldPoint cell, const std::string& id, ElementColor color = ElementColor::None) {
        // Writes straight to the cell without AppendElementSignal, so the linked append commands
        // do not run for it. The id must be in the fixture's catalogue, which gives the layer.
        const ElementModelPtr element = MakeElement(id, color, 1);
        field.GetCell(cell)->AddElement(element, catalogue->GetElementByDeveloperId(id)->LayerId());
        return element;
    }
    // Walks from the head down through ChildElement; a cell with no entry gives an empty list. The
    // cell must lie inside the grid.
    std::vector<std::string> Chain(FieldPoint cell) const {
        std::vector<std::string> names;
        for (ElementPtr at = (*document->FillElements)[cell.x][cell.y]; at; at = at->ChildElement)
            names.push_back(LevelConfigExtensions::NameOf(at->Type));
        return names;
    }
    void Load() { Raise<LoadLevelComponentsSignal>(document); }
    void Save() { Raise<SaveLevelComponentsSignal>(document); }

    LevelDocument document = std::make_shared<LevelConfigDTO>();
    std::vector<std::string> reports;
};

TEST_F(LinkedConversions, AWallWithItsDetonatorSavesA2By2BlockAndLoadsBack) {
    Raise<AddWallSignal>();
    Raise<ChangeWallColorSignal>(1, ElementColor::Red);
    Raise<ChangeWallElementsCountSignal>(1, int64_t{20});
    Raise<SelectWallSignal>(1);
    for (const FieldPoint cell : {FieldPoint{4, 4}, FieldPoint{3, 3}, FieldPoint{7, 1}}) {
        Place(cell, "Wall");
        Put(cell, ElementType::Cell, ElementColor::Blue);
        Put(cell, ElementType::Wall);
    }
    Place({4, 4}, "Detonator");
    // The blue is there to be replaced: the saved detonator has to carry the red of its wall.
    Put({4, 4}, ElementType::Detonator, ElementColor::Blue);
    Put({5, 5}, ElementType::Cell, ElementColor::Green);
    Save();

    const ElementPtr detonator = (*document->FillElements)[4][4];
    // The entries were put as Cell, Wall, Detonator and come out with the detonator at the head.
    // The wall's number is saved in TeleportIndex and its count in WallMatchCount.
    EXPECT_THAT(Chain({4, 4}), ElementsAre("Detonator", "Wall", "Cell"));
    EXPECT_EQ(detonator->WallMatchCount, 20);
    EXPECT_EQ(detonator->TeleportIndex, 1);
    EXPECT_EQ(detonator->Color, ElementColor::Red);
    EXPECT_EQ(detonator->Width, 2);
    EXPECT_EQ(detonator->Height, 2);
    // The block spans (4, 4) to (5, 5), so the other three cells get a DetonatorChild at the head.
    // The Cell that (5, 5) already held stays below it.
    EXPECT_THAT(Chain({5, 4}), ElementsAre("DetonatorChild", "None"));
    EXPECT_THAT(Chain({5, 5}), ElementsAre("DetonatorChild", "Cell", "None"));
    EXPECT_THAT(Chain({4, 5}), ElementsAre("DetonatorChild", "None"));
    EXPECT_EQ((*document->FillElements)[4][5]->TeleportIndex, 1);
    EXPECT_THAT(Chain({3, 3}), ElementsAre("Wall", "Cell"));
    EXPECT_EQ((*document->FillElements)[3][3]->TeleportIndex, 1);

    // With the models emptied and the elements' numbers zeroed, what the checks find next must
    // have come from the document.
    walls.ClearWalls();
    walls.ClearDetonators();
    At({4, 4}, "Detonator")->ExtraIndex = 0;
    At({3, 3}, "Wall")->ExtraIndex = 0;
    Load();
    ASSERT_TRUE(walls.IsWallExists(1));
    EXPECT_EQ(walls.GetWall(1)->Color, ElementColor::Red);
    EXPECT_EQ(walls.GetWall(1)->ElementsCount, 20);
    // The cells come back by x and then y, not in the order (4, 4), (3, 3), (7, 1) in which they
    // were placed.
    EXPECT_THAT(walls.GetWall(1)->Coords(), ElementsAre(FieldPoint{3, 3}, FieldPoint{4, 4}, FieldPoint{7, 1}));
    EXPECT_EQ(walls.GetDetonatorCoord(1), (FieldPoint{4, 4}));
    // ExtraIndex differs by kind: the detonator shows its wall's count, the wall piece its wall's
    // number.
    EXPECT_EQ(At({4, 4}, "Detonator")->ExtraIndex, 20);
    EXPECT_EQ(At({3, 3}, "Wall")->ExtraIndex, 1);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(LinkedConversions, WallsWithoutADetonatorAndDetonatorsWithoutAWall) {
    // TeleportIndex links the two kinds. The wall piece creates wall 2, without colour or count
    // because no detonator supplies them; the detonator's 5 matches no wall, so it is reported and
    // not kept.
    Put({1, 1}, ElementType::Wall)->TeleportIndex = 2;
    Put({6, 6}, ElementType::Detonator)->TeleportIndex = 5;
    Load();
    EXPECT_EQ(walls.GetWall(2)->Color, ElementColor::None);
    EXPECT_EQ(walls.GetWall(2)->ElementsCount, 0);
    EXPECT_THAT(walls.Detonators(), IsEmpty());
    EXPECT_THAT(reports, ElementsAre("Load level: The detonator at (6, 6) names no wall"));

    // With no wall piece on the field, detonators save without wall data.
    walls.AddDetonator(2, {6, 6});
    Save();
    EXPECT_THAT(Chain({6, 6}), ElementsAre("Detonator"));
    EXPECT_EQ((*document->FillElements)[6][6]->WallMatchCount, 0);
}

TEST_F(LinkedConversions, TeleportsSaveInPairsAndALoneEndComesBackAsEntranceZero) {
    Place({0, 0}, "Teleport");
    Raise<ChangeActiveElementToTeleportSignal>(TeleportMode::Out);
    Place({8, 8}, "Teleport");
    Place({8, 7}, "Teleport");
    for (const FieldPoint cell : {FieldPoint{0, 0}, FieldPoint{8, 8}, FieldPoint{8, 7}}) {
        Put(cell, ElementType::Cell, ElementColor::Red);
        Put(cell, ElementType::Teleport);
    }
    Save();
    // A paired end has its Teleport entry moved to the head, while the unpaired exit keeps the
    // order in which its entries were put and the index 0.
    EXPECT_THAT(Chain({0, 0}), ElementsAre("Teleport", "Cell"));
    EXPECT_THAT(Chain({8, 8}), ElementsAre("Teleport", "Cell"));
    EXPECT_EQ((*document->FillElements)[8][8]->TeleportType, TeleportType::Exit);
    EXPECT_EQ((*document->FillElements)[8][8]->TeleportIndex, 1);
    EXPECT_THAT(Chain({8, 7}), ElementsAre("Cell", "Teleport")) << "exit 2 has no entrance";
    EXPECT_EQ((*document->FillElements)[8][7]->ChildElement->TeleportIndex, 0);

    Load();
    EXPECT_EQ(At({0, 0}, "Teleport")->Variant, 1);
    EXPECT_EQ(At({8, 8}, "Teleport")->Variant, 2);
    EXPECT_EQ(At({8, 8}, "Teleport")->ExtraIndex, 1);
    EXPECT_EQ(At({8, 7}, "Teleport")->Variant, 1);
    EXPECT_EQ(At({8, 7}, "Teleport")->ExtraIndex, 0);
    // The counters follow the number of ends loaded, not their indexes: entrances 1 and 0 give 2,
    // and the single paired exit gives 1.
    EXPECT_EQ(teleports.NextInIndex, 2);
    EXPECT_EQ(teleports.NextOutIndex, 1);
}

TEST_F(LinkedConversions, RocketsKeepNumberCountAndDirection) {
    // Uses up numbers 1 and 2, so the rocket placed next is number 3, the one that RocketCount{3,
    // 12} addresses.
    for (int i = 0; i < 2; ++i) rockets.MoveIndexNext();
    Place({2, 2}, "SpaceRocketHorReverse", ElementColor::Green);
    Raise<ChangeSpaceRocketCountSignal>(RocketCount{3, 12});
    Put({2, 2}, ElementType::Cell, ElementColor::Green);
    Save();
    // Only a Cell was put here, so the SpaceRocket at the head is the save's work.
    const ElementPtr rocket = (*document->FillElements)[2][2];
    EXPECT_EQ(rocket->Type, ElementType::SpaceRocket);
    EXPECT_EQ(rocket->Direction, Direction::Left);
    EXPECT_EQ(rocket->IndexValue, 3);
    EXPECT_EQ(rocket->CountValue, 12);
    EXPECT_EQ(rocket->Width, 2);
    EXPECT_EQ(rocket->Height, 1);

    const ElementPtr down = Put({6, 1}, ElementType::SpaceRocket, ElementColor::Red);
    down->Direction = Direction::Bottom;
    down->IndexValue = 7;
    // Layer 6 holds the rockets in the fixture's catalogue; with the element gone, the load has to
    // build it again from the document.
    field.GetCell({2, 2})->RemoveElement(6);
    Load();
    EXPECT_EQ(At({2, 2}, "SpaceRocketHorReverse")->ExtraIndex, 3);
    EXPECT_EQ(At({6, 1}, "SpaceRocketVert")->Color, ElementColor::Red);
    EXPECT_EQ(rockets.GetCount({2, 2}), 12);
    // Numbering goes on from the highest number loaded, 7, not from the count of two rockets.
    EXPECT_EQ(rockets.MoveIndexNext(), 8);
}

TEST_F(LinkedConversions, GroupsSaveTheirColoursAndCellsAndLoadBack) {
    Save();
    EXPECT_FALSE(document->LevelOptions && document->LevelOptions->GroupColor) << "no groups, no group data";

    Raise<AddGroupSignal>();
    Raise<ChangeGroupColorStateSignal>(1, ElementColor::Red, true);
    Raise<ChangeGroupColorStateSignal>(1, ElementColor::Blue, true);
    Raise<SelectGroupSignal>(1);
    for (const FieldPoint cell : {FieldPoint{2, 5}, FieldPoint{3, 5}}) {
        Place(cell, "FromGroupColor");
        Put(cell, ElementType::Cell);
    }
    Save();
    EXPECT_EQ((*document->FillElements)[2][5]->Color, ElementColor::FromGroupColor);
    const GroupDTO& saved = document->LevelOptions->GroupColor->at(1);
    EXPECT_THAT(*saved.type, ElementsAre(ElementColor::Red, ElementColor::Blue));
    ASSERT_EQ(saved.cm->size(), 2U);
    // Saved group positions swap the axes: the field cell (2, 5) is written as x 5 and y 2.
    EXPECT_EQ((*saved.cm)[0].x, 5);
    EXPECT_EQ((*saved.cm)[0].y, 2);

    // The field's load leaves the group cells as cubes of the group colour.
    field.SetSize(9, 9);
    Element({2, 5}, "Cell", ElementColor::FromGroupColor);
    // A Wall is no cube of the group colour, so the load reports this cell, which the saved group
    // still names.
    Element({3, 5}, "Wall");
    Load();
    EXPECT_EQ(At({2, 5}, "FromGroupColor")->ExtraIndex, 1);
    EXPECT_EQ(At({2, 5}, "FromGroupColor")->Color, ElementColor::None);
    EXPECT_THAT(groups.GetGroup(1)->Colors(), ElementsAre(ElementColor::Red, ElementColor::Blue));
    EXPECT_THAT(reports, ElementsAre("Load Group Elements: (3, 5) is busy by Empty"));
}

TEST_F(LinkedConversions, AGroupCellOrLogPartOffTheFieldIsLeftOutWithAReport) {
    document->LevelOptions.emplace();
    document->LevelOptions->GroupColor.emplace();
    (*document->LevelOptions->GroupColor)[4] =
        GroupDTO{std::vector{ElementColor::Green}, std::vector{GroupPositionDTO{1, 1}, GroupPositionDTO{12, 3}}};
    Element({1, 1}, "Cell", ElementColor::FromGroupColor);
    // One entry describes the whole log. Pointing to Bottom with Height 3 it would cover (8, 6),
    // (9, 6) and (10, 6), but x ends at 8, so it is cut after the first part.
    const ElementPtr log = Put({8, 6}, ElementType::Log);
    log->IndexValue = 0;
    log->Direction = Direction::Bottom;
    log->Height = 3;
    Load();
    // With the axes swapped, {12, 3} means the field cell (3, 12), beyond the last y of 8, so the
    // group keeps just (1, 1).
    EXPECT_THAT(groups.GetGroup(4)->Positions(), ElementsAre(FieldPoint{1, 1}));
    EXPECT_EQ(At({1, 1}, "FromGroupColor")->ExtraIndex, 4);
    EXPECT_EQ(logs.Logs().size(), 1U);
    EXPECT_EQ(At({8, 6}, "Log")->Variant, 12) << "what is left is a one-part log pointing down";
    EXPECT_THAT(reports, ElementsAre("Load level: Group 4 names the cell (3, 12), which lies off the field",
                                     "Load level: Log 0 runs off the field at (9, 6)"));
}

TEST_F(LinkedConversions, ALogIsWrittenAtItsTailAndGrowsBackOnLoad) {
    for (const FieldPoint cell : {FieldPoint{3, 1}, FieldPoint{3, 2}, FieldPoint{3, 3}}) {
        Place(cell, "Log");
        Put(cell, ElementType::Log);
    }
    for (auto& part : logs.GetSortedWholeLog(0)) part->Index = 2;
    Save();
    const ElementPtr tail = (*document->FillElements)[3][1];
    EXPECT_EQ(tail->Type, ElementType::Log);
    EXPECT_EQ(tail->IndexValue, 2);
    EXPECT_EQ(tail->Direction, Direction::Right);
    EXPECT_EQ(tail->Width, 1);
    // The length goes into Height even though this log points right: three parts give Width 1 and
    // Height 3.
    EXPECT_EQ(tail->Height, 3);
    EXPECT_EQ(tail->Generations, 2);
    EXPECT_THAT(Chain({3, 2}), ElementsAre("EmptyCell"));

    field.SetSize(9, 9);
    // Strips the document down to the tail's entry, so the parts at (3, 2) and (3, 3) have to be
    // worked out from its direction and Height.
    tail->ChildElement = nullptr;
    (*document->FillElements)[3][2] = nullptr;
    (*document->FillElements)[3][3] = nullptr;
    Element({3, 1}, "Log");
    Load();
    // Variants 7, 6 and 5 are the tail, middle and head of a log pointing right.
    EXPECT_EQ(At({3, 1}, "Log")->Variant, 7);
    EXPECT_EQ(At({3, 2}, "Log")->Variant, 6);
    EXPECT_EQ(At({3, 3}, "Log")->Variant, 5);
    EXPECT_EQ(logs.GetLogType({3, 3}), LogElementType::Head);
    EXPECT_EQ(logs.LastAddedModel, nullptr);
}

TEST_F(LinkedConversions, BillboardPiecesSaveTheirBillboardsNumber) {
    Raise<AddBillboardSignal>();
    Raise<SelectBillboardSignal>(1);
    Place({5, 5}, "Billboard");
    Put({5, 5}, ElementType::Billboard);
    Put({0, 8}, ElementType::Billboard);  // A piece of no billboard.
    Save();
    EXPECT_EQ((*document->FillElements)[5][5]->IndexValue, 1);
    EXPECT_EQ((*document->FillElements)[0][8]->IndexValue, 0);

    (*document->FillElements)[5][5]->IndexValue = 3;
    // The load goes by the entry's number, so billboard 3 appears with this point although the
    // piece was placed for billboard 1.
    Load();
    EXPECT_THAT(billboards.GetBillboard(3)->Points(), ElementsAre(FieldPoint{5, 5}));
    EXPECT_EQ(At({5, 5}, "Billboard")->ExtraIndex, 3);
}

}  // namespace
}  // namespace hv::editor
