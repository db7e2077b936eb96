/*
 * Checks the editor's commands for elements that belong together: walls with detonators, teleport
 * ends, rockets, billboards, colour groups and logs. The tests raise signals or place and erase
 * elements on cells, then compare the element on the field with the model that keeps the linked
 * record, since the two have to agree. The steps within a test build on each other, because
 * numbers depend on what was placed, picked or removed before. Numbering differs by kind: wall and
 * teleport numbers are given again once free, rocket numbers are not.
 */
#include <gmock/gmock.h>

#include "editor/linked/LinkedSignals.hpp"
#include "tests/editor/linked/LinkedFixture.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LinkedCommands : public testing::Test, public test::LinkedFixture {};

TEST_F(LinkedCommands, WallPiecesJoinThePickedWallAndItsDetonatorTakesItsColourAndCount) {
    Raise<AddWallSignal>();
    Raise<AddWallSignal>();
    // Walls are numbered from 1, so 0 stands for no wall picked.
    EXPECT_EQ(walls.ActiveWallIndex, 0) << "a new wall is not picked";
    Raise<ChangeWallColorSignal>(2, ElementColor::Red);
    Raise<ChangeWallElementsCountSignal>(2, int64_t{20});
    Raise<SelectWallSignal>(2);
    EXPECT_EQ(tool.ActiveElementId, "Wall");
    EXPECT_EQ(tool.ActiveElementColor, ElementColor::None);

    // The first cell is painted twice, but the wall must record it once.
    for (const FieldPoint cell : {FieldPoint{4, 4}, FieldPoint{4, 5}, FieldPoint{4, 4}}) Place(cell, "Wall");
    EXPECT_THAT(walls.GetWall(2)->Coords(), ElementsAre(FieldPoint{4, 4}, FieldPoint{4, 5}));
    EXPECT_EQ(At({4, 5}, "Wall")->ExtraIndex, 2);

    // Placed as blue on a cell of wall 2, the detonator takes over that wall's red and its count
    // of 20, which it carries as its extra index.
    Place({4, 4}, "Detonator", ElementColor::Blue);
    EXPECT_EQ(walls.GetDetonatorCoord(2), (FieldPoint{4, 4}));
    EXPECT_EQ(At({4, 4}, "Detonator")->Color, ElementColor::Red);
    EXPECT_EQ(At({4, 4}, "Detonator")->ExtraIndex, 20);

    // A second detonator on the same wall, and one off every wall, go again; placing the first again keeps it.
    Place({4, 5}, "Detonator");
    Place({0, 0}, "Detonator");
    Place({4, 4}, "Detonator");
    EXPECT_EQ(At({4, 5}, "Detonator"), nullptr);
    EXPECT_EQ(At({0, 0}, "Detonator"), nullptr);
    EXPECT_NE(At({4, 4}, "Detonator"), nullptr);
    // Wall 2 still has its first detonator on record, so the one turned away at the other cell has
    // not overwritten the entry.
    EXPECT_THAT(walls.Detonators(), ElementsAre(std::pair{2, FieldPoint{4, 4}}));
}

TEST_F(LinkedCommands, ADetonatorFollowsItsWallsColourOnlyWhenRecolouredWithItsTool) {
    Raise<AddWallSignal>();
    Raise<SelectWallSignal>(1);
    Place({2, 2}, "Wall");
    Place({2, 2}, "Detonator");
    Raise<ChangeWallColorSignal>(1, ElementColor::Red);
    // Recolouring the wall does not reach a detonator that is already there; the two differ until
    // the detonator itself is recoloured.
    EXPECT_EQ(At({2, 2}, "Detonator")->Color, ElementColor::Blue);

    tool.ActiveElementId = "Detonator";
    tool.ActiveElementColor = ElementColor::Green;
    // The tool holds green, but the wall under the cell is red, and the wall's colour wins.
    Raise<ChangeElementColorSignal>(FieldPoint{2, 2});
    EXPECT_EQ(At({2, 2}, "Detonator")->Color, ElementColor::Red);

    // Without the wall piece under it the detonator keeps the colour it is given.
    Erase({2, 2}, "Wall");
    // Erasing the wall piece leaves the detonator on record for wall 1; what is lost is the link
    // through the cell that gave it the wall's colour.
    EXPECT_TRUE(walls.IsDetonatorExists(1));
    Raise<ChangeElementColorSignal>(FieldPoint{2, 2});
    EXPECT_EQ(At({2, 2}, "Detonator")->Color, ElementColor::Green);
}

