/*
 * Builds a level by hand in the editor's models, saves it to JSON, checks the parsed result and
 * has the game's reader take it, then loads it back and saves again. The second text must equal
 * the first. A linked kind lives in two places, the element in the field's cell and an entry in
 * its own model, so the helpers and tests write both with matching numbers and points. All of it
 * goes through one context per test, which needs its catalogue entries and an open level first.
 */
#include <gmock/gmock.h>

#include <initializer_list>

#include "editor/configurations/AlternativeConfigurationsModel.hpp"
#include "editor/document/DynamicModel.hpp"
#include "editor/document/LevelConfigExtensions.hpp"
#include "editor/document/LevelFactory.hpp"
#include "editor/document/LogsModel.hpp"
#include "editor/goals/GoalsModel.hpp"
#include "editor/linked/BillboardsModel.hpp"
#include "editor/linked/DetonatorWallsModel.hpp"
#include "editor/linked/GroupsModel.hpp"
#include "editor/linked/SpaceRocketsModel.hpp"
#include "editor/linked/TeleportModel.hpp"
#include "editor/spawn/DynamicSettingsModel.hpp"
#include "engine/config/LevelConfig.hpp"
#include "tests/editor/document/DocumentFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::IsEmpty;

/// The level chains with every linked kind on the field, saved, loaded and saved again.
class LinkedRoundTrip : public DocumentTest {
protected:
    // The catalogue is filled before the level is created, so the kinds are known by the time
    // anything is placed. The 2 by 2 size given to Detonator is the reason why its three
    // neighbouring cells are later expected as DetonatorChild.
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
    // Places the element, finds it again in its cell by id and sets the two numbers on that
    // instance, so the cell must hold the element itself and not a copy. The meaning of `extra`
    // depends on the kind: a wall's or pair's number, but the hit count for a detonator.
    ElementModelPtr Put(FieldPoint at, const std::string& id, ElementColor color, int extra, int variant = 0) {
        Place(at, id, color);
        const ElementModelPtr element = Context().Get<FieldModel>().GetCell(at)->FindElement(id);
        element->ExtraIndex = extra;
        element->Variant = variant;
        return element;
    }
    /// Wall 1, red with 20 hits, over `cells`, and the detonator that sets it off.
    void PutWallWithDetonator(std::initializer_list<FieldPoint> cells, FieldPoint detonator) {
        Wall wall(ElementColor::Red, 20);
        // Every cell is added to the wall before AddWall, so the model is handed a complete wall.
        for (const FieldPoint at : cells) {
            Put(at, "Wall", ElementColor::None, 1);
            wall.AddCoord(at);
        }
        Model<DetonatorWallsModel>().AddWall(1, wall);
        // The detonator's element carries the 20 hits and its link to wall 1 is kept in the model.
        // The save brings both together, as WallMatchCount 20 and TeleportIndex 1.
        Put(detonator, "Detonator", ElementColor::Red, 20);
        Model<DetonatorWallsModel>().AddDetonator(1, detonator);
    }
    /// Teleport pair 1, from `in` to `out`.
    void PutTeleportPair(FieldPoint in, FieldPoint out) {
        // Both ends share pair number 1 and differ by variant, 1 for the way in and 2 for the way
        // out. The second is saved as TeleportType::Exit.
        Put(in, "Teleport", ElementColor::None, 1, 1);
        Put(out, "Teleport", ElementColor::None, 1, 2);
        Model<TeleportModel>().PushIn(in, 1);
        Model<TeleportModel>().PushOut(out, 1);
    }
};

