/*
 * Fires power-ups singly, in chains and merged on small boards, and checks the cells they clear,
 * the score, the moves, the events and the timing. Most shape checks start from a chequered board
 * without pairs and read the purple refill as one digit per column, so a string such as
 * "000333000" is a three by three blast in the middle. Tests of timing or of particular elements
 * take their entity pointers or layer counts before the tap, since afterwards the cell may hold
 * something else.
 */
#include "engine/base/FeatureEvents.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/views/PowerUpViews.hpp"
#include "engine/views/ViewPools.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/engine/powerups/PowerUpBoards.hpp"

namespace hv::engine {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;

TEST(PowerUps, EachClearsItsShapeForOneMove) {
    const struct {
        const char* powerUp;
        const char* cleared;
        int score;
    } cases[] = {
        {"-", "111111111", 150 + 8 * CubePoints},
        {"|", "000090000", 150 + 8 * CubePoints},
        {"*", "000333000", 500 + 8 * CubePoints},
        {"@", "100010001", 500 + 2 * CubePoints},
    };
    for (const bool isBareEngine : {false, true}) {
        for (const auto& [powerUp, cleared, score] : cases) {
            SCOPED_TRACE(powerUp);
            TestBoard board(Chequers({{{4, 4}, powerUp}, {{0, 0}, "R"}, {{8, 7}, "R"}}),
                            {.isBareEngine = isBareEngine});
            board.Tap(4, 4);
            EXPECT_EQ(RefilledByColumn(board), cleared);
            EXPECT_EQ(board.Score(), score);
            EXPECT_EQ(board.Moves(), 19);
            EXPECT_FALSE(board.Events().IsPowerUpActive());
            EXPECT_FALSE(board.Service<GameBoardService>().LockTouch());
        }
    }
}

TEST(Rocket, HitsItsLineCellByCellOutwards) {
    TestBoard board({"-GBGBGBGB"});
    Entities line;
    for (int x = 1; x < 9; ++x) line.push_back(board.EntityAt(x, 0));
    board.Click({0, 0});
    // Each wait starts in the frame in which the one before ended, so a result above zero means
    // that neighbouring cubes are struck in different frames, the nearest first.
    for (const GameEntity* cube : line) EXPECT_GT(SecondsUntilHit(board, cube), 0);
}

TEST(Rocket, TurnsAfterAMoveThatItStoodThrough) {
    TestBoard board({"RRRRRB", "GBGBYY", "-GBG|B"});
    // The five reds leave a new rocket at (0,0), while the two older rockets in the bottom row
    // stand through the move and turn. The new one may point either way, so its direction is
    // remembered rather than assumed.
    board.Tap(0, 0);
    const std::string made = board.At(0, 0);
    EXPECT_EQ(board.At(0, 2), "|");
    EXPECT_EQ(board.At(4, 2), "-");

    board.Use(AbilityId::Hammer, 2, 1);
    EXPECT_EQ(board.At(0, 2), "|") << "a booster is no move";

    // This yellow pair is the second real move. The bottom rocket turns back, and the one made
    // earlier now turns for the first time.
    board.Tap(5, 1);
    EXPECT_EQ(board.At(0, 2), "-");
    EXPECT_NE(board.At(0, 0), made);
}

TEST(Rocket, DoesNotTurnAfterTheMoveThatMadeIt) {
    TestBoard board({"RRRRR"});
    board.Click({0, 0});
    // Stops as soon as the rocket exists, before the move that made it has ended, so that a turn
    // at the end of that move would show.
    ASSERT_TRUE(board.run.RunUntil([&] { return board.Game().Any<RocketComponent>(); }));
    const std::string born = board.At(0, 0);
    board.Settle();
    EXPECT_EQ(board.At(0, 0), born);
}

TEST(Rocket, FiresAlsoInTheFrameInWhichTheBoardFallsIdle) {
    TestBoard board({"-GB"});
    Heard destroyed(board.Events().OnPowerUpsDestroyed);
    // Adding and removing the state with no frame between makes the board fall idle just as the
    // rocket is struck below. The rocket must still clear its row and be reported once.
    board.Service<GameBoardService>().AddState(ActiveState::Match);
    board.Service<GameBoardService>().RemoveState(ActiveState::Match);
    board.EntityAt(0, 0)->Replace<CollisionAnimationComponent>(TypeCollision::Ability);
    board.Settle();
    EXPECT_EQ(board.Picture(), Rows{"PPP"});
    EXPECT_THAT(destroyed.values, ElementsAre(1));
}

TEST(Rocket, RemovedInFlightTakesItsHalvesWithIt) {
    TestBoard board({"-GB"});
    GameEntity* rocket = board.EntityAt(0, 0);
    board.Click({0, 0});
    // The list is copied before the rocket is destroyed, because the halves are looked at after
    // the rocket has gone.
    const Entities halves = rocket->Get<ChildsComponent>().Childs;
    rocket->Set<DestroyComponent>(true);
    board.run.Step();
    for (const GameEntity* half : halves) EXPECT_FALSE(half->Has<MoveableComponent>());
}

TEST(Compass, SendsItsBoltsATenthOfASecondApartAndThenPauses) {
    TestBoard board({"@RGRBRGRB"});
    const GameEntity* first = board.EntityAt(1, 0);
    board.Click({0, 0});
    // Four reds mean four bolts, 0.1 s apart, then a pause of 0.7 s, about 1.1 s in all. Even the
    // first cube aimed at is not struck until the last bolt is out and the pause is over.
    EXPECT_NEAR(SecondsUntilHit(board, first), 4 * 0.1 + 0.7, FewFrames);
}

TEST(Compass, TakesWhatHasItsColourButNothingUnderIvy) {
    TestBoard board({"@ Ivy>R ColoredCrate:R:2 ColoredCrate:B:2 Cage:2>R Cage:2>B Cage:2 R"});
    const GameEntity* covered = board.EntityAt(1, 0);
    std::vector<LayersLost> layered;
    for (int x = 2; x <= 6; ++x) layered.emplace_back(board, x, 0);
    board.Tap(0, 0);

    std::vector<int> lost;
    lost.reserve(layered.size());
    for (const LayersLost& element : layered) lost.push_back(element.Count());
    // Cells 2 to 6 in order: the red crate and the cage around a red cube lose one layer each,
    // while the blue crate, the cage around blue and the empty cage lose none.
    EXPECT_THAT(lost, ElementsAre(1, 0, 1, 0, 0));
    EXPECT_EQ(board.EntityAt(1, 0), covered);
    EXPECT_EQ(board.At(7, 0), "P");
}

TEST(PowerUps, ChainAndTapsMeanwhileCostNothing) {
    TestBoard board(Chequers({{{0, 4}, "-"}, {{8, 4}, "|"}, {{8, 0}, "*"}, {{2, 8}, "*"}}));
    board.Click({0, 4});
    board.Click({2, 8});
    board.Settle();
    // The rocket clears row 4 and sets off the upright one at (8,4), which clears column 8 and
    // sets off the bomb in the corner. That bomb adds two cells to column 7, giving 1 + 2 = 3. The
    // bomb at (2,8) was tapped during the blast and stays unfired.
    EXPECT_EQ(RefilledByColumn(board), "111111139");
    EXPECT_EQ(board.Moves(), 19);
    EXPECT_EQ(board.PowerUpAt(2, 8), PowerUp::RadialBomb);
}

TEST(PowerUps, AChainIsReportedOnceWithItsKinds) {
    TestBoard board({"-G*G*"});
    // The kinds reported below must come out right even when the power-ups no longer carry this
    // component.
    for (GameEntity* powerUp : board.Game().With<PowerUpComponent>()) powerUp->Remove<CreatePowerUpTypeComponent>();
    std::vector<std::string> reports;
    const Lifeline listener;
    // Both listeners write to one list, so the order is checked too: the total of three first,
    // then one line for each kind.
    board.Events().OnPowerUpsDestroyed.Add(&listener, [&](int count) { reports.push_back(std::to_string(count)); });
    board.Events().OnPowerUpActivate.Add(
        &listener, [&](PowerUp kind, int count) { reports.push_back(EnumName(kind) + " " + std::to_string(count)); });
    board.Tap(0, 0);
    EXPECT_THAT(reports, ElementsAre("3", "LinePowerUp 1", "RadialBomb 2"));
}

TEST(PowerUps, EachBlastHasItsOwnRuleForLargeElements) {
    const struct {
        Rows rows;
        Vec2i element;
        int lost;
    } cases[] = {
        {{"- G BoxOfSweets:2x2 _", "B G _ _"}, {2, 0}, 2},  {{"* BoxOfSweets:2x2 _", "G _ _"}, {1, 0}, 2},
        {{"- G GiantPinata:2x2 _", "B G _ _"}, {2, 0}, 1},  {{"* GiantPinata:2x2 _", "G _ _"}, {1, 0}, 1},
        {{"- - GiantPinata:2x2 _", "B G _ _"}, {2, 0}, 2},  {{"- * GiantPinata:2x2 _", "B G _ _"}, {2, 0}, 1},
        {{"@ @ GiantPinata:2x2 _", "B G _ _"}, {2, 0}, 1},  {{"@ @ BoxOfSweets:2x2 _", "B G _ _"}, {2, 0}, 4},
        {{"- G Log:4:Direction=Right _ _ _ _"}, {2, 0}, 1},
    };
    // The sweets box loses a layer for each of its cells that is hit: two from a rocket or a bomb
    // at its side, all four from two compasses. The pinata loses one per blast, except that two
    // merged rockets take two. The log loses one although the rocket runs along it.
    for (const auto& [rows, element, lost] : cases) {
        TestBoard board(rows);
        const LayersLost layers(board, element.x, element.y);
        board.Tap(0, 0);
        EXPECT_EQ(layers.Count(), lost) << rows.front();
    }
}

TEST(PowerUps, IvyTakesTheHitForWhatItCovers) {
    for (const char* row : {"- Ivy>R", "* Ivy>R", "* * Ivy>R", "@:B @:B Ivy>R"}) {
        TestBoard board({row});
        // Both are looked up before the tap, while the board holds no other coloured cube; the
        // refill would bring in more.
        const GameEntity* ivy = board.Game().With<Ivy>().front();
        const GameEntity* cube = board.Game().With<ColorComponent>().front();
        board.Tap(0, 0);
        EXPECT_TRUE(cube->Has<InteractiveComponent>()) << row;
        // The ivy may have lost its component already or still be on its way out, and either
        // counts as hit.
        EXPECT_TRUE((!ivy->Has<Ivy>() || ivy->HasAny<DestroyComponent, CollisionAnimationComponent>())) << row;
    }
}

TEST(PowerUps, GlowWhileTheyCouldMerge) {
    TestBoard board({"-*G", "RGB", "RB|"});
    const auto glows = [&](int x, int y) {
        return board.Service<ItemViewsService>()
            .Pool()
            .Get<BasePowerUpView>(board.EntityAt(x, y))
            ->ToMergeGlowVisible();
    };
    EXPECT_TRUE(glows(0, 0) && glows(1, 0));
    EXPECT_FALSE(glows(2, 2));
    // The red pair lies under the rocket, which falls two cells to (0,2) and so is no longer
    // beside the bomb at (1,0).
    board.Tap(0, 1);
    EXPECT_FALSE(glows(0, 2) || glows(1, 0));
}

TEST(Merges, EachCombinationClearsItsShapeForOneMove) {
    using enum DailyTaskTypeEvent;
    const struct {
        const char* tapped;
        const char* beside;
        const char* cleared;
        DailyTaskTypeEvent task;
        int shakes;
    } cases[] = {
        {"-", "-", "111191111", MixRocketsAndRockets, 0},     {"-", "*", "333999333", MixRocketsAndBombs, 0},
        {"*", "|", "333999333", MixRocketsAndBombs, 0},       {"*", "*", "077777770", MixBombsAndBombs, 1},
        {"@", "@", "999999999", MixCompassesAndCompasses, 1}, {"*", "@", "330011000", MixBombsAndCompasses, 0},
    };
    // A bomb with a compass turns the red cube at (0,2) into a bomb. Its blast is cut off by the
    // edge, so columns 0 and 1 lose three cells each, and the merged pair adds one each in columns
    // 4 and 5.
    for (const auto& [tapped, beside, cleared, task, shakes] : cases) {
        SCOPED_TRACE(EnumName(task));
        TestBoard board(Chequers({{{4, 4}, tapped}, {{5, 4}, beside}, {{0, 2}, "R"}}));
        Heard tasks(Zirur2DailyTasksEvents::Instance().OnTaskProgressChange);
        Heard shaken(board.Events().OnFieldShake);
        board.Tap(4, 4);
        EXPECT_EQ(RefilledByColumn(board), cleared);
        EXPECT_EQ(board.Moves(), 19);
        EXPECT_THAT(tasks.values, Contains(task).Times(1));
        EXPECT_EQ(shaken.Count(), shakes);
        EXPECT_FALSE(board.Game().Any<PowerUpComponent>());
    }
}

TEST(Merges, StrikeAfterTheirFlightAndWindUp) {
    const struct {
        const char* row;
        double seconds;
    } cases[] = {{"G||", 0.2}, {"G*|", 0.2 + 1.12}, {"G@@", 0.2 + 2.4}};
    // Every pair shares a flight of 0.2 s, to which the bomb pair adds 1.12 s and the compasses
    // 2.4 s. The strike must fall within 0.2 s after that sum.
    for (const auto& [row, seconds] : cases) {
        TestBoard board({row});
        const GameEntity* cube = board.EntityAt(0, 0);
        board.Click({1, 0});
        EXPECT_THAT(SecondsUntilHit(board, cube), testing::AllOf(testing::Gt(seconds), testing::Lt(seconds + 0.2)))
            << row;
    }
}

TEST(Merges, TheLargeBlastCentresOnTheTappedMember) {
    TestBoard board(Chequers({{{3, 4}, "-"}, {{4, 4}, "*"}, {{5, 4}, "*"}}));
    board.Tap(3, 4);
    // Seven columns around the tapped column 3 are 0 to 6. Centred on the bomb in column 4, the
    // blast would read "077777770".
    EXPECT_EQ(RefilledByColumn(board), "777777700");
}

TEST(Merges, ALayeredElementThatOutlastsTheLargeBlastStaysInPlay) {
    TestBoard board({"* * MetalCrate:2"});
    const LayersLost layers(board, 2, 0);
    board.Tap(0, 0);
    EXPECT_EQ(layers.Count(), 1);
    EXPECT_TRUE(board.EntityAt(2, 0)->Has<InteractiveComponent>());
}

TEST(Merges, ACompassTurnsItsColourIntoPowerUpsAndFiresThemInTurn) {
    // The goal strips each cube before its power-up takes the cell.
    TestBoard board(Chequers({{{4, 4}, "@"}, {{5, 4}, "-"}, {{7, 1}, "R"}, {{1, 7}, "R"}, {{8, 8}, "Ivy>R"}}),
                    {.goals = "R=9"});
    board.Click({5, 4});
    ASSERT_TRUE(board.run.RunUntil([&] {
        return board.PowerUpAt(1, 7) == PowerUp::LinePowerUp && board.PowerUpAt(7, 1) == PowerUp::LinePowerUp;
    }));
    // Fetched only after the change, because the power-ups are what gets timed. They share no row
    // or column, so neither can set off the other whichever way it points, and the second wait of
    // 0.05 s measures the firing turn alone.
    const GameEntity* upper = board.EntityAt(7, 1);
    const GameEntity* lower = board.EntityAt(1, 7);
    EXPECT_NEAR(SecondsUntilHit(board, upper), 0.7 + 0.1, FewFrames);
    EXPECT_NEAR(SecondsUntilHit(board, lower), 0.05, 0.02);

    board.Settle();
    // Nine less the two open reds; the red cube under ivy at (8,8) is neither changed nor counted.
    EXPECT_EQ(board.GoalLeft(), 7);
    EXPECT_FALSE(board.Game().Any<PowerUpComponent>());
}

TEST(Merges, TheEnginesOwnTwoCompassesStrikeEverythingAtOnce) {
    TestBoard board({"@ @ G MetalCrate:2 B"}, {.isBareEngine = true});
    const LayersLost layers(board, 3, 0);
    board.Tap(0, 0);
    EXPECT_EQ(board.Picture(), Rows{"P P P MetalCrate P"});
    EXPECT_EQ(layers.Count(), 1);
}

TEST(SuperCubes, PlayOutAndLetTheLevelEnd) {
    for (const char* row : {"SSSSS", "SSSSSSS", "SSSSSSSSS"}) {
        SCOPED_TRACE(row);
        // With a single move and the goal unmet, the level can only be lost, and it is lost only
        // if the board comes to rest after the super cubes have played.
        TestBoard board({row, "GBGBG"}, {.moves = 1});
        board.Tap(2, 0);
        EXPECT_EQ(board.GetOutcome(), tools::Outcome::lost);
        EXPECT_EQ(board.Picture().front(), std::string(std::strlen(row), 'P'));
        EXPECT_EQ(board.Game().GameBoardState().State, ActiveState::None);
        EXPECT_FALSE(board.Events().IsPowerUpActive());
    }
}

}  // namespace
}  // namespace hv::engine