TEST_F(LinkedCommands, RemovingAWallTakesItsPiecesAndDetonatorAndAPieceWithoutAWallGoes) {
    for (int i = 0; i < 3; ++i) Raise<AddWallSignal>();
    Raise<SelectWallSignal>(3);
    Place({1, 1}, "Wall");
    Place({1, 2}, "Wall");
    Place({1, 1}, "Detonator");
    std::vector<int> removed;
    hub->Get<WallRemovedSignal>().AddListener(this, [&](int index) { removed.push_back(index); });

    // The signal carries no number: it takes the picked wall, here 3, and afterwards no wall is
    // picked.
    Raise<RemoveWallSignal>();
    EXPECT_THAT(removed, ElementsAre(3));
    EXPECT_EQ(walls.ActiveWallIndex, 0);
    EXPECT_EQ(At({1, 1}, "Wall"), nullptr);
    EXPECT_EQ(At({1, 2}, "Wall"), nullptr);
    EXPECT_EQ(At({1, 1}, "Detonator"), nullptr);
    EXPECT_FALSE(walls.IsDetonatorExists(3));

    Raise<RemoveWallSignal>();  // No wall picked: the highest goes.
    EXPECT_THAT(removed, ElementsAre(3, 2));
    // Walls 3 and 2 are gone and wall 1 is left, so the next number is 2 and a removed wall's
    // number comes back into use.
    Raise<AddWallSignal>();
    EXPECT_TRUE(walls.IsWallExists(2)) << "the highest plus one";

    Place({5, 5}, "Wall");  // No wall is active.
    EXPECT_EQ(At({5, 5}, "Wall"), nullptr);
    // The listener writes to a local vector through a reference, so it is taken off before that
    // vector goes out of scope.
    hub->Get<WallRemovedSignal>().RemoveListener(this);
}

TEST_F(LinkedCommands, TeleportEndsPairByNumberAndANewEndTakesTheLowestFreeNumber) {
    // Placed before a mode is chosen, these three become entrances and get the numbers 1 to 3 in
    // order.
    for (const FieldPoint cell : {FieldPoint{0, 0}, FieldPoint{0, 1}, FieldPoint{0, 2}}) Place(cell, "Teleport");
    Raise<ChangeActiveElementToTeleportSignal>(TeleportMode::Out);
    EXPECT_EQ(tool.ActiveElementId, "Teleport");
    Place({8, 0}, "Teleport");
    EXPECT_EQ(At({0, 2}, "Teleport")->ExtraIndex, 3);
    EXPECT_EQ(At({0, 2}, "Teleport")->Variant, 1);
    EXPECT_EQ(At({8, 0}, "Teleport")->Variant, 2);
    // Exits are counted apart from entrances, so the first exit is number 1 and pairs with
    // entrance 1 at the first cell.
    EXPECT_EQ(teleports.GetOutForIn({0, 0}), (FieldPoint{8, 0}));

    // The picture, not the tool's mode, tells which end goes.
    Erase({0, 0}, "Teleport");
    EXPECT_FALSE(teleports.IsIn({0, 0}));
    EXPECT_TRUE(teleports.IsOut({8, 0}));
    Raise<ChangeActiveElementToTeleportSignal>(TeleportMode::In);
    Place({3, 3}, "Teleport");
    EXPECT_EQ(At({3, 3}, "Teleport")->ExtraIndex, 1) << "entrance 1 was free; 3 is still in use";
    // The pair is found by number alone: the new entrance 1 leads to exit 1, which stayed on the
    // field when the old entrance was erased.
    EXPECT_EQ(teleports.GetOutForIn({3, 3}), (FieldPoint{8, 0}));
    EXPECT_THAT(teleports.InElements(), ElementsAre(std::pair{1, FieldPoint{3, 3}}, std::pair{2, FieldPoint{0, 1}},
                                                    std::pair{3, FieldPoint{0, 2}}));
}