TEST_F(LinkedRoundTrip, EveryLinkedKindSavesAsTheGameReadsItAndComesBackTheSame) {
    FieldModel& field = Model<FieldModel>();
    // The detonator stands on {4, 4}, which is also a cell of the wall, so the saved cell is
    // expected to show the detonator, while {3, 3} shows the plain wall.
    PutWallWithDetonator({FieldPoint{4, 4}, FieldPoint{3, 3}, FieldPoint{2, 7}}, {4, 4});

    PutTeleportPair({0, 0}, {8, 8});

    // Takes out what the created level holds there before the rocket goes in. Walls, teleports and
    // billboards are put down without this step, beside what is already in the cell.
    field.GetCell({1, 1})->RemoveElement(1);
    Put({1, 1}, "SpaceRocketHor", ElementColor::Green, 3);
    // The index 3 repeats the element's extra number, which ties the two together. The count 12
    // exists only in this model and is looked for as CountValue after the save.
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

    // One log three cells long, heading right along row 7: column 1 is the tail, 2 the body and 3
    // the head. All three share log number 0, and the saved element at the tail's cell is expected
    // to give the whole length as Height 3.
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
    // With a size of 2 by 2 from {4, 4}, these are the other three cells the detonator covers.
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

    // The level loaded is the one that was saved, not the filled-in `playable`, whose extra goals
    // and moves could turn up in the second save.
    Context().Raise<LoadLevelComponentsSignal>(std::make_shared<LevelConfigDTO>(level.Clone()));
    EXPECT_EQ(Model<DetonatorWallsModel>().GetWall(1)->ElementsCount, 20);
    EXPECT_EQ(Model<LogsModel>().GetLogType({7, 3}), LogElementType::Head);
    // Compares whole texts, so the order of keys and entries has to survive the round trip as well
    // as the values.
    EXPECT_EQ(SaveOpenLevel(), first);
    EXPECT_THAT(Context().Failures(), IsEmpty());
}

