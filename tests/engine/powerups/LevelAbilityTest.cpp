/*
 * Checks the level ability, which power-ups charge until it turns a cube into a colour compass.
 * WithAbility sets the points needed and the colours to draw from; the tests then tap power-ups
 * and read the progress, the events and the resulting board. Progress is a fraction of the target,
 * so 2 points of 10 read as 0.2.
 */
#include "engine/powerups/LevelAbilityService.hpp"
#include "tests/engine/powerups/PowerUpBoards.hpp"

namespace hv::engine {
namespace {

using namespace test;

LevelSetup WithAbility(int points, const std::vector<PercentColor>& colors = {{ElementColors::Yellow, 100}}) {
    return {.edit = [=](LevelConfig& level) {
        level.LevelOptions.Ability = points;
        level.LevelOptions.LevelAbilityColors = colors;
    }};
}

TEST(LevelAbility, ChargesByKindAndHalfForChainsAndMerges) {
    // A power-up set off by another, or merged with it, counts half. In -G* the rocket gives 2 and
    // the bomb it reaches 3 / 2, so 3.5. In -*G both merge for 1 + 1.5 = 2.5.
    const std::pair<const char*, float> cases[] = {{"-GB", 2},    {"*GB", 3},    {"@GB", 3},
                                                   {"-G*", 3.5f}, {"-*G", 2.5f}, {"--G", 2}};
    for (const auto& [row, points] : cases) {
        TestBoard board({row}, WithAbility(10));
        board.Tap(0, 0);
        EXPECT_FLOAT_EQ(board.Events().LevelAbilityProgress(), points / 10) << row;
    }
}

TEST(LevelAbility, APowerUpTappedInVainStillChargesWhenItIsSetOff) {
    TestBoard board({"-GBGBGBG*"}, WithAbility(10));
    board.Click({0, 0});
    // The tap comes while the first rocket is at work and has no effect of its own. The bomb then
    // counts as part of the chain: 2 + 1.5 = 3.5 of 10.
    board.Click({8, 0});
    board.Settle();
    EXPECT_FLOAT_EQ(board.Events().LevelAbilityProgress(), 0.35f);
}

TEST(LevelAbility, AFullChargeTurnsOneUncoveredCubeIntoACompass) {
    for (const bool isBareEngine : {false, true}) {
        LevelSetup setup = WithAbility(2);
        setup.isBareEngine = isBareEngine;
        // The ivy covers every other cube, so the one that refills column 0 is the only candidate
        // and the compass has to appear there.
        TestBoard board({"* # Ivy>R Ivy>G Ivy>B Ivy>R"}, setup);
        Heard progress(board.Events().OnUpdateLevelAbilityProgress);
        Heard created(board.Events().OnAbilityCreated);
        board.Tap(0, 0);

        ASSERT_EQ(board.PowerUpAt(0, 0), PowerUp::ColorCompass);
        EXPECT_EQ(board.EntityAt(0, 0)->Get<ColorCompassComponent>().Value, ElementColors::Yellow);
        // The bomb gives 3 points against a target of 2, but progress stops at 1 and then returns
        // to 0 once the charge is spent.
        EXPECT_THAT(progress.values, testing::ElementsAre(1, 0));
        EXPECT_EQ(created.Count(), 1);
        board.Tap(0, 0);
        EXPECT_EQ(board.Moves(), 18) << "taps are unlocked again";
    }
}

TEST(LevelAbility, WaitsForWindowsAndForExtraMoves) {
    LevelSetup setup = WithAbility(2);
    setup.moves = 1;
    TestBoard board({"-GB"}, setup);
    Heard started(board.Events().OnLevelAbilityStart);
    // The tap fills the charge but also uses up the only move, so the ability has to wait.
    board.Tap(0, 0);
    EXPECT_EQ(started.Count(), 0);

    // Set before the moves are added, so that one obstacle is in place before the other goes and
    // the ability has no moment to start.
    board.Events().IsZirur2Block = true;
    board.Events().AddMove(5);
    board.run.RunFor(1);
    EXPECT_EQ(started.Count(), 0);

    board.Events().IsZirur2Block = false;
    board.Settle();
    EXPECT_EQ(board.Count(ElementTypes::ColorBomb), 1);
}

TEST(LevelAbility, IsOffWithoutATargetAndDrawsAColourWithoutAList) {
    // With a target of 0 nothing is charged. With 2 the rocket fills the charge, the ability
    // spends it, and progress is back at 0, so the bomb count is what tells the two cases apart.
    for (const int target : {0, 2}) {
        TestBoard board({"-GB"}, WithAbility(target, {}));
        board.Tap(0, 0);
        EXPECT_EQ(board.Count(ElementTypes::ColorBomb), target > 0 ? 1 : 0);
        EXPECT_EQ(board.Events().LevelAbilityProgress(), 0);
    }
}

}  // namespace
}  // namespace hv::engine