TEST_F(LinkedCommands, RocketNumbersAreNeverGivenTwice) {
    int changes = 0;
    hub->Get<SpaceRocketsChangedSignal>().AddListener(this, [&] { ++changes; });
    Place({0, 0}, "SpaceRocketVert", ElementColor::Red);
    Place({0, 2}, "SpaceRocketHor", ElementColor::Red);
    Place({0, 4}, "SpaceRocketHorReverse", ElementColor::Red);
    Erase({0, 2}, "SpaceRocketHor");
    // No rocket is erased here, so the change signal must stay silent; a notice for it would make
    // the count below six.
    Erase({0, 6}, "Wall");
    Place({0, 6}, "SpaceRocketVert", ElementColor::Red);
    std::vector<std::pair<int, Direction>> listed;
    for (const RocketModel& rocket : rockets.Rockets()) listed.emplace_back(rocket.Index, rocket.Direction);
    // Number 2 was erased and is not handed out again, so the fourth rocket gets 4. The direction
    // follows from the kind placed: Vert points to the top and HorReverse to the left.
    EXPECT_THAT(listed,
                ElementsAre(std::pair{1, Direction::Top}, std::pair{3, Direction::Left}, std::pair{4, Direction::Top}));
    EXPECT_EQ(At({0, 6}, "SpaceRocketVert")->ExtraIndex, 4);
    EXPECT_EQ(rockets.GetCount({0, 6}), 0);
    EXPECT_EQ(changes, 5) << "four placements and one rocket removal";

    std::vector<int> counted;
    hub->Get<SpaceRocketCountChangedSignal>().AddListener(this,
                                                          [&](RocketCount count) { counted.push_back(count.Item1); });
    // The first value is the rocket's number and the second its count, so the rocket at column 4,
    // the third one placed, gets 7 and the others stay at 0.
    Raise<ChangeSpaceRocketCountSignal>(RocketCount{3, 7});
    EXPECT_EQ(rockets.GetCount({0, 4}), 7);
    EXPECT_EQ(rockets.GetCount({0, 0}), 0);
    EXPECT_THAT(counted, ElementsAre(3));
    hub->Get<SpaceRocketCountChangedSignal>().RemoveListener(this);
    hub->Get<SpaceRocketsChangedSignal>().RemoveListener(this);
}

TEST_F(LinkedCommands, BillboardsCollectTheirPiecesAndGoWithThem) {
    Raise<AddBillboardSignal>();
    Raise<AddBillboardSignal>();
    Raise<SelectBillboardSignal>(1);
    EXPECT_EQ(tool.ActiveElementId, "Billboard");
    Place({2, 2}, "Billboard");
    Place({2, 3}, "Billboard");
    // The same cell again: the billboard must not list it twice.
    Place({2, 2}, "Billboard");
    EXPECT_THAT(billboards.GetBillboard(1)->Points(), ElementsAre(FieldPoint{2, 2}, FieldPoint{2, 3}));
    Erase({2, 3}, "Billboard");
    EXPECT_THAT(billboards.GetBillboard(1)->Points(), ElementsAre(FieldPoint{2, 2}));

    // Takes the picked billboard together with the piece that is left of it, and leaves none
    // picked.
    Raise<RemoveBillboardSignal>();
    EXPECT_EQ(At({2, 2}, "Billboard"), nullptr);
    EXPECT_FALSE(billboards.IsBillboardExists(1));
    EXPECT_EQ(billboards.ActiveBillboardIndex, 0);
    Raise<RemoveBillboardSignal>();
    EXPECT_FALSE(billboards.IsBillboardExists(2)) << "with none picked the highest goes";
    Place({4, 4}, "Billboard");
    EXPECT_EQ(At({4, 4}, "Billboard"), nullptr) << "no billboard to join";
}

