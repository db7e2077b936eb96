/*
 * Checks the linked models by themselves, with no signals, commands or document. The tests pin
 * down how each model numbers its entries, what it answers for a number or cell it does not hold,
 * and whether it accepts repeats. These rules differ between the models: a teleport counter goes
 * down again when an end is removed, for instance, while a rocket number is not given out twice.
 */
#include <gmock/gmock.h>

#include "editor/linked/BillboardsModel.hpp"
#include "editor/linked/DetonatorWallsModel.hpp"
#include "editor/linked/GroupsModel.hpp"
#include "editor/linked/SpaceRocketsModel.hpp"
#include "editor/linked/TeleportModel.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

// Keeps the map's own order, so comparing the result with ElementsAre also checks that entries are
// listed by number.
std::vector<int> IndexesOf(const auto& map) {
    std::vector<int> indexes;
    indexes.reserve(map.size());
    for (const auto& [index, value] : map) indexes.push_back(index);
    return indexes;
}

TEST(DetonatorWallsModel, NumbersWallsAfterTheHighestAndFindsThemByIdentity) {
    DetonatorWallsModel model;
    EXPECT_EQ(model.GetMaxWallIndex(), 0);
    // Added out of order on purpose: the maximum is the highest number, 5, not the count of 3 or
    // the last one added, and removing 2 leaves it alone.
    for (const int index : {5, 1, 2}) model.AddWall(index, Wall{});
    EXPECT_EQ(model.GetMaxWallIndex(), 5);
    model.RemoveWall(2);
    EXPECT_EQ(model.GetMaxWallIndex(), 5);
    EXPECT_THAT(IndexesOf(model.Walls()), ElementsAre(1, 5));

    Wall* five = model.GetWall(5);
    // GetWall returns a pointer into the model, so changes made through it stay. The repeated (1,
    // 2) is dropped, which leaves two cells.
    five->AddCoord({1, 2});
    five->AddCoord({1, 2});
    five->AddCoord({1, 3});
    EXPECT_THAT(model.GetWall(5)->Coords(), ElementsAre(FieldPoint{1, 2}, FieldPoint{1, 3}));
    EXPECT_EQ(model.GetWallIndex(five), 5);
    // The lookup compares addresses, not contents, and 0 means the wall is not held.
    const Wall copy = *five;
    EXPECT_EQ(model.GetWallIndex(&copy), 0) << "an equal wall is not the held one";
    EXPECT_EQ(model.FindWall([](const Wall& wall) { return wall.IsCoordExists({1, 3}); }), five);

    // Copies handed out do not reach the model.
    auto walls = model.Walls();
    walls[5].AddCoord({7, 7});
    walls[5].UpdateColor(ElementColor::Red);
    EXPECT_FALSE(model.GetWall(5)->IsCoordExists({7, 7}));
    // Blue is the colour a new Wall starts with, as none was set on this one.
    EXPECT_EQ(model.GetWall(5)->Color, ElementColor::Blue);
}

TEST(DetonatorWallsModel, KeepsOneDetonatorAWall) {
    DetonatorWallsModel model;
    model.AddDetonator(3, {4, 4});
    // The second detonator for wall 3 is ignored and the first cell stays.
    model.AddDetonator(3, {6, 6});
    EXPECT_EQ(model.GetDetonatorCoord(3), (FieldPoint{4, 4}));
    // A wall without a detonator answers (0, 0), which is also a real cell, so IsDetonatorExists
    // is the way to tell the two apart.
    EXPECT_EQ(model.GetDetonatorCoord(2), (FieldPoint{0, 0}));
    EXPECT_TRUE(model.IsDetonatorExists(FieldPoint{4, 4}));
    EXPECT_FALSE(model.IsDetonatorExists(FieldPoint{6, 6}));
    EXPECT_EQ(model.GetDetonatorIndex({4, 4}), 3);
    model.RemoveDetonator(3);
    EXPECT_FALSE(model.IsDetonatorExists(3));
}

TEST(TeleportModel, CountsEndsOfEachKindAndPairsThemByNumber) {
    TeleportModel model;
    EXPECT_EQ(model.MoveInNext(), 1);
    model.PushIn({0, 0}, 1);
    // An entrance with no exit of the same number answers (-1, -1), which cannot be a cell of the
    // field.
    EXPECT_EQ(model.GetOutForIn({0, 0}), (FieldPoint{-1, -1}));
    EXPECT_EQ(model.MoveOutNext(), 1);
    model.PushOut({5, 5}, 1);
    EXPECT_EQ(model.GetOutForIn({0, 0}), (FieldPoint{5, 5}));
    EXPECT_EQ(model.GetInIndex({0, 0}), 1);
    EXPECT_EQ(model.GetOutIndex({5, 5}), 1);

    model.SwitchMode(TeleportMode::Out);
    EXPECT_EQ(model.NextInIndex, 1) << "switching the mode moves no counter";
    // The first call takes the counter from 1 to 0; the second finds no exit 1 and leaves it
    // there.
    model.PopOut(1);
    model.PopOut(1);
    EXPECT_EQ(model.NextOutIndex, 0) << "never below 0";
    EXPECT_EQ(model.LowestFreeIn(), 2);

    // Clears the ends, the counters and the mode together, so numbering starts over.
    model.CleanUp();
    EXPECT_EQ(model.ActiveMode, TeleportMode::In);
    EXPECT_FALSE(model.IsIn({0, 0}));
    EXPECT_EQ(model.NextInIndex, 0);
}

