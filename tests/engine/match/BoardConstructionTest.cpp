/*
 * Checks what entities come out of a level's text or file: which type holds a cell, what lies over
 * or under it, which cells a large element claims, and its layers and colours. Most tests build a
 * TestBoard from rows and read the entities without a move, while the one with a level file also
 * lets the bot play to the end. Two tests go through all values of ElementTypes, so a new type is
 * covered as soon as the enum has it. The last two work directly with the rocket targets and the
 * element factory.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/base/FeatureEvents.hpp"
#include "engine/match/EmptyCellService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/SpaceRocketCubesTarget.hpp"
#include "platform/storage/Files.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using namespace test;

// Keeps the order of the entities, so a comparison with a list checks that order too.
std::vector<Vec2i> CellsOf(const Entities& entities) {
    std::vector<Vec2i> cells;
    for (const GameEntity* entity : entities) cells.push_back(entity->Position());
    return cells;
}

// Game() is static, so this counts in the shared game context and needs no board passed in.
int CountCells(TypeCell kind) {
    const auto isOfKind = [&](const GameEntity& entity) { return entity.IsCell(kind); };
    return static_cast<int>(TestBoard::Game().With<GameBoardElementComponent>(isOfKind).size());
}

TEST(BoardConstruction, EveryCreatableTypeBuildsAloneAndUnderEachCover) {
    using enum ElementTypes;
    // What holds the cell when a type is built alone, where that isn't the type itself. None
    // stands for a cell where no entity is found or where the one found has no element type.
    const std::map<ElementTypes, ElementTypes> standsAs = {{LineVert, LineHor},
                                                           {BigDropElement, DropElement},
                                                           {SuperCell, Cell},
                                                           {DisabledCellPassable, None},
                                                           {DisabledCellNotPassable, None},
                                                           {EmptyCell, None},
                                                           {Bubble, None},
                                                           {Ivy, None},
                                                           {Teleport, None},
                                                           {DetonatorChild, None}};

    for (const ElementTypes type : EnumValues<ElementTypes>()) {
        // These two are left out of the loop; the factory test at the end shows that creating
        // EndGoals fails.
        if (type == EndGoals || type == EndGoalsBigDrop) continue;
        SCOPED_TRACE(EnumName(type));
        const std::string cell = EnumName(type) + ":?:2x2";
        // The same element stands alone at column 0, in a cage at 2 and in clay at 4. The "_"
        // cells and the second row leave each of them a space of 2 by 2.
        const TestBoard board({fmt::format("{0} _ Cage>{0} _ Clay>{0} _", cell), "______"});

        const GameEntity* holder = board.EntityAt(0, 0);
        EXPECT_EQ(holder ? holder->Type() : None, standsAs.contains(type) ? standsAs.at(type) : type);
        // Under a cover the element is kept as a description, not as an entity, so it keeps its
        // written type: a LineVert stays one here though it stands as LineHor when alone.
        EXPECT_EQ(board.EntityAt(2, 0)->Get<ChildComponent>().Value->Type, type);
        EXPECT_EQ(board.EntityAt(4, 0)->Get<ChildComponent>().Value->Type, type);
    }
}

TEST(BoardConstruction, ALevelFileWithEveryCreatableTypeIsPlayed) {
    using enum ElementTypes;
    TestRun run;
    const LevelConfig level = LevelConfig::Read(files::Read(HALVANE_TEST_DATA "/every-element-level.json"));
    std::set<ElementTypes> written;
    for (const auto& row : level.FillElements) {
        for (const ElementPtr& root : row) {
            // Follows each cell down through its covers, so a type that appears just inside
            // another counts as written.
            for (const Element* element = root.get(); element; element = element->ChildElement.get())
                written.insert(element->Type);
        }
    }
    for (const ElementTypes type : EnumValues<ElementTypes>()) {
        if (type != EndGoals && type != EndGoalsBigDrop) EXPECT_TRUE(written.contains(type)) << EnumName(type);
    }

    tools::HeadlessBoard board(run, level);
    EXPECT_GE(board.Services().Get<ItemEntityService>().GetElementsCount(), 75);
    board.PlayWithBot();
    // Winning and losing are both fine, as long as the level comes to an end.
    EXPECT_NE(board.GetOutcome(), tools::Outcome::playing);
}

TEST(BoardConstruction, CellsBeyondTheMatrixAreHolesAndGapsStayUntilTheFirstMove) {
    Rows rows(9, "?????????");
    rows[4] = "??_?.????";
    TestBoard board(rows, {.refill = "RGBY"});
    const Heard loaded(board.Events().OnZirur2Loaded);
    board.Settle();

    // The text holds 81 cells without a hole among them, so all 27 holes lie beyond it.
    EXPECT_EQ(CountCells(TypeCell::none), 27);
    // The gaps written as "_" and "." are both still empty after settling, although a refill is
    // set.
    EXPECT_EQ(board.Service<EmptyCellService>().GetEmptyPositions(), (std::vector<Vec2i>{{2, 4}, {4, 4}}));
    // The listener is attached after the board is built, so the loading is reported while the
    // board settles.
    EXPECT_EQ(loaded.Count(), 1);
}

TEST(BoardConstruction, OverlaysLieOverTheOneElementThatHoldsTheCell) {
    // Each case gives the expected numbers of ivies, bubbles, cubes and empty-cell markers.
    // "Ivy>Bubble" has nothing beneath, so a marker holds its cell, whereas in "Ivy>Bubble>B" the
    // cube does. The order of writing doesn't matter for "B>Bubble", and a wall lets neither the
    // bubble nor the cube through.
    const struct {
        std::string cell;
        int ivies, bubbles, cubes, markers;
    } cases[] = {
        {"Ivy>Bubble>B", 1, 1, 1, 0}, {"B>Bubble", 0, 1, 1, 0},          {"Bubble", 0, 1, 0, 1},
        {"Ivy>Bubble", 1, 1, 0, 1},   {"Wall>Bubble>B", 0, 0, 0, 0},     {"Teleport>Bubble", 0, 1, 0, 0},
        {"Teleport>Ivy", 1, 0, 0, 0}, {"Bubble>Teleport>B", 0, 1, 1, 0}, {"ClayAim>B", 0, 0, 0, 0},
    };
    for (const auto& [cell, ivies, bubbles, cubes, markers] : cases) {
        const TestBoard board({cell});
        const GameContext& game = board.Game();
        EXPECT_EQ(std::tuple(game.Count<Ivy>(), game.Count<BubbleComponent>(), game.Count<ColorComponent>(),
                             CountCells(TypeCell::empty)),
                  std::tuple(ivies, bubbles, cubes, markers))
            << cell;
        // The cube must also be what a lookup of the cell finds, not the overlay above it.
        EXPECT_EQ(board.EntityAt(0, 0) && board.EntityAt(0, 0)->Has<ColorComponent>(), cubes == 1) << cell;
    }
}

TEST(BoardConstruction, LargeElementsClaimTheirCellsWithParts) {
    const TestBoard board({"_", "_", "_", "_", "_ _ _ BoxOfSweets:2x2 _", "_____", "_ _ R . Log:2:Direction=Left"});

    const Entities& parts = board.EntityAt(3, 4)->Get<ChildsComponent>().Childs;
    // Parts are listed column by column from the top, without the head at (3, 4).
    EXPECT_EQ(CellsOf(parts), (std::vector<Vec2i>{{3, 5}, {4, 4}, {4, 5}}));
    EXPECT_EQ(parts[2]->Head(), board.EntityAt(3, 4));
    EXPECT_EQ(parts[2]->Get<GradationComponent>().RemainingCount, 9);
    // The log points left from column 4, so its parts run away from the head, and they take column
    // 2 although a red cube is written there.
    EXPECT_EQ(CellsOf(board.EntityAt(4, 6)->Get<ChildsComponent>().Childs), (std::vector<Vec2i>{{3, 6}, {2, 6}}));
}

TEST(BoardConstruction, ElementsGetTheirLayers) {
    // The number in the text is not simply the number of layers: StaticBlocker:5 has 2.
    const std::pair<std::string, int> cases[] = {
        {"StaticBlocker:5", 2},
        {"StaticBlocker:1", 1},
        {"MetalCrate:2", 2},
        {"Barrel", 2},
        {"SuitCase", 1},
        {"GiantPinata:2x2", 2},
        {"SameColoredLanterns:R:2x2", 3},
        {"ColoredLanterns:2x2", 1},
    };
    for (const auto& [cell, layers] : cases) {
        const TestBoard board({cell + " _", "__"}, {.refill = "BRBS"});
        EXPECT_EQ(board.LayersAt(0, 0), layers) << cell;
    }
}

TEST(BoardConstruction, CubesOfAGroupShareOneColourAndOthersDrawTheirOwn) {
    const auto addGroup = [](LevelConfig& level) {
        // The text refers to group 3 as Color=-3. The group lists three cells, so the fourth cube
        // names it in vain and gets its colour elsewhere.
        level.LevelOptions.GroupColor[3] = {{ElementColors::Green, ElementColors::Yellow}, {{0, 0}, {1, 0}, {2, 0}}};
    };
    std::set<std::string> seen;
    // The group's colour is drawn from two, so several seeds are needed to see both, and the final
    // comparison allows no third.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        const TestBoard board({"R:Color=-3 R:Color=-3 Cage>R:Color=-3 R:Color=-3"}, {.edit = addGroup, .seed = seed});
        seen.insert(board.At(0, 0));
        EXPECT_EQ(board.At(1, 0), board.At(0, 0));
        // The third cube sits in a cage and has no entity of its own, so its colour is read from
        // the cage's child.
        EXPECT_EQ(board.EntityAt(2, 0)->Get<ChildComponent>().Value->Color, board.EntityAt(0, 0)->CubeColor());
        EXPECT_EQ(board.At(3, 0), "P");
    }
    EXPECT_EQ(seen, (std::set<std::string>{"G", "Y"}));
}

TEST(BoardConstruction, SpaceRocketsOfAColourFillInTheOrderOfTheirIndex) {
    const TestBoard board({"SpaceRocket:R:IndexValue=2:CountValue=3 SpaceRocket:R:IndexValue=1:CountValue=4 R"});
    SpaceRocketCubesTarget target(board.Game());

    // The rocket at column 1 comes second on the board but has the lower index, so it is filled
    // first.
    EXPECT_EQ(target.GetTargetEntity(board.EntityAt(2, 0)), board.EntityAt(1, 0));
    // Progress 4 meets its CountValue of 4, which leaves the other rocket with all of its 3 to
    // collect.
    board.EntityAt(1, 0)->Get<FillableComponent>().progress = 4;
    EXPECT_EQ(target.GetTargetEntity(board.EntityAt(2, 0)), board.EntityAt(0, 0));
    EXPECT_EQ(target.RemainingCount(ElementColors::Red), 3);
}

TEST(ElementFactory, GivingBackReportsTheColourButLeavesAGoalInFlightAlone) {
    const TestBoard board({"PR"});
    const Heard reports(Zirur2DailyTasksEvents::Instance().OnTaskProgressChange);
    auto& factory = board.Service<ItemEntityService>();

    // Marks the red cube as on its way to a goal. Giving it back must then neither remove nor
    // report it, so the violet cube's report is the only one.
    board.EntityAt(1, 0)->Set<GoalComponent>(true);
    factory.PushEntity(board.EntityAt(0, 0));
    factory.PushEntity(board.EntityAt(1, 0));

    EXPECT_EQ(board.EntityAt(0, 0), nullptr);
    EXPECT_NE(board.EntityAt(1, 0), nullptr);
    EXPECT_EQ(reports.values, std::vector{DailyTaskTypeEvent::CollectVioletItems});
    EXPECT_EQ(ErrorOf([&] { factory.CreateElement(Element::Of(ElementTypes::EndGoals), {0, 0}); }),
              "Can't create EndGoals type!");
}

}  // namespace
}  // namespace hv::engine
