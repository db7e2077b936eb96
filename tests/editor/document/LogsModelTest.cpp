/*
 * Checks how single cells are gathered into logs by index, put in order from tail to head and
 * measured, and how a part's picture number and the direction between two cells are worked out. In
 * a point, x is the row and y the column.
 */
#include <gmock/gmock.h>

#include "editor/document/LogsModel.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

TEST(LogsModel, OrdersALogFromTailToHeadAndMeasuresIt) {
    LogsModel model;
    EXPECT_EQ(model.GetNextLogIndex(), 0);
    for (const int column : {6, 5, 4, 3})
        model.AddLog(std::make_shared<LogModel>(0, FieldPoint{1, column}, Direction::Left, LogElementType::Body));
    // The rows are added out of order, so the result below can only come from sorting. A log
    // facing Top has its head in the smallest row and is listed 8, 7, 6, 5.
    for (const int row : {5, 8, 7, 6})
        model.AddLog(std::make_shared<LogModel>(3, FieldPoint{row, 0}, Direction::Top, LogElementType::Body));
    // The next index is the highest one plus one, 3 + 1, although there are only two logs.
    EXPECT_EQ(model.GetNextLogIndex(), 4);

    std::vector<int> columns;
    for (const auto& part : model.GetSortedWholeLog(0)) columns.push_back(part->Point.y);
    EXPECT_THAT(columns, ElementsAre(6, 5, 4, 3));
    std::vector<int> rows;
    for (const auto& part : model.GetSortedWholeLog(3)) rows.push_back(part->Point.x);
    EXPECT_THAT(rows, ElementsAre(8, 7, 6, 5));
    // The pair is rows, then columns.
    EXPECT_EQ(model.GetSize(0), std::make_pair(1, 4));
    EXPECT_EQ(model.GetSize(3), std::make_pair(4, 1));
    EXPECT_EQ(model.LogsCount(), 2);

    const auto last = model.LastAddedModel;
    model.AddLog(std::make_shared<LogModel>(9, FieldPoint{1, 4}, Direction::None, LogElementType::Tail));
    EXPECT_EQ(model.LastAddedModel, last) << "a taken cell records nothing";
    EXPECT_EQ(model.GetIndex({1, 4}), 0);
    model.RemoveLog(last);
    EXPECT_EQ(model.LastAddedModel, nullptr);
}

TEST(LogsModel, PicturesFollowKindDirectionAndLength) {
    // The numbers run in fours through Top, Right, Bottom and Left, each as head, body, tail,
    // single. Body to the Right is 4 + 2 = 6 and a single part to the Left 12 + 4 = 16. A single
    // part without direction gets the one for Right, 8.
    const struct {
        LogElementType type;
        Direction direction;
        bool single;
        int variant;
    } cases[] = {
        {LogElementType::Head, Direction::Top, false, 1},     {LogElementType::Body, Direction::Right, false, 6},
        {LogElementType::Tail, Direction::Bottom, false, 11}, {LogElementType::Tail, Direction::Left, true, 16},
        {LogElementType::Tail, Direction::Top, true, 4},      {LogElementType::Tail, Direction::None, true, 8},
        {LogElementType::Head, Direction::Left, false, 13}};
    for (const auto& [type, direction, single, variant] : cases)
        EXPECT_EQ(LogVariant(type, direction, single), variant) << variant;
    EXPECT_EQ(DirectionBetween({3, 3}, {3, 4}), Direction::Right);
    EXPECT_EQ(DirectionBetween({3, 3}, {2, 3}), Direction::Top);
    // Only direct neighbours have a direction; a diagonal or a gap of two cells gives None.
    EXPECT_EQ(DirectionBetween({3, 3}, {4, 4}), Direction::None);
    EXPECT_EQ(DirectionBetween({3, 3}, {3, 5}), Direction::None);
}

}  // namespace
}  // namespace hv::editor