TEST(SpaceRocketsModel, ListsRocketsByNumberAndNeverGivesANumberTwice) {
    SpaceRocketsModel model;
    model.PushElement({0, 0}, 7, Direction::Left, 3);
    model.PushElement({1, 1}, 2, Direction::Top, 0);
    // The counter follows the highest number pushed, 7, though 2 was pushed after it.
    EXPECT_EQ(model.MoveIndexNext(), 8);
    model.PushElement({2, 2}, 8, Direction::Right, 0);
    // Removing the newest rocket does not hand its number back: after 8 comes 9.
    model.PopElement(8);
    EXPECT_EQ(model.MoveIndexNext(), 9);

    std::vector<int> order;
    for (const RocketModel& rocket : model.Rockets()) order.push_back(rocket.Index);
    EXPECT_THAT(order, ElementsAre(2, 7));
    model.UpdateRocketCount(7, 12);
    EXPECT_EQ(model.GetCount({0, 0}), 12);
    EXPECT_EQ(model.GetDirection({0, 0}), Direction::Left);
    EXPECT_EQ(model.GetCoord(2), (FieldPoint{1, 1}));
    // An unknown number answers (0, 0), the very cell where rocket 7 stands, so the answer alone
    // does not show that a rocket exists.
    EXPECT_EQ(model.GetCoord(40), (FieldPoint{0, 0}));
}

TEST(SpaceRocketsModel, MapsDirectionsToIds) {
    // Five directions share three ids, so the way back loses detail: Bottom and None become
    // SpaceRocketVert, which reads back as Top.
    const struct {
        Direction direction;
        const char* id;
        Direction back;
    } cases[] = {{Direction::Top, "SpaceRocketVert", Direction::Top},
                 {Direction::Bottom, "SpaceRocketVert", Direction::Top},
                 {Direction::None, "SpaceRocketVert", Direction::Top},
                 {Direction::Right, "SpaceRocketHor", Direction::Right},
                 {Direction::Left, "SpaceRocketHorReverse", Direction::Left}};
    for (const auto& [direction, id, back] : cases) {
        EXPECT_EQ(SpaceRocketsModel::DirectionToDeveloperId(direction), id);
        EXPECT_EQ(SpaceRocketsModel::DeveloperIdToDirection(id), back) << id;
    }
    // An id that is no rocket also falls back to Top.
    EXPECT_EQ(SpaceRocketsModel::DeveloperIdToDirection("Wall"), Direction::Top);
}

TEST(BillboardsAndGroups, BillboardsRefuseRepeatsWhileGroupsKeepThem) {
    BillboardsModel billboards;
    billboards.AddBillboard(4, Billboard{});
    billboards.AddBillboard(1, Billboard{});
    billboards.GetBillboard(4)->AddPoint({2, 2});
    billboards.GetBillboard(4)->AddPoint({2, 2});
    EXPECT_EQ(billboards.GetBillboard(4)->Points().size(), 1U);
    EXPECT_EQ(billboards.GetIndex({2, 2}), 4);
    EXPECT_EQ(billboards.GetIndex({3, 3}), 0);
    EXPECT_EQ(billboards.GetMaxBillboardIndex(), 4);

    GroupsModel groups;
    Group group;
    group.AddColor(ElementColor::Red);
    group.AddColor(ElementColor::Red);
    group.AddPosition({1, 1});
    group.AddPosition({1, 1});
    // Takes away one of the two equal positions, not both; removing a colour the group lacks
    // changes nothing.
    group.RemovePosition({1, 1});
    group.RemoveColor(ElementColor::Blue);
    EXPECT_THAT(group.Colors(), ElementsAre(ElementColor::Red, ElementColor::Red));
    EXPECT_THAT(group.Positions(), ElementsAre(FieldPoint{1, 1}));
    groups.AddGroup(3, group);
    groups.AddGroup(1, Group{});
    EXPECT_EQ(groups.GetGroupIndex({1, 1}), 3);
    // Group numbers in use start at 1 here, and 0 means that no group holds the cell.
    EXPECT_EQ(groups.GetGroupIndex({0, 0}), 0);
    EXPECT_EQ(groups.GetMaxGroupIndex(), 3);
}

}  // namespace
}  // namespace hv::editor