TEST_F(LinkedCommands, GroupColoursTickOnceAndNoneClearsThemInOrder) {
    Raise<AddGroupSignal>();
    std::vector<std::tuple<int, ElementColor, bool>> heard;
    hub->Get<GroupColorsChangedSignal>().AddListener(
        this, [&](int index, ElementColor color, bool on) { heard.emplace_back(index, color, on); });
    Raise<ChangeGroupColorStateSignal>(1, ElementColor::Red, true);
    // The repeated tick of red and the untick of green, which was not on, must both leave the list
    // as it is.
    Raise<ChangeGroupColorStateSignal>(1, ElementColor::Red, true);
    Raise<ChangeGroupColorStateSignal>(1, ElementColor::Blue, true);
    Raise<ChangeGroupColorStateSignal>(1, ElementColor::Green, false);
    EXPECT_THAT(groups.GetGroup(1)->Colors(), ElementsAre(ElementColor::Red, ElementColor::Blue));
    // Emptied so that what is compared below comes from the None signal alone.
    heard.clear();
    // None clears the list even though its flag is true. The listeners hear one notice per colour
    // that was on, red before blue as they were ticked, and none for None itself.
    Raise<ChangeGroupColorStateSignal>(1, ElementColor::None, true);
    EXPECT_THAT(heard, ElementsAre(std::tuple{1, ElementColor::Red, false}, std::tuple{1, ElementColor::Blue, false}));
    EXPECT_THAT(groups.GetGroup(1)->Colors(), IsEmpty());
    hub->Get<GroupColorsChangedSignal>().RemoveListener(this);
}

TEST_F(LinkedCommands, DeletingAGroupKeepsItsCellsAndRemovingOneErasesThem) {
    Raise<AddGroupSignal>();
    Raise<AddGroupSignal>();
    Raise<SelectGroupSignal>(1);
    EXPECT_EQ(tool.ActiveElementId, "FromGroupColor");
    Place({1, 1}, "FromGroupColor");
    Raise<SelectGroupSignal>(2);
    Place({3, 3}, "FromGroupColor");
    Place({3, 4}, "FromGroupColor");

    // Deleting drops the group picked last, number 2, and leaves its cells on the field; removing,
    // further down, erases the cells as well.
    Raise<DeleteGroupSignal>();
    EXPECT_FALSE(groups.IsGroupExists(2));
    // The cell goes on carrying the number of a group that no longer exists, so code that looks up
    // a group by a cell's number must cope with finding none.
    EXPECT_EQ(At({3, 3}, "FromGroupColor")->ExtraIndex, 2);
    Erase({3, 3}, "FromGroupColor");  // Its group is gone: nothing to update.

    Raise<RemoveGroupSignal>();
    EXPECT_FALSE(groups.IsGroupExists(1));
    EXPECT_EQ(At({1, 1}, "FromGroupColor"), nullptr);
    // This cell carries number 2, so the removal of group 1 passes it by.
    EXPECT_NE(At({3, 4}, "FromGroupColor"), nullptr);
    Place({5, 5}, "FromGroupColor");
    EXPECT_EQ(At({5, 5}, "FromGroupColor"), nullptr) << "no group to join";
}

// Gives the picture of the log piece on each cell, with -1 for a cell that has none, so a whole
// row can be compared at once.
std::vector<int> Variants(const test::LinkedFixture& fixture, const std::vector<FieldPoint>& cells) {
    std::vector<int> variants;
    for (const FieldPoint cell : cells) {
        const ElementModelPtr log = fixture.At(cell, "Log");
        variants.push_back(log == nullptr ? -1 : log->Variant);
    }
    return variants;
}

TEST_F(LinkedCommands, ALogGrowsFromThePiecePaintedLastAndIsCutWhereAPieceGoes) {
    const std::vector<FieldPoint> row{{3, 1}, {3, 2}, {3, 3}, {3, 4}};
    Place(row[0], "Log");
    EXPECT_THAT(Variants(*this, {row[0]}), ElementsAre(8));
    for (size_t i = 1; i < row.size(); ++i) Place(row[i], "Log");
    // A lone piece is 8. Grown to the right, the log shows 7 at its tail, 6 in between and 5 at
    // its head, so adding a piece also changes the picture of the one before it.
    EXPECT_THAT(Variants(*this, row), ElementsAre(7, 6, 6, 5));
    EXPECT_EQ(logs.GetSize(0), std::make_pair(1, 4));

    Erase(row[3], "Log");
    // With the head gone the piece before it becomes the head: its 6 turns into 5.
    EXPECT_THAT(Variants(*this, row), ElementsAre(7, 6, 5, -1));
    Erase(row[1], "Log");
    // Cutting at the second piece takes the third along, as it lies beyond the cut. The tail is
    // alone again and goes back to 8, but keeps its direction to the right.
    EXPECT_THAT(Variants(*this, row), ElementsAre(8, -1, -1, -1));
    EXPECT_EQ(logs.GetLogType(row[0]), LogElementType::Tail);
    EXPECT_EQ(logs.GetDirection(row[0]), Direction::Right);
    EXPECT_EQ(logs.Logs().size(), 1U);
}

