/*
 * Checks the two containers the level editor draws on: a cell that holds at most one element on
 * each layer, and a grid that owns such cells. The first test fills and empties one cell by layer
 * number, and the second probes the grid's edges, its searches by id and its walking order.
 */
#include <gmock/gmock.h>

#include "editor/document/FieldModel.hpp"
#include "editor/field/FieldLayersModel.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

TEST(CellModel, KeepsOneElementALayerInLayerOrder) {
    hv::test::TestRun run;
    CellModel cell;
    const ElementModelPtr top = MakeElement("Cage", ElementColor::None, 1);
    const ElementModelPtr cube = MakeElement("Cell", ElementColor::Red, 1);
    EXPECT_TRUE(cell.AddElement(top, 3));
    EXPECT_TRUE(cell.AddElement(cube, 1));
    EXPECT_THAT(cell.ElementsList(), testing::ElementsAre(cube, top));
    EXPECT_EQ(cell.MaxLayer(), 3);
    {
        // Layer 1 already holds the cube, so the bomb is refused with a logged error and a false
        // result, and the count stays at 2.
        hv::test::ExpectLoggedError refused("Cannot add Bomb, to same layer 1, its already busy by Cell");
        EXPECT_FALSE(cell.AddElement(MakeElement("Bomb", ElementColor::None, 1), 1));
    }
    EXPECT_EQ(cell.ElementsCount(), 2);

    EXPECT_TRUE(cell.IsElementExists("Cell"));
    EXPECT_FALSE(cell.IsElementExists("Cell", ElementColor::Blue));
    EXPECT_EQ(cell.GetElement("Cell", ElementColor::Red), cube);
    // Ids are matched with their case: "cell" does not find "Cell".
    EXPECT_FALSE(cell.IsElementExists("cell"));

    cell.RemoveElement(3);
    EXPECT_EQ(cell.MaxLayer(), 1);
    // Nothing lies on layer 7, and removing it changes nothing. An empty cell answers 0 as its
    // highest layer.
    cell.RemoveElement(7);
    cell.RemoveElement(1);
    EXPECT_EQ(cell.MaxLayer(), 0);
    EXPECT_TRUE(cell.IsEmpty());
}

TEST(FieldModel, HasNoCellOutsideItsGrid) {
    hv::test::TestRun run;
    FieldModel field;
    field.SetSize(9, 12);
    EXPECT_NE(field.GetCell(8, 11), nullptr);
    // In a 9 by 12 grid x runs from 0 to 8 and y from 0 to 11, so each of these points is one step
    // outside on one axis.
    for (const FieldPoint outside : {FieldPoint{-1, 0}, FieldPoint{9, 0}, FieldPoint{0, 12}, FieldPoint{0, -1}}) {
        EXPECT_EQ(field.GetCell(outside), nullptr) << outside.x << ", " << outside.y;
    }
    field.GetCell(4, 7)->AddElement(MakeElement("Pump", ElementColor::None, 1), 2);
    EXPECT_TRUE(field.IsElementExists("Pump", ElementColor::None));
    EXPECT_FALSE(field.IsElementExists("Pump", ElementColor::Red));
    // One match out of the list is enough: no Ball was placed.
    EXPECT_TRUE(field.IsElementsExists({"Ball", "Pump"}));

    std::vector<FieldPoint> order;
    field.SetSize(2, 2);
    field.ForeachCells([&](int x, int y, CellModel& cell) {
        EXPECT_EQ(cell.State(), CellState::Empty);
        order.push_back({x, y});
    });
    // y moves fastest, so one x is finished before the next begins.
    EXPECT_THAT(order, testing::ElementsAre(FieldPoint{0, 0}, FieldPoint{0, 1}, FieldPoint{1, 0}, FieldPoint{1, 1}));
    EXPECT_FALSE(field.IsElementExists("Pump", ElementColor::None)) << "resizing drops the old cells";
}

}  // namespace
}  // namespace hv::editor
