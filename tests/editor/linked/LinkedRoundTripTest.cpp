#include <gmock/gmock.h>

#include "editor/document/LevelConfigExtensions.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/linked/BillboardsModel.hpp"
#include "editor/linked/DetonatorWallsModel.hpp"
#include "editor/linked/GroupsModel.hpp"
#include "editor/linked/LogsModel.hpp"
#include "editor/linked/SpaceRocketsModel.hpp"
#include "editor/linked/TeleportModel.hpp"
#include "engine/config/LevelConfig.hpp"
#include "tests/editor/document/DocumentFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::IsEmpty;

/// The level chains with every linked kind on the field, saved, loaded and saved again.
class LinkedRoundTrip : public DocumentTest {
protected:
    LinkedRoundTrip() {
        Context().Catalogue("Detonator", 9, {2, 2});
        Context().Catalogue("SpaceRocketHor", 10);
        Context().Catalogue("Billboard", 11);
        Context().Catalogue("FromGroupColor", 1);
        Context().Catalogue("Log", 12);
        Context().Raise<GenerateLevelBlocksSignal>();
        Context().Raise<CreateLevelSignal>();
    }
    template <class T>
    T& Model() {
        return Context().Get<T>();
    }
    ElementModelPtr Put(FieldPoint at, const std::string& id, ElementColor color, int extra, int variant = 0) {
        Place(at, id, color);
        const ElementModelPtr element = Context().Get<FieldModel>().GetCell(at)->FindElement(id);
        element->ExtraIndex = extra;
        element->Variant = variant;
        return element;
    }
};

TEST_F(LinkedRoundTrip, EveryLinkedKindSavesAsTheGameReadsItAndComesBackTheSame) {
    FieldModel& field = Model<FieldModel>();
    Wall wall(ElementColor::Red, 20);
    for (const FieldPoint at : {FieldPoint{4, 4}, FieldPoint{3, 3}, FieldPoint{2, 7}}) {
        Put(at, "Wall", ElementColor::None, 1);
        wall.AddCoord(at);
    }
    Model<DetonatorWallsModel>().AddWall(1, wall);
    Put({4, 4}, "Detonator", ElementColor::Red, 20);
    Model<DetonatorWallsModel>().AddDetonator(1, {4, 4});

    Put({0, 0}, "Teleport", ElementColor::None, 1, 1);
    Put({8, 8}, "Teleport", ElementColor::None, 1, 2);
    Model<TeleportModel>().PushIn({0, 0}, 1);
    Model<TeleportModel>().PushOut({8, 8}, 1);

    field.GetCell({1, 1})->RemoveElement(1);
    Put({1, 1}, "SpaceRocketHor", ElementColor::Green, 3);
    Model<SpaceRocketsModel>().PushElement({1, 1}, 3, Direction::Right, 12);

    Put({6, 6}, "Billboard", ElementColor::None, 2);
    Billboard billboard;
    billboard.AddPoint({6, 6});
    Model<BillboardsModel>().AddBillboard(2, billboard);

    field.GetCell({2, 5})->RemoveElement(1);
    Put({2, 5}, "FromGroupColor", ElementColor::None, 1);
    Group group;
    group.AddColor(ElementColor::Red);
    group.AddColor(ElementColor::Blue);
    group.AddPosition({2, 5});
    Model<GroupsModel>().AddGroup(1, group);

    for (const int column : {1, 2, 3}) {
        field.GetCell({7, column})->RemoveElement(1);
        Put({7, column}, "Log", ElementColor::None, 0, 6);
        Model<LogsModel>().AddLog(std::make_shared<LogModel>(0, FieldPoint{7, column}, Direction::Right,
                                                             column == 1   ? LogElementType::Tail
                                                             : column == 3 ? LogElementType::Head
                                                                           : LogElementType::Body));
    }

    const std::string first = SaveOpenLevel();
    const LevelConfigDTO level = LevelConfigDTO::FromJson(first);
    const ElementPtr detonator = (*level.FillElements)[4][4];
    EXPECT_EQ(detonator->Type, ElementType::Detonator);
    EXPECT_EQ(detonator->WallMatchCount, 20);
    EXPECT_EQ(detonator->TeleportIndex, 1);
    EXPECT_EQ(detonator->Color, ElementColor::Red);
    EXPECT_EQ(detonator->Width, 2);
    EXPECT_EQ(detonator->Height, 2);
    for (const FieldPoint child : {FieldPoint{5, 4}, FieldPoint{5, 5}, FieldPoint{4, 5}})
        EXPECT_EQ((*level.FillElements)[child.x][child.y]->Type, ElementType::DetonatorChild) << child.x << child.y;
    EXPECT_EQ((*level.FillElements)[3][3]->Type, ElementType::Wall);
    EXPECT_EQ((*level.FillElements)[0][0]->TeleportIndex, 1);
    EXPECT_EQ((*level.FillElements)[8][8]->TeleportType, TeleportType::Exit);
    EXPECT_EQ(LevelConfigExtensions::FindElementRecursive((*level.FillElements)[1][1], "SpaceRocket")->CountValue, 12);
    EXPECT_EQ((*level.FillElements)[2][5]->Color, ElementColor::FromGroupColor);
    ASSERT_TRUE(level.LevelOptions && level.LevelOptions->GroupColor);
    EXPECT_EQ(LevelConfigExtensions::FindElementRecursive((*level.FillElements)[7][1], "Log")->Height, 3);
    // The game's reader plays it, once the saves of the goals, moves and colour shares have written theirs.
    LevelConfigDTO playable = level.Clone();
    playable.LevelOptions->ColorOption = LevelFactory::DefaultColorShares();
    playable.Moves = MovesConfigDTO{.Basic = 20};
    playable.StarsScores = std::vector<int32_t>{100, 200, 300};
    playable.Goals = std::vector<LevelGoalConfigDTO>{{LevelGoalElementDTO{ElementType::Log, ElementColor::None}, 1}};
    EXPECT_NO_THROW(engine::LevelConfig::Read(playable.ToJson()));

    Context().Raise<LoadLevelComponentsSignal>(std::make_shared<LevelConfigDTO>(level.Clone()));
    EXPECT_EQ(Model<DetonatorWallsModel>().GetWall(1)->ElementsCount, 20);
    EXPECT_EQ(Model<LogsModel>().GetLogType({7, 3}), LogElementType::Head);
    EXPECT_EQ(SaveOpenLevel(), first);
    EXPECT_THAT(Context().Failures(), IsEmpty());
}

}  // namespace
}  // namespace hv::editor::test