// One level with every kind of the editor's document: field kinds, the ones saved specially, the linked ones, the
// spawn row with its settings, goals and colour set-ups by attempt.
TEST_F(LinkedRoundTrip, ALevelOfEveryKindSavesLoadsAndSavesAgainToTheSameJsonThatTheGamePlays) {
    FieldModel& field = Model<FieldModel>();
    IElementsMetaService& catalogue = Context().Get<IElementsMetaService>();
    // Fireworks is not among the fixture's catalogue entries, so it is registered here before the
    // spawn row and its settings use it.
    catalogue.RegisterElement(std::make_shared<ElementMeta>("Fireworks", "Fireworks", ElementSize{1, 1}, "Fireworks",
                                                            false, 0, true, 3, "", false, 1, 1, 1));
    // Called ahead of kinds that take the place of a cell's content. The cage, bubble and ivy
    // below are placed without it and go over what is there.
    const auto clear = [&](FieldPoint at) { field.GetCell(at)->RemoveElement(1); };

    // Linked kinds.
    PutWallWithDetonator({FieldPoint{4, 4}, FieldPoint{2, 7}}, {4, 4});
    PutTeleportPair({0, 0}, {8, 8});
    clear({1, 1});
    Put({1, 1}, "SpaceRocketHor", ElementColor::Green, 1);
    Model<SpaceRocketsModel>().PushElement({1, 1}, 1, Direction::Right, 12);
    Put({6, 6}, "Billboard", ElementColor::None, 1);
    Billboard billboard;
    billboard.AddPoint({6, 6});
    Model<BillboardsModel>().AddBillboard(1, billboard);
    clear({2, 5});
    Put({2, 5}, "FromGroupColor", ElementColor::None, 1);
    Group group;
    group.AddColor(ElementColor::Red);
    group.AddColor(ElementColor::Blue);
    group.AddPosition({2, 5});
    Model<GroupsModel>().AddGroup(1, group);
    for (const int column : {1, 2, 3}) {
        clear({7, column});
        Put({7, column}, "Log", ElementColor::None, 0, 6);
        Model<LogsModel>().AddLog(std::make_shared<LogModel>(0, FieldPoint{7, column}, Direction::Right,
                                                             column == 1   ? LogElementType::Tail
                                                             : column == 3 ? LogElementType::Head
                                                                           : LogElementType::Body));
    }

    // Kinds that the document keeps otherwise than the field: a filled barrel, a covering clay, a super cube,
    // extra moves, the heads of a chain, and drop elements with their ways out.
    clear({3, 0});
    // The bomb goes in first and the barrel into the same cell. They are saved as one Barrel
    // element whose PowerUpType is Bomb.
    Place({3, 0}, "Bomb", ElementColor::None);
    Put({3, 0}, "Barrel", ElementColor::None, 0, 2);
    Put({3, 1}, "ClayEmpty", ElementColor::None, 0, 2);
    clear({3, 2});
    Place({3, 2}, "SuperCube", ElementColor::None);
    clear({3, 6});
    Place({3, 6}, "AdditionalMoves", ElementColor::None, 3);
    Place({5, 0}, "Cage", ElementColor::None);
    Place({5, 1}, "Bubble", ElementColor::None);
    Place({5, 2}, "Ivy", ElementColor::None);
    clear({0, 3});
    Place({0, 3}, "DropElement", ElementColor::None);
    clear({0, 4});
    Place({0, 4}, "Ufo", ElementColor::None);

    // The spawn row, its settings, the goals and two set-ups by attempt with a configuration the row uses.
    DynamicModel& row = Model<DynamicModel>();
    // The columns used below, 0, 3 and 5, rely on this width.
    ASSERT_EQ(row.SizeY, 9);
    for (const int column : {0, 3}) {
        row.GetCell({0, column})->AddElement(MakeElement("Fireworks", ElementColor::None, 1), DynamicCellModel::Layer);
    }
    // Refers to configuration 1 by number. It is added to the first set-up further down, which is
    // early enough because nothing is saved before then.
    row.GetCell({0, 5})->ConfigIndex = 1;
    auto fireworks = DynamicSettingFactory::CreateSettingByDeveloperId("Fireworks");
    fireworks->SetProperty(DynamicSettingFactory::Frequency, 3);
    fireworks->SetProperty(DynamicSettingFactory::MaxCount, 2);
    fireworks->SetProperty(DynamicSettingFactory::Total, 5);
    Model<DynamicSettingsModel>().Add("Fireworks", fireworks);
    GoalsModel& goals = Model<GoalsModel>();
    // Add and Activate name a goal by the same pair of id and colour, so both values must match.
    // The log goal of 1 fits the single log on the field.
    goals.Add("Cell", ElementColor::Red, 12, 0);
    goals.Activate("Cell", ElementColor::Red);
    goals.Add("Log", ElementColor::None, 1, 0);
    goals.Activate("Log", ElementColor::None);
    AlternativeConfigurationsModel& alternatives = Model<AlternativeConfigurationsModel>();
    ASSERT_NE(alternatives.FirstConfiguration(), nullptr);
    alternatives.FirstConfiguration()->AddConfiguration({1, true, {}});
    // Each copy is taken after configuration 1 was added, so both set-ups contain it. They go in
    // as 4 and then 2 but are expected as 2, 4, which shows that the save orders them by attempts.
    for (const int32_t attempts : {4, 2}) {
        AlternativeConfiguration alternative = *alternatives.FirstConfiguration();
        alternative.ReplaceAttemptsToActivate(attempts);
        alternative.BoostersCount = attempts;
        alternatives.AddConfiguration(alternative);
    }

    const std::string first = SaveOpenLevel();
    ASSERT_THAT(Context().Failures(), IsEmpty());
    const LevelConfigDTO level = LevelConfigDTO::FromJson(first);
    const ElementPtr barrel = (*level.FillElements)[3][0];
    EXPECT_EQ(barrel->Type, ElementType::Barrel);
    EXPECT_EQ(barrel->PowerUpType, ElementType::Bomb);
    EXPECT_EQ((*level.FillElements)[3][1]->Type, ElementType::Clay);
    EXPECT_EQ((*level.FillElements)[3][2]->Color, ElementColor::Super);
    EXPECT_EQ((*level.FillElements)[3][6]->CountValue, 3);
    EXPECT_EQ((*level.FillElements)[5][0]->Type, ElementType::Cage);
    // The field has nine columns and the teleport's way out at {8, 8} stands at the foot of the
    // last, so 9 - 1 = 8.
    EXPECT_EQ(level.LevelOptions->EndGoals->size(), 8U) << "one a column, but the one whose foot is a teleport";
    EXPECT_THAT(*level.LevelOptions->AlternativeColorConfigIndexes, testing::ElementsAre(2, 4));
    ASSERT_EQ(level.LevelOptions->ObstacleSettings->size(), 1U);
    EXPECT_EQ((*level.LevelOptions->ObstacleSettings)[0].totalCount, 5);
    // The saved text goes to the game's reader just as it is, without the additions the test above
    // has to make.
    EXPECT_NO_THROW(engine::LevelConfig::Read(first));

    Context().Raise<LoadLevelComponentsSignal>(std::make_shared<LevelConfigDTO>(level.Clone()));
    EXPECT_EQ(SaveOpenLevel(), first);
    EXPECT_THAT(Context().Failures(), IsEmpty());
}

}  // namespace
}  // namespace hv::editor::test
