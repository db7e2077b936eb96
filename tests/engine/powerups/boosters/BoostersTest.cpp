/*
 * Uses the four boosters on small boards and checks what they hit, which goals they count towards,
 * what they refuse and how their buttons behave. A use is bracketed by a start and a completion
 * event and costs no move. Some tests run with both the engine's and the game's handling, which
 * must give the same results. Tests of interrupted or timed boosters click without settling, so
 * that they can look in mid-flight.
 */
#include "engine/host/Zirur2StartBehaviour.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/engine/powerups/PowerUpBoards.hpp"

namespace hv::engine {
namespace {

using namespace test;
using testing::ElementsAre;
using enum AbilityId;

TEST(Boosters, EachActsOnceAndCostsNoMove) {
    const struct {
        AbilityId booster;
        const char* cleared;
        int redLeft;
    } cases[] = {
        {Hammer, "000010000", 8},
        {ColorMagnet, "010010000", 7},
        {CrossFireworks, "111191111", 8},
        {LinePowerUpMaker, nullptr, 7},  // Its rockets point either way.
    };
    // The hammer takes only the red at (4,4), leaving 9 - 1 = 8, while the magnet and the rocket
    // maker also take the one at (1,1), leaving 7. The red under ivy is never counted. The
    // fireworks clear row 4 and column 4, whose only red is the one in the centre.
    for (const bool isBareEngine : {false, true}) {
        for (const auto& [booster, cleared, redLeft] : cases) {
            SCOPED_TRACE(EnumName(booster) + (isBareEngine ? " of the engine" : " of the game"));
            TestBoard board(Chequers({{{4, 4}, "R"}, {{1, 1}, "R"}, {{7, 8}, "Ivy>R"}, {{8, 8}, "-"}}),
                            {.goals = "R=9", .isBareEngine = isBareEngine});
            Heard started(board.Events().OnStartAbility);
            Heard completed(board.Events().OnAbilityCompleted);
            board.Use(booster, 4, 4);

            EXPECT_THAT(started.values, ElementsAre(booster));
            EXPECT_THAT(completed.values, ElementsAre(booster));
            if (cleared) EXPECT_EQ(RefilledByColumn(board), cleared);
            EXPECT_EQ(board.GoalLeft(), redLeft);
            EXPECT_EQ(board.Moves(), 20);
            // The waiting rocket lies outside every booster's reach. It would have turned after a
            // move, so its direction shows that none was made, and the count below shows that no
            // made rocket was left over.
            EXPECT_EQ(board.At(8, 8), "-");
            EXPECT_EQ(board.Game().Count<PowerUpComponent>(), 1);
            EXPECT_TRUE(board.Events().IsSevectAbilityValid());
        }
    }
}

TEST(Boosters, ACubeThatNoGoalWantsCountsForNone) {
    for (const bool isBareEngine : {false, true}) {
        for (const AbilityId booster : {Hammer, ColorMagnet, CrossFireworks, LinePowerUpMaker}) {
            TestBoard board({"RR"}, {.goals = "Y=5", .isBareEngine = isBareEngine});
            board.Use(booster, 0, 0);
            // The cube goes and purple falls in, yet the yellow goal stays at five.
            EXPECT_EQ(board.At(0, 0), "P") << EnumName(booster);
            EXPECT_EQ(board.GoalLeft(), 5) << EnumName(booster);
        }
    }
}

TEST(Boosters, TheirButtonsSelectSwitchAndPutAway) {
    TestBoard board({"RGB"});
    Heard putAway(board.Events().OnAbilityUnSelected);
    Heard started(board.Events().OnStartAbility);
    board.SelectBooster(Hammer);
    // A second press of the same button puts the booster away.
    board.SelectBooster(Hammer);
    EXPECT_FALSE(board.Events().IsAbilitySelect());

    board.SelectBooster(ColorMagnet);
    board.SelectBooster(Hammer);
    // The one event comes from the double press. Switching from the magnet to the hammer raises
    // none.
    EXPECT_EQ(putAway.Count(), 1);
    board.Click({0, 0});

    // While one plays, buttons and taps do nothing.
    board.SelectBooster(CrossFireworks);
    board.Click({1, 0});
    board.Settle();
    EXPECT_THAT(started.values, ElementsAre(Hammer));
    EXPECT_EQ(board.Picture(), Rows{"PGB"});
    EXPECT_FALSE(board.Events().IsAbilitySelect());
}

TEST(Boosters, RefuseWhatTheyCannotActOn) {
    const std::pair<AbilityId, const char*> cases[] = {
        {Hammer, "Wall"},        {Hammer, "Ufo"},
        {Hammer, "DropElement"}, {Hammer, "Diamond:1"},
        {CrossFireworks, "Ufo"}, {ColorMagnet, "Cage:1"},
        {ColorMagnet, "*"},      {ColorMagnet, "Cage:1>@"},
        {LinePowerUpMaker, "-"}, {LinePowerUpMaker, "Ivy>R"},
    };
    for (const auto& [booster, element] : cases) {
        // The neighbours all differ in colour, so no ordinary match can use up a move in place of
        // the refused booster.
        TestBoard board({std::string(element) + " G", "B Y"});
        Heard started(board.Events().OnStartAbility);
        board.Use(booster, 0, 0);
        EXPECT_EQ(started.Count(), 0) << EnumName(booster) << " on " << element;
        EXPECT_EQ(board.Moves(), 20);
    }
}

TEST(Boosters, NothingOfOneIsLeftWhenTheLevelEndsUnderIt) {
    for (const AbilityId booster : {Hammer, ColorMagnet, CrossFireworks, LinePowerUpMaker}) {
        TestBoard board({"RGR"});
        Heard completed(board.Events().OnAbilityCompleted);
        board.ClickWithBooster(booster, {0, 0});
        // Long enough for the booster to be under way but not finished; the hammer, for one, lands
        // only after about 1.4 s.
        board.run.RunFor(0.8);
        board.Host().Object().DestroyImmediate();
        // Gives any task that outlived the board time to raise the completion event or to touch
        // the elements.
        board.run.RunFor(3);
        EXPECT_EQ(completed.Count(), 0) << EnumName(booster);
        EXPECT_FALSE(board.Game().Any<ElementTypeComponent>()) << EnumName(booster);
    }
}

TEST(Hammer, LandsAfterItsFlightAndSwing) {
    TestBoard board({"RG"});
    const GameEntity* cube = board.EntityAt(0, 0);
    board.ClickWithBooster(Hammer, {0, 0});
    EXPECT_NEAR(SecondsUntilHit(board, cube), 1.4, FewFrames);
}

TEST(Hammer, SetsOffAPowerUpAndTakesOneLayerOfALargeElement) {
    TestBoard board({"- G", "BoxOfSweets:2x2 _", "_ _"});
    const LayersLost layers(board, 0, 1);
    board.Use(Hammer, 0, 0);
    EXPECT_EQ(board.At(1, 0), "P");
    // Strikes the far corner of the box, not the cell that holds its name. The total of one also
    // shows that the rocket fired above it took no layer.
    board.Use(Hammer, 1, 2);
    EXPECT_EQ(layers.Count(), 1);
}

TEST(CrossFireworks, HitsTheElementAtItsCentreOnce) {
    TestBoard board({"G MetalCrate:2 B"});
    const LayersLost layers(board, 1, 0);
    board.Use(CrossFireworks, 1, 0);
    // The centre lies on both the row and the column, yet counts as one hit.
    EXPECT_EQ(layers.Count(), 1);
}

TEST(ColorMagnet, HitsOtherElementsOfItsColourOnce) {
    TestBoard board({"R ColoredCrate:R:2 Cage:2>R Cage:2"});
    const LayersLost crate(board, 1, 0);
    const LayersLost cage(board, 2, 0);
    const LayersLost emptyCage(board, 3, 0);
    board.Use(ColorMagnet, 0, 0);
    // The crate and the filled cage are red and lose one layer each; the empty cage has no colour
    // to match.
    EXPECT_THAT((std::vector{crate.Count(), cage.Count(), emptyCage.Count()}), ElementsAre(1, 1, 0));
}

}  // namespace
}  // namespace hv::engine