TEST_F(LinkedCommands, OnlyANeighbourOfTheLastPieceInItsDirectionExtendsALog) {
    Place({5, 1}, "Log");
    Place({5, 2}, "Log");  // Log 0 grows right.
    Place({6, 2}, "Log");  // Below its head: log 1.
    Place({5, 3}, "Log");  // Next to log 0's head, but log 1 was painted last: log 2.
    Place({7, 7}, "Log");  // Diagonal to nothing painted: log 3.
    EXPECT_EQ(logs.GetIndex({6, 2}), 1);
    EXPECT_EQ(logs.GetIndex({5, 3}), 2);
    EXPECT_EQ(logs.GetIndex({7, 7}), 3);
    // Each of these pieces started a log of its own, so they all show the picture of a lone piece.
    EXPECT_THAT(Variants(*this, {{6, 2}, {5, 3}, {7, 7}}), ElementsAre(8, 8, 8));

    Erase({5, 1}, "Log");  // The tail takes the whole log.
    EXPECT_EQ(At({5, 2}, "Log"), nullptr);
    EXPECT_EQ(logs.GetLog({5, 2}), nullptr);
    for (const FieldPoint cell : {FieldPoint{6, 2}, FieldPoint{5, 3}, FieldPoint{7, 7}}) Erase(cell, "Log");
    // Once the last log is gone, numbering starts again at 0, unlike that of the rockets.
    EXPECT_EQ(logs.GetNextLogIndex(), 0);
}

TEST_F(LinkedCommands, TheLogGoalCountsTheLogsOnTheField) {
    // Gives -1 when the goal does not exist, which keeps a missing goal apart from one with a
    // count of 0.
    const auto logGoal = [&] {
        return goals.IsExists("Log", ElementColor::None) ? goals.GetCount("Log", ElementColor::None) : -1;
    };
    Place({1, 1}, "Log");
    Place({1, 2}, "Log");
    Place({1, 3}, "Log");
    // Three pieces in a row are one log, and the goal counts logs, not pieces.
    EXPECT_EQ(logGoal(), 1);
    Place({6, 6}, "Log");
    EXPECT_EQ(logGoal(), 2);
    Erase({1, 2}, "Log");  // Cutting a log leaves as many logs.
    EXPECT_EQ(logGoal(), 2);
    Erase({1, 1}, "Log");  // Log 0 of two goes: one is left, though its number is 1.
    EXPECT_EQ(logGoal(), 1);
    EXPECT_TRUE(goals.Goals().front().IsActive);
    Erase({6, 6}, "Log");
    EXPECT_EQ(logGoal(), -1) << "no log, no goal";
}

TEST_F(LinkedCommands, PlacingAKindTheCellHoldsRecordsNothingAgain) {
    Raise<AddWallSignal>();
    Raise<AddWallSignal>();
    Raise<SelectWallSignal>(1);
    Place({0, 0}, "Wall");
    Raise<SelectWallSignal>(2);
    // Wall 2 is picked now, but the cell already holds a piece of wall 1. The piece stays with
    // wall 1, and wall 2 must not record a cell it does not have.
    Place({0, 0}, "Wall");
    Place({0, 1}, "SpaceRocketHor");
    Place({0, 1}, "SpaceRocketHor");
    Place({0, 2}, "Teleport");
    Place({0, 2}, "Teleport");
    Place({0, 3}, "Log");
    Place({0, 3}, "Log");

    EXPECT_THAT(walls.GetWall(1)->Coords(), ElementsAre(FieldPoint{0, 0}));
    EXPECT_THAT(walls.GetWall(2)->Coords(), IsEmpty());
    EXPECT_EQ(rockets.Rockets().size(), 1U);
    // The one rocket here has number 1 and the counter also stands at 1, so it holds the last
    // number given and not the next. A second record would have moved it on to 2.
    EXPECT_EQ(rockets.NextIndex, 1);
    EXPECT_EQ(teleports.NextInIndex, 1);
    EXPECT_EQ(logs.Logs().size(), 1U);
    EXPECT_EQ(At({0, 3}, "Log")->Variant, 8);
}

}  // namespace
}  // namespace hv::editor
